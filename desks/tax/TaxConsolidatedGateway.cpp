// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxConsolidatedGateway.h"

#include "platform/db/Connection.h"

namespace qeb::tax {

namespace {

// An empty amount counts as 0, in a line's total and in the sums.
const char kLineTotal[] =
    "coalesce(amount, 0) + coalesce(penelty, 0) + coalesce(service_fee, 0)";

/// The receipts of whole days (a receipt stamped with a time of day on the last day counts),
/// and of one cashier unless @p cashier is empty; its values are added to @p params.
QString rangeCondition(const QDate &from, const QDate &to, const QString &cashier,
                       QVariantList &params)
{
    // The upper bound is the day after the range and is excluded: 1 to 3 April binds 1 April and 4
    // April, so a receipt of 15:30 on the 3rd counts.
    params << from << to.addDays(1);
    QString condition = QStringLiteral("receipt_dt >= ? AND receipt_dt < ?");
    if (!cashier.isEmpty()) {
        // This mark comes last in the condition, so its value must also be added last.
        condition += QStringLiteral(" AND usr_cd = ?");
        params << cashier;
    }
    return condition;
}

} // namespace

bool TaxConsolidatedGateway::anyReceipt(const QDate &from, const QDate &to,
                                        const QString &cashier)
{
    QVariantList params;
    // Built in its own statement because it fills params as it goes; inside the query call the
    // order in which the arguments are evaluated is not fixed.
    const QString condition = rangeCondition(from, to, cashier, params);
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_tax_arrear WHERE %1 LIMIT 1")
                            .arg(condition),
                        params)
                .isEmpty();
}

db::Recordset TaxConsolidatedGateway::paidByCashierAndDay(const QDate &from, const QDate &to)
{
    QVariantList params;
    const QString condition = rangeCondition(from, to, QString(), params);
    // Receipts are grouped by the day cut from their time stamp, and the 2 in ORDER BY is that
    // day. The arrear column adds up whole lines, so sums of 100, 20 and 5 give 125.
    return m_cnn.query(
        QStringLiteral("SELECT usr_cd, date_trunc('day', receipt_dt) AS receipt_dt,"
                       " count(*) AS totrcp, sum(coalesce(amount, 0)) AS totamount,"
                       " sum(coalesce(penelty, 0)) AS totpenelty,"
                       " sum(coalesce(service_fee, 0)) AS totserfee, sum(%1) AS arrear"
                       " FROM tpx_tax_arrear WHERE switch = 'P' AND %2"
                       " GROUP BY usr_cd, date_trunc('day', receipt_dt)"
                       " ORDER BY usr_cd, 2")
            .arg(QLatin1String(kLineTotal), condition),
        params);
}

db::Recordset TaxConsolidatedGateway::paidReceipts(const QDate &from, const QDate &to,
                                                   const QString &cashier)
{
    QVariantList params;
    const QString condition = rangeCondition(from, to, cashier, params);
    // The row numbers follow the same order as the final ORDER BY, so slno runs from 1 down the
    // page; change both orders together. The "C" collation compares receipt numbers as plain
    // bytes, whatever the database locale, so "10" comes before "9". The cast rounds each line
    // total to two decimals.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER (ORDER BY receipt_dt,"
                       " receipt_no COLLATE \"C\") AS slno, receipt_no, receipt_dt,"
                       " coalesce(reg_no, '0') AS reg_no, coalesce(amount, 0) AS amount,"
                       " coalesce(penelty, 0) AS penelty,"
                       " coalesce(service_fee, 0) AS service_fee, tax_fr, tax_to,"
                       " CAST(%1 AS numeric(10,2)) AS totamt"
                       " FROM tpx_tax_arrear WHERE switch = 'P' AND %2"
                       " ORDER BY receipt_dt, receipt_no COLLATE \"C\"")
            .arg(QLatin1String(kLineTotal), condition),
        params);
}

} // namespace qeb::tax
