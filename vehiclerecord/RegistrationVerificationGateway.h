// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// One approval step of VERIFY_DTLS: a receipt's purpose for a vehicle. A step of "any
/// receipt" or "any vehicle" matches on the other keys alone.
struct ServiceStep
{
    QString rcptNo;
    QString regnNo;
    int purCd = 0;
    bool anyReceipt = false;
    bool anyVehicle = false;
};

/// The common arguments of a counter service write: who enters or decides it, on which day,
/// and (for a decision) the flag, exactly "Y" approving, and the comments.
struct ServiceCall
{
    QString user;
    QString opDt;
    bool forVerification = false;
    QString verifyFlag;
    QString verifyComments;
    bool firstEntry = false;
};

/**
 * @brief The two-step verification of the counter services: the pending particulars of a
 * service, its approval step, the steps every service write shares, and the listings and
 * batch approvals of pending steps.
 *
 * A decision locks its step first, so a second decision waits and then sees the first; an
 * entry locks its receipt's service, so two entries of one receipt write one pending row and
 * one step.
 */
class RegistrationVerificationGateway : private SqlGateway
{
public:
    explicit RegistrationVerificationGateway(db::Connection &connection);

    /// A service's particulars as its pending row keeps them: the elements joined by "#@#",
    /// empty elements before the first filled one leaving no trace.
    static QString joinServiceRecord(const QStringList &record);
    /// Whether approving a step of @p purCd applies its service (changes the vehicle record,
    /// issues the certificate or gives the number): a transfer (39), a change of address, a
    /// no-objection certificate, a renewal, a conversion, a new registration. Such an approval
    /// is never taken back: the service's own verification would then apply it again.
    static bool approvalApplies(int purCd);
    /// Makes the receipt's purpose pending again under @p desp, its step restarted with the
    /// receipt number as vehicle; no fee line is marked. Refused over the approval of a service
    /// whose approval applies it.
    Outcome updateTempAprove(const QString &recpNo, int purCd, const QString &desp,
                             const QString &usrName, const QString &opDt);
    db::Recordset getTempAproveDtl(const QString &rcptNo, int purCd);
    /// Records a decision on an existing step, applying nothing. A flag other than "Y" over the
    /// approval of a service whose approval applies it is refused.
    Outcome updtTransVerifyDet(const QString &rcptNo, const QString &regnNo, const QString &purCd,
                               const QString &verifiedBy, const QString &verifiedOn,
                               const QString &verifyFlag, const QString &verifyComments);
    /// The steps of a receipt's purpose, whatever their flag.
    db::Recordset getPendingTransaction(const QString &rcptNo, int purCd);
    /// The steps not approved of a vehicle, or (no vehicle) of a purpose.
    db::Recordset PendingTransaction(const QString &regnNo = {}, int purCd = 0);
    /// The steps waiting ("N" or empty) of new registrations, permits, fitness certificates,
    /// or of one purpose (all of @p subType with @p allRegn) with the purpose's description.
    db::Recordset ListTransactions(bool newRegn, bool newPermit, bool newFc, int purCd = 0,
                                   int subType = 0, bool allRegn = false);
    /**
     * @brief Approves the steps at positions 1 to @p noOfRecpts of the parallel lists (position
     * 0 is not read) in one transaction: new registrations get their booked or the next
     * allotted number, fitness steps and (@p oldCaseFlg "R") old cases their flag. Nothing is
     * written unless it is done.
     */
    Outcome ApproveManyTrans(bool newRegn, bool newPermit, bool newFc, const QStringList &recpNos,
                             const QStringList &regnNos, const QList<int> &purCds,
                             const QString &userName, const QString &oldCaseFlg, int purCd = 0,
                             int subType = 0, int noOfRecpts = 0);
    db::Recordset getPrevAlterDet(const QString &regnNo, const QString &rcptNo = {});
    /// A vehicle's certificates with their steps, or (no vehicle) the receipt's refused step.
    db::Recordset chkNOCVerify(const QString &recpNo, const QString &regnNo, int purCd);
    /// A renewal with its step, or (no vehicle) the receipt's waiting renewal step.
    db::Recordset chkReRegnVerify(const QString &recpNo, const QString &regnNo, int purCd);

    // ---- The steps every service write shares, inside the caller's transaction ---------------
    /// The common entry of a service: its pending row replaced by @p desp; on the first entry
    /// the receipt's unused fee lines of the purpose marked used and the step opened. The
    /// receipt's service is locked first and its step looked for again under the lock.
    void enterService(const ServiceStep &step, const QString &desp, const QString &user,
                      const QString &opDt, bool firstEntry);
    /// What a decision on a step approved before does.
    enum class OnApproved {
        Refuse,     ///< refused: the approval applied the service, and a decision over it
                    ///< would say otherwise of the record or apply the service twice
        DecideAgain ///< overwritten: a decision on a step whose approval applies nothing, or
                    ///< an approval recorded alone
    };
    /// Locks a step for a decision: refused NotFound, or AlreadyApproved as @p onApproved says;
    /// done when it may be decided. The refusal's detail has no prefix.
    Outcome lockStepForDecision(const ServiceStep &step, OnApproved onApproved = OnApproved::Refuse);
    /// Writes the decision on a locked step; with @p newRegnNo the step moves to that number.
    void recordStepDecision(const ServiceStep &step, const QString &flag, const QString &comments,
                            const QString &user, const QString &date,
                            const QString &newRegnNo = {});
    /// Deletes the pending particulars of an approved service.
    void removePendingService(const ServiceStep &step);
    /// A service write in one transaction: the entry, or the decision with @p apply run when it
    /// approves. Refusals come back with "Error: " before their text, failures with the
    /// database's words.
    Outcome runServiceWrite(const ServiceStep &step, const ServiceCall &call, const QString &desp,
                            const std::function<void()> &apply);

    /// The lock key of a receipt's service of one purpose: entries and first entries wait for
    /// each other on it.
    static QString serviceKey(const QString &rcptNo, int purCd);
};

/// @p refusal with "Error: " (or @p prefix) before its detail.
Outcome prefixed(const Outcome &refusal, const QString &prefix = QStringLiteral("Error: "));

} // namespace qeb::vehiclerecord
