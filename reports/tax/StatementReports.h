// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "reports/tax/RoadTaxStatementGateway.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// What the statement prints besides its rows.
struct StatementHeading
{
    QString caption;    ///< the window's caption, the printout's heading
    QString cashierBox; ///< the cashier box's text as it stands
    QString officeHead;
};

/// The miscellaneous collection desk's receipts of a range: the on-screen statement, the
/// detailed printout and the head-wise printout.
class MiscStatementReport
{
public:
    explicit MiscStatementReport(db::Connection &connection) : m_gateway(connection) {}

    using Totals = StatementTotals;

    bool anyValid(const StatementRange &range);
    Totals totals(const StatementRange &range);
    /// The cancelled receipt numbers (arrear_rcpt_no), by number and date.
    db::Recordset cancelled(const StatementRange &range);
    /// "CANCELLED :  " followed by " <number>," for each cancelled receipt.
    static QString cancelledText(const db::Recordset &cancelled);
    /// The valid receipts as the window lists them: by head and receipt number (every
    /// cashier: by cashier first).
    db::Recordset list(const StatementRange &range);

    /// The detailed statement; nothing when the range holds no valid receipt.
    std::optional<report::Report> detail(const StatementRange &range,
                                         const StatementHeading &heading);
    /// Per receipt date and head (and cashier, for all) the amounts less their postal fee,
    /// with the postal fees of each date as the head "Postal Fee": slno, head, arrear_dt, tot.
    db::Recordset headWiseRows(const StatementRange &range);
    std::optional<report::Report> headWise(const StatementRange &range,
                                           const StatementHeading &heading);

private:
    RoadTaxStatementGateway m_gateway;
};

/// The statements of the additional-arrear (mode A) and lifetime (mode L) receipts.
class MiscAccountStatementReport
{
public:
    explicit MiscAccountStatementReport(db::Connection &connection) : m_gateway(connection) {}

    /// The additional-arrear statement: one line per receipt, or per cashier and day when
    /// @p consolidated; nothing when the range holds no receipt.
    std::optional<report::Report> additional(const StatementRange &range, bool consolidated,
                                             const StatementHeading &heading);
    /// The lifetime statement: per cashier and day for all cashiers, one line per receipt
    /// for one; nothing when the range holds no receipt.
    std::optional<report::Report> lifetime(const StatementRange &range,
                                           const StatementHeading &heading);

private:
    RoadTaxStatementGateway m_gateway;
};

/// "05-Jan-2007<separator>31-Jan-2007".
QString dateRangeText(const QDate &from, const QDate &to, const QString &separator);
/// "(Rs. " + the amount in words + @p closing.
QString rupeesInWords(double amount, const QString &closing);

} // namespace qeb::taxreports
