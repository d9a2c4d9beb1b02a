// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// What a statement covers: whole receipt days and one cashier or all of them.
struct StatementRange
{
    QDate from;
    QDate to;
    QString cashier; ///< empty: every cashier
    bool allCashiers() const { return cashier.isEmpty(); }
};

/// The number of valid receipts with an amount and the sum of their amounts (NULL when no
/// amount).
struct StatementTotals
{
    qint64 count = 0;
    QVariant sum;
};

/// The reads of the collection statements: the miscellaneous collection desk's receipts
/// (tpx_arrear_tax_collection) and the additional-arrear and lifetime receipts
/// (tpx_misc_account) of a range of whole days, of one cashier or all.
class RoadTaxStatementGateway
{
public:
    explicit RoadTaxStatementGateway(db::Connection &connection) : m_cnn(connection) {}

    bool anyValid(const StatementRange &range);
    StatementTotals totals(const StatementRange &range);
    /// The cancelled receipt numbers (arrear_rcpt_no), by number and date.
    db::Recordset cancelled(const StatementRange &range);
    /// The valid receipts as the window lists them: by head and receipt number (every
    /// cashier: by cashier first).
    db::Recordset list(const StatementRange &range);
    /// The valid receipts of the detailed statement: slno (the cashier), head, arrear_rcpt_no,
    /// arrear_dt, arrear_regn_no, arrear_amount.
    db::Recordset detailRows(const StatementRange &range);
    /// Per receipt date and head (and cashier, for all) the amounts less their postal fee,
    /// with the postal fees of each date as the head "Postal Fee": slno, head, arrear_dt, tot;
    /// ordered by cashier, date and head for all cashiers, as the database gives them for one.
    db::Recordset headWiseRows(const StatementRange &range);

    /// The additional-arrear (mode A) receipts: one line per receipt, in no set order and
    /// numbered (slno) as they come, or per cashier and day when @p consolidated.
    db::Recordset additionalRows(const StatementRange &range, bool consolidated);
    /// Their sums: counttotal, exptotalp, exptotals, exptotala.
    db::Recordset additionalSums(const StatementRange &range);
    /// The lifetime (mode L) receipts: per cashier and day when @p consolidated, else one line
    /// per receipt.
    db::Recordset lifetimeRows(const StatementRange &range, bool consolidated);
    /// The sum of their amounts, penalties and service fees (NULL without a receipt).
    QVariant lifetimeTotal(const StatementRange &range);

private:
    /// @p sql on the misc desk's receipts (tpx_arrear_tax_collection), its %1 the condition
    /// of @p range.
    db::Recordset onCollection(const StatementRange &range, const QString &sql);
    /// @p sql on the receipts of tax mode @p mode in tpx_misc_account, its %1 the condition
    /// of @p range.
    db::Recordset onAccount(const StatementRange &range, const QString &mode, const QString &sql);

    db::Connection &m_cnn;
};

} // namespace qeb::taxreports
