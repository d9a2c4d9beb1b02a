// SPDX-License-Identifier: LicenseRef-QEB
// Temporary registration (the record, its financiers, its verification and its numbers) and the
// record requisition of a vehicle to be registered.
#include "vehiclerecord/clsRegistration.h"

#include "vehiclerecord/RegistrationSql.h"
#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

// Completes temporary registrations, registers trailers and files record requisitions, drawing
// their numbers from counter rows in the database. The writing methods open a transaction on
// m_cnn, run their statements in a fixed order and commit last, so related rows appear together.
// Results travel as text: a success word or a number, or a message starting with "Error". A
// temporary registration needs its entry before its verification, because the entry opens the
// verify_dtls step that the decision looks for. The constant below is the pur_cd that ties that
// step, and the other-office payment, to this service.
constexpr int kTemporaryPurpose = 15;

} // namespace

// Searches by chassis number, not by temporary number, and hands back the rows themselves: a
// caller learns that there is no such registration from an empty recordset.
db::Recordset clsRegistration::chkTmpRegn(const QString &chasiNo)
{
    return read(QStringLiteral("SELECT * FROM temp_owner WHERE chasi_no = ?"), {chasiNo});
}

// Does one of two jobs, chosen by forVerification. A decision uses the two numbers, the flag, the
// comments, the user and the date, and ignores the owner and vehicle values; an entry ignores the
// flag and comments. The caller tells the results apart by text: "VerifySuccess", "success", or
// "Error : " and a reason.
QString clsRegistration::updateTempRegn(const QString &tmpVehNo, const QString &rcptNo, const QString &oName,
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
            // The common decision step: refused on a missing or approved step and to the user
            // who entered the registration.
            const ServiceStep verifyStep{rcptNo, tmpVehNo, kTemporaryPurpose};
            // The callback yields temp_owner.deal_cd, which the entry path below fills with the
            // user name of whoever saved the record last. It is a different column from dealer_cd,
            // which holds the dealer.
            const QString refusal = lockStepForDecision(verifyStep, userName, [&] {
                return m_cnn.scalar(QStringLiteral("SELECT deal_cd FROM temp_owner WHERE tmp_regn_no = ?"), {tmpVehNo})
                    .toString();
            });
            // An empty text means the decision may go on. A refusal is thrown, not returned, so
            // that it leaves before anything is recorded and gets its "Error : " in the handler
            // below.
            if (!refusal.isEmpty())
                throw Refused{refusal};
            recordStepDecision(verifyStep, verifyFlag, verifyComments, userName, opDate);
            tx.commit();
            return QStringLiteral("VerifySuccess");
        }
        // The step is read under a lock, so an entry and a decision wait for each other.
        const db::Recordset step = m_cnn.query(
            QStringLiteral("SELECT verified_flag FROM verify_dtls WHERE regn_no = ? AND rcpt_no = ? AND pur_cd = ?"
                           " FOR UPDATE"),
            {tmpVehNo, rcptNo, kTemporaryPurpose});
        // No row means that this number, receipt and purpose were not entered before. A correction
        // of the same registration finds the row, skips this block and goes straight to the update
        // of the record.
        if (step.eof()) {
            // The first entry uses the receipt's fees and opens the step.
            m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = ?"), {rcptNo});
            // Payments of other offices are matched by purpose and vehicle number, whereas the
            // account lines above are matched by receipt number alone, whatever their purpose.
            m_cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1' WHERE pur_cd = ? AND veh_no = ?"),
                       {kTemporaryPurpose, tmpVehNo});
            // The verified flag is left to the column's default, as no decision exists yet. This
            // row is also what makes the next entry count as a correction.
            m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (pur_cd, regn_no, rcpt_no) VALUES (?, ?, ?)"),
                       {kTemporaryPurpose, tmpVehNo, rcptNo});
        }
        // Mind two similar columns: dealer_cd takes dealCd, while deal_cd takes userName. The
        // values are bound by position, so a column added to the list needs its value at the same
        // place, before tmpVehNo for the WHERE clause.
        m_cnn.exec(QStringLiteral("UPDATE temp_owner SET o_name = ?, add1 = ?, add2 = ?, add3 = ?, vh_class = ?,"
                                  " maker = ?, maker_model = ?, dealer_cd = ?, chasi_no = ?, eng_no = ?, state_cd = ?,"
                                  " rto_to = ?, purpose = ?, manu_yr = ?, manu_mon = ?, pur_dt = ?, val_upto = ?,"
                                  " deal_cd = ?, op_dt = ? WHERE tmp_regn_no = ?"),
                   {oName, add1, add2, add3, QString::number(vhClass), QString::number(maker), model,
                    QString::number(dealCd), chasiNo, engNo, stateCd, rtoTo, purpose, manuYr, manuMon,
                    dayOrNull(purDt), dayOrNull(validUpto), userName, dayOrNull(opDate), tmpVehNo});
        // The list passed in replaces the stored financiers as a whole. An empty list therefore
        // leaves the number with none, and a caller that changes one financier must send the
        // others again.
        m_cnn.exec(QStringLiteral("DELETE FROM hypth WHERE h_reg_no = ?"), {tmpVehNo});
        for (const QString &line : hypothecation) {
            const QStringList f = line.split(QStringLiteral("><"));
            // Seven fields need six separators. "1><Bank" splits into 2 fields and throws, and so
            // does an empty item, which splits into one empty field. The throw skips the commit,
            // so the DELETE above does not take effect on its own. Fields after the seventh are
            // ignored.
            if (f.size() < 7)
                throw std::runtime_error("Subscript out of range");
            // The fields are, in order, type, name, three address lines, start day and receipt
            // number. The receipt stored here is the one in the item, f.at(6), not the rcptNo
            // argument.
            m_cnn.exec(QStringLiteral("INSERT INTO hypth (h_reg_no, hp_type, fncr_nm, fn_ad1, fn_ad2, fn_ad3, h_frdt,"
                                      " deal_cd, op_dt, rcpt_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {tmpVehNo, f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), dayOrNull(f.at(5)), userName,
                        dayOrNull(opDate), f.at(6)});
        }
        tx.commit();
        return QStringLiteral("success");
    } catch (const Refused &refusal) {
        // A refusal carries its own wording, so it is passed on as it stands instead of going
        // through app::errorText like other exceptions.
        return QStringLiteral("Error : ") + refusal.text;
    } catch (const std::exception &e) {
        return QStringLiteral("Error : ") + app::errorText(e);
    }
}

// Draws from one of two separate counters, each with its own format. The call itself uses up the
// number: one that the caller then drops leaves a gap, unless the caller rolls back a transaction
// around the call.
QString clsRegistration::getTempVehNo(bool rrq)
{
    // Advanced and read in one statement, so two workstations never read one value.
    if (rrq) {
        // RETURNING gives the row after the increment. With prefix "T", year "24" and a stored 41,
        // the counter becomes 42 and the number is "T24000042".
        const db::Recordset rs = m_cnn.query(QStringLiteral(
            "UPDATE running_no_mast SET running_num = running_num + 1 WHERE catg = 'T'"
            " RETURNING prefix_alpha, year_alpha, running_num::bigint AS running_num"));
        if (rs.eof())
            return QStringLiteral("Error: NoNum");
        return rs.text(QStringLiteral("prefix_alpha")) + rs.text(QStringLiteral("year_alpha"))
               + zeroFilled(rs.integer(QStringLiteral("running_num")), 6);
    }
    // There is no WHERE clause, so the statement advances each row of temp_mast and the number is
    // built from the returned row. The table has to hold a single row for the counter to have one
    // meaning.
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "UPDATE temp_mast SET num = num + 1 RETURNING state_cd, tempalpha, rto_cd, combination, num::bigint AS num"));
    if (rs.eof())
        return QStringLiteral("Error: NoNum");
    return rs.text(QStringLiteral("state_cd")) + rs.text(QStringLiteral("tempalpha")) + rs.text(QStringLiteral("rto_cd"))
           + rs.text(QStringLiteral("combination")) + zeroFilled(rs.integer(QStringLiteral("num")), 4);
}

// ---- Trailers --------------------------------------------------------------------------------

db::Recordset clsRegistration::getAllTrailerDetails(const QString &chasiNo, const QString &regnNo)
{
    // The registration number wins: when both are given, the chassis number is not looked at.
    if (!regnNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM side_trailer WHERE regn_no = ?"), {regnNo});
    if (!chasiNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM side_trailer WHERE chasi_no = ?"), {chasiNo});
    // With neither number there is nothing to search by, so no query is sent.
    return empty();
}

// Stores a trailer with its receipt and fee lines. The other-state and financier particulars are
// not arguments but the OstrTrl members of this object, so the caller must set them before the
// call when otherState or ownHypth is true. The fee arguments come as fee, code and fine, but not
// in one unbroken sequence.
QString clsRegistration::updateNewTrailer(bool otherState, bool ownHypth, const QString &vehNo,
                                          const QString &linkRegNo, int manuYr, int manuMon, const QString &rcptDt,
                                          const QString &chasiNo, const QString &regnType,
                                          const QString &fitnessValid, int vhClass, int /*seatCap*/, double ldWt,
                                          double unLdWt, const QString &hypoCd, const QString &userName, int fee1,
                                          int feeCode1, const QString &pvtCommercial, int fine1,
                                          const QString &bodyTp, int fee2, const QString & /*oldVehNo*/,
                                          int feeCode2, int fine2, int fee3, int feeCode3, int fine3, int fee4,
                                          int feeCode4, int fine4, int fee5, int feeCode5, int fine5, int makerCode)
{
    // An address line counts when it has two characters at least.
    const auto present = [](const QString &line) { return line.size() >= 2; };
    // Tested before the transaction opens, so a refusal here draws no receipt number.
    if (ownHypth && !present(OstrTrlHypthAdd1))
        return QStringLiteral("Error:The financier's first address line is missing.");
    try {
        db::Transaction tx(m_cnn);
        // The number is drawn first because the fee lines below carry it. A "no number" answer
        // goes back to the caller unchanged, before any row is inserted.
        const QString receipt = getNewMloRcpt(userName);
        if (isNoNumber(receipt))
            return receipt;
        // The receipt date serves both as the registration date and as the operation date.
        m_cnn.exec(QStringLiteral("INSERT INTO side_trailer (regn_no, regn_dt, link_regn_no, chasi_no, manu_mon, manu_yr,"
                                  " vh_class, unld_wt, ld_wt, fit_dt, maker, body_tp, hypo_cd, pvt_com, regn_type, deal_cd,"
                                  " op_date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {vehNo, dayOrNull(rcptDt), linkRegNo, chasiNo, manuMon, manuYr, QString::number(vhClass), unLdWt,
                    ldWt, dayOrNull(fitnessValid), QString::number(makerCode), bodyTp, hypoCd, pvtCommercial,
                    regnType, userName, dayOrNull(rcptDt)});
        if (otherState)
            m_cnn.exec(QStringLiteral("INSERT INTO other_stat_veh (new_regn_no, old_regn_no, entry_dt, noc_no, noc_dt,"
                                      " old_rgst_auth, old_state, ncrb_ref, confirm_ref, deal_cd, op_dt)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {vehNo, OstrTrlOOldRegNo, dayOrNull(OstrTrlOVehEntryDt), OstrTrlONOCNo,
                        dayOrNull(OstrTrlONOCIssDt), OstrTrlOOldRegnAuth, OstrTrlOOldStateCode, OstrTrlONCRBNo,
                        OstrTrlONCRBNoConfirm, userName, dayOrNull(rcptDt)});
        if (ownHypth) {
            // A missing second line drops the third as well.
            const bool second = present(OstrTrlHypthAdd2);
            // For example, with an empty second line and a filled third, second is false, which
            // makes third false too, and both are stored as empty.
            const bool third = second && present(OstrTrlHypthAdd3);
            m_cnn.exec(QStringLiteral("INSERT INTO hypth (h_reg_no, fncr_nm, fn_ad1, fn_ad2, fn_ad3, h_frdt, deal_cd, op_dt)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {vehNo, OstrTrlHypthFncrName, OstrTrlHypthAdd1, second ? OstrTrlHypthAdd2 : QString(),
                        third ? OstrTrlHypthAdd3 : QString(), dayOrNull(OstrTrlHypthDt), userName,
                        dayOrNull(rcptDt)});
        }
        // Gathers the scattered arguments into rows of fee, code, fine, so that one loop can write
        // them.
        const int fees[][3] = {{fee1, feeCode1, fine1}, {fee2, feeCode2, fine2}, {fee3, feeCode3, fine3},
                               {fee4, feeCode4, fine4}, {fee5, feeCode5, fine5}};
        // The code decides, not the amount: {500, 3, 20} gives a line with fees 500, fine 20 and
        // pur_cd 3, while {500, 0, 20} is skipped. The bound order is fee, fine, code, unlike the
        // order in the array.
        for (const auto &[fee, code, fine] : fees)
            if (code > 0)
                m_cnn.exec(QStringLiteral("INSERT INTO account (a_reg_no, recp_no, recp_dt, deal_cd, flag, zncd, fees, fine,"
                                          " pur_cd) VALUES (?, ?, ?, ?, NULL, NULL, ?, ?, ?)"),
                           {vehNo, receipt, dayOrNull(rcptDt), userName, fee, fine, code});
        tx.commit();
        return QStringLiteral("success");
    } catch (const std::exception &e) {
        return QStringLiteral("Error:") + app::errorText(e);
    }
}

// ---- Record requisition ----------------------------------------------------------------------

QString clsRegistration::getNewApplNo(const QString &catg)
{
    // The same counter table as the requisition branch of getTempVehNo, but the category comes
    // from the caller and the number is not zero-filled: prefix "R", year "24" and a stored 41
    // give "R2442".
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "UPDATE running_no_mast SET running_num = running_num + 1 WHERE catg = ?"
        " RETURNING prefix_alpha, year_alpha, running_num::bigint AS running_num"),
        {catg});
    // An empty text tells the caller that the category has no counter row.
    if (rs.eof())
        return {};
    return rs.text(QStringLiteral("prefix_alpha")) + rs.text(QStringLiteral("year_alpha"))
           + QString::number(rs.integer(QStringLiteral("running_num")));
}

// Has three kinds of result: the application number, an empty text when the category has no
// counter, or "Error:" and a reason. The caller must check for the last two before using the text
// as a number.
QString clsRegistration::updateRecReqNewRegn(const QString &vehNo, int manuYr, int manuMon, const QString &bdTyp,
                                             const QString &hp, const QString & /*rcptDt*/, const QString &chasiNo,
                                             const QString &regnType, const QString &regDate,
                                             const QString &fitnessValid, double saleAmt, int owCode, int vhClass,
                                             const QString &oName, int seatCap, int standCap, double ldWt,
                                             double unLdWt, const QString &hypoCd, const QString & /*taxOpt*/,
                                             const QString & /*userName*/, const QString &pvtCom,
                                             const QString &purchaseDt, int maker, const QString &model, int fuel,
                                             const QString &taxMode, const QString &appCatg)
{
    try {
        db::Transaction tx(m_cnn);
        // Drawn inside the transaction, so the counter's advance is committed together with the
        // requisition. The counter row stays locked until then, and filings of the same category
        // wait for each other.
        const QString application = getNewApplNo(appCatg);
        if (application.isEmpty())
            return {};
        // Horsepower arrives as text and the database converts it: " 75.5 " is trimmed and stored
        // as 75.5, while a text that is no number fails the insert. Wheelbase and cubic capacity
        // are stored as NULL. The application number is not among the columns; the caller gets it
        // from the return value.
        m_cnn.exec(QStringLiteral("INSERT INTO rec_req_owner (regn_no, regn_dt, o_name, owner_cd, regn_type, vh_class, hp,"
                                  " seat_cap, stand_cap, unld_wt, ld_wt, chasi_no, body_tp, manu_mon, manu_yr, fit_dt,"
                                  " hypo_cd, tax_opt, pvt_com, purchase_dt, sale_amt, maker, maker_model, wheelbase,"
                                  " cubic_cap, fuel) VALUES (?, ?, ?, ?, ?, ?, CAST(? AS numeric), ?, ?, ?, ?, ?, ?, ?,"
                                  " ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, ?)"),
                   {vehNo, dayOrNull(regDate), oName, QString::number(owCode), regnType, QString::number(vhClass),
                    hp.trimmed(), seatCap, standCap, unLdWt, ldWt, chasiNo, bdTyp, manuMon, manuYr,
                    dayOrNull(fitnessValid), hypoCd, taxMode, pvtCom, dayOrNull(purchaseDt), saleAmt,
                    QString::number(maker), model, QString::number(fuel)});
        tx.commit();
        return application;
    } catch (const std::exception &e) {
        return QStringLiteral("Error:") + app::errorText(e);
    }
}

// False both when the vehicle has no owner row and when the row's f_name is empty, so the answer
// does not tell the two cases apart.
bool clsRegistration::chkFilledOwnerDetails(const QString &regNo)
{
    const db::Recordset rs = m_cnn.query(QStringLiteral("SELECT f_name FROM owner WHERE regn_no = ?"), {regNo});
    return !rs.eof() && !rs.text(QStringLiteral("f_name")).isEmpty();
}

} // namespace qeb::vehiclerecord
