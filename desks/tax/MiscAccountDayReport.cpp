// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/MiscAccountDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/ValueText.h"
#include "desks/tax/TaxDayReport.h"
#include "desks/tax/TaxCashierDayGateway.h"

#include <cmath>

namespace qeb::tax {

// Turns a cashier's receipts of one day into one of two printed statements. Both statements follow
// the same path: rows() fetches the receipts, an empty result ends the work with no report, and
// count() and total() work out the figures from the rows just fetched. The user is trimmed once
// here, so the query and the printed name use the same text.
MiscAccountDayReport::MiscAccountDayReport(db::Connection &connection, QString user, QDate day,
                                           QString mode)
    : m_cnn(connection)
    , m_user(std::move(user).trimmed())
    , m_day(day)
    , m_mode(std::move(mode))
{
}

db::Recordset MiscAccountDayReport::rows()
{
    return TaxCashierDayGateway(m_cnn).miscAccountReceipts(m_user, m_day, m_mode);
}

qint64 MiscAccountDayReport::count(const db::Recordset &rows)
{
    const int at = rows.fieldIndex(QStringLiteral("amnt"));
    qint64 n = 0;
    // A null amount is left out of the count, but an amount of 0 is counted.
    for (const db::Recordset::Row &row : rows.rows())
        n += row.at(at).isNull() ? 0 : 1;
    return n;
}

double MiscAccountDayReport::total(const db::Recordset &rows)
{
    double sum = 0;
    // A null value converts to 0, so an amount of 100, a penalty of 20.5 and an empty fee add
    // 120.5. The rows must carry all three columns.
    for (const char *column : {"amnt", "pnlty", "service_fee"}) {
        const int at = rows.fieldIndex(QLatin1String(column));
        for (const db::Recordset::Row &row : rows.rows())
            sum += row.at(at).toDouble();
    }
    // Rounding to two decimals removes the binary remainder of the additions: 0.1 + 0.2 comes back
    // as 0.3, and the figure and the words start from the same value.
    return std::round(sum * 100) / 100;
}

std::optional<report::Report> MiscAccountDayReport::lifetime(const QString &officeHead,
                                                             const QDateTime &now)
{
    // The rows are read once and serve the sum, the count and the printed list, so the three agree
    // even if a receipt is added meanwhile.
    const db::Recordset found = rows();
    if (found.isEmpty())
        return std::nullopt;
    const double sum = total(found);
    report::Report report = report::Report::fromResource(QStringLiteral("tax"),
                                                         QStringLiteral("rptDiffLifetimeDay"));
    report.setCaption(QStringLiteral("lblDatedon"), app::toDayText(m_day));
    report.setCaption(QStringLiteral("lbluser"), m_user);
    report.setCaption(QStringLiteral("lblRTOName"), officeHead);
    report.setCaption(QStringLiteral("lblRptDate"), app::toDayText(now.date()));
    report.setCaption(QStringLiteral("lblRptTime"), app::toClockText(now.time()));
    report.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(sum));
    report.setCaption(QStringLiteral("lblreceiptCount"), QString::number(count(found)));
    // The cancelled receipts are not among the rows used here; their text comes from TaxDayReport
    // for the same user and day.
    report.setCaption(QStringLiteral("labelCancelreceipt"),
                      TaxDayReport(m_cnn, m_user, m_day).cancelledText());
    report.setCaption(QStringLiteral("lblInWords"),
                      QStringLiteral("(Rs.") + app::amountToWords(sum, QStringLiteral("Paisa"))
                          + QLatin1Char(')'));
    report.setData(found);
    return report;
}

std::optional<report::Report> MiscAccountDayReport::additional()
{
    const db::Recordset found = rows();
    if (found.isEmpty())
        return std::nullopt;
    const double sum = total(found);
    report::Report report = report::Report::fromResource(
        QStringLiteral("tax"), QStringLiteral("rptAdditionalArrearOfTax"));
    report.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(sum));
    report.setCaption(QStringLiteral("lblreceiptCount"), QString::number(count(found)));
    report.setCaption(QStringLiteral("lblInWord"),
                      QStringLiteral("(Rs. ") + app::amountToWords(sum, QStringLiteral("Paisa"))
                          + QLatin1Char(')'));
    // This statement gives the label an empty text, where lifetime() fills it.
    report.setCaption(QStringLiteral("labelCancelreceipt"), QString());
    report.setCaption(QStringLiteral("lblDatedon"), app::toDayText(m_day));
    report.setCaption(QStringLiteral("lbluser"), m_user);
    report.setData(found);
    return report;
}

} // namespace qeb::tax
