// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/MiscDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/ValueText.h"

#include <cmath>

namespace qeb::tax {

// Gathers a cashier's miscellaneous receipts of one day and puts them into a detail or a head-wise
// statement. read() makes the figures for the window's list, and detail() goes through it too, so
// both work by the same rules. headWise() takes its own route through heads() and adds up the
// lines it prints. Nothing is kept between calls, so each one reads the database anew.
MiscDayReport::MiscDayReport(db::Connection &connection, QString user, QDate day)
    : m_gateway(connection)
    , m_user(std::move(user).trimmed())
    , m_day(day)
{
}

std::optional<MiscDayReport::Day> MiscDayReport::read()
{
    Day d;
    d.rows = m_gateway.liveReceipts(m_user, m_day);
    // A day with no live receipts ends here, even if it has cancelled ones.
    if (d.rows.isEmpty())
        return std::nullopt;
    const int amountAt = d.rows.fieldIndex(QStringLiteral("arrear_amount"));
    const int countedAt = d.rows.fieldIndex(QStringLiteral("counted"));
    // The count and the total follow different rules: each row adds its amount, but only a row
    // flagged "counted" adds to the count. Rows of 100, 50 and 25.5 with the last one not flagged
    // give a count of 2 and a total of 175.5.
    for (const db::Recordset::Row &row : d.rows.rows()) {
        d.count += row.at(countedAt).toBool() ? 1 : 0;
        d.total += row.at(amountAt).toDouble();
    }
    d.total = std::round(d.total * 100) / 100;

    const db::Recordset cancelled = m_gateway.cancelledReceipts(m_user, m_day);
    d.cancelled = QStringLiteral("CANCELLED :  ");
    // The number must be the first column. Receipts 101 and 102 add " 101, 102,", with the last
    // comma kept; without cancelled receipts the heading stands alone.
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
    return m_gateway.heads(m_user, m_day);
}

report::Report MiscDayReport::headWise(const QString &caption, const QString &typedDate,
                                       const QString &officeHead, const QDateTime &now)
{
    // There is no test for empty rows, unlike in detail(): the caller gets a report in any case,
    // with a total of 0 if no line has an amount.
    const db::Recordset rows = heads();
    double total = 0;
    const int at = rows.fieldIndex(QStringLiteral("tot"));
    for (const db::Recordset::Row &row : rows.rows())
        total += row.at(at).toDouble();
    total = std::round(total * 100) / 100;

    report::Report report = report::Report::fromResource(
        QStringLiteral("tax"), QStringLiteral("rptArrearTaxCollectionDeptWise"));
    // The date is printed as it was typed, while the rows were chosen by m_day, so both must stand
    // for the same day.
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

} // namespace qeb::tax
