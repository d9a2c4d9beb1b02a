// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/HeadWiseReport.h"

#include "app/DayText.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Transaction.h"

namespace qeb::cash {

// Queries the gateway for the totals and the head rows of one source and range, then lays them out
// as a printout. The totals become captions and the head rows become the report's data. An empty
// result for the heads ends the work before the layout is loaded.
std::optional<report::Report> HeadWiseReport::fill(CashHeadWiseGateway &gateway,
                                                   HeadWiseStatements::Source source,
                                                   const QDate &from, const QDate &to,
                                                   const QString &dlSchema,
                                                   const QString &officeHead)
{
    // One statements object serves both queries, so the totals and the head rows are asked for
    // with the same source, days and schema.
    const HeadWiseStatements statements(source, from, to, dlSchema);
    const db::Recordset totals = gateway.totals(statements);
    const db::Recordset heads = gateway.heads(statements);
    if (heads.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("cash"), QStringLiteral("drptAccountHead"));
    // The three sums come from the totals query; nothing here adds up the head rows.
    printout.setCaption(QStringLiteral("lblFees"), totals.text(QStringLiteral("tfees")));
    printout.setCaption(QStringLiteral("lblFine"), totals.text(QStringLiteral("tfine")));
    printout.setCaption(QStringLiteral("lblTotal"), totals.text(QStringLiteral("ttotal")));
    printout.setCaption(QStringLiteral("lblFrDate"),
                        app::toDayText(from));
    printout.setCaption(QStringLiteral("lblToDate"),
                        app::toDayText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblApplnName"),
                        HeadWiseStatements::sourceLabel(source));
    printout.setTitle(QStringLiteral("Head Wise Account Report"));
    printout.setData(heads);
    return printout;
}

} // namespace qeb::cash
