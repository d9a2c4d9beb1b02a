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
 * @brief The financier liens of vehicles (hypothecation "HT", hire purchase "HP", lease "LA"):
 * their entry and termination against a fee receipt, each decided by a verifying call, and
 * their look-ups.
 */
class RecordCheckHypothecationGateway
{
public:
    explicit RecordCheckHypothecationGateway(db::Connection &connection);

    db::Recordset getOwner(const QString &regNo);
    /// True when the vehicle carries a lien; throws DbError when that cannot be read.
    bool chkHypth(const QString &regNo);
    /// The liens of a vehicle, or (without a registration number) of an entry receipt.
    db::Recordset getFinancer(const QString &regNo = {}, const QString &rcptNo = {});
    db::Recordset getHypthContDtls(const QString &regNo = {}, const QString &rcptNo = {});
    /**
     * @brief Enters the liens of an entry receipt, replacing what an earlier entry of that
     * receipt wrote. @p liens: "type><financier><address 1><address 2><address 3><start date"
     * (further parts ignored). The first time also marks the receipt's fee lines used, marks
     * the vehicle as carrying a lien and opens its verification.
     * @return done; Failed with the reason; Invalid with no detail for no liens (nothing is
     * written then).
     */
    Outcome AddMultipleHypth(const QString &rcptNo, const QString &regNo, const QStringList &liens,
                             const QString &usrName, const QString &opDt, bool firstTime);
    /// Records the decision on an entry; the liens stay as entered.
    Outcome AddMultipleHypthVerify(const QString &rcptNo, const QString &regNo,
                                   const QString &usrName, const QString &opDt,
                                   const QString &verifyFlag, const QString &verifyReason = {});
    db::Recordset chkHypthVerify(const QString &recpNo, const QString &regnNo, int purCd);
    /**
     * @brief Enters the terminations of a termination receipt, replacing an earlier entry of
     * that receipt; the liens stay until the termination is approved. @p liens: eleven parts
     * (type, financier, three address lines, start date, -, end date, termination date, user
     * and date of the lien's entry). @p existing is not read.
     */
    Outcome RemoveMultipleHypth(const QString &rcptNo, const QString &regNo,
                                const QStringList &liens, const QStringList &existing,
                                const QString &usrName, const QString &opDt, bool firstTime);
    /// Records the decision on a termination; approved ("Y") it removes the terminated liens
    /// and, when none is left, marks the vehicle free of liens.
    Outcome RemoveMultipleHypthVerify(const QString &rcptNo, const QString &regNo,
                                      const QString &usrName, const QString &opDt,
                                      const QString &verifyFlag, const QString &verifyReason = {});
    /// Terminations by receipt when one is given, else by vehicle.
    db::Recordset getHypthDelDtls(const QString &regNo = {}, const QString &rcptNo = {});
    /// Fee lines of a receipt and purpose (unused ones unless @p pntRcpt), here or, when none
    /// is here or @p otherOff, at another office.
    db::Recordset getAccount(const QString &recpNo, int purCd, bool pntRcpt = false,
                             bool otherOff = false);

private:
    Outcome verify(int purCd, const QString &rcptNo, const QString &regNo, const QString &usrName,
                   const QString &opDt, const QString &verifyFlag, const QString &verifyReason);

    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
