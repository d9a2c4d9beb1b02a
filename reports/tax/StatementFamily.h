// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

// The controls shared by the statement windows of the tax and enforcement reports: the
// cashier box and the typed report dates. Windows built on app::ReportForm declare them with
// criterion() and fill them in their constructor; other windows use the widget helpers.

#include "app/ReportWindow.h"

#include <QLatin1String>
#include <QList>
#include <QString>

class QComboBox;

namespace qeb::ui {
class Form;
class MaskedDateBox;
}

namespace qeb::taxreports {

/**
 * @brief The cashier box `cboCashier` of a statement window: a drop-down list holding
 * "All Cashier", then the user id of every user. The statements use its trimmed text: "All
 * Cashier" (exactly, letter case included) drops the cashier condition, any other text is the
 * cashier compared with the statement's cashier column.
 */
class CashierList
{
public:
    static constexpr QLatin1String kAllCashier{"All Cashier"};

    /// The criterion of a ReportForm: a drop-down list named @p name that starts empty.
    static app::ReportCriterion criterion(const QString &name = QStringLiteral("cboCashier"),
                                          const QString &label = QStringLiteral("Select Cashier"),
                                          const QString &labelName = QStringLiteral("Label2"));
    /**
     * @brief Fills @p box: emptied, "All Cashier", then every user id of the users; the box
     * shows no choice afterwards. A failing read shows its text (critical icon, @p title)
     * and leaves the box with what it holds.
     */
    static void fill(QComboBox *box, const QString &title);
    /// The cashier of a statement from the box's text: empty for "All Cashier".
    static QString cashier(const QString &boxText);
    static bool isAll(const QString &boxText) { return boxText.trimmed() == kAllCashier; }
};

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
