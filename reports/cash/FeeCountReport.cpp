// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/FeeCountReport.h"

#include "app/ValueText.h"
#include "reports/cash/CashFeeCountGateway.h"

namespace qeb::cash {

// Fills the printout from counts the caller already holds, without running a query. The gateway's
// static list of lines decides which boxes are filled, and the range and office heading go in as
// captions.
report::Report FeeCountReport::fill(const QHash<QString, QString> &counts, const QDate &from,
                                    const QDate &to, const QString &officeHead)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("cash"), QStringLiteral("rptFeeRcpCnt"));
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    for (const CashFeeCountGateway::Line &line : CashFeeCountGateway::lines()) {
        const QString box = QString::fromLatin1(line.box);
        // The box name is both the key in the counts and the caption's name in the layout, so the
        // two must match. A box without a count gets an empty caption, not 0.
        printout.setCaption(box, counts.value(box));
    }
    // The detail band prints once.
    printout.bindPrintStub(QStringLiteral("COUNT"), QStringLiteral("Fee Receipt Count"));
    return printout;
}

} // namespace qeb::cash
