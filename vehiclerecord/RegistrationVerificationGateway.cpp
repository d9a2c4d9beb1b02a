// SPDX-License-Identifier: LicenseRef-QEB
// Two-step verification: the pending particulars of a counter service, its approval step, the
// steps shared by every service write, and the listings and batch approvals of pending steps.
#include "vehiclerecord/RegistrationVerificationGateway.h"

#include "vehiclerecord/RegistrationNumberGateway.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <QDate>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

constexpr int kNewRegnPurpose = 19;
/// The purposes whose approval applies the service: no-objection certificate, renewal,
/// conversion, transfer, change of address, new registration.
constexpr int kApplyingPurposes[] = {1, 20, 49, 39, 54, kNewRegnPurpose};
const QString kSeparator = QStringLiteral("#@#");

/// The condition selecting a step's rows, its values appended to @p params.
QString stepCondition(const ServiceStep &step, db::Params &params)
{
    QString where = QStringLiteral("pur_cd = ?");
    params << step.purCd;
    if (!step.anyReceipt) {
        where += QStringLiteral(" AND rcpt_no = ?");
        params << step.rcptNo;
    }
    if (!step.anyVehicle) {
        where += QStringLiteral(" AND regn_no = ?");
        params << step.regnNo;
    }
    return where;
}

/// "receipt RG1, vehicle DR18A 0001, purpose 54", the keys the step is chosen by.
QString stepName(const ServiceStep &step)
{
    QStringList parts;
    if (!step.anyReceipt)
        parts << QStringLiteral("receipt %1").arg(step.rcptNo);
    if (!step.anyVehicle)
        parts << QStringLiteral("vehicle %1").arg(step.regnNo);
    parts << QStringLiteral("purpose %1").arg(step.purCd);
    return parts.join(QStringLiteral(", "));
}

/// Position @p i of a list the caller passed, or the run time's subscript error.
template <typename List>
auto at(const List &list, int i)
{
    if (i < 0 || i >= list.size())
        throw std::runtime_error("Subscript out of range");
    return list.at(i);
}

} // namespace

Outcome prefixed(const Outcome &refusal, const QString &prefix)
{
    return Outcome::refused(refusal.refusal, prefix + refusal.detail);
}

RegistrationVerificationGateway::RegistrationVerificationGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

bool RegistrationVerificationGateway::approvalApplies(int purCd)
{
    return std::find(std::begin(kApplyingPurposes), std::end(kApplyingPurposes), purCd) != std::end(kApplyingPurposes);
}

QString RegistrationVerificationGateway::serviceKey(const QString &rcptNo, int purCd)
{
    return QStringLiteral("service:%1:%2").arg(rcptNo.trimmed()).arg(purCd);
}

// ---- Shared steps ------------------------------------------------------------------------------

void RegistrationVerificationGateway::enterService(const ServiceStep &step, const QString &desp, const QString &user,
                                   const QString &opDt, bool firstEntry)
{
    // Two entries of one receipt's service at once would each find no pending row and no step:
    // the second waits here, then replaces the first one's row and finds its step.
    db::lockKey(m_cnn, serviceKey(step.rcptNo, step.purCd));
    m_cnn.exec(QStringLiteral("DELETE FROM temp_aprove WHERE recp_no = ? AND pur_cd = ?"), {step.rcptNo, step.purCd});
    m_cnn.exec(QStringLiteral("INSERT INTO temp_aprove (recp_no, pur_cd, desp, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?)"),
               {step.rcptNo, step.purCd, desp, user, dayOrNull(opDt)});
    if (!firstEntry)
        return;
    m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = ? AND pur_cd = ? AND flag IS NULL"),
               {step.rcptNo, step.purCd});
    m_cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1' WHERE off_rcpt_no = ? AND pur_cd = ? AND flag IS NULL"),
               {step.rcptNo, step.purCd});
    // A first entry saved twice opens one step, not two (looked for under the lock above).
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM verify_dtls WHERE rcpt_no = ? AND regn_no = ? AND pur_cd = ? LIMIT 1"),
                    {step.rcptNo, step.regnNo, step.purCd})
            .eof())
        m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES (?, ?, ?)"),
                   {step.rcptNo, step.regnNo, step.purCd});
}

Outcome RegistrationVerificationGateway::lockStepForDecision(const ServiceStep &step, OnApproved onApproved)
{
    // Locked until the caller's transaction ends: a second decision waits, then sees this one.
    db::Params params;
    const QString where = stepCondition(step, params);
    const db::Recordset rs =
        m_cnn.query(QStringLiteral("SELECT verified_flag FROM verify_dtls WHERE %1 FOR UPDATE").arg(where), params);
    if (rs.eof())
        return Outcome::refused(Refusal::NotFound, QStringLiteral("No verification step for %1.").arg(stepName(step)));
    for (const db::Recordset::Row &row : rs.rows())
        if (onApproved == OnApproved::Refuse && row.value(0).toString() == QLatin1String("Y"))
            return Outcome::refused(Refusal::AlreadyApproved,
                                    QStringLiteral("The step for %1 is already approved.").arg(stepName(step)));
    return Outcome::doneWith();
}

void RegistrationVerificationGateway::recordStepDecision(const ServiceStep &step, const QString &flag, const QString &comments,
                                         const QString &user, const QString &date, const QString &newRegnNo)
{
    db::Params params{flag, comments, user, dayOrNull(date)};
    QString set = QStringLiteral("verified_flag = ?, reason_verify = ?, verified_by = ?, verified_on = ?");
    if (!newRegnNo.isEmpty()) {
        set += QStringLiteral(", regn_no = ?");
        params << newRegnNo;
    }
    const QString where = stepCondition(step, params);
    m_cnn.exec(QStringLiteral("UPDATE verify_dtls SET %1 WHERE %2").arg(set, where), params);
}

void RegistrationVerificationGateway::removePendingService(const ServiceStep &step)
{
    m_cnn.exec(QStringLiteral("DELETE FROM temp_aprove WHERE recp_no = ? AND pur_cd = ?"), {step.rcptNo, step.purCd});
}

Outcome RegistrationVerificationGateway::runServiceWrite(const ServiceStep &step, const ServiceCall &call, const QString &desp,
                                         const std::function<void()> &apply)
{
    try {
        db::Transaction tx(m_cnn);
        if (!call.forVerification) {
            enterService(step, desp, call.user, call.opDt, call.firstEntry);
            tx.commit();
            return Outcome::doneWith();
        }
        // An approved step's service is applied: a refusal written over it would leave the
        // step "not approved" of a record that was changed, and open it to an approval that
        // applies the service again. So once approved, the decision stands.
        const Outcome refusal = lockStepForDecision(step);
        if (!refusal.done())
            return prefixed(refusal);
        if (call.verifyFlag == QLatin1String("Y")) {
            removePendingService(step);
            apply();
        }
        recordStepDecision(step, call.verifyFlag, call.verifyComments, call.user, call.opDt);
        tx.commit();
        return Outcome::doneWith();
    } catch (const Refused &refusal) {
        return outcomeOf(refusal);
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// ---- Pending particulars and steps ---------------------------------------------------------------

QString RegistrationVerificationGateway::joinServiceRecord(const QStringList &record)
{
    QString out;
    for (const QString &element : record) {
        if (!out.isEmpty())
            out += kSeparator;
        out += element;
    }
    return out;
}

Outcome RegistrationVerificationGateway::updateTempAprove(const QString &recpNo, int purCd, const QString &desp,
                                          const QString &usrName, const QString &opDt)
{
    try {
        db::Transaction tx(m_cnn);
        // Locked as an entry of the receipt's service locks it: the two follow each other.
        db::lockKey(m_cnn, serviceKey(recpNo, purCd));
        if (approvalApplies(purCd)) {
            // Restarted, an applied service could be entered and approved again, and applied a
            // second time. Looked for under the step's lock, which the decisions take too.
            const Outcome approved = lockStepForDecision(ServiceStep{recpNo, {}, purCd, false, true});
            if (approved.refusal == Refusal::AlreadyApproved)
                return prefixed(approved);
        }
        m_cnn.exec(QStringLiteral("DELETE FROM temp_aprove WHERE recp_no = ? AND pur_cd = ?"), {recpNo, purCd});
        m_cnn.exec(QStringLiteral("INSERT INTO temp_aprove (recp_no, pur_cd, desp, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?)"),
                   {recpNo, purCd, desp, usrName, dayOrNull(opDt)});
        m_cnn.exec(QStringLiteral("DELETE FROM verify_dtls WHERE rcpt_no = ? AND pur_cd = ?"), {recpNo, purCd});
        m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES (?, ?, ?)"),
                   {recpNo, recpNo, purCd});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

db::Recordset RegistrationVerificationGateway::getTempAproveDtl(const QString &rcptNo, int purCd)
{
    return read(QStringLiteral("SELECT * FROM temp_aprove WHERE recp_no = ? AND pur_cd = ?"), {rcptNo, purCd});
}

Outcome RegistrationVerificationGateway::updtTransVerifyDet(const QString &rcptNo, const QString &regnNo, const QString &purCd,
                                            const QString &verifiedBy, const QString &verifiedOn,
                                            const QString &verifyFlag, const QString &verifyComments)
{
    // The purpose comes as text: a value that is no whole number is refused, never run.
    bool numeric = false;
    const int purpose = purCd.trimmed().toInt(&numeric);
    if (!numeric)
        return Outcome::refused(Refusal::Invalid, QStringLiteral("Error: The purpose \"%1\" is not a number.").arg(purCd));
    try {
        db::Transaction tx(m_cnn);
        const ServiceStep step{rcptNo, regnNo, purpose};
        // The decision applies nothing, so it is written over an approval as over any other,
        // but for one that takes back the approval of a service its approval applied: the
        // service's own verification would then apply it a second time.
        const bool takesBack = verifyFlag != QLatin1String("Y") && approvalApplies(purpose);
        const Outcome refusal = lockStepForDecision(step, takesBack ? OnApproved::Refuse : OnApproved::DecideAgain);
        if (!refusal.done())
            return prefixed(refusal);
        recordStepDecision(step, verifyFlag, verifyComments, verifiedBy, verifiedOn);
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

db::Recordset RegistrationVerificationGateway::getPendingTransaction(const QString &rcptNo, int purCd)
{
    return read(QStringLiteral("SELECT * FROM verify_dtls WHERE rcpt_no = ? AND pur_cd = ?"), {rcptNo, purCd});
}

db::Recordset RegistrationVerificationGateway::PendingTransaction(const QString &regnNo, int purCd)
{
    const QString notApproved = QStringLiteral("(verified_flag <> 'Y' OR verified_flag IS NULL)");
    if (!regnNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM verify_dtls WHERE %1 AND regn_no = ?").arg(notApproved), {regnNo});
    return read(QStringLiteral("SELECT * FROM verify_dtls WHERE %1 AND pur_cd = ?").arg(notApproved), {purCd});
}

db::Recordset RegistrationVerificationGateway::ListTransactions(bool newRegn, bool newPermit, bool newFc, int purCd, int subType,
                                                bool allRegn)
{
    const QString waiting = QStringLiteral("(verify_dtls.verified_flag = 'N' OR verify_dtls.verified_flag IS NULL)");
    if (newRegn)
        return read(QStringLiteral("SELECT owner.o_name, owner.chasi_no, verify_dtls.* FROM verify_dtls"
                                   " JOIN owner ON verify_dtls.regn_no = owner.regn_no"
                                   " WHERE verify_dtls.pur_cd = 19 AND %1")
                        .arg(waiting));
    if (newPermit)
        return read(QStringLiteral("SELECT verify_dtls.* FROM verify_dtls WHERE verify_dtls.pur_cd IN (901, 915) AND %1")
                        .arg(waiting));
    if (newFc)
        return read(QStringLiteral("SELECT fitness_info.f_chasi_no, verify_dtls.* FROM verify_dtls"
                                   " JOIN fitness_info ON verify_dtls.rcpt_no = fitness_info.fee_rcpt_no"
                                   " WHERE verify_dtls.pur_cd = 11 AND %1")
                        .arg(waiting));
    return read(QStringLiteral("SELECT DISTINCT transaction_mast.a_desc, verify_dtls.* FROM verify_dtls"
                               " JOIN transaction_mast ON verify_dtls.pur_cd = transaction_mast.pur_cd"
                               " WHERE %1 AND transaction_mast.sub_code = ? AND (? = 1 OR verify_dtls.pur_cd = ?)")
                    .arg(waiting),
                {subType, allRegn ? 1 : 0, purCd});
}

Outcome RegistrationVerificationGateway::ApproveManyTrans(bool newRegn, bool newPermit, bool newFc, const QStringList &recpNos,
                                          const QStringList &regnNos, const QList<int> &purCds,
                                          const QString &userName, const QString &oldCaseFlg, int purCd,
                                          int /*subType*/, int noOfRecpts)
{
    // Permits have no batch approval of their own, yet they stop the old cases too.
    const bool oldCases = !newRegn && !newPermit && !newFc && oldCaseFlg == QLatin1String("R");
    try {
        db::Transaction tx(m_cnn);
        if (newRegn) {
            if (noOfRecpts < 1)
                throw Refused{Refusal::Invalid, QStringLiteral("No registration to approve.")};
            QStringList numbers;
            for (int i = 1; i <= noOfRecpts; ++i)
                numbers << at(regnNos, i);
            // The vehicles stay locked until the end: a second batch over the same vehicles
            // waits, then finds them under their new numbers and approves none twice.
            const db::Recordset owners =
                m_cnn.query(QStringLiteral("SELECT regn_no FROM owner WHERE regn_no = ANY(?::text[])"
                                           " ORDER BY regn_no FOR UPDATE"),
                            {textArray(numbers)});
            const db::Recordset booked =
                m_cnn.query(QStringLiteral("SELECT DISTINCT regn_no FROM fancy_register WHERE regn_no = ANY(?::text[])"),
                            {textArray(numbers)});
            QStringList choiceNumbers;
            for (const db::Recordset::Row &row : booked.rows())
                choiceNumbers << row.value(0).toString();
            // The batch approval is dated with the workstation's day.
            const QDate today = app::workstationToday();
            RegistrationNumberGateway numbering(m_cnn);
            QStringList movedFrom;
            QStringList movedTo;
            for (const db::Recordset::Row &row : owners.rows()) {
                const QString old = row.value(0).toString();
                // Approving a new registration again would allot it a second number.
                const ServiceStep step{{}, old, kNewRegnPurpose, true, false};
                const Outcome refusal = lockStepForDecision(step, OnApproved::Refuse);
                if (!refusal.done())
                    return prefixed(refusal);
                // A booked choice number is kept; any other vehicle gets the next allotted one.
                const std::optional<QString> allotted =
                    choiceNumbers.contains(old) ? old : numbering.getVehicleNumber(QStringLiteral("AL"));
                if (!allotted)
                    return Outcome::refused(Refusal::NoVehicleNumber);
                const QString &number = *allotted;
                m_cnn.exec(QStringLiteral("UPDATE verify_dtls SET regn_no = ?, verified_flag = 'Y', verified_by = ?,"
                                          " verified_on = ? WHERE pur_cd = 19 AND regn_no = ?"),
                           {number, userName, today, old});
                // The record moves now, so the next allotment sees the number taken; the other
                // tables follow for the whole batch at once. Its registration date stays.
                m_cnn.exec(QStringLiteral("UPDATE owner SET regn_no = ? WHERE regn_no = ?"), {number, old});
                if (number != old) {
                    movedFrom << old;
                    movedTo << number;
                }
            }
            if (!movedFrom.isEmpty())
                numbering.moveNumberedRows(movedTo, movedFrom);
        }
        if (newFc) {
            for (int i = 1; i <= noOfRecpts; ++i) {
                // Fitness and old-case steps take the flag alone: an approved one is approved
                // again, and the rest of the batch with it.
                const ServiceStep step{at(recpNos, i), {}, purCd, false, true};
                const Outcome refusal = lockStepForDecision(step, OnApproved::DecideAgain);
                if (!refusal.done())
                    return prefixed(refusal);
                m_cnn.exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = 'Y' WHERE pur_cd = ? AND rcpt_no = ?"),
                           {purCd, step.rcptNo});
            }
        }
        if (oldCases) {
            for (int i = 1; i <= noOfRecpts; ++i) {
                const ServiceStep step{at(recpNos, i), at(regnNos, i), purCd != 0 ? purCd : at(purCds, i)};
                const Outcome refusal = lockStepForDecision(step, OnApproved::DecideAgain);
                if (!refusal.done())
                    return prefixed(refusal);
                m_cnn.exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = 'Y' WHERE regn_no = ? AND pur_cd = ?"
                                          " AND rcpt_no = ?"),
                           {step.regnNo, step.purCd, step.rcptNo});
            }
        }
        tx.commit();
        return Outcome::doneWith();
    } catch (const Refused &refusal) {
        return outcomeOf(refusal);
    } catch (const std::exception &e) {
        return failure(e, QStringLiteral("Error: "));
    }
}

db::Recordset RegistrationVerificationGateway::getPrevAlterDet(const QString &regnNo, const QString &rcptNo)
{
    if (rcptNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM veh_alter_hist WHERE regn_no = ?"), {regnNo});
    return read(QStringLiteral("SELECT * FROM veh_alter_hist WHERE regn_no = ? AND rcpt_no = ?"), {regnNo, rcptNo});
}

db::Recordset RegistrationVerificationGateway::chkNOCVerify(const QString &recpNo, const QString &regnNo, int purCd)
{
    if (!regnNo.isEmpty())
        return read(QStringLiteral("SELECT noc.*, verify_dtls.* FROM noc, verify_dtls WHERE noc.appl_no = verify_dtls.rcpt_no"
                                   " AND noc.regn_no = ? AND verify_dtls.pur_cd = ?"),
                    {regnNo, purCd});
    return read(QStringLiteral("SELECT * FROM verify_dtls WHERE verified_flag = 'N' AND rcpt_no = ? AND pur_cd = 1"
                               " AND pur_cd = ?"),
                {recpNo, purCd});
}

db::Recordset RegistrationVerificationGateway::chkReRegnVerify(const QString &recpNo, const QString &regnNo, int purCd)
{
    if (!regnNo.isEmpty())
        return read(QStringLiteral("SELECT pvt_re_regn.*, verify_dtls.* FROM pvt_re_regn LEFT OUTER JOIN verify_dtls"
                                   " ON pvt_re_regn.regn_no = verify_dtls.regn_no AND pvt_re_regn.recp_no = verify_dtls.rcpt_no"
                                   " WHERE pvt_re_regn.recp_no = ? AND pvt_re_regn.regn_no = ? AND verify_dtls.pur_cd = ?"),
                    {recpNo, regnNo, purCd});
    return read(QStringLiteral("SELECT * FROM verify_dtls WHERE (verified_flag = 'N' OR verified_flag IS NULL)"
                               " AND rcpt_no = ? AND pur_cd = 20 AND pur_cd = ?"),
                {recpNo, purCd});
}

} // namespace qeb::vehiclerecord
