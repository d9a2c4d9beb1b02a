// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QTime>
#include <QString>

namespace qeb::app {

/**
 * @brief Runs @p sql on cnnMain and gives its rows; never throws for a query.
 *
 * A failing query gives a closed recordset whose first use reports the error. A statement
 * that writes (INSERT, UPDATE, DELETE, DDL) runs as well and gives a closed recordset, but
 * its failure is thrown as db::DbError: a failed write never passes unnoticed.
 */
db::Recordset openRecordset(const QString &sql, const db::Params &params = {});
/// As openRecordset(); rows are changed through statements, not through the recordset.
db::Recordset openUpdatableRecordset(const QString &sql, const db::Params &params = {});

/// A day as the program writes it: "dd-MMM-yyyy" with English month names (05-Mar-2024),
/// whatever the workstation's language; empty for a null date.
QString toDayText(const QDate &date);
/// Today on the server as toDayText() writes it; throws DbError.
QString getServerDateText();
/// The server's time of day as "hh:mm AM" (03:45 PM, 12:05 AM); throws DbError.
QString getServerTimeText();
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

/**
 * @brief The next number of a counter of tpt_sequence: "OWNER", "FITNESS" or "DRAFT"
 * (exactly); 0 for any other kind. Taken by one atomic update, so two workstations never
 * get the same number; throws DbError.
 */
qint32 getNextSequence(const QString &kind);

} // namespace qeb::app
