// SPDX-License-Identifier: LicenseRef-QEB
// The after-life of a registration certificate (surrender, cancellation, release, NOC
// cancellation, prints), trade certificates, the insurance of a vehicle, and the black list.
#include "vehiclerecord/RegistrationCertificateGateway.h"

#include "vehiclerecord/common/RegistrationSql.h"
#include "app/AmountColumn.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <stdexcept>
#include <tuple>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// Marks the service's fee lines of a receipt as used, here and at other offices.
void useServiceFee(db::Connection &cnn, const QString &receipt, int purpose)
{
    // The test for a null flag leaves lines used earlier as they are. A line flagged here is no
    // longer picked up by clsRegistration::cancelReceipt, which moves account lines only while
    // their flag is null. The row count is not looked at, so a receipt without such a line does
    // not stop the caller.
    cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = ? AND pur_cd = ? AND flag IS NULL"),
             {receipt, purpose});
    // Payments made at other offices are found by off_rcpt_no instead of recp_no. Both updates run
    // in the caller's transaction and are undone with it.
    cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1' WHERE off_rcpt_no = ? AND pur_cd = ? AND flag IS NULL"),
             {receipt, purpose});
}

} // namespace

RegistrationCertificateGateway::RegistrationCertificateGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// Records a surrender as a row of rc_surr, which stays there until UpdateReleaseRC moves it to
// rc_surr_hist. That release needs surr_dt and op_dt to be filled: a row stored with either of
// them null cannot be released later.
Outcome RegistrationCertificateGateway::UpdateRCSurr(const QString &regNo, const QString &surrDt, const QString &fileRefNo,
                                      const QString &appBy, const QString &reason, const QString &rc,
                                      const QString &rcSNo, const QString &permit, const QString &permitSNo,
                                      const QString &fc, const QString &fcSNo, const QString &taxExem,
                                      const QString &usrName, const QString &opDt, const QString &rcptNo)
{
    try {
        // The surrender and the use of its fee stand or fall together.
        db::Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO rc_surr (regn_no, surr_dt, file_ref_no, approved_by, reason, rc, rc_sno,"
                                  " permit, permit_sno, fc, fc_sno, taxexem, deal_cd, op_dt, rcpt_no)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regNo, dayOrNull(surrDt), fileRefNo, appBy, reason, rc, rcSNo, permit, permitSNo, fc, fcSNo,
                    taxExem, usrName, dayOrNull(opDt), rcptNo});
        // 65 is the purpose of the surrender fee and 66 that of the release in UpdateReleaseRC.
        // The two must stay apart, because the purpose decides which lines of a receipt are used
        // up.
        useServiceFee(m_cnn, rcptNo, 65);
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Only adds a row to rc_cancel; a surrender held in rc_surr is not touched and no fee line is
// marked. The days go through requiredDay, not dayOrNull as in UpdateRCSurr, and inside the try,
// so an exception raised for a day comes back through failure().
Outcome RegistrationCertificateGateway::UpdateRCCancel(const QString &regNo, const QString &cancelDt, const QString &fileRefNo,
                                        const QString &appBy, const QString &reason, const QString &cancelAuth,
                                        const QString &usrName, const QString &opDt)
{
    try {
        db::Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO rc_cancel (regn_no, cancel_dt, file_ref_no, approved_by, reason,"
                                  " cancel_authority, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regNo, requiredDay(cancelDt), fileRefNo, appBy, reason, cancelAuth, usrName, requiredDay(opDt)});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Shows a surrender that is still open: after UpdateReleaseRC the row is in rc_surr_hist and this
// gives an empty recordset.
db::Recordset RegistrationCertificateGateway::getRCSurrDetails(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM rc_surr WHERE regn_no = ?"), {regNo});
}

// Reads what UpdateRCCancel wrote; a vehicle with no cancellation gives an empty recordset, not an
// error.
db::Recordset RegistrationCertificateGateway::getRCCancelDetails(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM rc_cancel WHERE regn_no = ?"), {regNo});
}

// Ends a surrender by moving its row to rc_surr_hist together with the release data, then marks
// the release fee as used. The copy, the delete and the fee mark commit together, so a failure
// leaves the surrender open and the fee unused.
Outcome RegistrationCertificateGateway::UpdateReleaseRC(const QString &regNo, const QString &releaseDt, const QString &fileRefNo,
                                         const QString &appBy, const QString &usrName, const QString &opDt,
                                         const QString &relRcptNo)
{
    try {
        db::Transaction tx(m_cnn);
        // The row lock makes a second release of the same vehicle wait here until the first has
        // ended, so the two cannot both copy the surrender to the history.
        const db::Recordset surrender =
            m_cnn.query(QStringLiteral("SELECT * FROM rc_surr WHERE regn_no = ? FOR UPDATE"), {regNo});
        if (surrender.eof())
            return Outcome::refused(Refusal::NotFound, QStringLiteral("Error: No surrender of %1 to release.").arg(regNo));
        // Both days are read as dates for the history row below, so a missing one stops the
        // release before anything is written. The exception becomes a failure, unlike the refusal
        // above for a vehicle with no surrender.
        if (surrender.isNull(QStringLiteral("surr_dt")) || surrender.isNull(QStringLiteral("op_dt")))
            throw std::runtime_error("Invalid use of Null");
        // Shorthand for the text fields of the locked row, so the history is filled from what was
        // stored at the surrender and not from the caller.
        const auto text = [&](const char *field) { return surrender.text(QLatin1String(field)); };
        // Two sets of data meet in one row, and the values must keep the order of the columns. The
        // surrender's deal_cd, op_dt and rcpt_no go to the surr_ columns, while the plain deal_cd
        // and op_dt take the user and day of the release.
        m_cnn.exec(QStringLiteral("INSERT INTO rc_surr_hist (regn_no, surr_dt, surr_file_ref_no, surr_approved_by,"
                                  " surr_reason, rc, rc_sno, permit, permit_sno, fc, fc_sno, taxexem, surr_deal_cd,"
                                  " surr_op_dt, release_dt, rel_file_ref_no, rel_approved_by, deal_cd, op_dt,"
                                  " surr_rcpt_no, rel_rcpt_no)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {text("regn_no"), surrender.date(QStringLiteral("surr_dt")), text("file_ref_no"),
                    text("approved_by"), text("reason"), text("rc"), text("rc_sno"), text("permit"),
                    text("permit_sno"), text("fc"), text("fc_sno"), text("taxexem"), text("deal_cd"),
                    surrender.date(QStringLiteral("op_dt")), dayOrNull(releaseDt), fileRefNo, appBy, usrName,
                    dayOrNull(opDt), text("rcpt_no"), relRcptNo});
        // Must follow the insert, and makes room for a new surrender of the vehicle later on.
        m_cnn.exec(QStringLiteral("DELETE FROM rc_surr WHERE regn_no = ?"), {regNo});
        // The fee marked is that of the release receipt; the surrender's own receipt was dealt
        // with in UpdateRCSurr.
        useServiceFee(m_cnn, relRcptNo, 66);
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Keeps the cancellation in noc_cancel and removes the vehicle's NOC in one transaction. The row
// kept is built from the arguments, not read from noc, so what the caller passes as number and
// issue date is what remains on record.
Outcome RegistrationCertificateGateway::UpdateNOCCancel(const QString &regNo, const QString &nocNo, const QString &nocIssueDt,
                                         const QString &cancelDt, const QString &fileRefNo, const QString &appBy,
                                         const QString &reason, const QString &cancelAuth,
                                         const QString &usrName, const QString &opDt)
{
    try {
        db::Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO noc_cancel (regn_no, noc_no, noc_date, cancel_dt, file_ref_no,"
                                  " approved_by, reason, cancel_authority, deal_cd, op_dt)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regNo, nocNo, dayOrNull(nocIssueDt), dayOrNull(cancelDt), fileRefNo, appBy, reason, cancelAuth,
                    usrName, dayOrNull(opDt)});
        // The delete goes by the vehicle alone; the NOC number is used only in the row written
        // above.
        m_cnn.exec(QStringLiteral("DELETE FROM noc WHERE regn_no = ?"), {regNo});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Finds the recorded prints of a vehicle for one purpose, on whatever day they were made, since
// the date is ignored. With an empty receipt number and purCd 5 the query looks for purpose 19;
// with a receipt number given it looks for 5. Prints meant to be found without a receipt must
// therefore have been stored under 19 by updtRCPrntDtls.
db::Recordset RegistrationCertificateGateway::getRCPrntDtls(const QString &vehNo, const QString &recpNo, int purCd,
                                             const QString & /*date*/)
{
    // The receipt number only chooses the purpose compared.
    return read(QStringLiteral("SELECT * FROM rc_print WHERE pur_cd = ? AND regn_no = ?"),
                {recpNo.isEmpty() ? 19 : purCd, vehNo});
}

// Adds one row for each call, so repeated prints pile up and getRCPrntDtls can return several. A
// single INSERT needs no transaction of its own.
Outcome RegistrationCertificateGateway::updtRCPrntDtls(const QString &vehNo, int purCd, const QString &date,
                                        const QString &user, const QString &recpNo)
{
    try {
        m_cnn.exec(QStringLiteral("INSERT INTO rc_print (regn_no, deal_cd, prn_date, recp_no, pur_cd) VALUES (?, ?, ?, ?, ?)"),
                   {vehNo, user, requiredDay(date), recpNo, purCd});
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Gives the series followed by the advanced number, with no padding: series "TC" and run_no 41
// give "TC42", and 42 is what stays stored. The number is taken by the call itself, so one that
// ends up on no certificate leaves a gap unless an outer transaction is rolled back. There is no
// try here, so an exception from the database reaches the caller.
std::optional<QString> RegistrationCertificateGateway::getNewTradeCertNo()
{
    // Advanced and read in one statement, so two workstations never get one number.
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "UPDATE trade_cert_mast SET run_no = run_no + 1 RETURNING series, run_no::bigint AS run_no"));
    // No row came back because trade_cert_mast is empty; there is no series to number from. The
    // UPDATE has no WHERE and only the first row is read, so the table is expected to hold a
    // single row.
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("series")) + QString::number(rs.integer(QStringLiteral("run_no")));
}

// Stores a new trade certificate and its fee together. The number is not drawn here: certNo has to
// be obtained beforehand, for example from getNewTradeCertNo.
Outcome RegistrationCertificateGateway::updateTradeCert(const QString &certFor, const QString &issueDate,
                                         const QString &certValidity, const QString &certNo,
                                         int vhClass, const QString &dealerName, const QString &user,
                                         const QString &opDate, const QString &add1,
                                         const QString &add2, const QString &city, int numOfVeh,
                                         const QString &pinCode, double fee, double fine,
                                         const QString &rcptNo)
{
    try {
        db::Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO trade_cert (trade_cert_for, issue_dt, cert_valid_to, cert_no, vh_class,"
                                  " dealer_name, dealer_add1, dealer_add2, dealer_city, dealer_pin, num_of_veh, op_dt,"
                                  " deal_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {certFor, typedDay(issueDate), typedDay(certValidity), certNo, vhClass, dealerName, add1, add2,
                    city, pinCode, numOfVeh, typedDay(opDate), user});
        // A certificate issued free of charge gets no fee row. A renewal differs: it writes its
        // row even when no amount was typed, with nulls in it.
        if (fee > 0)
            m_cnn.exec(QStringLiteral("INSERT INTO trade_cert_fee (cert_no, rcpt_no, fee_amt, fine_amt, deal_cd, op_dt)"
                                      " VALUES (?, ?, ?, ?, ?, ?)"),
                       {certNo, rcptNo, fee, fine, user, typedDay(opDate)});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Renews a certificate in place: the amounts are checked, the certificate is locked, the fee is
// recorded, the present state is copied to the history, and only then are the new dates written. A
// refusal on the way returns before the commit, and no row has been written by that point.
Outcome RegistrationCertificateGateway::updateTradeCertRenewal(const QString &newIssueDt, const QString &newValidUpto,
                                                const QString &certNo, const QString &userName,
                                                const QString &opDate, const QString &rcptNo,
                                                const QString &fee, const QString &fine)
{
    try {
        db::Transaction tx(m_cnn);
        // The fee and the fine as typed: none (an empty text), or an amount of 0 or more that
        // its column stores as typed.
        constexpr auto least = app::AmountColumn::Least::Zero;
        // Filled in the order of the loop, the fee at 0 and the fine at 1; the insert below reads
        // them by these positions.
        QVariantList amounts;
        // Each tuple ties a typed text to its column and to the caption used in a refusal. The
        // literals decay to const char*, which gives both tuples the same type, as the braced list
        // requires.
        for (const auto &[typed, column, caption] :
             {std::tuple{fee, "fee_amt", "The fee"}, std::tuple{fine, "fine_amt", "The fine"}}) {
            if (typed.trimmed().isEmpty()) {
                // An invalid QVariant is bound as NULL, so "nothing typed" stays distinct from a
                // typed 0, which is stored as 0. Both amounts need an entry, or at(1) below would
                // be out of range.
                amounts << QVariant();
                continue;
            }
            // The limits are asked for by table and column, so the fee and the fine are each
            // judged by the column they go into.
            const app::AmountColumn stored = app::AmountColumn::of(
                m_cnn, QStringLiteral("trade_cert_fee"), QString::fromLatin1(column));
            const std::optional<double> amount = stored.read(typed, least);
            // The check is for a missing value, not for zero: an amount of 0 is a filled optional
            // and passes. Returning here leaves the certificate unlocked and unchanged.
            if (!amount)
                return Outcome::refused(Refusal::Invalid,
                                        QStringLiteral("Error: ")
                                            + stored.refusal(QString::fromLatin1(caption), least));
            amounts << *amount;
        }
        // The certificate is locked while its earlier state is kept and it is renewed.
        if (m_cnn.query(QStringLiteral("SELECT 1 FROM trade_cert WHERE cert_no = ? FOR UPDATE"), {certNo}).eof())
            return Outcome::refused(Refusal::NotFound, QStringLiteral("Error: No trade certificate %1.").arg(certNo));
        m_cnn.exec(QStringLiteral("INSERT INTO trade_cert_fee (cert_no, rcpt_no, fee_amt, fine_amt, deal_cd, op_dt)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"),
                   {certNo, rcptNo, amounts.at(0), amounts.at(1), userName, typedDay(opDate)});
        // Has to run before the UPDATE, or the history would receive the new dates. The columns
        // are matched by position, so trade_cert_hist must begin with the columns of trade_cert in
        // the same order; a column added to one table has to be considered in the other.
        m_cnn.exec(QStringLiteral("INSERT INTO trade_cert_hist SELECT trade_cert.* FROM trade_cert WHERE cert_no = ?"),
                   {certNo});
        // Only the dates, the user and the day of entry change; dealer, class and number of
        // vehicles carry over from the earlier issue.
        m_cnn.exec(QStringLiteral("UPDATE trade_cert SET issue_dt = ?, cert_valid_to = ?, deal_cd = ?, op_dt = ?"
                                  " WHERE cert_no = ?"),
                   {typedDay(newIssueDt), typedDay(newValidUpto), userName, typedDay(opDate), certNo});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Gives the present state of a certificate; the states before its renewals are in trade_cert_hist.
db::Recordset RegistrationCertificateGateway::getTradeDetail(const QString &trdNo)
{
    return read(QStringLiteral("SELECT * FROM trade_cert WHERE cert_no = ?"), {trdNo});
}

// Replaces the insurance of a vehicle and keeps the earlier one in vehins_hist. For a vehicle
// insured for the first time the copy and the delete match nothing and only the insert has an
// effect. Whether the cover note is already in use is not tested here; a caller that wants to know
// asks CheckDuplicateInsurance first.
Outcome RegistrationCertificateGateway::updateInsurance(const QString &regNo, const QString &cmpnyCode, int insType,
                                         const QString &insFromDt, const QString &insUptoDt,
                                         const QString &coverNoteNo)
{
    try {
        db::Transaction tx(m_cnn);
        // Copied by position, so vehins_hist must begin with the columns of vehins in the same
        // order. The copy precedes the delete because it reads the rows that the delete removes.
        m_cnn.exec(QStringLiteral("INSERT INTO vehins_hist SELECT vehins.* FROM vehins WHERE regn_no = ?"), {regNo});
        m_cnn.exec(QStringLiteral("DELETE FROM vehins WHERE regn_no = ?"), {regNo});
        // Comes after the delete, so the vehicle is left with the new insurance alone. The type
        // arrives as a number but is bound as text.
        m_cnn.exec(QStringLiteral("INSERT INTO vehins (regn_no, co_cd, ins_ty, cn_no, ins_fr, ins_to)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"),
                   {regNo, cmpnyCode, QString::number(insType), coverNoteNo, dayOrNull(insFromDt),
                    dayOrNull(insUptoDt)});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// True means that the company's cover note is already on some vehicle. Only vehins is searched, so
// a note that updateInsurance has moved to the history no longer counts.
bool RegistrationCertificateGateway::chkInsurance(const QString &coverNoteNo, const QString &cmpnyCode)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM vehins WHERE co_cd = ? AND cn_no = ? LIMIT 1"),
                        {cmpnyCode, coverNoteNo})
                .eof();
}

// Like chkInsurance, but the vehicle's own row does not count, so saving its insurance again is no
// duplicate. If vehicle A holds note 7 of a company, the answer for A is false and for B true.
bool RegistrationCertificateGateway::CheckDuplicateInsurance(const QString &regnNo, const QString &coverNoteNo,
                                              const QString &cmpnyCode)
{
    // With no registration number there is no vehicle to leave out, so a note found on any vehicle
    // is a duplicate.
    if (regnNo.isEmpty())
        return chkInsurance(coverNoteNo, cmpnyCode);
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM vehins WHERE co_cd = ? AND cn_no = ? AND regn_no <> ? LIMIT 1"),
                        {cmpnyCode, coverNoteNo, regnNo})
                .eof();
}

// ---- Black list -------------------------------------------------------------------------------

db::Recordset RegistrationCertificateGateway::getBlackListedVch(bool pending, const QString &regnNo)
{
    // A complaint is pending as long as action_dt is null: pending gives "IS NULL" and its
    // opposite "IS NOT NULL". The inner join leaves out a complaint whose type has no row in
    // black_list_cd.
    QString sql = QStringLiteral("SELECT b.*, c.complain_desc FROM veh_black_list b"
                                 " JOIN black_list_cd c ON b.complain_type = c.complain_type"
                                 " WHERE b.action_dt IS %1 NULL")
                      .arg(pending ? QString() : QStringLiteral("NOT"));
    if (regnNo.isEmpty())
        return read(sql);
    // The base text already ends in a WHERE condition, so the vehicle can be added with AND;
    // without a number the list covers all vehicles.
    return read(sql + QStringLiteral(" AND b.regn_no = ?"), {regnNo});
}

// Does two jobs, chosen by actionDt: empty enters a new complaint, filled records the action on an
// existing one. dealCd is stored accordingly, in deal_cd for the complaint or in action_deal_cd
// for the action.
Outcome RegistrationCertificateGateway::updateComplain(const QString &regnNo, int complainType, const QString &complain,
                                        const QString &complainDt, const QString &dealCd,
                                        const QString &actionTaken, const QString &actionDt)
{
    try {
        db::Transaction tx(m_cnn);
        if (actionDt.isEmpty()) {
            // The action columns are not named and actionTaken is not used, so the action is left
            // to the later call with a date.
            m_cnn.exec(QStringLiteral("INSERT INTO veh_black_list (regn_no, complain_type, complain, complain_dt, deal_cd)"
                                      " VALUES (?, ?, ?, ?, ?)"),
                       {regnNo, complainType, complain, dayOrNull(complainDt), dealCd});
        } else {
            // An action with no date would leave the complaint pending with its action filled.
            const QDate acted = day(actionDt);
            if (!acted.isValid())
                return Outcome::refused(Refusal::Invalid, QStringLiteral("Error: %1 is not a date.").arg(actionDt));
            // The complaint is found by its own values, not by a key, so the text and the day must
            // equal what was stored. Identical complaints are settled together, and one already
            // settled matches too and takes the new action.
            const int cleared = m_cnn.exec(
                QStringLiteral("UPDATE veh_black_list SET action_taken = ?, action_dt = ?, action_deal_cd = ?"
                               " WHERE regn_no = ? AND complain_type = ? AND complain = ? AND complain_dt = ?"),
                {actionTaken, acted, dealCd, regnNo, complainType, complain, dayOrNull(complainDt)});
            // No match means the values differ from the stored ones; without this test the caller
            // would be told the action was recorded.
            if (cleared == 0)
                return Outcome::refused(Refusal::NotFound,
                                        QStringLiteral("Error: No such complaint against %1.").arg(regnNo));
        }
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

} // namespace qeb::vehiclerecord
