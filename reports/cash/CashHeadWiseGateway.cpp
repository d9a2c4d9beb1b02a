// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashHeadWiseGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::cash {

// Reads the account heads and runs the head-wise collection queries. heads() and totals() take
// both SQL and parameters from the HeadWiseStatements passed in, so giving both the same object
// keeps rows and totals on the same choice of collections.
CashHeadWiseGateway::CashHeadWiseGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

void CashHeadWiseGateway::deleteObsoleteHeads()
{
    db::Transaction tx(m_cnn);
    m_cnn.exec(QStringLiteral("DELETE FROM action_head WHERE pur_cd = '5509'"));
    tx.commit();
}

std::optional<int> CashHeadWiseGateway::shortestHeadLength()
{
    const QVariant shortest =
        m_cnn.scalar(QStringLiteral("SELECT min(length(a_head)) FROM action_head"));
    // min() over no rows still returns one row, holding NULL; without this test toInt() would turn
    // it into a length of 0.
    if (shortest.isNull())
        return std::nullopt;
    return shortest.toInt();
}

db::Recordset CashHeadWiseGateway::heads(const HeadWiseStatements &statements)
{
    const BoundStatement statement = statements.heads();
    return m_cnn.query(statement.sql, statement.params);
}

db::Recordset CashHeadWiseGateway::totals(const HeadWiseStatements &statements)
{
    const BoundStatement statement = statements.totals();
    return m_cnn.query(statement.sql, statement.params);
}

} // namespace qeb::cash
