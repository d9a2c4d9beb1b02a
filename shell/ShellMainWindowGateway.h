// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/**
 * @brief What the main window reads for the daily collection statement: its periods and
 * totals. Reads only; a failing read throws.
 */
class ShellMainWindowGateway
{
public:
    explicit ShellMainWindowGateway(db::Connection &connection);

    /// The periods the daily statement covers (recp_dt_from, recp_dt_to), once each.
    db::Recordset statementPeriods();
    /// What the daily statement is summed by.
    enum class TotalsBy { Section, User };
    /// The fee or tax, fine and service fee of the statement by section (column sec) or by
    /// user (column deal_cd), in that column's order.
    db::Recordset statementTotals(TotalsBy by);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::shell
