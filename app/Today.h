// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <initializer_list>

namespace qeb::ui {
class DatePicker;
class MaskedDateBox;
}

/// Today. The program's today is the database server's: every date a desk shows as today,
/// stores or compares with comes from the server. The workstation's clock is read only where
/// a window's description asks for it, and only through workstationToday(), so a reader can
/// tell those places from slips.
namespace qeb::app {

/// Today on the server as toDayText() writes it ("05-Mar-2024"); throws DbError.
QString getServerDateText();
/// The server's time of day as "hh:mm AM" (03:45 PM, 12:05 AM); throws DbError.
QString getServerTimeText();

/// Sets each of @p pickers to the server's date (a picker starts at the workstation's, which
/// may be wrong); call it when the window loads. Throws DbError.
void startAtServerToday(std::initializer_list<ui::DatePicker *> pickers);
/// The same for typed date boxes that open showing today.
void startAtServerToday(std::initializer_list<ui::MaskedDateBox *> boxes);

/// The workstation's date, for the few windows whose description asks for the workstation's
/// clock rather than the server's. Everywhere else today is the server's.
QDate workstationToday();
/// The workstation's date and time of day, where a window's description shows its clock.
QDateTime workstationNow();

} // namespace qeb::app
