// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"
#include "desks/tax/TaxCashierDayGateway.h"

#include <cmath>

namespace qeb::tax {

// Builds a cashier's day sheet from two separate reads, the day's receipts and the cancelled ones.
// build() reads the receipts first and gives up when there are none, even if the day has cancelled
// receipts; cancelledText() can be called on its own for those. Count and total come from the same
// rows that the report prints.
TaxDayReport::TaxDayReport(db::Connection &connection, QString user, QDate day)
    : m_cnn(connection)
    , m_user(std::move(user).trimmed())
    , m_day(day)
{
}

QString TaxDayReport::cancelledText()
{
    return TaxCashierDayGateway(m_cnn)
        .cancelledArrearReceipts(m_user, m_day)
        .join(QLatin1Char(','));
}

std::optional<report::Report> TaxDayReport::build(const QString &officeHead, bool directPrint)
{
    const db::Recordset rows = TaxCashierDayGateway(m_cnn).arrearReceipts(m_user, m_day);
    if (rows.isEmpty())
        return std::nullopt;

    const int amountAt = rows.fieldIndex(QStringLiteral("amount"));
    const int totalAt = rows.fieldIndex(QStringLiteral("exptotalall"));
    qint64 count = 0;
    double total = 0;
    for (const db::Recordset::Row &row : rows.rows()) {
        // A row without an amount is left out of the count but still adds its penalty and fee to
        // the total: three rows, one of them without an amount, give a count of 2 and a total over
        // all three.
        if (!row.at(amountAt).isNull())
            ++count;
        total += row.at(totalAt).toDouble();
    }
    total = std::round(total * 100) / 100;

    report::Report report =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptDetailsTAX"));
    // In a preview the caption is not touched, so it keeps what the layout holds.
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
