// SPDX-License-Identifier: LicenseRef-QEB
// Temporary registration (the record, its financiers, its verification and its numbers) and the
// record requisition of a vehicle to be registered.
#include "vehiclerecord/RegistrationTemporaryGateway.h"

#include "vehiclerecord/RegistrationVerificationGateway.h"
#include "vehiclerecord/common/MloReceiptBookService.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

// Carries out temporary registrations, trailer registrations and record requisitions through SQL
// on one connection, and reports each write as an Outcome. Writes check what they can first, then
// work inside a transaction whose commit is the last step before success; a refusal or an
// exception leaves before it. The verification gateway supplies the step's lock and decision, and
// the receipt book service the trailer's receipt number, both on the same connection. Numbers come
// back as optionals, empty when there is no counter row. The constant below is the pur_cd that
// marks the temporary registration's step and payments.
constexpr int kTemporaryPurpose = 15;

} // namespace

RegistrationTemporaryGateway::RegistrationTemporaryGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// Several rows can come back for one chassis number, as the query sets no limit; an empty
// recordset means that none is registered.
db::Recordset RegistrationTemporaryGateway::chkTmpRegn(const QString &chasiNo)
{
    return read(QStringLiteral("SELECT * FROM temp_owner WHERE chasi_no = ?"), {chasiNo});
}

// The decision and the entry share this signature but not their inputs: with forVerification the
// owner, vehicle and financier values are ignored, and without it the flag and comments are. Both
// end in the same plain done Outcome, so the caller knows which one took place only from the flag
// it passed.
Outcome RegistrationTemporaryGateway::updateTempRegn(const QString &tmpVehNo, const QString &rcptNo, const QString &oName,
                                        int vhClass, const QString &add1, const QString &add2,
                                        const QString &add3, int maker, const QString &model, int dealCd,
                                        const QString &chasiNo, const QString &engNo, const QString &stateCd,
                                        const QString &rtoTo, const QString &purpose, int manuYr, int manuMon,
                                        const QString &purDt, const QString &validUpto,
                                        const QStringList &hypothecation, const QString &userName,
                                        const QString &opDate, bool forVerification,
                                        const QString &verifyFlag, const QString &verifyComments)
{
    try {
        db::Transaction tx(m_cnn);
        if (forVerification) {
            // The common decision step, refused on a missing step. The decision applies nothing,
            // so a later one overwrites an approval as any other.
            const ServiceStep verifyStep{rcptNo, tmpVehNo, kTemporaryPurpose};
            // Built on m_cnn, so that its lock and its writes belong to the transaction opened
            // above. On another connection they would not be committed with it.
            RegistrationVerificationGateway steps(m_cnn);
            // Locks before it records, so that the step cannot change between the check and the
            // decision.
            const Outcome refusal =
                steps.lockStepForDecision(verifyStep, RegistrationVerificationGateway::OnApproved::DecideAgain);
            // Read this the other way round from the variable's name: done() means that there was
            // no refusal and the step is locked. Otherwise the refusal goes back with the "Error :
            // " prefix, and nothing has been recorded.
            if (!refusal.done())
                return prefixed(refusal, QStringLiteral("Error : "));
            steps.recordStepDecision(verifyStep, verifyFlag, verifyComments, userName, opDate);
            tx.commit();
            return Outcome::doneWith();
        }
        // The step is read under the service's lock, so two first entries, or an entry and a
        // decision, wait for each other and the step is opened once.
        db::lockKey(m_cnn, RegistrationVerificationGateway::serviceKey(rcptNo, kTemporaryPurpose));
        // FOR UPDATE can hold only a row that exists. Before the first entry there is none, which
        // is why the key lock above has to come first; without it two first entries could both
        // find no step.
        const db::Recordset step = m_cnn.query(
            QStringLiteral("SELECT verified_flag FROM verify_dtls WHERE regn_no = ? AND rcpt_no = ? AND pur_cd = ?"
                           " FOR UPDATE"),
            {tmpVehNo, rcptNo, kTemporaryPurpose});
        // Runs once for a number and receipt. Later entries find the step and only correct the
        // record and its financiers.
        if (step.eof()) {
            // The first entry uses the receipt's fees and opens the step.
            m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = ?"), {rcptNo});
            // Unlike the account lines, these payments are found by purpose and vehicle number,
            // not by receipt number.
            m_cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1' WHERE pur_cd = ? AND veh_no = ?"),
                       {kTemporaryPurpose, tmpVehNo});
            // Opens the step without a verified flag, which is left to the column's default until
            // a decision is recorded.
            m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (pur_cd, regn_no, rcpt_no) VALUES (?, ?, ?)"),
                       {kTemporaryPurpose, tmpVehNo, rcptNo});
        }
        // A number whose fee posting made no record has nothing to complete: nothing is written.
        if (m_cnn.exec(QStringLiteral("UPDATE temp_owner SET o_name = ?, add1 = ?, add2 = ?, add3 = ?, vh_class = ?,"
                                      " maker = ?, maker_model = ?, dealer_cd = ?, chasi_no = ?, eng_no = ?,"
                                      " state_cd = ?, rto_to = ?, purpose = ?, manu_yr = ?, manu_mon = ?, pur_dt = ?,"
                                      " val_upto = ?, deal_cd = ?, op_dt = ? WHERE tmp_regn_no = ?"),
                       {oName, add1, add2, add3, QString::number(vhClass), QString::number(maker), model,
                        QString::number(dealCd), chasiNo, engNo, stateCd, rtoTo, purpose, manuYr, manuMon,
                        dayOrNull(purDt), dayOrNull(validUpto), userName, dayOrNull(opDate), tmpVehNo})
            == 0)
            return Outcome::refused(Refusal::NotFound,
                                    QStringLiteral("Error : No temporary registration %1 to update.").arg(tmpVehNo));
        // Reached only when the UPDATE above matched a record. The old financiers go first because
        // the list replaces them as a whole: two stored and one sent leaves one, and an empty list
        // leaves none.
        m_cnn.exec(QStringLiteral("DELETE FROM hypth WHERE h_reg_no = ?"), {tmpVehNo});
        for (const QString &line : hypothecation) {
            const QStringList f = line.split(QStringLiteral("><"));
            // An item of seven fields has six separators, and fields may be empty but not left
            // out. An item with five separators gives 6 fields and throws, which fails the entire
            // entry, including financiers already inserted in this loop.
            if (f.size() < 7)
                throw std::runtime_error("Subscript out of range");
            // The sixth field is the start day and the seventh the receipt number, which is taken
            // from the item and not from rcptNo.
            m_cnn.exec(QStringLiteral("INSERT INTO hypth (h_reg_no, hp_type, fncr_nm, fn_ad1, fn_ad2, fn_ad3, h_frdt,"
                                      " deal_cd, op_dt, rcpt_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {tmpVehNo, f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), dayOrNull(f.at(5)), userName,
                        dayOrNull(opDate), f.at(6)});
        }
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        // Also receives the exception thrown for a short financier item, so a malformed list and a
        // database error reach the caller in the same form.
        return failure(e, QStringLiteral("Error : "));
    }
}

// An empty optional means that the chosen counter has no row. A number is used up as soon as it is
// drawn, whether or not the caller registers anything under it, unless a surrounding transaction
// is rolled back.
std::optional<QString> RegistrationTemporaryGateway::getTempVehNo(bool rrq)
{
    // Advanced and read in one statement, so two workstations never read one value.
    if (rrq) {
        // The returned value is the one after the increment: a stored 99 becomes 100 and is
        // written as "000100" behind the prefix and year.
        const db::Recordset rs = m_cnn.query(QStringLiteral(
            "UPDATE running_no_mast SET running_num = running_num + 1 WHERE catg = 'T'"
            " RETURNING prefix_alpha, year_alpha, running_num::bigint AS running_num"));
        if (rs.eof())
            return std::nullopt;
        return rs.text(QStringLiteral("prefix_alpha")) + rs.text(QStringLiteral("year_alpha"))
               + zeroFilled(rs.integer(QStringLiteral("running_num")), 6);
    }
    // Without a WHERE clause each row of temp_mast is advanced, so this counter relies on the
    // table having one row.
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "UPDATE temp_mast SET num = num + 1 RETURNING state_cd, tempalpha, rto_cd, combination, num::bigint AS num"));
    if (rs.eof())
        return std::nullopt;
    // The order of the parts is the format of the number: state, letters, office, combination,
    // then the counter filled to four digits, so 7 ends the number as "0007".
    return rs.text(QStringLiteral("state_cd")) + rs.text(QStringLiteral("tempalpha")) + rs.text(QStringLiteral("rto_cd"))
           + rs.text(QStringLiteral("combination")) + zeroFilled(rs.integer(QStringLiteral("num")), 4);
}

// ---- Trailers --------------------------------------------------------------------------------

db::Recordset RegistrationTemporaryGateway::getAllTrailerDetails(const QString &chasiNo, const QString &regnNo)
{
    // A given registration number decides alone. The chassis number is tried only when the
    // registration number is empty, not when it finds nothing.
    if (!regnNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM side_trailer WHERE regn_no = ?"), {regnNo});
    if (!chasiNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM side_trailer WHERE chasi_no = ?"), {chasiNo});
    return noRows();
}

// The steps run from cheap to binding: argument checks, then the receipt date, then the
// transaction with the receipt number, and last the rows. The particulars in t are read only for
// the parts that otherState and ownHypth switch on, apart from the address check, which also
// depends on ownHypth.
Outcome RegistrationTemporaryGateway::updateNewTrailer(const TrailerParticulars &t, bool otherState, bool ownHypth,
                                                       const QString &vehNo, const QString &linkRegNo, int manuYr,
                                                       int manuMon, const QString &rcptDt, const QString &chasiNo,
                                                       const QString &regnType, const QString &fitnessValid,
                                                       int vhClass, double ldWt, double unLdWt,
                                                       const QString &hypoCd, const QString &userName,
                                                       const QString &pvtCommercial, const QString &bodyTp,
                                                       const int (&fees)[5][3], int makerCode)
{
    // An address line counts when it has two characters at least.
    const auto present = [](const QString &line) { return line.size() >= 2; };
    // Comes before the transaction, so refusing costs no receipt number.
    if (ownHypth && !present(t.hypthAdd1))
        return Outcome::refused(Refusal::Invalid, QStringLiteral("Error:The financier's first address line is missing."));
    // The trailer and its fee lines are dated by the receipt: undated, its fees would fall out
    // of every day's totals.
    if (rcptDt.trimmed().isEmpty())
        return Outcome::refused(Refusal::Invalid, QStringLiteral("Error:The receipt date is empty."));
    try {
        // The fee lines are dated by the receipt: a receipt date that is no date stops here.
        // Every other date is empty or a date; a text that is neither fails the registration.
        const QVariant receiptDay = requiredDay(rcptDt);
        db::Transaction tx(m_cnn);
        // Uses m_cnn, so the number is drawn within the transaction that writes the fee lines
        // bearing it.
        const std::optional<QString> drawn = MloReceiptBookService(m_cnn).getNewMloRcpt(userName);
        // Without a number the fee lines would have no receipt to belong to, so the registration
        // stops before the first insert.
        if (!drawn)
            return Outcome::refused(Refusal::NoReceiptNumber);
        const QString &receipt = *drawn;
        // The converted receiptDay, not the raw text, goes into both regn_dt and op_date, and the
        // same value dates the rows below, so all rows of one registration agree on the day.
        m_cnn.exec(QStringLiteral("INSERT INTO side_trailer (regn_no, regn_dt, link_regn_no, chasi_no, manu_mon, manu_yr,"
                                  " vh_class, unld_wt, ld_wt, fit_dt, maker, body_tp, hypo_cd, pvt_com, regn_type, deal_cd,"
                                  " op_date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {vehNo, receiptDay, linkRegNo, chasiNo, manuMon, manuYr, QString::number(vhClass), unLdWt,
                    ldWt, typedDay(fitnessValid), QString::number(makerCode), bodyTp, hypoCd, pvtCommercial,
                    regnType, userName, receiptDay});
        // Links the trailer's new number to the one it had in the other state.
        if (otherState)
            m_cnn.exec(QStringLiteral("INSERT INTO other_stat_veh (new_regn_no, old_regn_no, entry_dt, noc_no, noc_dt,"
                                      " old_rgst_auth, old_state, ncrb_ref, confirm_ref, deal_cd, op_dt)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {vehNo, t.oldRegNo, typedDay(t.vehEntryDt), t.nocNo, typedDay(t.nocIssDt), t.oldRegnAuth,
                        t.oldStateCode, t.ncrbNo, t.ncrbNoConfirm, userName, receiptDay});
        if (ownHypth) {
            // A missing second line drops the third as well.
            const bool second = present(t.hypthAdd2);
            // With lines "Main Road", "" and "Block 4", second is false and so third is too: only
            // the first line is kept.
            const bool third = second && present(t.hypthAdd3);
            m_cnn.exec(QStringLiteral("INSERT INTO hypth (h_reg_no, fncr_nm, fn_ad1, fn_ad2, fn_ad3, h_frdt, deal_cd, op_dt)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {vehNo, t.hypthFncrName, t.hypthAdd1, second ? t.hypthAdd2 : QString(),
                        third ? t.hypthAdd3 : QString(), typedDay(t.hypthDt), userName, receiptDay});
        }
        // Each row of fees is fee, code, fine. {300, 2, 0} writes fees 300, fine 0 and pur_cd 2; a
        // row whose code is 0 or less marks an unused place and is skipped even if its fee is not
        // 0. A caller with fewer than five fees fills the rest with code 0.
        for (const auto &[fee, code, fine] : fees)
            if (code > 0)
                m_cnn.exec(QStringLiteral("INSERT INTO account (a_reg_no, recp_no, recp_dt, deal_cd, flag, zncd, fees, fine,"
                                          " pur_cd) VALUES (?, ?, ?, ?, NULL, NULL, ?, ?, ?)"),
                           {vehNo, receipt, receiptDay, userName, fee, fine, code});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e, QStringLiteral("Error:"));
    }
}

// ---- Record requisition ----------------------------------------------------------------------

std::optional<QString> RegistrationTemporaryGateway::getNewApplNo(const QString &catg)
{
    // The UPDATE locks the counter row until its transaction ends. Called from
    // updateRecReqNewRegn, it makes filings of one category follow one another.
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "UPDATE running_no_mast SET running_num = running_num + 1 WHERE catg = ?"
        " RETURNING prefix_alpha, year_alpha, running_num::bigint AS running_num"),
        {catg});
    if (rs.eof())
        return std::nullopt;
    // Unlike the temporary numbers, the counter is appended without zero-filling, so the length
    // grows with it: 9 adds one digit, 10 adds two.
    return rs.text(QStringLiteral("prefix_alpha")) + rs.text(QStringLiteral("year_alpha"))
           + QString::number(rs.integer(QStringLiteral("running_num")));
}

// Returns the application number inside the Outcome. The vehicle's own number, vehNo, is supplied
// by the caller and is not drawn here.
Outcome RegistrationTemporaryGateway::updateRecReqNewRegn(const QString &vehNo, int manuYr, int manuMon, const QString &bdTyp,
                                             const QString &hp, const QString &chasiNo, const QString &regnType,
                                             const QString &regDate, const QString &fitnessValid, double saleAmt,
                                             int owCode, int vhClass, const QString &oName, int seatCap,
                                             int standCap, double ldWt, double unLdWt, const QString &hypoCd,
                                             const QString &pvtCom, const QString &purchaseDt, int maker,
                                             const QString &model, int fuel, const QString &taxMode,
                                             const QString &appCatg)
{
    try {
        db::Transaction tx(m_cnn);
        // Taken within the transaction, so that the counter and the requisition row are committed
        // together and a failed insert does not commit the advance.
        const std::optional<QString> application = getNewApplNo(appCatg);
        if (!application)
            return Outcome::refused(Refusal::NoApplicationNumber);
        // hp is text that the database casts to numeric, so "40 hp" fails the filing while " 40 "
        // passes after trimming. taxMode is stored in tax_opt, and wheelbase and cubic_cap stay
        // NULL. The columns hold no application number.
        m_cnn.exec(QStringLiteral("INSERT INTO rec_req_owner (regn_no, regn_dt, o_name, owner_cd, regn_type, vh_class, hp,"
                                  " seat_cap, stand_cap, unld_wt, ld_wt, chasi_no, body_tp, manu_mon, manu_yr, fit_dt,"
                                  " hypo_cd, tax_opt, pvt_com, purchase_dt, sale_amt, maker, maker_model, wheelbase,"
                                  " cubic_cap, fuel) VALUES (?, ?, ?, ?, ?, ?, CAST(? AS numeric), ?, ?, ?, ?, ?, ?, ?,"
                                  " ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, ?)"),
                   {vehNo, typedDay(regDate), oName, QString::number(owCode), regnType, QString::number(vhClass),
                    hp.trimmed(), seatCap, standCap, unLdWt, ldWt, chasiNo, bdTyp, manuMon, manuYr,
                    typedDay(fitnessValid), hypoCd, taxMode, pvtCom, typedDay(purchaseDt), saleAmt,
                    QString::number(maker), model, QString::number(fuel)});
        tx.commit();
        // The number is handed out only after the commit, so a caller never receives one whose
        // requisition was not stored.
        return Outcome::doneWith(*application);
    } catch (const std::exception &e) {
        return failure(e, QStringLiteral("Error:"));
    }
}

// A missing owner row and an empty f_name give the same false. The eof test must stay first, since
// there is no field to read without a row.
bool RegistrationTemporaryGateway::chkFilledOwnerDetails(const QString &regNo)
{
    const db::Recordset rs = m_cnn.query(QStringLiteral("SELECT f_name FROM owner WHERE regn_no = ?"), {regNo});
    return !rs.eof() && !rs.text(QStringLiteral("f_name")).isEmpty();
}

} // namespace qeb::vehiclerecord
