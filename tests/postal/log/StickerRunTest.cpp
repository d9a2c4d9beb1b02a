// SPDX-License-Identifier: LicenseRef-QEB
// Sticker runs: sheets, serials, the log, failures and two workstations.
#include "app/PrintOutcome.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "postal/log/StickerRun.h"
#include "tests/postal/LetterLog.h"
#include "tests/postal/PostalFixture.h"

#include <QSet>

#include <mutex>

namespace qeb::postal::test {
namespace {

// Tests count serials from 1, which holds only because the log is emptied before each of them. The
// helpers build numbered stickers, a standard RC run and a printer that keeps the sheets it is
// given.
class StickerRunTest : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
    }
    // Sticker n gets the memo number prefix plus n, and that number decides whether it counts as
    // already logged. Tests that need fresh stickers therefore pass another prefix. The text
    // starts with a nearly blank line, into which the run puts the serial when it prints.
    static QVector<Sticker> stickers(int count, const QString &prefix = QStringLiteral("S"))
    {
        QVector<Sticker> list;
        for (int i = 1; i <= count; ++i) {
            const QString n = QString::number(i);
            list.push_back({prefix + n, QStringLiteral("DK000 ") + n.rightJustified(4, '0'),
                            QStringLiteral("OWNER ") + n, QStringLiteral("HOUSE ") + n,
                            QStringLiteral("WARD 1"), QStringLiteral("KELMORE"),
                            QStringLiteral("781001"),
                            QStringLiteral(" \nDK000 %1\nOWNER %1").arg(n)});
        }
        return list;
    }
    // A run that draws first-print RC serials and logs its rows with flag N. Only the sheet size
    // varies, since that is what the sheet arithmetic depends on.
    static StickerRunKind kind(int perSheet = 12)
    {
        return StickerRunKind{QStringLiteral("TESTRUN"), kTypeRc, perSheet,
                              StickerRunKind::Serial::FirstPrint,
                              QStringLiteral("N")};
    }
    // Stands in for a printer that succeeds. The lambda captures the fixture, so it must be used
    // within the test that made it; each sheet is copied to m_sheets before success is reported.
    StickerRun::Printer recorder()
    {
        return [this](const StickerSheet &sheet) {
            m_sheets.push_back(sheet);
            return print::PrintResult::printed();
        };
    }
    QString serial(int n) const { return PostalFixture::serial(kTypeRc, n); }
    QVector<StickerSheet> m_sheets;
};

// Every case runs start and then printNext until nothing is left. The log is kept between cases,
// so each run must also continue the serials of the one before.
TEST_F(StickerRunTest, FillsSheetsInOrderAndLogsEveryPrintedSticker)
{
    struct Case
    {
        int stickers;
        int perSheet;
        // Number of the first sticker on each sheet, counted from 1 through the run: 17 stickers
        // at 8 a sheet start sheets at 1, 9 and 17.
        std::vector<int> firstNos;
        std::vector<int> sizes;
    };
    // Covers a lone sticker, an exactly full sheet, one sticker too many, a third sheet, and a
    // sheet size other than the default.
    const std::vector<Case> cases = {{1, 12, {1}, {1}},
                                     {12, 12, {1}, {12}},
                                     {13, 12, {1, 13}, {12, 1}},
                                     {25, 12, {1, 13, 25}, {12, 12, 1}},
                                     {17, 8, {1, 9, 17}, {8, 8, 1}}};
    // Stickers logged by all cases so far: 1, 13, 26, 51 and finally 68.
    int logged = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stickers);
        m_sheets.clear();
        StickerRun run(db::cnnMain(), kind(c.perSheet), QStringLiteral("CASHIER1"),
                       QStringLiteral("WS1"));
        // The count is rounded up, so 12 stickers at 12 a sheet need one sheet and 13 need two.
        EXPECT_EQ(StickerRun::sheetCount(c.stickers, c.perSheet), int(c.firstNos.size()));
        // Stickers of their own in each case: a sticker logged before is not printed again.
        const QString prefix = &c == &cases.front() ? QStringLiteral("S")
                                                    : QStringLiteral("S%1-").arg(c.stickers);
        EXPECT_EQ(run.start(stickers(c.stickers, prefix)), int(c.firstNos.size()));
        // Staged, nothing logged: the operator may still say No.
        EXPECT_EQ(run.pendingSheets(), int(c.firstNos.size()));
        EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), logged);
        // The body is empty on purpose: the recorder collects the sheets, and printNext ends the
        // loop with an empty result once nothing is pending.
        while (run.printNext(recorder())) {
        }
        // Stops the test here if the number of sheets is wrong, since the loop below indexes
        // m_sheets by the expected count.
        ASSERT_EQ(m_sheets.size(), qsizetype(c.firstNos.size()));
        for (size_t i = 0; i < c.firstNos.size(); ++i) {
            EXPECT_EQ(m_sheets[i].firstNo, c.firstNos[i]);
            EXPECT_EQ(m_sheets[i].texts.size(), c.sizes[i]);
        }
        // Serials count on from the log, sticker after sticker, sheet after sheet.
        EXPECT_EQ(m_sheets.front().serials.front(), serial(logged + 1));
        // In the third case 13 stickers are already logged, so its serials run from 14 to 26
        // across two sheets.
        EXPECT_EQ(m_sheets.back().serials.back(), serial(logged + c.stickers));
        logged += c.stickers;
        EXPECT_EQ(run.pendingStickers(), 0);
        EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC' AND flag = 'N'"
                        " AND print_date = current_date AND print_by = 'CASHIER1'"),
                  logged);
    }
    // m_sheets holds only the last case. Its 17 stickers end at serial 68, so the first of them
    // has 68 - 16 = 52.
    EXPECT_EQ(m_sheets.front().texts.front(),
              QStringLiteral("No: %1   \nDK000 1\nOWNER 1").arg(serial(logged - 16)));
    EXPECT_EQ(scalarText("SELECT memo_no || '|' || ref_no || '|' || o_name || '|' || add3"
                         " || '|' || pincd FROM tpx_postal_letter WHERE slno = ?",
                         {serial(1)}),
              QStringLiteral("S1|DK000 0001|OWNER 1|KELMORE|781001"));
}

// Printing and logging succeed or fail together, sheet by sheet: a sheet whose print fails leaves
// no rows and stays pending, while sheets printed before it are not undone.
TEST_F(StickerRunTest, AFailedPrintLeavesItsSheetPendingAndAPrintedAgainSheetKeepsItsSerials)
{
    StickerRun run(db::cnnMain(), kind(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"));
    run.start(stickers(13));
    const StickerRun::Printer jammed = [](const StickerSheet &) {
        return print::PrintResult::failed(QStringLiteral("Paper jam"));
    };
    EXPECT_THROW(run.printNext(jammed), app::PrintFailed);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), 0);
    EXPECT_EQ(run.pendingStickers(), 13);

    const std::optional<StickerSheet> first = run.printNext(recorder());
    ASSERT_TRUE(first.has_value());
    // The failed attempt used up no number: the sheet printed afterwards still starts at serial 1.
    EXPECT_EQ(first->serials.front(), serial(1));
    // "Printed Successfully?" No: the same sheet again, the same serials, nothing written.
    StickerRun::printAgain(*first, recorder());
    // The successful print and the repeat are recorded; the jammed printer records nothing.
    // printAgain gets only the sheet and the printer, so the serials can come from nowhere but the
    // sheet.
    ASSERT_EQ(m_sheets.size(), 2);
    EXPECT_EQ(m_sheets[1].texts, m_sheets[0].texts);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), 12);

    // The second sheet fails: the first stays logged, the second waits.
    EXPECT_THROW(run.printNext(jammed), app::PrintFailed);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), 12);
    // 13 stickers less the 12 on the logged sheet.
    EXPECT_EQ(run.pendingStickers(), 1);
    const std::optional<StickerSheet> second = run.printNext(recorder());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->firstNo, 13);
    EXPECT_EQ(second->serials, QStringList{serial(13)});
    // With nothing pending printNext returns an empty result instead of throwing, which is what
    // ends a print loop.
    EXPECT_FALSE(run.printNext(recorder()).has_value());
}

// Goes from separate pending stickers, through overlapping ones, to printing at the same time.
// Runs are kept apart by workstation, while the log and its serials are common to all.
TEST_F(StickerRunTest, RunsOfTwoWorkstationsLeaveEachOtherAlone)
{
    // Kind and user are the same in both runs and only the workstation differs, so it alone must
    // keep their pending stickers apart.
    StickerRun one(db::cnnMain(), kind(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"));
    StickerRun two(db::cnnMain(), kind(), QStringLiteral("CASHIER1"), QStringLiteral("WS2"));
    one.start(stickers(13, QStringLiteral("A")));
    two.start(stickers(5, QStringLiteral("B")));
    one.start(stickers(14, QStringLiteral("A")));   // a new run replaces only its own
    EXPECT_EQ(two.pendingStickers(), 5);
    ASSERT_TRUE(two.printNext(recorder()).has_value());
    EXPECT_EQ(m_sheets.back().texts.size(), 5);
    EXPECT_EQ(one.pendingStickers(), 14);
    two.discard();
    EXPECT_EQ(one.pendingStickers(), 14);

    // Both workstations picked the same stickers: the second prints only what the first has
    // not logged.
    exec(QStringLiteral("DELETE FROM tpx_postal_sticker_pending"));
    m_sheets.clear();
    one.start(stickers(3, QStringLiteral("D")));
    two.start(stickers(4, QStringLiteral("D")));
    // Logs D1 to D3. The other run still has D1 to D4 staged, so its sheet must shrink to D4
    // alone, giving four D rows in the log and not seven.
    ASSERT_TRUE(one.printNext(recorder()).has_value());
    ASSERT_TRUE(two.printNext(recorder()).has_value());
    ASSERT_EQ(m_sheets.size(), 2);
    EXPECT_EQ(m_sheets.back().texts.size(), 1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE memo_no LIKE 'D%'")),
        4);

    // Sheets printed on two connections while a third logs letters of the type: every
    // serial distinct.
    exec(QStringLiteral("DELETE FROM tpx_postal_sticker_pending"));
    std::mutex mutex;
    QStringList serials;
    // Workers 0 and 1 print 30 stickers each and worker 2 logs 20 letters, hence the 80 serials
    // expected below.
    atOnce(3, [&](db::Connection &cnn, int worker) {
        if (worker == 2) {
            const QStringList logged = logLetters(cnn, kTypeRc, 20);
            const std::lock_guard<std::mutex> guard(mutex);
            serials << logged;
            return;
        }
        StickerRun run(cnn, kind(), QStringLiteral("CASHIER1"),
                       QStringLiteral("WS%1").arg(worker));
        // The worker's number in the prefix gives the two runs different stickers. With equal ones
        // a run would skip what the other had logged, and the total would fall short of 80.
        run.start(stickers(30, QStringLiteral("C%1-").arg(worker)));
        // The optional is both result and loop condition. Thirty stickers make sheets of 12, 12
        // and 6, after which the empty result ends the loop.
        while (const std::optional<StickerSheet> sheet =
                   run.printNext([](const StickerSheet &) { return print::PrintResult::printed(); })) {
            const std::lock_guard<std::mutex> guard(mutex);
            serials << sheet->serials;
        }
    });
    ASSERT_EQ(serials.size(), 80);
    EXPECT_EQ(QSet<QString>(serials.begin(), serials.end()).size(), 80);
}

TEST_F(StickerRunTest, ReturnedCardReprintsGoToTheReprintLog)
{
    // A single RC letter numbered 57, so that the first RC/REP serial has a number to continue
    // from.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date)"
                        " VALUES (?, 'RC', 'PL9', current_date)"),
         {serial(57)});
    StickerRun run(db::cnnMain(),
                   StickerRunKind{QStringLiteral("RCREP"), kTypeRc, 12,
                                  StickerRunKind::Serial::RcReprint, {}},
                   QStringLiteral("CASHIER1"), QStringLiteral("WS1"));
    run.start(stickers(2));
    ASSERT_TRUE(run.printNext(recorder()).has_value());
    EXPECT_EQ(m_sheets.back().serials,
              (QStringList{QStringLiteral("RC/REP/%1/58").arg(m_yy),
                           QStringLiteral("RC/REP/%1/59").arg(m_yy)}));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_reprint WHERE slno LIKE 'RC/REP/%'"),
              2);
    // Still the one letter put in above: this kind of run writes to the reprint log and leaves the
    // letter log alone.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), 1);
    // A second run the same day goes on from its own log.
    run.start(stickers(1));
    ASSERT_TRUE(run.printNext(recorder()).has_value());
    EXPECT_EQ(m_sheets.back().serials.front(), QStringLiteral("RC/REP/%1/60").arg(m_yy));
}

// Tries an empty and an unknown type through both ways of printing. Each must be refused before
// the run leaves a row behind.
TEST_F(StickerRunTest, ARunOfATypeTheLogDoesNotKnowWritesNothing)
{
    // The returned RC cards' serials are RC's whatever the run says; its rows still carry the
    // run's type, which must be one the log knows.
    for (const QString &type : {QString(), QStringLiteral("XX")}) {
        SCOPED_TRACE(type.toStdString());
        const StickerRunKind unknown{QStringLiteral("RCREP"), type, 12,
                                     StickerRunKind::Serial::RcReprint,
                                     QStringLiteral("1")};
        StickerRun run(db::cnnMain(), unknown, QStringLiteral("CASHIER1"), QStringLiteral("WS1"));
        run.start(stickers(2));
        EXPECT_THROW(run.printNext(recorder()), db::DbError);
        // The refusal does not use up the staged stickers: both are still pending.
        EXPECT_EQ(run.pendingStickers(), 2);
        EXPECT_THROW(run.printDirect(stickers(2), [](const QVector<StickerSheet> &) {
            return print::PrintResult::printed();
        }),
                     db::DbError);
        // The recorder was never called, so printNext refuses the type before paper is used, not
        // after.
        EXPECT_TRUE(m_sheets.isEmpty());
        EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_reprint"), 0);
        // The exceptions must not leave a transaction open, because the next round uses the same
        // connection.
        EXPECT_FALSE(db::cnnMain().inTransaction());
    }
}

} // namespace
} // namespace qeb::postal::test
