// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/log/StickerRun.h"

#include "app/PrintOutcome.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JsonRows.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace qeb::postal {

// Numbers, logs and prints address stickers, either sheet by sheet from pending rows or as one
// direct job. In the staged way start() stores the stickers, printNext() takes the lowest numbered
// ones until it returns nothing, and withdraw() can put a sheet back. Pending rows belong to a run
// name, user and workstation, and the statements on them filter by all three. Both ways write the
// log before the print callback and commit after it, so a failed print undoes serials and rows
// together.
StickerRun::StickerRun(db::Connection &cnn, StickerRunKind kind, QString user,
                       QString workstation)
    : m_cnn(cnn), m_kind(std::move(kind)), m_user(std::move(user)),
      m_workstation(std::move(workstation))
{
    // perSheet divides in sheetCount() and printDirect() and limits the query of printNext(), so
    // it must be at least 1. The name is what separates two runs of one user and workstation in
    // the pending table.
    if (m_kind.perSheet < 1 || m_kind.name.isEmpty())
        throw db::DbError(QStringLiteral("A sticker run needs a name and a sheet size."));
}

int StickerRun::sheetCount(int stickers, int perSheet)
{
    // Rounds up: 13 stickers at 12 to a sheet give (13 + 11) / 12 = 2, while 12 give 23 / 12 = 1.
    return stickers <= 0 ? 0 : (stickers + perSheet - 1) / perSheet;
}

QString StickerRun::stickerText(const QString &serial, const QString &address)
{
    return QStringLiteral("No: ") + serial + QStringLiteral("  ") + address;
}

int StickerRun::start(const QVector<Sticker> &stickers)
{
    QVector<QVariantList> rows;
    rows.reserve(stickers.size());
    int no = 0;
    // Numbers run from 1 in the order given. The values must stay in the order of the column names
    // handed to jsonRows() below.
    for (const Sticker &s : stickers)
        rows.push_back({++no, s.memoNo, s.refNo, s.oName, s.add1, s.add2, s.add3, s.pincd,
                        s.address});
    db::Transaction tx(m_cnn);
    // Inside the same transaction as the insert, so the old run disappears only together with the
    // arrival of the new one. An empty list just clears the old run and returns 0 sheets.
    discard();
    if (!rows.isEmpty())
        m_cnn.exec(
            QStringLiteral(
                "INSERT INTO tpx_postal_sticker_pending (run_kind, usr, workstation, no_rec,"
                " memo_no, ref_no, o_name, add1, add2, add3, pincd, address)"
                " SELECT ?, ?, ?, r.no_rec, r.memo_no, r.ref_no, r.o_name, r.add1, r.add2,"
                " r.add3, r.pincd, r.address FROM json_to_recordset(?::json) AS r (no_rec int,"
                " memo_no text, ref_no text, o_name text, add1 text, add2 text, add3 text,"
                " pincd text, address text)"),
            {m_kind.name, m_user, m_workstation,
             db::jsonRows({QStringLiteral("no_rec"), QStringLiteral("memo_no"),
                           QStringLiteral("ref_no"), QStringLiteral("o_name"),
                           QStringLiteral("add1"), QStringLiteral("add2"),
                           QStringLiteral("add3"), QStringLiteral("pincd"),
                           QStringLiteral("address")},
                          rows)});
    tx.commit();
    return sheetCount(int(stickers.size()), m_kind.perSheet);
}

// Counts in the table, not in this object, so stickers staged through another StickerRun with the
// same name, user and workstation are included.
int StickerRun::pendingStickers()
{
    return m_cnn
        .scalar(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending"
                               " WHERE run_kind = ? AND usr = ? AND workstation = ?"),
                {m_kind.name, m_user, m_workstation})
        .toInt();
}

// For a first-print run this is an upper bound: printNext() may drop stickers that another run has
// logged meanwhile.
int StickerRun::pendingSheets()
{
    return sheetCount(pendingStickers(), m_kind.perSheet);
}

void StickerRun::discard()
{
    m_cnn.exec(QStringLiteral("DELETE FROM tpx_postal_sticker_pending"
                              " WHERE run_kind = ? AND usr = ? AND workstation = ?"),
               {m_kind.name, m_user, m_workstation});
}

// The caller must log the row before it draws again, because the next number is worked out from
// the logged ones. RcReprint takes no type, its sequence being fixed to the RC reprints.
QString StickerRun::drawSerial(PostalSerialService &serials)
{
    switch (m_kind.serial) {
    case StickerRunKind::Serial::FirstPrint: return serials.next(m_kind.type);
    case StickerRunKind::Serial::ReturnedReprint: return serials.nextReprint(m_kind.type);
    case StickerRunKind::Serial::RcReprint: return serials.nextRcReprint();
    }
    return {};
}

// Has to agree with drawSerial(): the RC/REP numbers count on from the reprint log, so their rows
// must land there.
LogTable StickerRun::logTable() const
{
    return m_kind.serial == StickerRunKind::Serial::RcReprint ? LogTable::Reprint
                                                              : LogTable::Letter;
}

// Filled by position, so the values follow the field order of LogRow. printNext() and withdraw()
// both build their rows here, which lets the second find exactly what the first wrote.
LogRow StickerRun::logRow(const QString &serial, const Sticker &s, const QDate &today) const
{
    return LogRow{serial, m_kind.type, s.memoNo, s.refNo, today,   m_user,
                  s.oName, s.add1,     s.add2,   s.add3,  s.pincd, m_kind.flag};
}

// The run's key is locked before the type, in the same order as in withdraw(), so these two cannot
// each hold the lock the other waits for.
std::optional<StickerSheet> StickerRun::printNext(const Printer &print)
{
    db::Transaction tx(m_cnn);
    // One workstation's run is printed by one window at a time.
    db::lockKey(m_cnn, QStringLiteral("postal-stickers:%1:%2:%3")
                           .arg(m_kind.name, m_user, m_workstation));
    PostalSerialService serials(m_cnn);
    if (m_kind.serial == StickerRunKind::Serial::FirstPrint) {
        // Two workstations may have picked one sticker: under the type's lock, one that another
        // run has logged, to the same address, since this run was made is not printed again.
        serials.lock(m_kind.type);
        // IS NOT DISTINCT FROM lets two nulls match, so a sticker without a third address line is
        // still recognised. pincd is not compared: a row differing only there counts as the same
        // address.
        m_cnn.exec(QStringLiteral("DELETE FROM tpx_postal_sticker_pending p WHERE run_kind = ?"
                                  " AND usr = ? AND workstation = ? AND EXISTS (SELECT 1"
                                  " FROM tpx_postal_letter l WHERE l.type = ?"
                                  " AND l.memo_no = p.memo_no"
                                  " AND l.ref_no IS NOT DISTINCT FROM p.ref_no"
                                  " AND l.o_name IS NOT DISTINCT FROM p.o_name"
                                  " AND l.add1 IS NOT DISTINCT FROM p.add1"
                                  " AND l.add2 IS NOT DISTINCT FROM p.add2"
                                  " AND l.add3 IS NOT DISTINCT FROM p.add3)"),
                   {m_kind.name, m_user, m_workstation, m_kind.type});
    }
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT no_rec, memo_no, ref_no, o_name, add1, add2, add3, pincd, address"
                       " FROM tpx_postal_sticker_pending"
                       " WHERE run_kind = ? AND usr = ? AND workstation = ?"
                       " ORDER BY no_rec LIMIT ?"),
        {m_kind.name, m_user, m_workstation, m_kind.perSheet});
    if (rs.isEmpty()) {
        // Commits although nothing is printed, so that the removal of already logged stickers
        // above is kept.
        tx.commit();
        return std::nullopt;
    }
    // One server day serves the whole sheet, and the sheet carries it because withdraw() matches
    // the print date of the rows.
    const QDate today = m_cnn.serverToday();
    PostalLog log(m_cnn);
    StickerSheet sheet;
    sheet.day = today;
    int lastNo = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
        lastNo = rs.value(QStringLiteral("no_rec")).toInt();
        // Numbering starts at 1, so 0 means not yet set. Dropped stickers leave gaps: without
        // number 3, a sheet of 12 holds 1, 2 and 4 to 13.
        if (sheet.firstNo == 0)
            sheet.firstNo = lastNo;
        const Sticker s{t("memo_no"), t("ref_no"), t("o_name"), t("add1"), t("add2"),
                        t("add3"),    t("pincd"),  t("address")};
        // Each row is in the log before the next draw, which therefore counts on from it.
        const QString serial = drawSerial(serials);
        log.append(logRow(serial, s, today), logTable());
        // The four lists grow together, so one index means one sticker in all of them; withdraw()
        // relies on this.
        sheet.serials << serial;
        sheet.texts << stickerText(serial, s.address);
        sheet.numbers << lastNo;
        sheet.stickers << s;
    }
    // The rows came in ascending order, so everything up to lastNo is on this sheet and later
    // numbers stay pending.
    m_cnn.exec(QStringLiteral("DELETE FROM tpx_postal_sticker_pending WHERE run_kind = ?"
                              " AND usr = ? AND workstation = ? AND no_rec <= ?"),
               {m_kind.name, m_user, m_workstation, lastNo});
    // The callback runs with the transaction open and the type's lock held, so other draws of the
    // type wait for the printer.
    const print::PrintResult printed = print(sheet);
    if (!printed.ok)
        throw app::PrintFailed(printed.error);
    tx.commit();
    return sheet;
}

QVector<StickerSheet> StickerRun::printDirect(const QVector<Sticker> &stickers,
                                              const JobPrinter &print)
{
    QVector<StickerSheet> sheets;
    // Returns before the callback, so no empty job is sent to the printer.
    if (stickers.isEmpty())
        return sheets;
    db::Transaction tx(m_cnn);
    PostalSerialService serials(m_cnn);
    const QDate today = m_cnn.serverToday();
    PostalLog log(m_cnn);
    int no = 0;
    for (const Sticker &s : stickers) {
        // At 8 to a sheet a new one begins when no is 0, 8 and 16, with firstNo 1, 9 and 17. Its
        // numbers, stickers and day stay unset, so withdraw() finds nothing to take back from such
        // a sheet.
        if (no % m_kind.perSheet == 0)
            sheets.push_back(StickerSheet{no + 1, {}, {}});
        ++no;
        const QString serial = drawSerial(serials);
        // Deleted only after the draw, so today's earlier row still counts in it and the repeated
        // sticker gets a fresh number instead of its old one.
        m_cnn.exec(QStringLiteral("DELETE FROM %1 WHERE type = ? AND memo_no = ? AND ref_no = ?"
                                  " AND print_date = ?")
                       .arg(PostalLog::tableName(logTable())),
                   {m_kind.type, s.memoNo, s.refNo, today});
        log.append(logRow(serial, s, today), logTable());
        sheets.back().serials << serial;
        sheets.back().texts << stickerText(serial, s.address);
    }
    const print::PrintResult printed = print(sheets);
    if (!printed.ok)
        throw app::PrintFailed(printed.error);
    tx.commit();
    return sheets;
}

// Must be called on a run of the same kind, user and workstation as the one that printed the
// sheet, since type, flag and print_by are rebuilt from this object.
void StickerRun::withdraw(const StickerSheet &sheet)
{
    db::Transaction tx(m_cnn);
    db::lockKey(m_cnn, QStringLiteral("postal-stickers:%1:%2:%3")
                           .arg(m_kind.name, m_user, m_workstation));
    // Under the type's lock, as the serials were drawn: no draw sees the sheet half gone.
    PostalSerialService(m_cnn).lock(m_kind.type);
    for (qsizetype i = 0; i < sheet.stickers.size(); ++i) {
        const Sticker &s = sheet.stickers.at(i);
        const LogRow row = logRow(sheet.serials.at(i), s, sheet.day);
        // The row as it was logged, every column: a letter that has since replaced it under
        // the same serial, by the same user too, is another row and stays.
        const int withdrawn = m_cnn.exec(
            QStringLiteral("DELETE FROM %1 WHERE slno = ? AND type = ?"
                           " AND memo_no IS NOT DISTINCT FROM ? AND ref_no IS NOT DISTINCT FROM ?"
                           " AND print_date IS NOT DISTINCT FROM ? AND print_by IS NOT DISTINCT FROM ?"
                           " AND o_name IS NOT DISTINCT FROM ? AND add1 IS NOT DISTINCT FROM ?"
                           " AND add2 IS NOT DISTINCT FROM ? AND add3 IS NOT DISTINCT FROM ?"
                           " AND pincd IS NOT DISTINCT FROM ? AND flag IS NOT DISTINCT FROM ?")
                .arg(PostalLog::tableName(logTable())),
            {row.slno, row.type, row.memoNo, row.refNo, row.printDate, row.printBy, row.oName,
             row.add1, row.add2, row.add3, row.pincd, row.flag});
        // The logged row has been changed or removed since, so the sticker is not queued again.
        if (withdrawn == 0)
            continue;
        // The old running number is kept: when 13 to 24 come back while 25 onwards still wait, the
        // next printNext() takes 13 to 24 first.
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_postal_sticker_pending (run_kind, usr,"
                                  " workstation, no_rec, memo_no, ref_no, o_name, add1, add2,"
                                  " add3, pincd, address) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                  " ?, ?)"),
                   {m_kind.name, m_user, m_workstation, sheet.numbers.at(i), s.memoNo, s.refNo,
                    s.oName, s.add1, s.add2, s.add3, s.pincd, s.address});
    }
    tx.commit();
}

// Needs no connection or lock, as the sheet already carries its texts and serials. A failure
// throws but leaves the committed log rows in place; withdraw() is the way to take them out.
void StickerRun::printAgain(const StickerSheet &sheet, const Printer &print)
{
    const print::PrintResult printed = print(sheet);
    if (!printed.ok)
        throw app::PrintFailed(printed.error);
}

} // namespace qeb::postal
