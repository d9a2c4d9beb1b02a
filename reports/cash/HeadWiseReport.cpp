// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/HeadWiseReport.h"

#include "app/DayText.h"
#include "platform/db/Transaction.h"


namespace qeb::cash {

HeadWiseReport::HeadWiseReport(db::Connection &connection)
    : m_cnn(connection)
{
}

void HeadWiseReport::deleteObsoleteHeads()
{
    db::Transaction tx(m_cnn);
    m_cnn.exec(QStringLiteral("DELETE FROM action_head WHERE pur_cd = '5509'"));
    tx.commit();
}

std::optional<int> HeadWiseReport::shortestHeadLength()
{
    const QVariant shortest =
        m_cnn.scalar(QStringLiteral("SELECT min(length(a_head)) FROM action_head"));
    if (shortest.isNull())
        return std::nullopt;
    return shortest.toInt();
}

std::optional<report::Report> HeadWiseReport::fill(HeadWiseStatements::Source source,
                                                   const QDate &from, const QDate &to,
                                                   const QString &dlSchema,
                                                   const QString &officeHead)
{
    const HeadWiseStatements statements(source, from, to, dlSchema);
    const BoundStatement totalsStatement = statements.totals();
    const db::Recordset totals = m_cnn.query(totalsStatement.sql, totalsStatement.params);
    const BoundStatement headStatement = statements.heads();
    const db::Recordset heads = m_cnn.query(headStatement.sql, headStatement.params);
    if (heads.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("cash"), QStringLiteral("drptAccountHead"));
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
