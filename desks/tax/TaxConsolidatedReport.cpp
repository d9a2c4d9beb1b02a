// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxConsolidatedReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"

#include <cmath>

namespace qeb::tax {

namespace {

// An empty amount counts as 0, in a line's total and in the sums.
const char kLineTotal[] =
    "coalesce(amount, 0) + coalesce(penelty, 0) + coalesce(service_fee, 0)";

} // namespace

QString TaxConsolidatedReport::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoCashier:
        return QStringLiteral("Please select user id.");
    case Refusal::NoFromDate:
        return QStringLiteral("Enter From Date.");
    case Refusal::FromNotADate:
        return QStringLiteral("Please Insert A Valid Date. ! ");
    case Refusal::NoToDate:
        return QStringLiteral("Enter To Date.");
    case Refusal::ToNotADate:
        return QStringLiteral("Invalid Date.");
    case Refusal::ToBeforeFrom:
        return QStringLiteral("To date is less than from date.");
    case Refusal::NoReceipt:
        return QStringLiteral("No receipt found for the given date range.");
    case Refusal::NoPaid:
        return QStringLiteral("There Is No Such Record On This Date Or User");
    }
    return {};
}

QStringList TaxConsolidatedReport::cashierList(db::Connection &connection)
{
    QStringList list{allCashiers()};
    const db::Recordset rs =
        connection.query(QStringLiteral("SELECT user_id FROM users ORDER BY user_id"));
    for (const db::Recordset::Row &row : rs.rows())
        list << row.at(0).toString().trimmed();
    return list;
}

TaxConsolidatedReport::Refusal TaxConsolidatedReport::check(const Criteria &c)
{
    if (c.cashier.trimmed().isEmpty())
        return Refusal::NoCashier;
    if (!c.fromTyped)
        return Refusal::NoFromDate;
    if (!c.toTyped)
        return Refusal::NoToDate;
    if (!c.to.isValid())
        return Refusal::ToNotADate;
    if (!c.from.isValid())
        return Refusal::FromNotADate;
    if (c.to < c.from)
        return Refusal::ToBeforeFrom;
    return Refusal::None;
}

TaxConsolidatedReport::TaxConsolidatedReport(db::Connection &connection, Criteria criteria)
    : m_cnn(connection)
    , m_criteria(std::move(criteria))
{
    m_criteria.cashier = m_criteria.cashier.trimmed();
}

QString TaxConsolidatedReport::rangeCondition(const QString &column) const
{
    // Whole days: a receipt stamped with a time of day on the last day counts.
    QString condition = QStringLiteral("%1 >= ? AND %1 < ?").arg(column);
    if (!allCashiersChosen())
        condition += QStringLiteral(" AND usr_cd = ?");
    return condition;
}

QVariantList TaxConsolidatedReport::rangeParams() const
{
    QVariantList params{m_criteria.from, m_criteria.to.addDays(1)};
    if (!allCashiersChosen())
        params << m_criteria.cashier;
    return params;
}

TaxConsolidatedReport::Refusal TaxConsolidatedReport::build(const QString &officeHead,
                                                            const QString &reportDay,
                                                            const QString &reportTime)
{
    m_report.reset();
    const Refusal refused = check(m_criteria);
    if (refused != Refusal::None)
        return refused;
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_tax_arrear WHERE %1 LIMIT 1")
                        .arg(rangeCondition(QStringLiteral("receipt_dt"))),
                    rangeParams())
            .isEmpty())
        return Refusal::NoReceipt;

    db::Recordset rows;
    QString layout;
    QString totalColumn;
    if (allCashiersChosen()) {
        layout = QStringLiteral("rptConTaxReport");
        totalColumn = QStringLiteral("arrear");
        rows = m_cnn.query(
            QStringLiteral("SELECT usr_cd, date_trunc('day', receipt_dt) AS receipt_dt,"
                           " count(*) AS totrcp, sum(coalesce(amount, 0)) AS totamount,"
                           " sum(coalesce(penelty, 0)) AS totpenelty,"
                           " sum(coalesce(service_fee, 0)) AS totserfee, sum(%1) AS arrear"
                           " FROM tpx_tax_arrear WHERE switch = 'P' AND %2"
                           " GROUP BY usr_cd, date_trunc('day', receipt_dt)"
                           " ORDER BY usr_cd, 2")
                .arg(QLatin1String(kLineTotal), rangeCondition(QStringLiteral("receipt_dt"))),
            rangeParams());
    } else {
        layout = QStringLiteral("rptDtlTaxReport");
        totalColumn = QStringLiteral("totamt");
        rows = m_cnn.query(
            QStringLiteral("SELECT row_number() OVER (ORDER BY receipt_dt,"
                           " receipt_no COLLATE \"C\") AS slno, receipt_no, receipt_dt,"
                           " coalesce(reg_no, '0') AS reg_no, coalesce(amount, 0) AS amount,"
                           " coalesce(penelty, 0) AS penelty,"
                           " coalesce(service_fee, 0) AS service_fee, tax_fr, tax_to,"
                           " CAST(%1 AS numeric(10,2)) AS totamt"
                           " FROM tpx_tax_arrear WHERE switch = 'P' AND %2"
                           " ORDER BY receipt_dt, receipt_no COLLATE \"C\"")
                .arg(QLatin1String(kLineTotal), rangeCondition(QStringLiteral("receipt_dt"))),
            rangeParams());
    }
    if (rows.isEmpty())
        return Refusal::NoPaid;

    // The grand total is the sum of the lines printed above it.
    const int totalAt = rows.fieldIndex(totalColumn);
    double grand = 0;
    for (const db::Recordset::Row &row : rows.rows())
        grand += row.at(totalAt).toDouble();
    grand = std::round(grand * 100) / 100;

    report::Report report = report::Report::fromResource(QStringLiteral("tax"), layout);
    report.setCaption(QStringLiteral("lbluser"), m_criteria.cashier);
    report.setCaption(QStringLiteral("labelTOTAL"), app::plainNumber(grand));
    report.setCaption(QStringLiteral("lblDatedon"),
                      app::toDayText(m_criteria.from) + QStringLiteral(" To ")
                          + app::toDayText(m_criteria.to));
    report.setCaption(QStringLiteral("lblRTOName"), officeHead);
    report.setCaption(QStringLiteral("lblRptDate"), reportDay);
    report.setCaption(QStringLiteral("lblRptTime"), reportTime);
    report.setCaption(QStringLiteral("lblInWords"),
                      QStringLiteral("(Rs. ") + app::amountToWords(grand, QStringLiteral("Paisa"))
                          + QLatin1Char(')'));
    report.setData(rows);
    m_report = std::move(report);
    return Refusal::None;
}

} // namespace qeb::tax
