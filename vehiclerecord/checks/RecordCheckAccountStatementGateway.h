// SPDX-License-Identifier: LicenseRef-QEB
#pragma once


#include "vehiclerecord/common/Outcome.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The account statement of a cashier and its head totals, kept in `prnacct` under the
 * user the statement is for and the workstation that built it.
 */
class RecordCheckAccountStatementGateway
{
public:
    RecordCheckAccountStatementGateway(db::Connection &connection, QString workstation);

    /**
     * @brief Builds the statement of @p user (empty: all cashiers) for the receipt days from
     * @p fromDate to @p toDate (both whole days) from the chosen sources.
     * @return done, or Failed with "Error : " and the reason (then no row of the build remains).
     */
    Outcome setAcctStmt(const QString &user, const QString &fromDate, const QString &toDate,
                        bool reg, bool tax, bool permit, bool fitness, bool licence);
    /// The statement's rows in receipt order.
    db::Recordset getAcctStmt(const QString &user, const QString &date = {});
    db::Recordset getCashiers(const QString &user);
    /// A cashier's total of one account head, or of the fine heads R_FINE, L_FINE, T_FINE and
    /// the cess T_CESS, in the statement of @p tableSuffix; 0 when nothing matches.
    double getHeadTotalAmt(const QString &tableSuffix, const QString &user, const QString &acHead);
    db::Recordset getHeadAcctStmtDesc();

private:
    db::Connection &m_cnn;
    QString m_workstation;
};

} // namespace qeb::vehiclerecord
