// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/MviFeeReport.h"

#include "app/ValueText.h"

namespace qeb::cash {

// Reads the fee lines of the range once and fills the rptCollMVIFee printout from that single
// recordset, which serves twice: its fitness and total columns become captions, its rows the
// printed lines. An empty result ends the fill before the report resource is loaded.
std::optional<report::Report> MviFeeReport::fill(CashMviFeeGateway &gateway, const QDate &from,
                                                 const QDate &to, const QString &officeHead)
{
    const db::Recordset lines = gateway.lines(from, to);
    if (lines.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("cash"), QStringLiteral("rptCollMVIFee"));
    // No row is moved to before these four reads, so the figures come from the row the recordset
    // stands on after the query.
    printout.setCaption(QStringLiteral("lblFitnessFee"),
                        lines.text(QStringLiteral("fitness_fee")));
    printout.setCaption(QStringLiteral("lblFitnessFine"),
                        lines.text(QStringLiteral("fitness_fine")));
    printout.setCaption(QStringLiteral("lblTotalFee"),
                        lines.text(QStringLiteral("total_fee")));
    printout.setCaption(QStringLiteral("lblTotalFine"),
                        lines.text(QStringLiteral("total_fine")));
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setData(lines);
    return printout;
}

} // namespace qeb::cash
