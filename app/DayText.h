// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

/// Days and times of day as the program writes and reads them, in English whatever the
/// workstation's language. A picker's own display format is the picker's business; every text
/// the program builds from a date goes through here.
namespace qeb::app {

/// A day as the program writes it: "dd-MMM-yyyy" with English month names (05-Mar-2024),
/// whatever the workstation's language; empty for a null date.
QString toDayText(const QDate &date);
/// A day as lists and boxes show a stored one: "dd.MM.yyyy" (05.03.2024); empty for a null date.
QString toDottedDayText(const QDate &date);
/// A time of day on the 12-hour clock with its mark: 00:05 gives "12:05 AM", 12:05 "12:05 PM";
/// empty for a null time.
QString toClockText(const QTime &time);

/// Characters 1-2, 4-5 and 7-10 of the trimmed text joined by "/"; nothing is checked.
QString toSlashDate(const QString &dateText);
/// The date a typed text stands for (dd/mm/yyyy and the like, dd-MMM-yyyy, yyyy-mm-dd);
/// a null date when it is none.
QDate parseDateText(const QString &dateText);
/**
 * @brief An SQL date expression for intDbType: 1 '05-Mar-2024', 2 TO_DATE('05-Mar-2024',
 * 'DD-MON-YYYY'), 3 DATE('05.03.2024'); "NULL" for a text that is no date or another type.
 * Built from the parsed date, so no typed character reaches the statement.
 */
QString toSqlDate(const QString &dateText);

} // namespace qeb::app
