// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <QDate>

#include <functional>
#include <optional>

namespace qeb::tax {

/// A cashier's own statement of one day of one desk: a date box, "Direct Print :", Generate
/// and Exit. The tax desks' day statements differ only in these.
struct CashierDayStatement
{
    QString name;
    QString caption;
    /// What the date box shows when the window opens.
    app::ReportCriterion::Start start = app::ReportCriterion::Start::Blank;
    /// The statement of the day, to be printed straight away when @p direct; nothing when the
    /// cashier has no receipt that day.
    std::function<std::optional<report::Report>(const QDate &day, bool direct)> statement;
    QString noRecordMessage;
};

app::ReportDeclaration cashierDayStatementDeclaration(const CashierDayStatement &spec);

/// The tax desk's report windows end alike: Exit ("&Exit") in Frame2, which a box refusing
/// its text keeps from leaving (the title bar still closes), Esc takes the focus to it, Enter
/// moves on from every control and presses no button (the window drops the key), no focus
/// colour, and the main menu's status text back on closing.
void withDeskReportExit(app::ReportDeclaration &d);

} // namespace qeb::tax
