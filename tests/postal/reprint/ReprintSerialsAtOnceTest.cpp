// SPDX-License-Identifier: LicenseRef-QEB
// Returned-card reprint runs, activation-date runs and letter reprints at once: every serial of
// both licence sequences is given once.
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "postal/log/PostalLog.h"
#include "postal/log/StickerRun.h"
#include "postal/reprint/frmDLActivationAddrToken.h"
#include "postal/reprint/frmDLActivationAddrTokenRep.h"
#include "tests/postal/StickerWindowFixture.h"

#include <QRegularExpression>
#include <QSet>

#include <mutex>

namespace qeb::postal::test {
namespace {

using ReprintSerialsAtOnce = StickerWindowFixture;

// Four workers on their own connections draw DL serials at once: worker 0 runs first-print
// stickers, workers 1 and 2 run returned-card reprints, and worker 3 logs letter reprints one row
// at a time. The serials gather in one shared list, which is then checked for size, for duplicates
// and for the split between the two sequences. A last query compares that list with the rows
// stored in the log.
TEST_F(ReprintSerialsAtOnce, RunsAndLetterReprintsOnSeveralConnectionsShareNoSerial)
{
    std::mutex mutex;
    QStringList all;
    // The list is shared by the workers, so appending goes through the lock; the lambda takes it
    // for the append alone and not while a sheet is printed.
    const auto keep = [&](const QStringList &serials) {
        const std::lock_guard<std::mutex> guard(mutex);
        all << serials;
    };
    const auto printed = [](const StickerSheet &) { return print::PrintResult::printed(); };
    atOnce(4, [&](db::Connection &cnn, int worker) {
        const QString workstation = QStringLiteral("WS%1").arg(worker);
        if (worker == 3) {
            // Letter reprints: a first-print serial each, logged as a reprint row.
            for (int i = 0; i < 15; ++i) {
                // The serial is drawn and its row inserted in one transaction, and it is kept
                // after the commit, so the list holds no letter serial whose row was not stored.
                db::Transaction tx(cnn);
                const QString serial = PostalSerialService(cnn).next(kTypeDl);
                cnn.exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no,"
                                        " print_date, flag) VALUES (?, 'DL', ?, 'X', ?, 'R')"),
                         {serial, QStringLiteral("LR%1").arg(i), cnn.serverToday()});
                tx.commit();
                keep({serial});
            }
            return;
        }
        // The kind is a copy, so setting the type and the name suffix below leaves the shared
        // window definition as it is for the other workers.
        StickerRunKind kind = worker == 0 ? dlActivationAddrToken().kind : dlActivationAddrTokenRep().kind;
        if (worker != 0) {
            kind.type = kTypeDl;
            kind.name += QStringLiteral("-DL");
        }
        QVector<Sticker> stickers;
        for (int i = 0; i < 30; ++i)
            stickers.push_back({QStringLiteral("W%1-%2").arg(worker).arg(i), QStringLiteral("DV07 X"),
                                {}, {}, {}, {}, {}, QStringLiteral(" ")});
        StickerRun run(cnn, kind, QStringLiteral("CASHIER1"), workstation);
        run.start(stickers);
        while (const std::optional<StickerSheet> sheet = run.printNext(printed))
            keep(sheet->serials);
    });
    // Three runs of 30 stickers and 15 letters make 105. The size is asserted before the set is
    // built, so a lost serial and a doubled one fail in different places.
    ASSERT_EQ(all.size(), 105);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 105) << all.join(' ').toStdString();
    // Both patterns are anchored at each end, so they can't match the same serial: the first-print
    // one allows digits alone after the year, which R1/ breaks.
    const QRegularExpression reprint(QStringLiteral("^DL/%1/R1/[0-9]+$").arg(m_yy));
    const QRegularExpression first(QStringLiteral("^DL/%1/[0-9]+$").arg(m_yy));
    // Workers 1 and 2 give 2 x 30 reprint serials; worker 0 and the letters give 30 + 15
    // first-print ones, although the letter rows carry the reprint flag.
    EXPECT_EQ(all.filter(reprint).size(), 60);
    EXPECT_EQ(all.filter(first).size(), 45);
    // What was handed out is what the log holds.
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT slno) FROM tpx_postal_letter"
                                   " WHERE type = 'DL' AND print_date = ? AND slno LIKE ?"),
                    {m_today, QStringLiteral("DL/%1/%").arg(m_yy)}),
              105);
}

} // namespace
} // namespace qeb::postal::test
