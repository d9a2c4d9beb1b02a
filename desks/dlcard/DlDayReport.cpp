// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"

namespace qeb::dlcard {

// Builds a cashier's day report from one of two sources, batch receipts or licence-only fees, as a
// statement or a list. Source, user and day are fixed at construction, and the figures are read
// through the gateway when a report is asked for. batch() then picks the layout and the captions
// that go with it. details() may return nothing, while consolidated() returns a statement even for
// a day without rows, so a caller that wants none then asks userHasRows() first.
DlDayReport::DlDayReport(db::Connection &connection, const QString &schema, Source source,
                         QString user, QDate day)
    : m_gateway(connection, schema, source)
    , m_source(source)
    , m_user(std::move(user))
    , m_day(day)
{
}

bool DlDayReport::userHasRows()
{
    return m_gateway.hasRows(m_user.trimmed(), m_day);
}

QString DlDayReport::inWords(const DlFeeReportGateway::Totals &totals)
{
    // Paisa is passed as the name of the fractional unit; the brackets and "Rs. " are added here,
    // so the layout's caption needs neither.
    return QStringLiteral("(Rs. ") + app::amountToWords(totals.totalValue, QStringLiteral("Paisa"))
           + QStringLiteral(")");
}

report::Report DlDayReport::consolidated(const QString &officeHead)
{
    const DlFeeReportGateway::Totals totals = m_gateway.totals(m_user.trimmed(), m_day);
    // The batch desk's statement is the one the RC desk's day report fills too.
    report::Report statement = report::Report::fromResource(
        batch() ? QStringLiteral("app") : QStringLiteral("dlcard"),
        batch() ? QStringLiteral("rptConsolidated") : QStringLiteral("rptConsolidatedPelorin"));
    statement.setCaption(QStringLiteral("lblRTOName"), officeHead);
    statement.setCaption(QStringLiteral("lblCashCollection"), totals.total);
    statement.setCaption(QStringLiteral("lblreceiptCount"), totals.count);
    statement.setCaption(QStringLiteral("lblDatedon"), app::toDayText(m_day));
    statement.setCaption(QStringLiteral("lbluser"), m_user);
    // These captions go with the batch layout. A caption added for both sources belongs above this
    // branch and has to exist in both layouts.
    if (batch()) {
        statement.setCaption(QStringLiteral("can"),
                             m_gateway.cancelledList(m_user.trimmed(), m_day));
        statement.setCaption(QStringLiteral("lblcaption"),
                             QStringLiteral("Receipt of Fees for Driving License Card"));
        statement.setCaption(QStringLiteral("label4"), QStringLiteral("No. of Cards"));
        statement.setCaption(QStringLiteral("lblInWords"), inWords(totals));
        statement.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    } else {
        statement.bindPrintStub(QStringLiteral("DL"), QStringLiteral("Print DL"));
    }
    return statement;
}

std::optional<report::Report> DlDayReport::details(const QString &officeHead)
{
    // Totals and rows come from separate queries for the same trimmed user and day, so the printed
    // sum is the gateway's and is not added up from the listed rows.
    const DlFeeReportGateway::Totals totals = m_gateway.totals(m_user.trimmed(), m_day);
    const db::Recordset rows = m_gateway.details(m_user.trimmed(), m_day);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report list = report::Report::fromResource(
        QStringLiteral("dlcard"),
        batch() ? QStringLiteral("DataReport1") : QStringLiteral("rptDetailsDL"));
    list.setCaption(QStringLiteral("lblDatedon"), app::toDayText(m_day));
    list.setCaption(QStringLiteral("lbluser"), m_user);
    list.setCaption(QStringLiteral("lblCashCollection"), totals.total);
    if (batch()) {
        list.setCaption(QStringLiteral("lblCount"), totals.count);
        list.setCaption(QStringLiteral("can"), m_gateway.cancelledList(m_user.trimmed(), m_day));
        list.setCaption(QStringLiteral("lblInWords"), inWords(totals));
    } else {
        // The receipt count sits under another caption name here than in the batch list,
        // lblreceiptCount instead of lblCount, and the office head is printed in this list alone.
        list.setCaption(QStringLiteral("lblRTOName"), officeHead);
        list.setCaption(QStringLiteral("lblreceiptCount"), totals.count);
    }
    list.setData(rows);
    return list;
}

} // namespace qeb::dlcard
