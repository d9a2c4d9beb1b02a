// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/MiscDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

#include <cmath>

namespace qeb::tax {

MiscDayReport::MiscDayReport(db::Connection &connection, QString user, QDate day)
    : m_cnn(connection)
    , m_user(std::move(user).trimmed())
    , m_day(day)
{
}

std::optional<MiscDayReport::Day> MiscDayReport::read()
{
    Day d;
    d.rows = m_cnn.query(
        QStringLiteral("SELECT row_number() OVER (ORDER BY arrear_rcpt_no, arrear_dt) AS slno,"
                       " arrear_rcpt_no, arrear_regn_no, coalesce(arrear_amount, 0) AS"
                       " arrear_amount, head, arrear_amount IS NOT NULL AS counted"
                       " FROM tpx_arrear_tax_collection WHERE arrear_user_cd = ?"
                       " AND arrear_dt >= ? AND arrear_dt < ? AND cancel IS NULL"
                       " ORDER BY arrear_rcpt_no, arrear_dt"),
        {m_user, m_day, m_day.addDays(1)});
    if (d.rows.isEmpty())
        return std::nullopt;
    const int amountAt = d.rows.fieldIndex(QStringLiteral("arrear_amount"));
    const int countedAt = d.rows.fieldIndex(QStringLiteral("counted"));
    for (const db::Recordset::Row &row : d.rows.rows()) {
        d.count += row.at(countedAt).toBool() ? 1 : 0;
        d.total += row.at(amountAt).toDouble();
    }
    d.total = std::round(d.total * 100) / 100;

    const db::Recordset cancelled = m_cnn.query(
        QStringLiteral("SELECT arrear_rcpt_no FROM tpx_arrear_tax_collection"
                       " WHERE arrear_user_cd = ? AND arrear_dt >= ? AND arrear_dt < ?"
                       " AND cancel IS NOT NULL ORDER BY arrear_rcpt_no, arrear_dt"),
        {m_user, m_day, m_day.addDays(1)});
    d.cancelled = QStringLiteral("CANCELLED :  ");
    for (const db::Recordset::Row &row : cancelled.rows())
        d.cancelled += QLatin1Char(' ') + row.at(0).toString() + QLatin1Char(',');
    return d;
}

std::optional<report::Report> MiscDayReport::detail(const QString &caption)
{
    const std::optional<Day> d = read();
    if (!d)
        return std::nullopt;
    report::Report report = report::Report::fromResource(QStringLiteral("tax"),
                                                         QStringLiteral("rptDetailsTAXARREAR"));
    report.setCaption(QStringLiteral("Label1"), caption);
    report.setCaption(QStringLiteral("lblDatedon"), app::toDayText(m_day));
    report.setCaption(QStringLiteral("lbluser"), m_user);
    report.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(d->total));
    report.setCaption(QStringLiteral("lblreceiptCount"), QString::number(d->count));
    report.setCaption(QStringLiteral("can"), d->cancelled);
    report.setCaption(QStringLiteral("lblInWords"),
                      QStringLiteral("(RS. ") + app::amountToWords(d->total, QStringLiteral("Paisa"))
                          + QLatin1Char(')'));
    report.setData(d->rows);
    return report;
}

db::Recordset MiscDayReport::heads()
{
    // One pass per part over the cashier's day; the postal part is an aggregate without
    // grouping, so its line is there even on a day without postal fees.
    return m_cnn.query(
        QStringLiteral("SELECT dept_cd, sum(tot) AS tot FROM ("
                       " SELECT head AS dept_cd, sum(coalesce(arrear_amount, 0))"
                       "  - sum(coalesce(pfeeamount, 0)) AS tot FROM tpx_arrear_tax_collection"
                       "  WHERE arrear_user_cd = ? AND arrear_dt >= ? AND arrear_dt < ?"
                       "  AND cancel IS NULL GROUP BY head"
                       " UNION ALL SELECT 'Postal Fee', coalesce(sum(pfeeamount), 0)"
                       "  FROM tpx_arrear_tax_collection"
                       "  WHERE arrear_user_cd = ? AND arrear_dt >= ? AND arrear_dt < ?"
                       "  AND cancel IS NULL AND pfeeamount > 0) a"
                       " GROUP BY dept_cd ORDER BY dept_cd"),
        {m_user, m_day, m_day.addDays(1), m_user, m_day, m_day.addDays(1)});
}

report::Report MiscDayReport::headWise(const QString &caption, const QString &typedDate,
                                       const QString &officeHead, const QDateTime &now)
{
    const db::Recordset rows = heads();
    double total = 0;
    const int at = rows.fieldIndex(QStringLiteral("tot"));
    for (const db::Recordset::Row &row : rows.rows())
        total += row.at(at).toDouble();
    total = std::round(total * 100) / 100;

    report::Report report = report::Report::fromResource(
        QStringLiteral("tax"), QStringLiteral("rptArrearTaxCollectionDeptWise"));
    report.setCaption(QStringLiteral("lblDatedon"), typedDate);
    report.setCaption(QStringLiteral("lbluser"), m_user);
    report.setCaption(QStringLiteral("lblRepHDR"), caption + QStringLiteral("(Head Wise)"));
    report.setCaption(QStringLiteral("Label5"), QStringLiteral("HEAD"));
    report.setCaption(QStringLiteral("lblRepDate"), app::toDayText(now.date()));
    report.setCaption(QStringLiteral("lblRepTime"), app::toClockText(now.time()));
    report.setCaption(QStringLiteral("lblRTOName"), officeHead);
    report.setCaption(QStringLiteral("lblTotal"),
                      app::plainNumber(total));
    report.setData(rows);
    return report;
}

MiscReceiptCheck::MiscReceiptCheck(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset MiscReceiptCheck::byRegistration(const QString &key)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_arrear_tax_collection"
                                      " WHERE arrear_regn_no = ? AND cancel IS NULL"
                                      " ORDER BY arrear_dt, arrear_rcpt_no"),
                       {key});
}

db::Recordset MiscReceiptCheck::byReceipt(const QString &typed)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_arrear_tax_collection"
                                      " WHERE arrear_rcpt_no = ? AND cancel IS NULL"
                                      " ORDER BY arrear_dt"),
                       {typed.trimmed()});
}

} // namespace qeb::tax
