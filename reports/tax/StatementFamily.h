// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

// What the tax statement windows share: the typed report dates, the load that fills the
// cashier box (app::CashierList) and starts the dates at the server's today, their checks'
// look and the window options they have in common.

#include "app/ReportWindow.h"
#include "reports/tax/RoadTaxStatementGateway.h"
#include "reports/tax/StatementReports.h"

#include <QString>

namespace qeb::ui {
class Form;
class MaskedDateBox;
}

namespace qeb::taxreports {

/**
 * @brief A typed report date: a masked box "__/__/____" for dd/mm/yyyy, at the server's today
 * when the window opens (app::startAtServerToday). Where its window says so, leaving it with a
 * text that is neither the blank mask nor a date is refused with the window's message
 * (ui::addDateCheck) and the focus stays.
 */
class ReportDateBox
{
public:
    /// The criterion of a ReportForm; the box checks nothing on leaving until guard().
    static app::ReportCriterion criterion(const QString &name, const QString &label,
                                          const QString &labelName = {});
};

/**
 * @brief The load of a statement window: its `cboCashier` filled (a failure shown under
 * @p fillTitle), its boxes @p from and @p to at the server's today, each refusing to be left
 * with a text that is no date with its message (an empty message: that box is not checked).
 */
void loadStatementWindow(app::ReportForm *form, const QString &fillTitle, const QString &from,
                         const QString &fromMessage, const QString &to,
                         const QString &toMessage);

/// The title the range statements show their checks and errors under.
inline const QString kStatementTitle = QString(ui::kMainWindowTitle);

/// @p check shown with the information icon under kStatementTitle.
app::ReportCheck underStatementTitle(app::ReportCheck check);

/// The range of the boxes @p from and @p to and of the cashier box.
StatementRange rangeOf(const app::ReportForm &form, const QString &from, const QString &to);
/// What the statement prints besides its rows: the window's caption, the cashier box as it
/// stands and the office heading.
StatementHeading headingOf(const app::ReportForm &form);

/**
 * @brief The declaration every range statement starts from: its criteria in "Frame1", Exit
 * ("&Exit"), Esc ignored, no focus colour, and the main menu's status text back on closing.
 */
app::ReportDeclaration statementDeclaration(const QString &name, const QString &caption);

} // namespace qeb::taxreports
