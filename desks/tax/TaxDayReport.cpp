// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"

#include <cmath>

namespace qeb::tax {

TaxDayReport::TaxDayReport(db::Connection &connection, QString user, QDate day)
    : m_cnn(connection)
    , m_user(std::move(user).trimmed())
    , m_day(day)
{
}

QString TaxDayReport::cancelledText()
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT btrim(receipt_no) || '-' || btrim(reg_no) FROM tpx_can_tax_arrear"
                       " WHERE usr_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"
                       " ORDER BY receipt_no"),
        {m_user, m_day, m_day.addDays(1)});
    QStringList pairs;
    for (const db::Recordset::Row &row : rs.rows())
        pairs << row.at(0).toString();
    return pairs.join(QLatin1Char(','));
}

std::optional<report::Report> TaxDayReport::build(const QString &officeHead, bool directPrint)
{
    // An empty amount counts as 0 in the line's total and in the day's.
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT row_number() OVER (ORDER BY receipt_no) AS slno, receipt_no,"
                       " reg_no, amount, penelty, service_fee,"
                       " coalesce(amount, 0) + coalesce(penelty, 0) + coalesce(service_fee, 0)"
                       " AS exptotalall FROM tpx_tax_arrear"
                       " WHERE usr_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"
                       " ORDER BY receipt_no"),
        {m_user, m_day, m_day.addDays(1)});
    if (rows.isEmpty())
        return std::nullopt;

    const int amountAt = rows.fieldIndex(QStringLiteral("amount"));
    const int totalAt = rows.fieldIndex(QStringLiteral("exptotalall"));
    qint64 count = 0;
    double total = 0;
    for (const db::Recordset::Row &row : rows.rows()) {
        if (!row.at(amountAt).isNull())
            ++count;
        total += row.at(totalAt).toDouble();
    }
    total = std::round(total * 100) / 100;

    report::Report report =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptDetailsTAX"));
    if (directPrint)
        report.setCaption(QStringLiteral("lblRTOName"), officeHead);
    report.setCaption(QStringLiteral("lblDatedon"),
                      app::toDayText(m_day));
    report.setCaption(QStringLiteral("lbluser"), m_user);
    report.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(total));
    report.setCaption(QStringLiteral("lblreceiptCount"), QString::number(count));
    report.setCaption(QStringLiteral("labelCancelreceipt"), cancelledText());
    if (directPrint) {
        report.setCaption(QStringLiteral("lblInWords"),
                          QStringLiteral("(RS. ") + app::amountToWords(total, QStringLiteral("Paisa"))
                              + QLatin1Char(')'));
    }
    report.setData(rows);
    return report;
}

} // namespace qeb::tax
