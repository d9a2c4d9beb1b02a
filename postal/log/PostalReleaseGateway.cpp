// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/log/PostalReleaseGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "postal/log/PostalLog.h"

namespace qeb::postal {

// Checks that a memo number belongs to a paid postal fee or a licence application, then moves its
// dispatch log rows to the history table. release() fills one Outcome on the way: the normalised
// number first, then either a refusal, which returns before anything is written, or the count of
// moved rows. It does not ask mayRelease() itself, so a caller has to put that question first.
// message() turns the outcome into the operator's text.
QString PostalReleaseGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Empty: return QStringLiteral("Enter Inwardno/Receipt No Please.");
    case Refusal::WrongReceipt: return QStringLiteral("Wrong Receipt No");
    case Refusal::WrongInward: return QStringLiteral("Wrong Inwardno No");
    case Refusal::None: break;
    }
    return QStringLiteral("Allow Reprint");
}

// Blanks around the name are stripped on both sides, in the column by btrim and in the argument by
// trimmed(), so padding in either does not matter. A user without the row gets false.
bool PostalReleaseGateway::mayRelease(const QString &user)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_carduser_master"
                                       " WHERE btrim(usr) = ? AND slno = 205 LIMIT 1"),
                        {user.trimmed()})
                .isEmpty();
}

PostalReleaseGateway::Outcome PostalReleaseGateway::release(Kind kind, const QString &typed)
{
    Outcome outcome;
    outcome.memoNo = typed.trimmed();
    if (outcome.memoNo.isEmpty()) {
        outcome.refusal = Refusal::Empty;
        return outcome;
    }
    switch (kind) {
    case Kind::Rc:
        if (m_cnn.query(QStringLiteral("SELECT 1 FROM account WHERE recp_no = ? AND pur_cd = 200"
                                       " LIMIT 1"),
                        {outcome.memoNo})
                .isEmpty())
            outcome.refusal = Refusal::WrongReceipt;
        break;
    case Kind::Permit:
        if (m_cnn.query(QStringLiteral("SELECT 1 FROM pmtfee WHERE recp_no = ? AND fee_pur = 200"
                                       " LIMIT 1"),
                        {outcome.memoNo})
                .isEmpty())
            outcome.refusal = Refusal::WrongReceipt;
        break;
    case Kind::Dl: {
        // "00123" is looked up as "123", and text that does not begin with a digit as "0", so the
        // numeric cast below is given digits whatever was typed.
        outcome.memoNo = inwardNumberText(outcome.memoNo);
        const QString inward = app::licenceTable(m_schema, QStringLiteral("inward"));
        // Only the latest dated inward row of the number counts: a fee tied solely to an older one
        // does not allow the release. Both joins must find a row.
        const db::Recordset rs = m_cnn.query(
            QStringLiteral("SELECT 1 FROM %1 a JOIN %2 b ON b.scrutinyno = a.inscno"
                           " JOIN %3 c ON c.dlinwardno = a.inwardno"
                           " WHERE a.inwardno = CAST(? AS numeric) AND b.fetrcd = 110"
                           " AND a.indt = (SELECT max(indt) FROM %1 WHERE inwardno = a.inwardno)"
                           " LIMIT 1")
                .arg(inward, app::licenceTable(m_schema, QStringLiteral("payfees")),
                     app::licenceTable(m_schema, QStringLiteral("ddlicense"))),
            {outcome.memoNo});
        if (rs.isEmpty())
            outcome.refusal = Refusal::WrongInward;
        break;
    }
    }
    // Past this point the number is accepted. moved may still be 0, when the log holds no row of
    // it, and that is not a refusal.
    if (outcome.refusal != Refusal::None)
        return outcome;

    db::Transaction tx(m_cnn);
    // Every row of the memo number moves, of every type and flag. One statement: a row
    // written meanwhile by another workstation is either moved with its copy or left alone.
    outcome.moved = m_cnn.exec(
        QStringLiteral("WITH moved AS (DELETE FROM tpx_postal_letter WHERE memo_no = ?"
                       " RETURNING slno, type, memo_no, ref_no, print_date, print_by, o_name,"
                       " add1, add2, add3, pincd, flag)"
                       " INSERT INTO tpx_postal_letter_hist (slno, type, memo_no, ref_no,"
                       " print_date, print_by, o_name, add1, add2, add3, pincd, flag)"
                       " SELECT slno, type, memo_no, ref_no, print_date, print_by, o_name,"
                       " add1, add2, add3, pincd, flag FROM moved"),
        {outcome.memoNo});
    tx.commit();
    return outcome;
}

} // namespace qeb::postal
