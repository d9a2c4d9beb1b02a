// SPDX-License-Identifier: LicenseRef-QEB
// Counter services taking effect on a verifier's approval: transfer of ownership, change of
// address, no-objection certificate, renewal of registration, conversion, and the duplicate
// certificate, with the reads their screens fill from.
#include "vehiclerecord/RegistrationServiceGateway.h"

#include "vehiclerecord/RegistrationVerificationGateway.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "app/Today.h"
#include "app/NumberText.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <QDate>

#include <cmath>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

// Purpose codes of the services whose methods fix their own; each is paired with the receipt
// number to form the service step. Transfer has none here, because UpdateTransfer takes its code
// from the caller.
constexpr int kNoc = 1;
constexpr int kChangeOfAddress = 54;
constexpr int kRenewal = 20;
constexpr int kConversion = 49;
constexpr int kDuplicate = 29;

/// Element @p i of a service record, or the run time's subscript error.
const QString &field(const QStringList &record, int i)
{
    // QStringList::at only asserts its index in debug builds, so the range is checked here. A
    // record with too few elements then ends in an exception while the parameter list is being
    // built, before the statement that needs the element is sent.
    if (i < 0 || i >= record.size())
        throw std::runtime_error("Subscript out of range");
    return record.at(i);
}

/// A number element: the number the text starts with, 0 when none. Digit-group commas are
/// part of the number, so "12,500" is 12500.
double numberField(const QStringList &record, int i)
{
    // Works on a copy: field() returns a reference into the caller's record, which is also joined
    // into the service text and must keep its commas.
    QString text = field(record, i);
    text.remove(QLatin1Char(','));
    return app::leadingNumber(text);
}

/// The end of an earlier period: the day before @p changeText, or its start when that is
/// later. Both must be dates.
QDate periodEnd(const QString &changeText, const QString &startText, const QString &what)
{
    // The checks come before the subtraction because addDays on an invalid date gives another
    // invalid date, which would otherwise travel on as the end of the period. @p what only names
    // the changed date in the refusal text.
    const QDate change = day(changeText);
    const QDate start = day(startText);
    if (!change.isValid() || !start.isValid())
        throw Refused{Refusal::Invalid,
                      QStringLiteral("The %1 and the date the earlier one held from must be dates.").arg(what)};
    // A change on 10.05.2020 ends a period begun 01.04.2015 on 09.05.2020. If the period also
    // began on 10.05.2020, the day before would precede its start, so the start is returned and
    // the period covers that single day. A change dated before the start gives the start as well.
    const QDate end = change.addDays(-1);
    return start > end ? start : end;
}

// Gathers the arguments shared by the service methods into the form runServiceWrite takes. The
// initialisation is positional, so this order must match the members of ServiceCall.
ServiceCall serviceCall(const QString &user, const QString &opDt, bool forVerification, const QString &flag,
                        const QString &comments, bool firstEntry)
{
    return ServiceCall{user, opDt, forVerification, flag, comments, firstEntry};
}

/// Locks the vehicle's owner row for the change; a vehicle without one is refused.
void lockOwner(db::Connection &cnn, const QString &regNo)
{
    // The row lock lasts until the surrounding transaction ends. A second change to the same
    // vehicle waits here, so the row copied into a history table is still the row that the
    // following UPDATE replaces.
    if (cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE regn_no = ? FOR UPDATE"), {regNo}).eof())
        throw Refused{Refusal::NotFound, QStringLiteral("No vehicle %1.").arg(regNo)};
}

} // namespace

RegistrationServiceGateway::RegistrationServiceGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// ---- Transfer of ownership, change of address, no-objection certificate -------------------------

Outcome RegistrationServiceGateway::UpdateTransfer(const QString &recpNo, const QString &regNo, int purCd,
                                        const QStringList &transferDtl, const QString &usrName, const QString &opDt,
                                        bool forVerification, const QString &verifyFlag,
                                        const QString &verifyComments, bool firstEntry)
{
    // The change itself, handed to runServiceWrite as a callable so that entering a service and
    // putting it into effect stay separate. It captures the parameters by reference and so has to
    // run before this method returns. The record needs 19 elements, 0 to 18.
    const auto apply = [&] {
        const QStringList &f = transferDtl;
        lockOwner(m_cnn, regNo);
        // Worked out before the first write, so a transfer with an unusable date is refused
        // without touching p_owner or owner. Element 12 is the transfer date, element 16 the day
        // the outgoing owner's period began.
        const QDate upto = periodEnd(field(f, 12), field(f, 16), QStringLiteral("transfer date"));
        // Has to run before the UPDATE below: name, addresses, owner code and serial are selected
        // from the owner row, which still describes the outgoing owner at this point. In the
        // opposite order the history would receive the incoming owner. The ten values after
        // owner_sr come from the record and the call, in the order of the column list.
        m_cnn.exec(QStringLiteral("INSERT INTO p_owner (regn_no, o_name, f_name, add1, add2, city, pincode, padd1, padd2,"
                                  " pcity, ppincode, owner_cd, owner_ctg, owner_sr, own_from, own_upto, sale_dt, trnsf_dt,"
                                  " pan_no, sale_amt, reason, deal_cd, op_dt, rcpt_no, garage_add)"
                                  " SELECT regn_no, o_name, f_name, add1, add2, city, pincode, padd1, padd2, pcity, ppincode,"
                                  " owner_cd, NULL, owner_sr, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, garage_add"
                                  " FROM owner WHERE regn_no = ?"),
                   {dayOrNull(field(f, 16)), upto, dayOrNull(field(f, 13)), dayOrNull(field(f, 12)), field(f, 10),
                    numberField(f, 14), field(f, 15), usrName, dayOrNull(opDt), recpNo, regNo});
        // The parameters follow the SET list, not the record: elements 10, 11 and 18 are bound
        // between the names and the addresses. The new serial is taken from element 11 as entered
        // and is not counted up from the stored one.
        m_cnn.exec(QStringLiteral("UPDATE owner SET o_name = ?, f_name = ?, pan_no = ?, owner_sr = ?, owner_cd = ?,"
                                  " add1 = ?, add2 = ?, city = ?, pincode = ?, padd1 = ?, padd2 = ?, pcity = ?,"
                                  " ppincode = ?, rcpt_no = ?, garage_add = ? WHERE regn_no = ?"),
                   {field(f, 0), field(f, 1), field(f, 10), numberField(f, 11), plain(numberField(f, 18)), field(f, 2),
                    field(f, 3), field(f, 4), field(f, 5), field(f, 6), field(f, 7), field(f, 8), field(f, 9), recpNo,
                    field(f, 17), regNo});
    };
    // The record goes along as one joined text beside the callable, so the step carries the
    // entered particulars as well as the code that applies them.
    return RegistrationVerificationGateway(m_cnn).runServiceWrite(ServiceStep{recpNo, regNo, purCd}, serviceCall(usrName, opDt, forVerification, verifyFlag,
                                                                          verifyComments, firstEntry),
                           RegistrationVerificationGateway::joinServiceRecord(transferDtl), apply);
}

// Follows the same pattern as UpdateTransfer: lock the owner row, close the old period, copy the
// old state to history, then overwrite it. The record needs seven elements, 0 to 6.
Outcome RegistrationServiceGateway::UpdateChangeOfAddress(const QString &recpNo, const QString &regNo,
                                               const QStringList &chgAddDtl, const QString &usrName,
                                               const QString &opDt, bool forVerification, const QString &verifyFlag,
                                               const QString &verifyComments, bool firstEntry)
{
    const auto apply = [&] {
        const QStringList &f = chgAddDtl;
        lockOwner(m_cnn, regNo);
        // Element 4 is the date of the change and element 5 the start of the old address. With
        // 01.07.2021 and 15.01.2018 the old address is closed on 30.06.2021.
        const QDate upto = periodEnd(field(f, 4), field(f, 5), QStringLiteral("date of the change"));
        // Copies the old address out of owner, together with the name of the owner at that time,
        // so it must precede the UPDATE that overwrites those columns.
        m_cnn.exec(QStringLiteral("INSERT INTO add_hist (regn_no, add1, add2, city, pincode, garage_add, o_name, from_dt,"
                                  " to_dt, deal_cd, op_dt, rcpt_no) SELECT regn_no, add1, add2, city, pincode, garage_add,"
                                  " o_name, ?, ?, ?, ?, ? FROM owner WHERE regn_no = ?"),
                   {dayOrNull(field(f, 5)), upto, usrName, dayOrNull(opDt), recpNo, regNo});
        // Replaces the current address and garage only; the permanent address columns (padd1,
        // padd2, pcity, ppincode) keep their values.
        m_cnn.exec(QStringLiteral("UPDATE owner SET add1 = ?, add2 = ?, city = ?, pincode = ?, garage_add = ?"
                                  " WHERE regn_no = ?"),
                   {field(f, 0), field(f, 1), field(f, 2), field(f, 3), field(f, 6), regNo});
    };
    return RegistrationVerificationGateway(m_cnn).runServiceWrite(ServiceStep{recpNo, regNo, kChangeOfAddress},
                           serviceCall(usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry),
                           RegistrationVerificationGateway::joinServiceRecord(chgAddDtl), apply);
}

Outcome RegistrationServiceGateway::updateNOC(const QString &recpNo, const QString &regNo, const QStringList &nocDtl,
                                   const QString &usrName, const QString &opDt, bool forVerification,
                                   const QString &verifyFlag, const QString &verifyComments, bool firstEntry)
{
    // Adds a row to noc and neither reads nor changes owner, which is why this callable takes no
    // owner lock, unlike the other services that go through runServiceWrite.
    const auto apply = [&] {
        const QStringList &f = nocDtl;
        // The receipt is the certificate's application number.
        m_cnn.exec(QStringLiteral("INSERT INTO noc (regn_no, appl_no, rto_to, tax_paid_upto, noc_no, ncbr_ref, dsp_no,"
                                  " noc_dat, stat_to, noc_type, deal_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                   {regNo, recpNo, field(f, 0), dayOrNull(field(f, 1)), field(f, 2), field(f, 3), field(f, 4),
                    dayOrNull(field(f, 5)), field(f, 6), usrName});
    };
    return RegistrationVerificationGateway(m_cnn).runServiceWrite(ServiceStep{recpNo, regNo, kNoc},
                           serviceCall(usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry),
                           RegistrationVerificationGateway::joinServiceRecord(nocDtl), apply);
}

namespace {
const QString kNoDate = QStringLiteral("no date");
} // namespace

QString RegistrationServiceGateway::getFromDatePrevOwner(const QString &vehNo)
{
    try {
        // The aggregate returns a row even when p_owner has none for the vehicle; its value is
        // then NULL.
        const QVariant serial =
            m_cnn.scalar(QStringLiteral("SELECT max(owner_sr) FROM p_owner WHERE regn_no = ?"), {vehNo});
        // A NULL maximum means no row of this vehicle has a serial, so the 0 put in its place
        // matches nothing and the lookup ends in "no date".
        const db::Recordset rs = m_cnn.query(QStringLiteral("SELECT own_upto FROM p_owner WHERE regn_no = ? AND owner_sr = ?"),
                                             {vehNo, serial.isNull() ? QVariant(0) : serial});
        if (rs.eof())
            return kNoDate;
        const QVariant upto = rs.rows().first().value(0);
        // An ownership row without an end date gives an empty string, which the caller can tell
        // apart from "no date".
        return upto.isNull() ? QString() : app::valueText(upto);
    } catch (const std::exception &e) {
        // The screen takes any failure as "no earlier owner".
        reportFallback("getFromDatePrevOwner", e);
        return kNoDate;
    }
}

// Has no catch of its own, unlike getFromDatePrevOwner: a database exception reaches the caller
// instead of being turned into "No Hist".
QString RegistrationServiceGateway::chkAddHist(const QString &regNo)
{
    // An address without an end date is passed over.
    const QVariant latest = m_cnn.scalar(QStringLiteral("SELECT max(to_dt) FROM add_hist WHERE regn_no = ?"), {regNo});
    // The maximum is NULL both when the vehicle has no rows and when none of its rows has an end
    // date, so both cases answer "No Hist".
    if (latest.isNull())
        return QStringLiteral("No Hist");
    return app::valueText(latest);
}

db::Recordset RegistrationServiceGateway::getChangeAddress(const QString &rcptNo, const QString &regnNo)
{
    // The vehicle number takes precedence: when both arguments are filled, the receipt is ignored.
    // getPrevConvDet decides the other way round.
    if (!regnNo.isEmpty())
        return read(QStringLiteral("SELECT add_hist.* FROM add_hist WHERE regn_no = ?"), {regnNo});
    return read(QStringLiteral("SELECT add_hist.* FROM add_hist WHERE rcpt_no = ?"), {rcptNo});
}

// ---- Renewal of registration, conversion, duplicate certificate --------------------------------

Outcome RegistrationServiceGateway::UpdateRenewalOfRegistration(const QString &recpNo, const QString &regNo,
                                                     const QStringList &renewalDtl, const QString &oldFitnessValidity,
                                                     const QString &usrName, const QString &opDt, bool forVerification,
                                                     const QString &verifyFlag, const QString &verifyComments,
                                                     bool firstEntry)
{
    // The record needs three elements, 0 to 2. The previous validity arrives as a separate
    // argument, so it is not part of the joined service text.
    const auto apply = [&] {
        const QStringList &f = renewalDtl;
        lockOwner(m_cnn, regNo);
        // Keeps the old and the new fitness date side by side. The old one is the caller's value
        // and is not read from owner.
        m_cnn.exec(QStringLiteral("INSERT INTO pvt_re_regn (regn_no, old_fit_dt, new_fit_dt, inspected_by, inspected_dt,"
                                  " recp_no, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regNo, dayOrNull(oldFitnessValidity), dayOrNull(field(f, 0)), field(f, 1), dayOrNull(field(f, 2)),
                    recpNo, usrName, dayOrNull(opDt)});
        // Uses the same element 0 as the history row above, so new_fit_dt and the vehicle's
        // current fit_dt agree after the renewal.
        m_cnn.exec(QStringLiteral("UPDATE owner SET fit_dt = ? WHERE regn_no = ?"), {dayOrNull(field(f, 0)), regNo});
    };
    return RegistrationVerificationGateway(m_cnn).runServiceWrite(ServiceStep{recpNo, regNo, kRenewal},
                           serviceCall(usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry),
                           RegistrationVerificationGateway::joinServiceRecord(renewalDtl), apply);
}

db::Recordset RegistrationServiceGateway::getReRegnDtls(const QString &regnNo, const QString &rcptNo)
{
    // The vehicle number wins over the receipt when both are given. Only the vehicle query is
    // sorted, by the fitness date each renewal replaced.
    if (!regnNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM pvt_re_regn WHERE regn_no = ? ORDER BY old_fit_dt"), {regnNo});
    return read(QStringLiteral("SELECT * FROM pvt_re_regn WHERE recp_no = ?"), {rcptNo});
}

// Takes its particulars as separate arguments, so the service text is put together here instead of
// by joinServiceRecord. Class 7, category "NT", no fitness date and tax mode "L" give "
// 7#@#NT#@##@#L": an empty value keeps its separators, so the position of the later fields does
// not shift.
Outcome RegistrationServiceGateway::UpdateConversion(const QString &recpNo, const QString &regNo, const QString &usrName,
                                          const QString &opDt, int newVhClass, const QString &newVhCatg,
                                          const QString &newFitDt, const QString &newTaxMode, bool forVerification,
                                          const QString &verifyFlag, const QString &verifyComments, bool firstEntry)
{
    // Always four fields, the class with a sign position (" 7", "-7").
    const QString desp = (newVhClass < 0 ? QStringLiteral("-") : QStringLiteral(" "))
                         + QString::number(std::abs(newVhClass)) + QStringLiteral("#@#") + newVhCatg
                         + QStringLiteral("#@#") + newFitDt + QStringLiteral("#@#") + newTaxMode;
    // History first, then the change: veh_conv takes class, category and fitness date from the
    // owner row, which must still hold the values from before the conversion. The registration
    // number is bound twice in that insert, once as a stored value and once to find the row.
    const auto apply = [&] {
        lockOwner(m_cnn, regNo);
        // The nine columns in the table's own order: the vehicle as it was, who, when, the receipt.
        m_cnn.exec(QStringLiteral("INSERT INTO veh_conv SELECT regn_no, ?, regn_type, vh_class, vch_catg, fit_dt,"
                                  " ?, ?, ? FROM owner WHERE regn_no = ?"),
                   {regNo, usrName, dayOrNull(opDt), recpNo, regNo});
        m_cnn.exec(QStringLiteral("UPDATE owner SET vh_class = ?, vch_catg = ?, fit_dt = ?, tax_opt = ? WHERE regn_no = ?"),
                   {QString::number(newVhClass), newVhCatg, dayOrNull(newFitDt), newTaxMode, regNo});
    };
    return RegistrationVerificationGateway(m_cnn).runServiceWrite(ServiceStep{recpNo, regNo, kConversion},
                           serviceCall(usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry), desp,
                           apply);
}

db::Recordset RegistrationServiceGateway::getPrevConvDet(const QString &oldRegnNo, const QString &rcptNo)
{
    // Here the receipt takes precedence, and the vehicle is used only when the receipt is empty.
    // The vehicle lookup goes by old_regn_no, not by the current number.
    if (rcptNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM veh_conv WHERE old_regn_no = ?"), {oldRegnNo});
    return read(QStringLiteral("SELECT * FROM veh_conv WHERE rcpt_no = ?"), {rcptNo});
}

// Runs its own transaction instead of going through runServiceWrite, since a duplicate certificate
// changes nothing in owner. With @p forVerification only the receipt, decision, reason and user
// count, and the application's own particulars are ignored; otherwise the application is inserted
// or edited, and @p verified and @p verifyReason are ignored.
Outcome RegistrationServiceGateway::updtDuplRC(const QString &vehNo, const QString &rcptNo, const QString &reason,
                                    const QString &firNo, const QString &firDt, const QString &policeStn,
                                    const QString &userName, const QString &opDate, bool verified,
                                    bool forVerification, const QString &verifyReason)
{
    try {
        db::Transaction tx(m_cnn);
        RegistrationVerificationGateway steps(m_cnn);
        if (forVerification) {
            // The decision applies nothing: written over an approval as over any other.
            const ServiceStep step{rcptNo, {}, kDuplicate, false, true};
            const Outcome refusal =
                steps.lockStepForDecision(step, RegistrationVerificationGateway::OnApproved::DecideAgain);
            // A refusal returns before the decision is recorded and without reaching the commit.
            if (!refusal.done())
                return prefixed(refusal);
            // The decision is dated with the workstation's day.
            steps.recordStepDecision(step, verified ? QStringLiteral("Y") : QStringLiteral("N"), verifyReason,
                                     userName, dayText(app::workstationToday()));
            tx.commit();
            return Outcome::doneWith();
        }
        // Two first entries of one receipt at once would both find no application.
        db::lockKey(m_cnn, RegistrationVerificationGateway::serviceKey(rcptNo, kDuplicate));
        // Tested under the key lock, so a second entry that had to wait sees the row the first one
        // committed and goes to the edit branch instead of inserting again.
        if (m_cnn.query(QStringLiteral("SELECT 1 FROM dup_certificate WHERE rcpt_no = ?"), {rcptNo}).eof()) {
            m_cnn.exec(QStringLiteral("INSERT INTO dup_certificate (rcpt_no, regn_no, reason, fir_no, fir_dt, police_station,"
                                      " deal_cd, deal_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {rcptNo, vehNo, reason, firNo, dayOrNull(firDt), policeStn, userName, dayOrNull(opDate)});
            // Marks the receipt's payment line for this purpose; the IS NULL condition leaves a
            // line alone that already carries a flag. The update of oth_off_payment below has no
            // such condition.
            m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = ? AND pur_cd = ? AND flag IS NULL"),
                       {rcptNo, kDuplicate});
            m_cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1' WHERE pur_cd = ? AND off_rcpt_no = ?"),
                       {kDuplicate, rcptNo});
            // Opens the verification row for the new application. It belongs to the first entry
            // only: an edit must not add a second row for the same receipt and purpose.
            m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, pur_cd, regn_no) VALUES (?, ?, ?)"),
                       {rcptNo, kDuplicate, vehNo});
        } else {
            // An edit replaces the police report particulars, the reason, the user and the date.
            // The registration number stays as first entered, even if @p vehNo differs, and the
            // payment flags are not touched again.
            m_cnn.exec(QStringLiteral("UPDATE dup_certificate SET fir_no = ?, fir_dt = ?, police_station = ?, reason = ?,"
                                      " deal_cd = ?, deal_dt = ? WHERE rcpt_no = ?"),
                       {firNo, dayOrNull(firDt), policeStn, reason, userName, dayOrNull(opDate), rcptNo});
        }
        // Commits the application, payment flags and verification row together, so an error in a
        // later statement does not leave an application without its verification row.
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        // Turns a standard exception from either path into a failed Outcome, so the caller reads
        // the result from the return value.
        return failure(e);
    }
}

db::Recordset RegistrationServiceGateway::getDuplicateCertificateDtl(const QString &rcptNo)
{
    return read(QStringLiteral("SELECT * FROM dup_certificate WHERE rcpt_no = ?"), {rcptNo});
}

} // namespace qeb::vehiclerecord
