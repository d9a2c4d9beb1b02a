// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportRefusal.h"

#include <QString>

#include <optional>
#include <vector>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// The rows of TAX_PARAMETER the office sets outside the program to open its counters and
/// begin its day.
enum class CounterSwitch {
    DayBegun = 6666, ///< AMT_TYPE holds the day begun as "dd-MMM-yyyy"
    Tax = 7777,      ///< the tax counter
    Fee = 8888,      ///< the fee counter
};

/// How a reader counts a counter switch as open. The desks and the reports count only an
/// exact "Y" as open; the main menu's closed-counter gates refuse only a marked "N".
enum class OpenWhen {
    ExactlyY,   ///< AMT_TYPE is exactly "Y"; any other mark, a null or no row is closed
    NotMarkedN, ///< only AMT_TYPE "N" (blanks around it ignored) closes; no row is open
};

/**
 * @brief Every text that refuses because of a counter's state. The windows word one condition
 * in more than one way, and each keeps the wording it has always shown; the name says where.
 */
enum class CounterText {
    TaxNotOpened,              ///< "Tax Counter is Not Opened.": the desks, before they take money
    FeeNotOpened,              ///< "Fee Counter is Not Opened.": the desks, before they take money
    TaxClosedAtLookUp,         ///< "Tax counter is closed ....": the lifetime desk's look-up
    TaxClosedAskAuthority,     ///< "Tax Counter Is Closed,Contact Taxing Authority !!!": a menu gate
    FeeClosedAskAuthority,     ///< "Fee Counter Is Closed,Contact Taxing Authority !!!": a menu gate
    FeeNotOpenedAtMenu,        ///< "Fee Counter is not opened...": the menu's day-begun items
    TaxStillOpen,              ///< "Tax counter is open...": a report of a period holding today
    FeeStillOpen,              ///< "Fee Counter is open...": a report of a period holding today
};

/// The one reader of the counter switches. Inside a transaction a switch is read FOR SHARE:
/// the closing of a counter written meanwhile waits for the transaction's end, so a switch a
/// paying transaction found open stays open until its receipt is committed.
class CounterSwitches
{
public:
    /// @p schema names the schema whose TAX_PARAMETER holds the switches (empty: the default).
    explicit CounterSwitches(db::Connection &connection, QString schema = {});

    /// AMT_TYPE of @p which as stored; nothing when the row is missing.
    std::optional<QString> mark(CounterSwitch which);
    /// Whether @p which is open by @p rule.
    bool isOpen(CounterSwitch which, OpenWhen rule);
    /// Whether a switch reading @p mark is open by @p rule.
    static bool isOpen(const std::optional<QString> &mark, OpenWhen rule);

    /// The text of @p which, as the windows show it.
    static QString text(CounterText which);

private:
    db::Connection &m_cnn;
    QString m_schema;
};

/// Reads the fee and tax counters into blnFeeCounterOpen and blnTaxCounterOpen by the
/// exact-"Y" rule; a missing row leaves its flag as it was.
void refreshCounterFlags();

/// What a desk shows when @p counter (Tax or Fee) is not open for a payment: "Tax Counter is
/// Not Opened." or "Fee Counter is Not Opened.", information icon, application title.
ReportRefusal notOpenedRefusal(CounterSwitch counter);

/**
 * @brief The check a desk makes before it takes money: refreshCounterFlags(), then the
 * notOpenedRefusal() of the first of @p counters whose flag is not set; nothing when all are.
 */
std::optional<ReportRefusal> checkCountersOpen(const std::vector<CounterSwitch> &counters);

} // namespace qeb::app
