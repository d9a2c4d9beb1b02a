// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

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

private:
    db::Connection &m_cnn;
    QString m_schema;
};

/// Reads the fee and tax counters into blnFeeCounterOpen and blnTaxCounterOpen by the
/// exact-"Y" rule; a missing row leaves its flag as it was.
void refreshCounterFlags();

} // namespace qeb::app
