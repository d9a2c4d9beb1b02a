// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/PostalDlLetterGateway.h"

#include "app/LicenceSchema.h"
#include "app/OfficeHeading.h"
#include "app/PrintOutcome.h"
#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace qeb::postal {
namespace {

// Finds the licence rows behind an inward number or a manual receipt, decides whether the letter
// may go out and logs it with a serial. Both row queries end in rowsOf, which reads by column
// name, so they must yield the same eight aliases. log() drives the work: rows, check, heading,
// then a transaction in which check runs again under the type's lock before the serial is chosen.
// A first letter with a printer is printed before the commit; in the other cases the caller gets a
// committed letter to print.
QVector<PostalDlLetterGateway::Row> rowsOf(db::Recordset &rs)
{
    QVector<PostalDlLetterGateway::Row> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
        rows.push_back({t("inwardno"), t("dlno"), t("dlname"), t("dlpadd1"), t("dlpadd2"),
                        t("dlpadd3"), t("dlppincd"), t("pin")});
    }
    return rows;
}

// Works on a copy because replace() changes its string in place. Each comma becomes one space and
// spaces already there stay, so "12, Main Road" gets two spaces after the 12.
QString withoutCommas(const QString &text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char(' '));
}

} // namespace

// None yields an empty string. The switch has no default, so a compiler that checks enum switches
// can point out a new Refusal without a text.
QString PostalDlLetterGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Empty: return QStringLiteral("Please Insert Inward No. !!!");
    case Refusal::WrongNumber:
        return QStringLiteral("Wrong Inward Number or Postal Fee is not paid");
    case Refusal::AlreadyPrinted: return QStringLiteral("Already Printed");
    case Refusal::FlowPending: return QStringLiteral("Flow pending");
    case Refusal::NoHeading:
        return QStringLiteral("The letter heading is missing: nothing was printed or logged.");
    case Refusal::None: break;
    }
    return {};
}

// Joins the latest inward entry of the number, the one with the greatest indt, to its fee lines
// and licences. Without a fee line of code 110 or a licence row the result is empty, which log()
// reports as WrongNumber. The number is bound as text and cast in the database, so text that is
// not numeric makes the query fail rather than return nothing.
QVector<PostalDlLetterGateway::Row> PostalDlLetterGateway::licenceRows(const QString &inward,
                                                                       bool withDefaults)
{
    // Both variants keep the same column names for rowsOf. The defaults do not reach the separate
    // pin column, where concat_ws skips nulls: with a null dlpadd3 and the pincode 400001, dlpadd3
    // reads NA but pin reads just 400001.
    const QString address = withDefaults
        ? QStringLiteral("coalesce(c.dlpadd1, 'NA') AS dlpadd1, coalesce(c.dlpadd2, 'NA') AS"
                         " dlpadd2, coalesce(c.dlpadd3, 'NA') AS dlpadd3, coalesce(c.dlppincd,"
                         " 'NA') AS dlppincd")
        : QStringLiteral("c.dlpadd1, c.dlpadd2, c.dlpadd3, c.dlppincd");
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT DISTINCT a.inwardno::text AS inwardno, c.dlno,"
                       " replace(c.dlname, '*', ' ') AS dlname, %1,"
                       " concat_ws(' ', c.dlpadd3, c.dlppincd) AS pin"
                       " FROM %2 a JOIN %3 b ON a.inscno = b.scrutinyno"
                       " AND a.indt = (SELECT max(indt) FROM %2 WHERE inwardno = a.inwardno)"
                       " JOIN %4 c ON c.dlinwardno = a.inwardno"
                       " WHERE a.inwardno = CAST(? AS numeric) AND b.fetrcd = 110 ORDER BY c.dlno")
            .arg(address, app::licenceTable(m_schema, QStringLiteral("inward")),
                 app::licenceTable(m_schema, QStringLiteral("payfees")),
                 app::licenceTable(m_schema, QStringLiteral("ddlicense"))),
        {inward});
    return rowsOf(rs);
}

// The receipt leads to its licence through the remarks column, which must equal the licence number
// exactly; otherwise there are no rows and log() answers WrongNumber. The receipt number is
// aliased to inwardno so that rowsOf can read it, and so Row::inwardNo holds a receipt here.
QVector<PostalDlLetterGateway::Row> PostalDlLetterGateway::receiptRows(const QString &receipt)
{
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT a.arrear_rcpt_no AS inwardno, b.dlno,"
                       " replace(b.dlname, '*', ' ') AS dlname, b.dlpadd1, b.dlpadd2, b.dlpadd3,"
                       " b.dlppincd, concat_ws(' ', b.dlpadd3, b.dlppincd) AS pin"
                       " FROM tpx_arrear_tax_collection a JOIN %1 b ON b.dlno = a.remarks"
                       " WHERE a.arrear_rcpt_no = ? AND a.headno = 49 ORDER BY b.dlno")
            .arg(app::licenceTable(m_manualSchema, QStringLiteral("ddlicense"))),
        {receipt});
    return rowsOf(rs);
}

// One workflow row without a user or a date is enough to make the flow pending. A number with no
// workflow rows at all is not pending.
bool PostalDlLetterGateway::flowPending(const QString &inward)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE wfinwardno = CAST(? AS numeric)"
                                       " AND (wfusid IS NULL OR wfdt IS NULL) LIMIT 1")
                            .arg(app::licenceTable(m_schema, QStringLiteral("wflow"))),
                        {inward})
                .isEmpty();
}

// A first print asks the log about any day, a reprint passes the letter's day, and a batch letter
// skips the log. The workflow test applies to inward numbers in all three modes and never to
// receipts. When both reasons hold, AlreadyPrinted is the one reported.
PostalDlLetterGateway::Refusal PostalDlLetterGateway::check(const Letter &letter, Mode mode,
                                                            Source source)
{
    PostalLog log(m_cnn);
    if (mode != Mode::Batch
        && (mode == Mode::First ? log.printedBefore(letter.memoNo)
                                : log.printedBefore(letter.memoNo, letter.day)))
        return Refusal::AlreadyPrinted;
    if (source == Source::Inward && flowPending(letter.memoNo))
        return Refusal::FlowPending;
    return Refusal::None;
}

PostalDlLetterGateway::Letter PostalDlLetterGateway::log(const QString &typed, Mode mode,
                                                         Source source, const QString &user,
                                                         const Printer &print)
{
    Letter letter;
    if (typed.trimmed().isEmpty()) {
        letter.refusal = Refusal::Empty;
        return letter;
    }
    const bool byInward = source == Source::Inward;
    // A receipt is logged under its stored text, whatever form the clerk typed.
    letter.memoNo = byInward ? inwardNumberText(typed)
                             : app::receiptTextOf(m_cnn, QStringLiteral("tpx_arrear_tax_collection"),
                                                  QStringLiteral("arrear_rcpt_no"), typed);
    // Read once from the server, so the check and the log row use the same day even if midnight
    // passes or the workstation's clock is off.
    letter.day = m_cnn.serverToday();
    letter.rows = byInward ? licenceRows(letter.memoNo, mode == Mode::First)
                           : receiptRows(letter.memoNo);
    if (letter.rows.isEmpty()) {
        letter.refusal = Refusal::WrongNumber;
        return letter;
    }
    letter.refusal = check(letter, mode, source);
    if (letter.refusal != Refusal::None)
        return letter;
    // Read before the transaction opens, so a missing heading draws no serial and writes no log
    // row.
    const std::optional<app::PrintHead> heading = app::readPrintHead(m_cnn, byInward ? 6 : 1);
    if (!heading) {
        letter.refusal = Refusal::NoHeading;
        return letter;
    }
    letter.heading = *heading;

    db::Transaction tx(m_cnn);
    PostalSerialService serials(m_cnn);
    PostalLog log(m_cnn);
    // Must come before the second check and before a serial is read or drawn; otherwise two
    // workstations could both pass the check for one number.
    serials.lock(kTypeDl);
    // Under the type's lock: a letter another workstation logged meanwhile counts.
    letter.refusal = check(letter, mode, source);
    if (letter.refusal != Refusal::None)
        return letter;
    // The reprint by inward number keeps the serial of the number's letter row, which the
    // check leaves only when it was printed today or bears no print day.
    std::optional<QString> kept;
    // A first letter and a reprint by manual receipt skip this lookup and so draw a new serial; a
    // batch letter looks it up for either source.
    if ((mode == Mode::Reprint && byInward) || mode == Mode::Batch)
        kept = log.serialOn(letter.memoNo, kTypeDl, QDate());
    letter.serial = kept ? *kept : serials.next(kTypeDl);
    // The rows are known not to be empty here. Only the first licence by dlno goes into the log,
    // while letter.rows carries them all to the printer.
    const Row &r = letter.rows.constFirst();
    const bool first = mode == Mode::First;
    // LogRow is filled by position, so the order of the values matters. Commas are taken out of
    // the logged address only; the rows handed to the printer keep theirs. The last value is N for
    // a first letter and a null string otherwise.
    log.write(LogRow{letter.serial, kTypeDl, letter.memoNo, r.dlNo, letter.day, user, r.dlName,
                     first ? withoutCommas(r.add1) : r.add1, first ? withoutCommas(r.add2) : r.add2,
                     first ? withoutCommas(r.add3) : r.add3, r.pincd,
                     first ? QStringLiteral("N") : QString()});
    // An empty Printer tests false, so a first letter without one is committed unprinted, and a
    // printer passed with another mode is ignored. The throw leaves before the commit.
    if (first && print) {
        letter.printed = print(letter);
        if (!letter.printed.ok)
            throw app::PrintFailed(letter.printed.error);
    }
    tx.commit();
    return letter;
}

} // namespace qeb::postal
