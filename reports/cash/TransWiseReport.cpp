// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/TransWiseReport.h"

#include "app/NumberText.h"
#include "app/OfficeHeading.h"
#include "app/RecordsetHelpers.h"
#include "app/ReportRefusal.h"
#include "app/Today.h"
#include "platform/db/Connections.h"

#include <QLocale>

namespace qeb::cash {

namespace {

// Prints the receipts behind one line of the summary: they are read under the criteria the list
// was shown with and go into the drptTrnsWiseDtl printout. A line without a transaction gives
// nothing, while a transaction without receipts throws. The total and the receipt count are taken
// from the line and not worked out from the receipts.
QString dateText(const QDate &day)
{
    // The C locale keeps the digits independent of the workstation's settings: 5 March 2024 gives
    // 05/03/2024.
    return QLocale::c().toString(day, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

std::optional<report::Report> TransWiseReport::fill(CashTransWiseGateway &gateway,
                                                    const CashTransWiseGateway::Criteria &shown,
                                                    const Line &line)
{
    if (line.transaction.isEmpty())
        return std::nullopt;
    // The row's amount, printed as a whole number (half to even).
    const qint32 total = app::wholeNumber(line.amount);
    const db::Recordset receipts = gateway.details(shown, line.transaction);
    if (receipts.isEmpty())
        throw app::ReportRefused({QStringLiteral("No Records ")});
    // A missing heading does not stop the printout; its two head captions are then set empty.
    const std::optional<app::PrintHead> head = gateway.heading();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("cash"), QStringLiteral("drptTrnsWiseDtl"));
    printout.setCaption(QStringLiteral("lblFrDt"), dateText(shown.from));
    printout.setCaption(QStringLiteral("lblToDt"), dateText(shown.to));
    printout.setCaption(QStringLiteral("lblhead1"), head ? head->head1 : QString());
    printout.setCaption(QStringLiteral("lblhead2"), head ? head->head2 : QString());
    printout.setCaption(QStringLiteral("lblUserId"), shown.user);
    printout.setCaption(QStringLiteral("lblReportDate"),
                        app::getServerDateText() + QLatin1Char(' ') + app::getServerTimeText());
    printout.setCaption(QStringLiteral("lblTransName"), line.transaction);
    // This is the count text of the summary row, so it can differ from the rows below if receipts
    // changed since the list was read.
    printout.setCaption(QStringLiteral("lblRcptCount"), line.receipts);
    printout.setCaption(QStringLiteral("lblTotal"), QString::number(total));
    printout.setData(receipts);
    return printout;
}

} // namespace qeb::cash
