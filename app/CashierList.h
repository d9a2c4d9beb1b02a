// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <QLatin1String>
#include <QString>

class QComboBox;

namespace qeb::app {

/**
 * @brief The cashier box `cboCashier` of a statement window (tax and enforcement reports): a
 * drop-down list holding "All Cashier", then the user id of every user. The statements use its
 * trimmed text: "All Cashier" (exactly, letter case included) drops the cashier condition, any
 * other text is the cashier compared with the statement's cashier column.
 */
class CashierList
{
public:
    static constexpr QLatin1String kAllCashier{"All Cashier"};

    /// The criterion of a ReportForm: a drop-down list named @p name that starts empty.
    static ReportCriterion criterion(const QString &name = QStringLiteral("cboCashier"),
                                     const QString &label = QStringLiteral("Select Cashier"),
                                     const QString &labelName = QStringLiteral("Label2"));
    /**
     * @brief Fills @p box: emptied, "All Cashier", then every user id of the users in the order
     * the table returns them; the box shows no choice afterwards. A failing read shows its text
     * (critical icon, @p title) and leaves the box with what it holds.
     */
    static void fill(QComboBox *box, const QString &title);
    /// The cashier of a statement from the box's text: empty for "All Cashier".
    static QString cashier(const QString &boxText);
    static bool isAll(const QString &boxText) { return boxText.trimmed() == kAllCashier; }
};

} // namespace qeb::app
