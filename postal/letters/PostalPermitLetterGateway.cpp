// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/PostalPermitLetterGateway.h"

#include "app/PrintOutcome.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "postal/log/PostalLog.h"

namespace qeb::postal {

// Numbers and logs the permit letter of a postal-fee receipt by two routes that share letterRows
// and numberAndLog. print() handles a typed receipt: it tests the log before the transaction and
// again under the permit type's lock, then prints before it commits. logBatch() makes neither log
// test and commits first, leaving the printing to its caller. Refusals travel back inside the
// Letter and message() gives their text, while a failed print is thrown.
QString PostalPermitLetterGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::WrongReceipt: return QStringLiteral("Wrong Receipt No");
    case Refusal::AlreadyGenerated:
        return QStringLiteral("This Forwarding Lettter Already Generated");
    case Refusal::CriteriaMismatch: return QStringLiteral("Criteria Mismatch");
    case Refusal::None: break;
    }
    return {};
}

// Uses the log test that takes a day, so a receipt printed earlier today may be printed again, and
// numberAndLog then keeps its serial.
bool PostalPermitLetterGateway::printedBefore(const QString &memo, const QDate &today)
{
    return PostalLog(m_cnn).printedBefore(memo, today);
}

// Goes from the fee line to the vehicle's owner and on to its goods permits, one row per permit,
// each repeating the heading. The cross join means that a missing heading row empties the whole
// result, even for a good receipt. EXISTS asks for at least one verified entry without multiplying
// the rows when there are several.
QVector<PostalPermitLetterGateway::Row> PostalPermitLetterGateway::letterRows(const QString &memo)
{
    db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "SELECT DISTINCT e.pmt_no, c.head1, c.head2, c.print_desc, b.regn_no, d.recp_no,"
            " b.o_name, b.add1, b.add2, b.city, b.pincode"
            " FROM pmtfee d JOIN owner b ON b.regn_no = d.veh_no"
            " JOIN goods_permit e ON e.p_reg_no = b.regn_no"
            " CROSS JOIN (SELECT head1, head2, print_desc FROM print_head WHERE sno = 6"
            " LIMIT 1) c"
            " WHERE d.recp_no = ? AND d.fee_pur = 200 AND EXISTS (SELECT 1 FROM verify_dtls a"
            " WHERE a.regn_no = b.regn_no AND a.verified_flag = 'Y')"
            " ORDER BY e.pmt_no"),
        {memo});
    QVector<Row> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
        rows.push_back({t("pmt_no"), t("head1"), t("head2"), t("print_desc"), t("regn_no"),
                        t("recp_no"), t("o_name"), t("add1"), t("add2"), t("city"),
                        t("pincode")});
    }
    return rows;
}

// A receipt without a fee line of code 200 is WrongReceipt; one that has the line but gives no
// letter rows, say because its vehicle has no permit, is CriteriaMismatch.
PostalPermitLetterGateway::Letter PostalPermitLetterGateway::print(const QString &typed,
                                                                   const QString &user,
                                                                   const Printer &print)
{
    Letter letter;
    const QString memo = typed.trimmed();
    // The empty test comes first, so a blank box is refused without a query.
    if (memo.isEmpty()
        || m_cnn.query(QStringLiteral("SELECT 1 FROM pmtfee WHERE recp_no = ? AND fee_pur = 200"
                                      " LIMIT 1"),
                       {memo})
               .isEmpty()) {
        letter.refusal = Refusal::WrongReceipt;
        return letter;
    }
    letter.day = m_cnn.serverToday();
    if (printedBefore(memo, letter.day)) {
        letter.refusal = Refusal::AlreadyGenerated;
        return letter;
    }
    letter.rows = letterRows(memo);
    if (letter.rows.isEmpty()) {
        letter.refusal = Refusal::CriteriaMismatch;
        return letter;
    }

    db::Transaction tx(m_cnn);
    // Taken before the log is tested again, so that the answer still holds when the serial is
    // chosen and the row written.
    PostalSerialService(m_cnn).lock(kTypePmt);
    // Under the type's lock: a letter another workstation logged meanwhile counts.
    if (printedBefore(memo, letter.day)) {
        letter.refusal = Refusal::AlreadyGenerated;
        return letter;
    }
    numberAndLog(letter, memo, user);
    // Calls the parameter, which hides the method of the same name. The serial and day are already
    // set, so the printed letter can carry them. The function must not be empty, since calling an
    // empty std::function throws.
    letter.printed = print(letter);
    if (!letter.printed.ok)
        throw app::PrintFailed(letter.printed.error);
    tx.commit();
    return letter;
}

// Needs at least one row in the letter, because the log takes its permit number, name and address
// from the first. The city goes in the place where a DL letter logs its third address line.
void PostalPermitLetterGateway::numberAndLog(Letter &letter, const QString &memo,
                                             const QString &user)
{
    PostalLog log(m_cnn);
    const std::optional<QString> kept = log.serialOn(memo, kTypePmt, QDate());
    letter.serial = kept ? *kept : PostalSerialService(m_cnn).next(kTypePmt);
    const Row &first = letter.rows.constFirst();
    log.write(LogRow{letter.serial, kTypePmt, memo, first.pmtNo, letter.day, user, first.oName,
                     first.add1, first.add2, first.city, first.pincode, QString()});
}

// Takes the receipt as given, without trimming it or asking the log, so a second run over the same
// receipt logs it again under its old serial. Each call commits its own transaction, so a failure
// at a later receipt leaves the earlier ones logged.
PostalPermitLetterGateway::Letter PostalPermitLetterGateway::logBatch(const QString &receipt,
                                                                      const QString &user)
{
    Letter letter;
    letter.day = m_cnn.serverToday();
    // Without the heading the letter query is empty too: a mismatch, the run goes on.
    letter.rows = letterRows(receipt);
    if (letter.rows.isEmpty()) {
        letter.refusal = Refusal::CriteriaMismatch;
        return letter;
    }
    db::Transaction tx(m_cnn);
    PostalSerialService(m_cnn).lock(kTypePmt);
    numberAndLog(letter, receipt, user);
    tx.commit();
    return letter;
}

} // namespace qeb::postal
