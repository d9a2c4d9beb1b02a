// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ShellMainWindowGateway.h"

#include "platform/db/Connection.h"

namespace qeb::shell {

// Reads the daily statement from daily_rep, either as its distinct periods or as sums per section
// or user. Both methods go through query(), so a failure reaches the caller as an exception.
ShellMainWindowGateway::ShellMainWindowGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset ShellMainWindowGateway::statementPeriods()
{
    return m_cnn.query(QStringLiteral("SELECT DISTINCT recp_dt_from, recp_dt_to FROM daily_rep"));
}

db::Recordset ShellMainWindowGateway::statementTotals(TotalsBy by)
{
    // The grouping column is one of this program's two names, never a caller's text.
    const QLatin1String column = by == TotalsBy::Section ? QLatin1String("sec")
                                                         : QLatin1String("deal_cd");
    // A column name cannot be bound as a value, so arg() puts it in at all three %1 marks. Null
    // amounts count as 0: fines of 50 and null give 50, and a group with nothing but nulls gives 0
    // instead of null.
    return m_cnn.query(QStringLiteral("SELECT %1, sum(coalesce(fee_tax, 0)) AS fee_tax, "
                                      "sum(coalesce(fine, 0)) AS fine, "
                                      "sum(coalesce(service_fee, 0)) AS service_fee "
                                      "FROM daily_rep GROUP BY %1 ORDER BY %1")
                           .arg(column));
}

} // namespace qeb::shell
