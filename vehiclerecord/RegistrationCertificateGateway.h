// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The after-life of a registration certificate (surrender, cancellation, release, NOC
 * cancellation, prints), trade certificates, the insurance of a vehicle, and the black list.
 * A write is done, refused with "Error: " and the reason, or failed with the database's words,
 * with nothing written unless it is done.
 */
class RegistrationCertificateGateway : private SqlGateway
{
public:
    explicit RegistrationCertificateGateway(db::Connection &connection);

    /// Records the surrender of the vehicle's documents and uses its fee (purpose 65).
    Outcome UpdateRCSurr(const QString &regNo, const QString &surrDt, const QString &fileRefNo,
                         const QString &appBy, const QString &reason, const QString &rc,
                         const QString &rcSNo, const QString &permit, const QString &permitSNo,
                         const QString &fc, const QString &fcSNo, const QString &taxExem,
                         const QString &usrName, const QString &opDt, const QString &rcptNo);
    Outcome UpdateRCCancel(const QString &regNo, const QString &cancelDt, const QString &fileRefNo,
                           const QString &appBy, const QString &reason, const QString &cancelAuth,
                           const QString &usrName, const QString &opDt);
    db::Recordset getRCSurrDetails(const QString &regNo);
    db::Recordset getRCCancelDetails(const QString &regNo);
    /// Releases a surrendered certificate: the surrender moves to its history and the release
    /// fee (purpose 66) is used. A vehicle without a surrender is refused (NotFound).
    Outcome UpdateReleaseRC(const QString &regNo, const QString &releaseDt, const QString &fileRefNo,
                            const QString &appBy, const QString &usrName, const QString &opDt,
                            const QString &relRcptNo);
    /// Records the cancellation of a no-objection certificate and deletes the vehicle's ones.
    Outcome UpdateNOCCancel(const QString &regNo, const QString &nocNo, const QString &nocIssueDt,
                            const QString &cancelDt, const QString &fileRefNo, const QString &appBy,
                            const QString &reason, const QString &cancelAuth,
                            const QString &usrName, const QString &opDt);
    /// RC prints of a vehicle: of purpose 19, or with a receipt number of @p purCd.
    db::Recordset getRCPrntDtls(const QString &vehNo = {}, const QString &recpNo = {},
                                int purCd = 0, const QString &date = {});
    Outcome updtRCPrntDtls(const QString &vehNo, int purCd, const QString &date,
                           const QString &user, const QString &recpNo);

    /// The next certificate number (series and running number, advanced and read in one
    /// statement); nothing without a series row.
    std::optional<QString> getNewTradeCertNo();
    Outcome updateTradeCert(const QString &certFor, const QString &issueDate,
                            const QString &certValidity, const QString &certNo, int vhClass,
                            const QString &dealerName, const QString &user, const QString &opDate,
                            const QString &add1, const QString &add2, const QString &city,
                            int numOfVeh, const QString &pinCode, double fee = 0, double fine = 0,
                            const QString &rcptNo = {});
    /// Renews a certificate, its earlier state kept; an unknown certificate is refused.
    Outcome updateTradeCertRenewal(const QString &newIssueDt, const QString &newValidUpto,
                                   const QString &certNo, const QString &userName,
                                   const QString &opDate, const QString &rcptNo,
                                   const QString &fee, const QString &fine);
    db::Recordset getTradeDetail(const QString &trdNo);
    /// Replaces the vehicle's policy, the old one kept in the history.
    Outcome updateInsurance(const QString &regNo, const QString &cmpnyCode, int insType,
                            const QString &insFromDt, const QString &insUptoDt,
                            const QString &coverNoteNo);
    bool chkInsurance(const QString &coverNoteNo, const QString &cmpnyCode);
    /// True when another vehicle (any, for an empty @p regnNo) holds the cover note.
    bool CheckDuplicateInsurance(const QString &regnNo, const QString &coverNoteNo,
                                 const QString &cmpnyCode);

    /// Pending complaints, or those acted upon, of every vehicle or of one, with their kind.
    db::Recordset getBlackListedVch(bool pending, const QString &regnNo = {});
    /// Enters a complaint, or with an action date records the action on the matching ones.
    Outcome updateComplain(const QString &regnNo, int complainType, const QString &complain,
                           const QString &complainDt, const QString &dealCd,
                           const QString &actionTaken = {}, const QString &actionDt = {});
};

} // namespace qeb::vehiclerecord
