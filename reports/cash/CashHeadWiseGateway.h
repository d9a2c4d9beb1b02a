// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "reports/cash/HeadWiseStatements.h"

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::cash {

/// The account heads and the head-wise collections of one source.
class CashHeadWiseGateway
{
public:
    explicit CashHeadWiseGateway(db::Connection &connection);

    /// Deletes the heads of purpose code 5509, in a transaction of its own. Throws DbError.
    void deleteObsoleteHeads();
    /// The length of the shortest head text; nothing when there is none. Throws DbError.
    std::optional<int> shortestHeadLength();

    /// The collections of @p statements per head (a_head, afees, afine ...). Throws DbError.
    db::Recordset heads(const HeadWiseStatements &statements);
    /// Their totals: tfees, tfine, ttotal as plain number texts. Throws DbError.
    db::Recordset totals(const HeadWiseStatements &statements);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::cash
