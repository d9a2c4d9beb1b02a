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
 * @brief The counter services that take effect on a verifier's approval: transfer of
 * ownership, change of address, no-objection certificate, renewal of registration, conversion
 * and the duplicate certificate, with the reads their screens fill from.
 *
 * Each service is entered (pending until approved) or, with forVerification, decided: done,
 * or refused with "Error: " and the reason, or failed with the database's words, with nothing
 * written unless it is done.
 */
class RegistrationServiceGateway : private SqlGateway
{
public:
    explicit RegistrationServiceGateway(db::Connection &connection);

    /// Fields: name, F_NAME, address 1, 2, city, pin, permanent 1, 2, city, pin, PAN, new owner
    /// serial, transfer date, sale date, sale amount, reason, previous owner from, garage, code.
    Outcome UpdateTransfer(const QString &recpNo, const QString &regNo, int purCd,
                           const QStringList &transferDtl, const QString &usrName,
                           const QString &opDt, bool forVerification, const QString &verifyFlag,
                           const QString &verifyComments, bool firstEntry);
    /// Fields: address 1, 2, city, pin, date of the change, old address from, garage.
    Outcome UpdateChangeOfAddress(const QString &recpNo, const QString &regNo,
                                  const QStringList &chgAddDtl, const QString &usrName,
                                  const QString &opDt, bool forVerification,
                                  const QString &verifyFlag, const QString &verifyComments,
                                  bool firstEntry);
    /// Fields: office to, tax paid up to, certificate number, NCBR reference, dispatch number,
    /// certificate date, state to.
    Outcome updateNOC(const QString &recpNo, const QString &regNo, const QStringList &nocDtl,
                      const QString &usrName, const QString &opDt, bool forVerification,
                      const QString &verifyFlag, const QString &verifyComments, bool firstEntry);
    /// The end of the latest earlier ownership as dd.MM.yyyy (empty when it has none);
    /// "no date" when there was no earlier owner or the owners could not be read.
    QString getFromDatePrevOwner(const QString &vehNo);
    /// The latest end of an earlier address as dd.MM.yyyy; "No Hist" without one.
    QString chkAddHist(const QString &regNo);
    /// The earlier addresses of a vehicle, or (no vehicle) of a receipt.
    db::Recordset getChangeAddress(const QString &rcptNo, const QString &regnNo = {});

    /// Fields: new fitness date, inspector, inspection date.
    Outcome UpdateRenewalOfRegistration(const QString &recpNo, const QString &regNo,
                                        const QStringList &renewalDtl,
                                        const QString &oldFitnessValidity,
                                        const QString &usrName, const QString &opDt,
                                        bool forVerification, const QString &verifyFlag,
                                        const QString &verifyComments, bool firstEntry);
    /// Renewals of a vehicle by old fitness date, or (no vehicle) of a receipt.
    db::Recordset getReRegnDtls(const QString &regnNo = {}, const QString &rcptNo = {});
    Outcome UpdateConversion(const QString &recpNo, const QString &regNo, const QString &usrName,
                             const QString &opDt, int newVhClass, const QString &newVhCatg,
                             const QString &newFitDt, const QString &newTaxMode,
                             bool forVerification, const QString &verifyFlag,
                             const QString &verifyComments, bool firstEntry);
    /// Conversions of a receipt, or (no receipt) of a vehicle.
    db::Recordset getPrevConvDet(const QString &oldRegnNo = {}, const QString &rcptNo = {});
    /// Enters (or edits) the application of a duplicate certificate, or with
    /// @p forVerification records its decision ("Y" when @p verified).
    Outcome updtDuplRC(const QString &vehNo, const QString &rcptNo, const QString &reason,
                       const QString &firNo, const QString &firDt, const QString &policeStn,
                       const QString &userName, const QString &opDate, bool verified = false,
                       bool forVerification = false, const QString &verifyReason = {});
    db::Recordset getDuplicateCertificateDtl(const QString &rcptNo);
};

} // namespace qeb::vehiclerecord
