// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/checks/RecordCheckHypothecationGateway.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

namespace {

// Divides the fields within one lien text; the callers' lists hold one such text for each lien.
const QString kLienSeparator = QStringLiteral("><");

// The result is written to columns here, so an unreadable date does not stop the call: the row is
// stored with that date left NULL.
QVariant lienDayOrNull(const QString &text)
{
    const QDate day = app::parseDateText(text);
    return day.isValid() ? QVariant(day) : QVariant();
}

/// The parts of a lien text; too few is an error that undoes the whole call.
QStringList partsOf(const QString &lien, int needed)
{
    // Empty fields keep their place: "A><><C" gives "A", an empty text and "C". The callers read
    // by position, so a field without a value must still have its separators.
    const QStringList parts = lien.split(kLienSeparator);
    // This is a lower limit that makes the callers' fixed indexes valid: 6 parts allow p[0] to
    // p[5]. Surplus parts are accepted and not read.
    if (parts.size() < needed) {
        throw std::runtime_error(
            QStringLiteral("A lien needs %1 parts separated by \"><\": \"%2\".")
                .arg(needed)
                .arg(lien)
                .toStdString());
    }
    return parts;
}

/// Runs @p work in a transaction of its own: done after a commit, else failed with the reason.
Outcome inTransaction(db::Connection &cnn, const std::function<void()> &work)
{
    // The transaction lives inside the try block, so when work throws, it is destroyed without a
    // commit before the handler builds the answer. Work reports failure by throwing; a plain
    // return from it leads to the commit.
    try {
        db::Transaction tx(cnn);
        work();
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return Outcome::refused(Refusal::Failed, app::errorText(e));
    }
}

} // namespace


// The connection is borrowed, not owned, and has to outlive the gateway.
RecordCheckHypothecationGateway::RecordCheckHypothecationGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset RecordCheckHypothecationGateway::getOwner(const QString &regNo)
{
    return m_cnn.openRecordset(
        QStringLiteral("SELECT o_name, regn_dt FROM owner WHERE regn_no = ?"), {regNo});
}

bool RecordCheckHypothecationGateway::chkHypth(const QString &regNo)
{
    const db::Recordset rs =
        m_cnn.query(QStringLiteral("SELECT h_reg_no FROM hypth WHERE h_reg_no = ?"), {regNo});
    return !rs.eof() && !rs.bof();
}

// The registration number decides when it is given; the receipt number is used just when the
// registration is empty. The two are never combined.
db::Recordset RecordCheckHypothecationGateway::getFinancer(const QString &regNo,
                                                           const QString &rcptNo)
{
    if (regNo.isEmpty())
        return m_cnn.openRecordset(QStringLiteral("SELECT * FROM hypth WHERE rcpt_no = ?"), {rcptNo});
    return m_cnn.openRecordset(QStringLiteral("SELECT * FROM hypth WHERE h_reg_no = ?"), {regNo});
}

// Gives the registration precedence, as getFinancer does. Note the column name: recp_no in this
// table, rcpt_no in hypth and hypth_past.
db::Recordset RecordCheckHypothecationGateway::getHypthContDtls(const QString &regNo,
                                                                const QString &rcptNo)
{
    if (!regNo.isEmpty())
        return m_cnn.openRecordset(QStringLiteral("SELECT * FROM hypth_cont WHERE h_reg_no = ?"),
                                   {regNo});
    return m_cnn.openRecordset(QStringLiteral("SELECT * FROM hypth_cont WHERE recp_no = ?"),
                               {rcptNo});
}

// Replaces the liens stored under the receipt with the list given, so a corrected list can be
// saved again without doubling rows. An empty list is refused before the delete and cannot be used
// to clear a receipt.
Outcome RecordCheckHypothecationGateway::AddMultipleHypth(const QString &rcptNo,
                                                          const QString &regNo,
                                                          const QStringList &liens,
                                                          const QString &usrName,
                                                          const QString &opDt, bool firstTime)
{
    if (liens.isEmpty())
        return Outcome::refused(Refusal::Invalid, {}); // no liens: nothing is written
    return inTransaction(
        m_cnn,
        [&] {
            m_cnn.exec(QStringLiteral("DELETE FROM hypth WHERE rcpt_no = ?"), {rcptNo});
            // Each lien is parsed just before its insert. If the third of three is too short, the
            // exception also undoes the delete and the first two inserts, and the earlier liens of
            // the receipt stay.
            for (const QString &lien : liens) {
                const QStringList p = partsOf(lien, 6);
                m_cnn.exec(QStringLiteral("INSERT INTO hypth (h_reg_no, hp_type, fncr_nm, fn_ad1,"
                                          " fn_ad2, fn_ad3, h_frdt, deal_cd, op_dt, rcpt_no)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {regNo, p[0], p[1], p[2], p[3], p[4], lienDayOrNull(p[5]), usrName,
                            lienDayOrNull(opDt), rcptNo});
            }
            // Belongs to the first save alone, since a repeat would add a second verify_dtls row.
            // Marking the fee line with '1' takes it out of what getAccount finds as unused, and
            // the IS NULL test leaves marks already set as they are. The new verify_dtls row has
            // no decision until AddMultipleHypthVerify fills it in.
            if (firstTime) {
                m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = ?"
                                          " AND pur_cd = 50 AND flag IS NULL"),
                           {rcptNo});
                m_cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1'"
                                          " WHERE off_rcpt_no = ? AND pur_cd = 50 AND flag IS NULL"),
                           {rcptNo});
                m_cnn.exec(QStringLiteral("UPDATE owner SET hypo_cd = 'Y' WHERE regn_no = ?"),
                           {regNo});
                m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd)"
                                          " VALUES (?, ?, 50)"),
                           {rcptNo, regNo});
            }
        });
}

// Records the termination in hypth_past and leaves hypth and the owner's hypo_cd alone. The liens
// stay in force until verify approves the receipt. As with AddMultipleHypth, a repeated save
// replaces the receipt's rows.
Outcome RecordCheckHypothecationGateway::RemoveMultipleHypth(
    const QString &rcptNo, const QString &regNo, const QStringList &liens,
    const QStringList &existing, const QString &usrName, const QString &opDt, bool firstTime)
{
    Q_UNUSED(existing) // accepted, not read
    if (liens.isEmpty())
        return Outcome::refused(Refusal::Invalid, {}); // no liens: nothing is written
    return inTransaction(
        m_cnn,
        [&] {
            m_cnn.exec(QStringLiteral("DELETE FROM hypth_past WHERE rcpt_no = ?"), {rcptNo});
            for (const QString &lien : liens) {
                // Eleven parts are needed because p[10] is the last one read. The first six have
                // the same layout as in AddMultipleHypth; p[7] and p[8] are the end and
                // termination dates, p[9] and p[10] go to hpa_deal and hpa_opdt. p[6] must be
                // present to keep these positions but is not stored.
                const QStringList p = partsOf(lien, 11);
                m_cnn.exec(QStringLiteral("INSERT INTO hypth_past (h_reg_no, hp_type, fncr_nm,"
                                          " fn_ad1, fn_ad2, fn_ad3, h_frdt, h_todt, ter_dt,"
                                          " deal_cd, op_dt, hpa_deal, hpa_opdt, rcpt_no)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {regNo, p[0], p[1], p[2], p[3], p[4], lienDayOrNull(p[5]),
                            lienDayOrNull(p[7]), lienDayOrNull(p[8]), usrName, lienDayOrNull(opDt), p[9],
                            lienDayOrNull(p[10]), rcptNo});
            }
            // Same steps as for an addition, under purpose 51 and without touching owner: hypo_cd
            // may change only once the termination is approved.
            if (firstTime) {
                m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = ?"
                                          " AND pur_cd = 51 AND flag IS NULL"),
                           {rcptNo});
                m_cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1'"
                                          " WHERE off_rcpt_no = ? AND pur_cd = 51 AND flag IS NULL"),
                           {rcptNo});
                m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd)"
                                          " VALUES (?, ?, 51)"),
                           {rcptNo, regNo});
            }
        });
}

// Purpose 50 is the one AddMultipleHypth wrote to verify_dtls; the two must agree or the update
// finds no row.
Outcome RecordCheckHypothecationGateway::AddMultipleHypthVerify(
    const QString &rcptNo, const QString &regNo, const QString &usrName, const QString &opDt,
    const QString &verifyFlag, const QString &verifyReason)
{
    return verify(50, rcptNo, regNo, usrName, opDt, verifyFlag, verifyReason);
}

// Purpose 51 matches the row from RemoveMultipleHypth and lets verify delete the liens when the
// flag is "Y".
Outcome RecordCheckHypothecationGateway::RemoveMultipleHypthVerify(
    const QString &rcptNo, const QString &regNo, const QString &usrName, const QString &opDt,
    const QString &verifyFlag, const QString &verifyReason)
{
    return verify(51, rcptNo, regNo, usrName, opDt, verifyFlag, verifyReason);
}

// Stores the decision on the row that the first save created. Registration, receipt and purpose
// must all match; the number of rows updated is not checked, so the outcome is done even when none
// matched.
Outcome RecordCheckHypothecationGateway::verify(int purCd, const QString &rcptNo,
                                                const QString &regNo, const QString &usrName,
                                                const QString &opDt, const QString &verifyFlag,
                                                const QString &verifyReason)
{
    return inTransaction(
        m_cnn,
        [&] {
            m_cnn.exec(QStringLiteral("UPDATE verify_dtls SET reason_verify = ?, verified_flag = ?,"
                                      " verified_by = ?, verified_on = ? WHERE regn_no = ?"
                                      " AND rcpt_no = ? AND pur_cd = ?"),
                       {verifyReason, verifyFlag, usrName, lienDayOrNull(opDt), regNo, rcptNo, purCd});
            // This leaves the lambda, not the transaction: inTransaction still commits the
            // decision just stored. Additions and refused terminations end here. The delete below
            // compares type, financer, address and start day, but not the receipt of the lien,
            // because the termination has a receipt of its own. The cast to date ignores a time of
            // day.
            if (purCd != 51 || verifyFlag != QLatin1String("Y"))
                return;
            // An approved termination removes each lien it names; a column left empty matches
            // an empty one, so no released lien stays behind.
            m_cnn.exec(
                QStringLiteral(
                    "DELETE FROM hypth h USING hypth_past p WHERE p.h_reg_no = ? AND p.rcpt_no = ?"
                    " AND h.h_reg_no = ? AND h.hp_type IS NOT DISTINCT FROM p.hp_type"
                    " AND h.fncr_nm IS NOT DISTINCT FROM p.fncr_nm"
                    " AND h.fn_ad1 IS NOT DISTINCT FROM p.fn_ad1"
                    " AND h.fn_ad2 IS NOT DISTINCT FROM p.fn_ad2"
                    " AND h.fn_ad3 IS NOT DISTINCT FROM p.fn_ad3"
                    " AND h.h_frdt::date IS NOT DISTINCT FROM p.h_frdt::date"),
                {regNo, rcptNo, regNo});
            // Must follow the delete, as it looks at what is left. With two liens and one
            // released, the other still exists and hypo_cd keeps its value; when the last is gone
            // it becomes 'N'.
            m_cnn.exec(QStringLiteral("UPDATE owner SET hypo_cd = 'N' WHERE regn_no = ?"
                                      " AND NOT EXISTS (SELECT 1 FROM hypth WHERE h_reg_no = ?)"),
                       {regNo, regNo});
        });
}

// The shape of the result depends on the arguments. Without a registration it gives rows flagged
// 'N', which leaves out undecided ones with a NULL flag. With a registration the flag is not
// tested.
db::Recordset RecordCheckHypothecationGateway::chkHypthVerify(const QString &recpNo,
                                                              const QString &regnNo, int purCd)
{
    if (regnNo.isEmpty()) {
        return m_cnn.openRecordset(
            QStringLiteral("SELECT * FROM verify_dtls WHERE verified_flag = 'N' AND rcpt_no = ?"
                           " AND pur_cd = ?"),
            {recpNo, purCd});
    }
    // An addition also brings its liens, one row for each: three liens with one verification give
    // three rows, the verification repeated in each. Without a stored lien the join gives nothing,
    // even if the verification exists.
    if (purCd == 50) {
        return m_cnn.openRecordset(
            QStringLiteral("SELECT hypth.*, verify_dtls.* FROM hypth, verify_dtls"
                           " WHERE hypth.h_reg_no = verify_dtls.regn_no"
                           " AND hypth.rcpt_no = verify_dtls.rcpt_no AND hypth.rcpt_no = ?"
                           " AND hypth.h_reg_no = ? AND verify_dtls.pur_cd = ?"),
            {recpNo, regnNo, purCd});
    }
    return m_cnn.openRecordset(
        QStringLiteral("SELECT verify_dtls.* FROM verify_dtls WHERE rcpt_no = ? AND regn_no = ?"
                       " AND pur_cd = ?"),
        {recpNo, regnNo, purCd});
}

// Here the receipt takes precedence, the reverse of getFinancer and getHypthContDtls; the
// registration is used when the receipt is empty.
db::Recordset RecordCheckHypothecationGateway::getHypthDelDtls(const QString &regNo,
                                                               const QString &rcptNo)
{
    if (!rcptNo.isEmpty())
        return m_cnn.openRecordset(QStringLiteral("SELECT * FROM hypth_past WHERE rcpt_no = ?"),
                                   {rcptNo});
    return m_cnn.openRecordset(QStringLiteral("SELECT * FROM hypth_past WHERE h_reg_no = ?"),
                               {regNo});
}

db::Recordset RecordCheckHypothecationGateway::getAccount(const QString &recpNo, int purCd,
                                                          bool pntRcpt, bool otherOff)
{
    // With pntRcpt set, lines already used are found too; otherwise a line whose flag was set by a
    // first save no longer appears.
    const QString unused = pntRcpt ? QString() : QStringLiteral(" AND flag IS NULL");
    // Asks the other office's payments alone. These rows carry neither oth_off nor the a_reg_no
    // alias that the fallback below adds.
    if (otherOff) {
        return m_cnn.openRecordset(
            QStringLiteral("SELECT * FROM oth_off_payment WHERE off_rcpt_no = ?%1 AND pur_cd = ?")
                .arg(unused),
            {recpNo, purCd});
    }
    db::Recordset here = m_cnn.openRecordset(
        QStringLiteral("SELECT account.*, 'N' AS oth_off FROM account WHERE recp_no = ?%1"
                       " AND pur_cd = ?")
            .arg(unused),
        {recpNo, purCd});
    // A closed recordset means that the read failed and is handed back as it is, so a failure is
    // not mistaken for "no line here". Only an open and empty one leads on to the other office's
    // payments.
    if (!here.isOpen() || !(here.bof() && here.eof()))
        return here;
    // The alias a_reg_no lets a caller read the vehicle under the name used in account, and
    // oth_off tells which table answered: 'N' for account, 'Y' for this one.
    return m_cnn.openRecordset(
        QStringLiteral("SELECT oth_off_payment.*, veh_no AS a_reg_no, 'Y' AS oth_off"
                       " FROM oth_off_payment WHERE off_rcpt_no = ?%1 AND pur_cd = ?")
            .arg(unused),
        {recpNo, purCd});
}

} // namespace qeb::vehiclerecord
