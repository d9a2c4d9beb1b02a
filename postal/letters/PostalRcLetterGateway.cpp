// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/PostalRcLetterGateway.h"

#include "app/OfficeHeading.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace qeb::postal {

// Checks a postal-fee receipt, collects the owners of its vehicles and logs the letter with a
// serial; nothing is printed here, so the caller prints from the returned Letter after the commit.
// In log() a first print or a reprint goes through check() twice, before the rows are read and
// again inside the transaction. A batch letter skips both checks but still needs owner rows and a
// heading. NoLetterData has the same empty message as None, so callers must test the refusal
// itself and not its text.
QString PostalRcLetterGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Empty: return QStringLiteral("Please Insert Receipt No. !!!");
    case Refusal::WrongReceipt:
        return QStringLiteral("Wrong Receipt Number or Postal Fee is not paid");
    case Refusal::AlreadyPrinted: return QStringLiteral("Already Printed");
    case Refusal::NoHeading:
        return QStringLiteral("The letter heading is missing: nothing was printed or logged.");
    case Refusal::NoLetterData:
    case Refusal::None: break;
    }
    return {};
}

// The fee line is tested first, so a receipt without one is WrongReceipt whatever the log holds.
// For a receipt logged today, a first print is refused and a reprint passes; for one logged
// yesterday both are refused. Batch has no branch of its own here, and log() does not call this
// for it.
PostalRcLetterGateway::Refusal PostalRcLetterGateway::check(const QString &memo, Mode mode,
                                                            const QDate &today)
{
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM account WHERE recp_no = ? AND pur_cd = 200"
                                   " LIMIT 1"),
                    {memo})
            .isEmpty())
        return Refusal::WrongReceipt;
    PostalLog log(m_cnn);
    if (mode == Mode::First ? log.printedBefore(memo) : log.printedBefore(memo, today))
        return Refusal::AlreadyPrinted;
    return Refusal::None;
}

// DISTINCT folds several fee lines of one vehicle into one row. A fee line whose vehicle has no
// owner row drops out of the join, so a receipt can pass check() and still end as NoLetterData.
QVector<PostalRcLetterGateway::Row> PostalRcLetterGateway::letterRows(const QString &memo)
{
    // One row per vehicle of the receipt's postal-fee lines.
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT DISTINCT b.recp_no, a.regn_no, a.o_name, a.add1, a.add2, a.city, a.pincode"
                       " FROM owner a JOIN account b ON b.a_reg_no = a.regn_no"
                       " WHERE b.recp_no = ? AND b.pur_cd = 200 ORDER BY a.regn_no"),
        {memo});
    QVector<Row> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        rows.push_back({rs.text(QStringLiteral("recp_no")), rs.text(QStringLiteral("regn_no")),
                        rs.text(QStringLiteral("o_name")), rs.text(QStringLiteral("add1")),
                        rs.text(QStringLiteral("add2")), rs.text(QStringLiteral("city")),
                        rs.text(QStringLiteral("pincode"))});
    }
    return rows;
}

PostalRcLetterGateway::Letter PostalRcLetterGateway::log(const QString &typed, Mode mode,
                                                         const QString &user)
{
    Letter letter;
    const bool batch = mode == Mode::Batch;
    // A batch receipt is used exactly as its list gives it, so that it matches the stored text; it
    // is trimmed only for the empty test below.
    const QString memo = batch ? typed : typed.trimmed();
    if (memo.trimmed().isEmpty()) {
        letter.refusal = Refusal::Empty;
        return letter;
    }
    letter.day = m_cnn.serverToday();
    letter.refusal = batch ? Refusal::None : check(memo, mode, letter.day);
    if (letter.refusal != Refusal::None)
        return letter;
    letter.rows = letterRows(memo);
    if (letter.rows.isEmpty()) {
        letter.refusal = Refusal::NoLetterData;
        return letter;
    }
    // Read before the transaction, so a missing heading neither draws a serial nor writes a log
    // row.
    const std::optional<app::PrintHead> heading = app::readPrintHead(m_cnn, 6);
    if (!heading) {
        letter.refusal = Refusal::NoHeading;
        return letter;
    }
    letter.heading = *heading;

    db::Transaction tx(m_cnn);
    PostalSerialService serials(m_cnn);
    PostalLog log(m_cnn);
    std::optional<QString> kept;
    // A first print has no old serial to look for, since check() refuses a receipt logged on any
    // day. The other modes take the lock before they read the serial, so that it stays valid until
    // the log row is written.
    if (mode != Mode::First) {
        serials.lock(kTypeRc);
        // A reprint looks for a serial of today only, while a batch letter passes a null date to
        // keep the one the receipt has. When nothing is found, the next serial is drawn.
        kept = log.serialOn(memo, kTypeRc, batch ? QDate() : letter.day);
    }
    // Must stay above the second check, which counts on the type's lock being held by then. If
    // that check refuses, the method returns without a commit.
    letter.serial = kept ? *kept : serials.next(kTypeRc);
    // Under the type's lock no other workstation logs an RC letter now: the check
    // made before holds, or this letter is refused.
    letter.refusal = batch ? Refusal::None : check(memo, mode, letter.day);
    if (letter.refusal != Refusal::None)
        return letter;
    const Row &first = letter.rows.constFirst();
    // Only the first vehicle by registration number is logged, though letter.rows may hold more.
    // The values are matched to LogRow by position.
    log.write(LogRow{letter.serial, kTypeRc, memo, first.regnNo, letter.day, user, first.oName,
                     first.add1, first.add2, first.city, first.pincode,
                     mode == Mode::First ? QStringLiteral("N") : QString()});
    tx.commit();
    return letter;
}

} // namespace qeb::postal
