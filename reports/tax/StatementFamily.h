// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

// The controls of the tax statement windows: the typed report dates, and the load that fills
// the cashier box (app::CashierList) and starts the dates at the server's today.

#include "app/ReportWindow.h"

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

} // namespace qeb::taxreports
