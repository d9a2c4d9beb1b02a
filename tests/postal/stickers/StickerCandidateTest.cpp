// SPDX-License-Identifier: LicenseRef-QEB
// Sticker candidates of the four sticker windows, and the direct run that logs and
// prints a whole run at once.
#include "app/LicenceSchema.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "postal/log/StickerRun.h"
#include "postal/stickers/PostalStickerCandidateGateway.h"
#include "tests/postal/PostalFixture.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

namespace qeb::postal::test {
namespace {

// Checks which sticker candidates the gateway offers, and what a direct run logs and prints for
// them. The tests read the candidates through gateway(), reduce them with ours() to the rows this
// area owns, and write rows into tpx_postal_letter with logRow() to see who drops out. Rows put in
// by a test stay for its later steps, so the order of statements within a test matters.
// DirectRunTest builds on the same fixture but starts from an empty log, which makes its serials
// and counts exact.
class StickerCandidateTest : public PostalFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: the delete below works on the rows and the connection it has
        // prepared.
        PostalFixture::SetUp();
        // The demo letters of returned cards would keep their cards out.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"
                            " WHERE slno IN ('RC/00/931', 'PMT/00/932', 'DL/00/933')"));
    }
    // Built anew for each call, so no gateway is held between a change to the log and the next
    // read.
    PostalStickerCandidateGateway gateway() { return PostalStickerCandidateGateway(db::cnnMain()); }
    /// This area's demo candidates only (vehicles DK022, inward numbers 522xx).
    static QStringList ours(const QVector<Sticker> &list)
    {
        QStringList refs;
        // The choice goes by memoNo but refNo is what comes back: memo PQ220101 yields
        // "PMT/DK/2201". The gateway's order and any repeats are kept, so comparing the result
        // with a list checks both as well.
        for (const Sticker &s : list)
            if (s.memoNo.startsWith(QLatin1String("PQ22"))
                || s.memoNo.startsWith(QLatin1String("PS22"))
                || s.memoNo.startsWith(QLatin1String("522")))
                refs << s.refNo;
        return refs;
    }
    static Sticker find(const QVector<Sticker> &list, const QString &ref)
    {
        for (const Sticker &s : list)
            if (s.refNo == ref)
                return s;
        // A function that returns a value cannot use the ASSERT macros, so a miss is recorded as a
        // non-fatal failure and an empty Sticker goes back. The caller's comparisons then fail
        // too, but the test runs on.
        ADD_FAILURE() << "no sticker for " << ref.toStdString();
        return {};
    }
    // Writes one log row. The slno depends on the type alone, so several rows of a type share one,
    // such as "RC/00/999"; what tells them apart is memo, ref, day and name. Memo and ref are
    // QVariant so that a test can pass NULL.
    void logRow(const QString &type, const QVariant &memo, const QVariant &ref, const QDate &day,
                const QString &name = {})
    {
        exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no,"
                            " print_date, print_by, o_name) VALUES (?, ?, ?, ?, ?, 'ADMIN', ?)"),
             {type + QStringLiteral("/00/999"), type, memo, ref, day, name});
    }
    QString schema() const { return app::licenceSchema(); }
};

TEST_F(StickerCandidateTest, EachWindowFindsItsDemoCandidatesWithTheirAddressBlocks)
{
    const QDate yesterday = m_today.addDays(-1);
    // One window's read with its expected result. refs is the complete list in order, while
    // firstRef only names the sticker whose address block is compared and need not stand first:
    // "permits, one per permit" checks PMT/DK/2202, the second of three.
    struct Case
    {
        const char *what;
        // The gateway's methods differ in their arguments; wrapping each call in a lambda gives
        // the loop one signature for all of them.
        std::function<QVector<Sticker>(PostalStickerCandidateGateway &)> read;
        QStringList refs;
        QString firstRef;
        QString address;
    };
    // Each address block opens with a line holding one blank, the place where a run later puts the
    // serial. A missing address line stays as an empty line, and a missing pin code leaves the
    // dash, as in "KELMORE-", so the number of lines does not shrink with the data.
    const std::vector<Case> cases = {
        // Approved at 23:40 on the to-day: inside the range. No second address line: empty line.
        {"permits today", [&](auto &g) { return g.permitApprovals(m_today, m_today); },
         {QStringLiteral("PMT/DK/2201")}, QStringLiteral("PMT/DK/2201"),
         QStringLiteral(" \nPMT/DK/2201\nROSE D'SOUZA\nHOUSE 1\n\nKELMORE-781001")},
        {"permits, one per permit",
         [&](auto &g) { return g.permitApprovals(yesterday, m_today); },
         {QStringLiteral("PMT/DK/2201"), QStringLiteral("PMT/DK/2202"),
          QStringLiteral("PMT/DK/2203")},
         QStringLiteral("PMT/DK/2202"),
         QStringLiteral(" \nPMT/DK/2202\nBINU GOGOI\nHOUSE 2\nWARD 7\nKELMORE-781002")},
        // 0203 was stickered under the owner's earlier name: a candidate again.
        {"activations", [&](auto &g) { return g.rcActivations(); },
         {QStringLiteral("DK022 0201"), QStringLiteral("DK022 0202"),
          QStringLiteral("DK022 0203")},
         QStringLiteral("DK022 0201"),
         QStringLiteral(" \nDK022 0201\nMAINA O'HARA\nJOHN O'HARA\n\n\nDURAPUR-781010")},
        {"approvals today", [&](auto &g) { return g.rcApprovals(m_today, m_today, m_today); },
         {QStringLiteral("DK022 0301")}, QStringLiteral("DK022 0301"),
         QStringLiteral(" \nDK022 0301\nARUP KALITA\nBIREN KALITA\nROAD 5\nWARD 9\nKELMORE-781003")},
        {"approvals, missing lines",
         [&](auto &g) { return g.rcApprovals(yesterday, yesterday, m_today); },
         {QStringLiteral("DK022 0302")}, QStringLiteral("DK022 0302"),
         QStringLiteral(" \nDK022 0302\nJAYA NATH\n\n\nWARD 4\nKELMORE-")},
        // Stars become blanks; no phone leaves "Phone: " alone.
        {"licences today",
         [&](auto &g) { return g.dlApprovals(schema(), m_today, m_today, m_today); },
         {QStringLiteral("DV07 20225220101")}, QStringLiteral("DV07 20225220101"),
         QStringLiteral(" \nDV07 20225220101\nRAHUL D'COSTA\nFLAT 9\n\nKELMORE-781004\nPhone: ")},
        {"licences, two days",
         [&](auto &g) { return g.dlApprovals(schema(), yesterday, m_today, m_today); },
         {QStringLiteral("DV07 20225220101"), QStringLiteral("DV07 20225220201")},
         QStringLiteral("DV07 20225220201"),
         QStringLiteral(" \nDV07 20225220201\nMINU HAZARIKA\nHOUSE 12\nWARD 6\nKELMORE-781005"
                        "\nPhone: 9864000001")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // read takes a non-const reference, which the temporary returned by gateway() could not
        // bind to.
        PostalStickerCandidateGateway g = gateway();
        const QVector<Sticker> list = c.read(g);
        EXPECT_EQ(ours(list), c.refs);
        EXPECT_EQ(find(list, c.firstRef).address, c.address);
    }
    // The single fields are checked apart from the block: add3 "KELMORE" and pincd "781001" are
    // the two parts that the block joins as "KELMORE-781001".
    const Sticker permit = find(gateway().permitApprovals(m_today, m_today),
                                QStringLiteral("PMT/DK/2201"));
    EXPECT_EQ(permit.memoNo, QStringLiteral("PQ220101"));
    EXPECT_EQ(permit.add3, QStringLiteral("KELMORE"));
    EXPECT_EQ(permit.pincd, QStringLiteral("781001"));
    EXPECT_EQ(find(gateway().dlApprovals(schema(), m_today, m_today, m_today),
                   QStringLiteral("DV07 20225220101"))
                  .memoNo,
              QStringLiteral("52201"));
}

// The log grows step by step here: each part adds rows to those already written, so the counts
// hold only in this order.
TEST_F(StickerCandidateTest, TheLogKeepsStickeredCandidatesOutAndEmptyKeysExcludeNothing)
{
    const QDate yesterday = m_today.addDays(-1);
    // Empty and missing keys in the log exclude nothing.
    for (const QString &type : {QStringLiteral("PMT"), QStringLiteral("RC"), QStringLiteral("DL")}) {
        // In SQL a NULL among the values of a NOT IN makes the condition unknown for every row
        // that does not match, so a single such log row could empty a whole window. The two rows
        // cover a null variant and a null string.
        logRow(type, QVariant(), QVariant(), yesterday);
        logRow(type, QString(), QString(), yesterday);
    }
    // These sizes, 1, 3, 1 and 1, equal the lists the same calls give in the test above, without
    // the blank rows.
    EXPECT_EQ(ours(gateway().permitApprovals(m_today, m_today)).size(), 1);
    EXPECT_EQ(ours(gateway().rcActivations()).size(), 3);
    EXPECT_EQ(ours(gateway().rcApprovals(m_today, m_today, m_today)).size(), 1);
    EXPECT_EQ(ours(gateway().dlApprovals(schema(), m_today, m_today, m_today)).size(), 1);

    // A permit receipt in the log as PMT (a letter or a sticker) is not offered again.
    logRow(QStringLiteral("PMT"), QStringLiteral("PQ220101"), QStringLiteral("PMT/DK/2201"),
           yesterday);
    // The log row is dated yesterday and the permit was approved today, yet the permit is gone:
    // for permits the row counts although it is older than the approval.
    EXPECT_TRUE(ours(gateway().permitApprovals(m_today, m_today)).isEmpty());

    // The renamed owner's card drops out once stickered under the present name.
    logRow(QStringLiteral("RC"), QStringLiteral("PS220203"), QStringLiteral("DK022 0203"),
           yesterday, QStringLiteral("NEW NAME SAIKIA"));
    // Only the name makes the difference for 0203: its earlier row under another name left it in,
    // this one under the present name takes it out. 0201 and 0202 are untouched.
    EXPECT_EQ(ours(gateway().rcActivations()),
              (QStringList{QStringLiteral("DK022 0201"), QStringLiteral("DK022 0202")}));

    // Rows of today leave approvals in (a day's run may be repeated); earlier days do not.
    logRow(QStringLiteral("RC"), QStringLiteral("PS220301"), QStringLiteral("DK022 0301"),
           m_today);
    logRow(QStringLiteral("DL"), QStringLiteral("52201"), QStringLiteral("DV07 20225220101"),
           m_today);
    EXPECT_EQ(ours(gateway().rcApprovals(m_today, m_today, m_today)).size(), 1);
    EXPECT_EQ(ours(gateway().dlApprovals(schema(), m_today, m_today, m_today)).size(), 1);
    // Memo and reference are split on purpose in these two rows. The RC row matches by reference
    // alone, its memo being "OTHER"; the DL row below matches by inward number alone, its
    // reference being "OTHER". Each is enough to keep its candidate out once the day is before
    // today.
    logRow(QStringLiteral("RC"), QStringLiteral("OTHER"), QStringLiteral("DK022 0301"),
           yesterday);
    logRow(QStringLiteral("DL"), QStringLiteral("52201"), QStringLiteral("OTHER"), yesterday);
    EXPECT_TRUE(ours(gateway().rcApprovals(m_today, m_today, m_today)).isEmpty());
    EXPECT_TRUE(ours(gateway().dlApprovals(schema(), m_today, m_today, m_today)).isEmpty());
}

// A reprint answers the returns of its card entered until the day it was printed: a return
// entered on a later day is offered again, and only it.
TEST_F(StickerCandidateTest, AReprintLeavesOutOnlyTheReturnsItAnswered)
{
    const QStringList cards{QStringLiteral("DK022 0201"), QStringLiteral("DK022 0202"),
                            QStringLiteral("DK022 0203"), QStringLiteral("DK022 0301")};
    // Both tables are emptied so that only the returns and reprints entered below decide what is
    // offered.
    exec(QStringLiteral("DELETE FROM tpx_card_return"));
    exec(QStringLiteral("DELETE FROM tpx_postal_letter_reprint"));
    const QDate first = m_today.addDays(-20);
    const QDate later = m_today.addDays(-10);
    // The return date is set one day before the entry date. The two therefore never coincide, and
    // a range of a single day shows which one is searched.
    const auto returned = [&](const QString &card, const QDate &entered) {
        exec(QStringLiteral("INSERT INTO tpx_card_return (ref_no, type, edate, return_date)"
                            " VALUES (?, 'RC', ?, ?)"),
             {card, entered, entered.addDays(-1)});
    };
    // Day and flag are QVariant because a reprint without a day and one without a mark are cases
    // of their own.
    const auto reprinted = [&](const QString &card, const QVariant &day, const QVariant &flag) {
        exec(QStringLiteral("INSERT INTO tpx_postal_letter_reprint (slno, type, memo_no, ref_no,"
                            " print_date, flag) VALUES ('RC/REP/00/1', 'RC', '', ?, ?, ?)"),
             {card, day, flag});
    };
    for (const QString &card : cards)
        returned(card, first);
    // Printed 18 days ago, this answers the return entered 20 days ago but not the one entered 10
    // days ago further down.
    reprinted(cards[0], first.addDays(2), QStringLiteral("1"));
    reprinted(cards[1], first, QStringLiteral("1")); // reprinted the day it was entered
    reprinted(cards[2], QVariant(), QStringLiteral("1")); // marked without a day: every return
    reprinted(cards[3], first.addDays(2), QVariant());    // no mark: offered again
    returned(cards[0], later);
    returned(cards[2], later);

    // Asks the gateway afresh on each call and keeps its order and repeats, so a card listed twice
    // would fail the comparisons below.
    const auto offered = [&](const QDate &from, const QDate &to) {
        QStringList refs;
        for (const Sticker &s : gateway().returnedRcCards(from, to))
            if (cards.contains(s.refNo))
                refs << s.refNo;
        return refs;
    };
    // The range ends 15 days ago and so holds only the first returns. Cards 0, 1 and 2 are
    // answered by their reprints; card 3 has a reprint without a mark and stays.
    EXPECT_EQ(offered(first, first.addDays(5)), QStringList{cards[3]});
    // Up to today the later returns count as well. Card 0 comes back, once, although two of its
    // returns lie in the range; card 2 stays out because its reprint has no day.
    EXPECT_EQ(offered(first, m_today), (QStringList{cards[0], cards[3]}));
    // Found by its entry date: the return date of this row is a day earlier and outside the range.
    EXPECT_EQ(offered(later, later), QStringList{cards[0]});
    // Reprinted for its later return too, the card is answered.
    reprinted(cards[0], later.addDays(1), QStringLiteral("1"));
    EXPECT_EQ(offered(first, m_today), QStringList{cards[3]});
}

TEST_F(StickerCandidateTest, LicenceCandidatesNeedALicenceSchema)
{
    // A null name, a blank one and one that is no plain identifier are all refused with the same
    // exception type.
    for (const QString &bad : {QString(), QStringLiteral("  "), QStringLiteral("x; drop")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(gateway().dlApprovals(bad, m_today, m_today, m_today), db::DbError);
    }
    // The loop above has already checked that a null schema throws; EXPECT_THROW does not hand
    // over the exception, so this second call serves to read its message.
    try {
        gateway().dlApprovals(QString(), m_today, m_today, m_today);
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    }
}

// Adds a fixed run kind and numbered stickers to the inherited helpers, for tests of
// StickerRun::printDirect. The base's own tests are not run again under this fixture.
class DirectRunTest : public StickerCandidateTest
{
protected:
    void SetUp() override
    {
        StickerCandidateTest::SetUp();
        // With no rows left, the next serial depends only on what a test inserts, and a count over
        // the whole table can be expected to be 0.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
    }
    static StickerRunKind kind()
    {
        // The 8 is the number of stickers to a sheet: nine stickers make one sheet of 8 and one of
        // 1.
        return StickerRunKind{QStringLiteral("RCAPPROVAL"), kTypeRc, 8,
                              StickerRunKind::Serial::FirstPrint, QString()};
    }
    static QVector<Sticker> stickers(int count)
    {
        QVector<Sticker> list;
        // Numbered from 1, so sticker 9 has memo M9, reference R9 and the text " \nR9". The braces
        // fill the members by position and depend on their order in Sticker.
        for (int i = 1; i <= count; ++i)
            list.push_back({QStringLiteral("M%1").arg(i), QStringLiteral("R%1").arg(i),
                            QStringLiteral("N%1").arg(i), {}, {}, {}, {},
                            QStringLiteral(" \nR%1").arg(i)});
        return list;
    }
};

TEST_F(DirectRunTest, LogsEveryStickerAndPrintsAllSheetsInOneJob)
{
    // Sets the highest serial of this year to 40, so the run starts at 41. Its memo "X" keeps the
    // row out of the counts over 'M%'.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date)"
                        " VALUES (?, 'RC', 'X', 'Y', ?)"),
         {QStringLiteral("RC/%1/40").arg(m_yy), m_today});
    StickerRun run(db::cnnMain(), kind(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"));
    int jobs = 0;
    QVector<StickerSheet> printed;
    // The callback stands in for the printer: it counts its calls and keeps the sheets it was
    // given, to compare with those returned.
    const QVector<StickerSheet> sheets = run.printDirect(stickers(9), [&](const auto &s) {
        ++jobs;
        printed = s;
        return print::PrintResult::printed();
    });
    EXPECT_EQ(jobs, 1);
    // Fatal, because the lines below index both sheets.
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].firstNo, 1);
    EXPECT_EQ(sheets[0].texts.size(), 8);
    // firstNo counts through the whole run rather than within a sheet: after 8 stickers the second
    // sheet starts at 9.
    EXPECT_EQ(sheets[1].firstNo, 9);
    // Sticker 9 gets serial 40 + 9 = 49, written in front of the blank that opens its text.
    EXPECT_EQ(sheets[1].texts, QStringList{QStringLiteral("No: RC/%1/49   \nR9").arg(m_yy)});
    EXPECT_EQ(sheets[0].texts[0], QStringLiteral("No: RC/%1/41   \nR1").arg(m_yy));
    EXPECT_EQ(printed.size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC'"
                                   " AND memo_no LIKE 'M%' AND coalesce(flag, '') = ''"
                                   " AND print_by = 'CASHIER1' AND print_date = ?"),
                    {m_today}),
              9);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);

    // The same day again: each sticker's row is replaced under a new, higher serial.
    run.printDirect(stickers(2), [](const auto &) { return print::PrintResult::printed(); });
    // The first run ended at 49, so M1 moves from 41 to 50. Its old row is gone, which is why the
    // total below is still 9.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT slno FROM tpx_postal_letter WHERE memo_no = 'M1'")),
              QStringLiteral("RC/%1/50").arg(m_yy));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE memo_no LIKE 'M%'")),
              9);
}

TEST_F(DirectRunTest, AFailedPrintLogsNothing)
{
    StickerRun run(db::cnnMain(), kind(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"));
    // A failed result from the callback comes out of printDirect as an exception, and none of the
    // three stickers may remain in the log.
    EXPECT_THROW(run.printDirect(stickers(3),
                                 [](const auto &) {
                                     return print::PrintResult::failed(QStringLiteral("jam"));
                                 }),
                 app::PrintFailed);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter")), 0);
    // The same run object still works after the failure; an empty list gives no sheets and no
    // exception.
    EXPECT_TRUE(run.printDirect({}, [](const auto &) { return print::PrintResult::printed(); })
                    .isEmpty());
}

} // namespace
} // namespace qeb::postal::test
