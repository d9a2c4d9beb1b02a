// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief Day totals and account statements of the registration counter, the register of
 * vehicles, and the smart-card staging row.
 */
class RegistrationTotalsGateway : private SqlGateway
{
public:
    explicit RegistrationTotalsGateway(db::Connection &connection);

    /// The cashier's collection of a day as cash, draft, cheque and cancelled, as text.
    QString getDayTotal(const QString &rcptDt, const QString &userName);
    /// The revenue of a day by head, of one cashier or (empty) of all, as text.
    QString getTotalAccount(const QString &rcptDt, const QString &userName);
    /// The sums of one head ("R", "F", "P", "T", "CS", "DL") or the camp collections ("CMP").
    db::Recordset getTotalComp(const QString &opt, int purCd = 0, const QString &user = {},
                               const QString &dt = {});
    db::Recordset PrintAccStmt1(const QString &dealCd, const QString &recpDt);
    db::Recordset PrintAccStmt2(const QString &dealCd = {}, const QString &recpDt = {});
    db::Recordset PrintAccStmtTax(const QString &dealCd = {}, const QString &recpDt = {});
    /// Vehicles registered in a period with optional filters; an empty @p fromDt becomes
    /// "01-01-1930" (handed back).
    db::Recordset PrintVehReg(QString &fromDt, const QString &toDt = {},
                              const QString &vhClass = {}, const QString &regnType = {},
                              const QString &bodyType = {}, const QString &fuel = {},
                              const QString &ownCd = {}, const QString &maker = {});

    /// Approved new registrations not yet staged nor issued.
    db::Recordset getRecordForSmartCard();
    /// Writes one staging row from elements 1 to 56.
    Outcome UpdateSmartCard_RC_BE_TO_BO(const QStringList &regnDtls);
};

} // namespace qeb::vehiclerecord
