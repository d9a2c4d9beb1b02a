// SPDX-License-Identifier: LicenseRef-QEB
// The collection desk's payment: the case paid under the cashier's next
// receipt number, the book advanced in the same transaction, and a case
// that is not collectable (or paid meanwhile) leaving everything as it was.
#include "tests/desks/enforcement/EnfFixture.h"

#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfCollectionGateway.h"
#include "platform/db/Connection.h"

#include <QMutex>
#include <QSet>

namespace qeb::enforcement::test {
namespace {

using Outcome = EnfCollectionGateway::Outcome;

// Most tests run the gateway on the fixture's connection and then read the case and the book back
// by plain SQL, so what was stored is checked apart from what the gateway reports.
class Collection : public EnfFixture
{
protected:
    // Leaves the gateway's fourth argument, the row version that was shown, at its default. The
    // test of a case changed since it was shown passes that version itself.
    EnfCollectionGateway::Payment collect(const QString &enfNo, const QString &regnNo,
                                          const QString &user = QStringLiteral("CASHIER1"))
    {
        return EnfCollectionGateway(cnn()).collect(enfNo, regnNo, user);
    }
    // The column name is spliced into the statement because a placeholder can bind a value but not
    // a name, so pass a literal from the test. The book number is bound.
    QString book(const QString &bookNo, const char *column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM tpx_carduserreceipt WHERE book_no = ?")
                          .arg(QLatin1String(column)),
                      {bookNo})
            .toString();
    }
    // The arguments come as current then end, but the column list has end_no before current_no,
    // hence the swapped order in the binding. The serial 20 and the book '12' are fixed, so a test
    // adds this book once.
    void addBook(const QString &user, const QString &current, const QString &end)
    {
        exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                            " end_no, current_no, status) VALUES (20, ?, '12', '000001', ?, ?,"
                            " 'R')"),
             {user, end, current});
    }
};

TEST_F(Collection, PaysTheCaseUnderTheNextNumberAndAdvancesTheBook)
{
    // The blanks around the name must not hide the cashier's book. Reading the number does not
    // take it either: the payment that follows still gets 0042.
    EXPECT_EQ(EnfCollectionGateway(cnn()).currentNumber(QStringLiteral(" CASHIER1 ")),
              QStringLiteral("0042"));
    const auto paid = collect(QStringLiteral("SL102"), QStringLiteral("DK000 0032"));
    ASSERT_EQ(paid.outcome, Outcome::Paid);
    // The receipt number is the book number with the current number behind it: CB02 and 0042 give
    // CB020042.
    EXPECT_EQ(paid.receiptNo, QStringLiteral("CB020042"));
    EXPECT_FALSE(paid.bookClosed);
    EXPECT_EQ(paid.paidCase.receiptNo, QStringLiteral("CB020042"));
    EXPECT_EQ(paid.paidCase.amount(), 440);

    const db::Recordset row =
        query(QStringLiteral("SELECT * FROM tpx_enforcement_trans WHERE enf_no = 'SL102'"));
    EXPECT_EQ(row.text(QStringLiteral("payment_stat")), QStringLiteral("Y"));
    EXPECT_EQ(row.text(QStringLiteral("receipt_no")), QStringLiteral("CB020042"));
    EXPECT_EQ(row.text(QStringLiteral("cashier_cd")), QStringLiteral("CASHIER1"));
    // The receipt date is the database server's day at midnight, not the workstation's clock, so
    // it is compared with serverToday() and a zero time.
    EXPECT_EQ(row.dateTime(QStringLiteral("receipt_dt")),
              QDateTime(cnn().serverToday(), QTime(0, 0)));
    EXPECT_EQ(row.text(QStringLiteral("approved")), QStringLiteral("Y"));
    // Paying does not dispose of the case: the used column, which the disposal sets to Y, stays
    // null.
    EXPECT_TRUE(row.isNull(QStringLiteral("used")));
    EXPECT_EQ(book(QStringLiteral("CB02"), "current_no"), QStringLiteral("0043"));
}

// The window checks the fee counter before paying; one closed after that check is refused
// inside the payment, with the case unpaid and no number taken.
TEST_F(Collection, AFeeCounterClosedAfterTheWindowsCheckIsRefused)
{
    // The counter's state is the amt_type of this parameter row: N closes it, Y opens it. SL102 is
    // otherwise payable, so the closed counter is the one reason left for the refusal.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 8888"));
    EXPECT_EQ(collect(QStringLiteral("SL102"), QStringLiteral("DK000 0032")).outcome,
              Outcome::CounterClosed);
    EXPECT_EQ(book(QStringLiteral("CB02"), "current_no"), QStringLiteral("0042"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE enf_no = 'SL102' AND receipt_no IS NULL")),
              1);
}

TEST_F(Collection, ReceiptNumberKeepsTheBooksWidthAndTheLastNumberClosesTheBook)
{
    // Every book the cashier has is closed first, so the book added next is the one the payments
    // must draw from. It has two numbers left, 000123 and 000124.
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET status = 'C' WHERE usr = 'CASHIER1'"));
    addBook(QStringLiteral("CASHIER1"), QStringLiteral("000123"), QStringLiteral("000124"));
    auto first = collect(QStringLiteral("SL102"), QStringLiteral("DK000 0032"));
    ASSERT_EQ(first.outcome, Outcome::Paid);
    EXPECT_EQ(first.receiptNo, QStringLiteral("12000123"));
    EXPECT_EQ(book(QStringLiteral("12"), "current_no"), QStringLiteral("000124"));
    // The first payment moves the book on to its end number, which is still unused, so the book
    // has to stay running. Closing it here would lose 000124.
    EXPECT_EQ(book(QStringLiteral("12"), "status"), QStringLiteral("R"));

    auto last = collect(QStringLiteral("E1"), QStringLiteral("DK000 0033"));
    ASSERT_EQ(last.outcome, Outcome::Paid);
    EXPECT_EQ(last.receiptNo, QStringLiteral("12000124"));
    // The number just taken equals end_no, so the same payment sets the book's status to C and
    // reports it through bookClosed.
    EXPECT_TRUE(last.bookClosed);
    EXPECT_EQ(book(QStringLiteral("12"), "status"), QStringLiteral("C"));

    // SL103 could be collected with a book at hand, so the answer here comes from the closed book
    // and not from the case. The count below shows the case was left without a receipt.
    EXPECT_EQ(collect(QStringLiteral("SL103"), QStringLiteral("AS01  4321")).outcome,
              Outcome::NoBook);
    EXPECT_FALSE(EnfCollectionGateway(cnn()).hasRunningBook(QStringLiteral("CASHIER1")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE enf_no = 'SL103' AND receipt_no IS NULL")),
              1);
}

TEST_F(Collection, ACaseThatIsNotCollectableLeavesCaseAndBookAlone)
{
    struct Case { const char *enfNo; const char *regnNo; };
    // Four of the rows name a case that exists but is in the wrong state. The SL102 row has a
    // payable case with a wrong vehicle, which shows that the registration number has to match as
    // well as the case number.
    const Case cases[] = {
        {"SL101", "DK000 0031"}, // not approved
        {"SL099", "DK000 0043"}, // older than the approval
        {"SL104", "DK000 0035"}, // paid
        {"SL106", "DK000 0038"}, // disposed
        {"SL102", "DK000 0099"}, // another vehicle than the case's
        {"NOSUCH", "DK000 0032"},
    };
    for (const Case &c : cases) {
        const auto r = collect(QLatin1String(c.enfNo), QLatin1String(c.regnNo));
        EXPECT_EQ(r.outcome, Outcome::NotCollectable) << c.enfNo;
        EXPECT_TRUE(r.receiptNo.isEmpty()) << c.enfNo;
    }
    // One look after the loop covers all six refusals: a number taken by any of them would leave
    // the book at 0043 or beyond.
    EXPECT_EQ(book(QStringLiteral("CB02"), "current_no"), QStringLiteral("0042"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT receipt_no FROM tpx_enforcement_trans"
                                    " WHERE enf_no = 'SL104'"))
                  .toString(),
              QStringLiteral("CB0236"));
}

TEST_F(Collection, ACashierWithoutARunningBookCollectsNothing)
{
    // The case and vehicle are the pair that pays for CASHIER1 in the first test, so the user is
    // the one thing that differs.
    const auto r = collect(QStringLiteral("SL102"), QStringLiteral("DK000 0032"),
                           QStringLiteral("CLERK1"));
    EXPECT_EQ(r.outcome, Outcome::NoBook);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE enf_no = 'SL102' AND payment_stat = 'N'")),
              1);
}

TEST_F(Collection, DesksOfOneCashierAtOnceNeverShareANumber)
{
    constexpr int kCases = 24;
    // Makes C1 to C24 with the vehicles DK000 0101 to DK000 0124, all approved and unpaid. The
    // loop below builds the same pairs from n, so the two formulas must change together.
    exec(QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, penalty,"
                        " service_fee, payment_stat, approved)"
                        " SELECT 'C' || g, 'DK000 0' || (100 + g), 100, 40, 'N', 'Y'"
                        " FROM generate_series(1, %1) g")
             .arg(kCases));
    // The desks run at the same time and QSet is not safe for concurrent writes, so insertions go
    // through this mutex.
    QMutex mutex;
    QSet<QString> receipts;
    constexpr int kDesks = 4;
    atOnce(kDesks, [&](db::Connection &connection, int desk) {
        // Each desk steps by the number of desks from its own start: desk 0 takes C1, C5 up to
        // C21, desk 3 takes C4, C8 up to C24. No case is tried twice, so the desks compete for the
        // book alone.
        for (int n = 1 + desk; n <= kCases; n += kDesks) {
            const auto r = EnfCollectionGateway(connection)
                               .collect(QStringLiteral("C%1").arg(n),
                                        QStringLiteral("DK000 0%1").arg(100 + n),
                                        QStringLiteral("CASHIER1"));
            ASSERT_EQ(r.outcome, Outcome::Paid);
            // Locked after the payment and not before it; a lock around collect would make the
            // desks take turns and the test would prove nothing.
            QMutexLocker lock(&mutex);
            receipts << r.receiptNo;
        }
    });
    // A set drops duplicates, so it reaches 24 only if all the receipt numbers differ.
    EXPECT_EQ(receipts.size(), kCases);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT receipt_no) FROM tpx_enforcement_trans"
                                   " WHERE enf_no LIKE 'C%'")),
              kCases);
    // Twenty-four payments from 0042 leave the book at 42 + 24 = 66, written as 0066. A gap or a
    // number used twice would show here.
    EXPECT_EQ(book(QStringLiteral("CB02"), "current_no"),
              QStringLiteral("%1").arg(42 + kCases, 4, 10, QLatin1Char('0')));
}

TEST_F(Collection, TwoDesksCollectingOneCaseTakeOnePayment)
{
    // The second cashier gets a book of his own, so the two desks meet on the case and not on one
    // book's row.
    exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no,"
                        " current_no, status) VALUES (21, 'CASHIER2', 'CB09', '1', '99', '7',"
                        " 'R')"));
    // The sum at the end reads CB02 and CB09 only, so CB03 is closed to keep a payment from
    // drawing on it.
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET status = 'C' WHERE book_no = 'CB03'"));
    // A single round might happen to run one desk after the other, so the race is repeated with a
    // fresh case each time.
    for (int round = 0; round < 5; ++round) {
        const QString enfNo = QStringLiteral("ONE%1").arg(round);
        exec(QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, penalty,"
                            " payment_stat, approved) VALUES (?, 'DK000 0200', 100, 'N', 'Y')"),
             {enfNo});
        QMutex mutex;
        int paid = 0;
        int refused = 0;
        atOnce(2, [&](db::Connection &connection, int desk) {
            const auto r = EnfCollectionGateway(connection)
                               .collect(enfNo, QStringLiteral("DK000 0200"),
                                        desk == 0 ? QStringLiteral("CASHIER1")
                                                  : QStringLiteral("CASHIER2"));
            // Both counters are shared by the two desks. Whatever outcome is not Paid counts as
            // refused, since the losing desk's exact answer is not what is tested.
            QMutexLocker lock(&mutex);
            (r.outcome == Outcome::Paid ? paid : refused)++;
        });
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(refused, 1);
    }
    // One number was taken per case in all; the refused desk's advance was undone.
    const qint64 advanced = count(QStringLiteral("SELECT current_no::int - 42"
                                                 " FROM tpx_carduserreceipt WHERE book_no = 'CB02'"))
                            + count(QStringLiteral("SELECT current_no::int - 7"
                                                   " FROM tpx_carduserreceipt"
                                                   " WHERE book_no = 'CB09'"));
    // Which cashier wins a round is open, so the advances of both books are added: three wins
    // against two leave 0045 and 9, and 3 + 2 = 5. The cast to int drops the leading zeros.
    EXPECT_EQ(advanced, 5);
}

TEST_F(Collection, ACaseChangedSinceItWasShownIsNotPaidAtTheAmountsShown)
{
    const std::optional<EnfCase> shown =
        EnfCaseGateway(cnn()).byNumber(QStringLiteral("SL102"), EnfCaseGateway::Stage::Collectable);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->amount(), 440);
    // Another desk edits the unpaid case while the cashier takes the 440 shown.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET penalty = 500 WHERE enf_no = 'SL102'"));

    // The version read with the 440 is handed in, and the edit has since changed the row, so the
    // gateway must answer Changed and not take the new total unseen.
    const auto refused = EnfCollectionGateway(cnn()).collect(
        QStringLiteral("SL102"), QStringLiteral("DK000 0032"), QStringLiteral("CASHIER1"),
        shown->rowVersion);
    EXPECT_EQ(refused.outcome, Outcome::Changed);
    EXPECT_TRUE(refused.receiptNo.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE enf_no = 'SL102' AND payment_stat = 'N'"
                                   " AND receipt_no IS NULL")),
              1);
    EXPECT_EQ(book(QStringLiteral("CB02"), "current_no"), QStringLiteral("0042"));

    // Shown again, it is paid at what is stored, and the receipt carries that.
    const std::optional<EnfCase> again =
        EnfCaseGateway(cnn()).byNumber(QStringLiteral("SL102"), EnfCaseGateway::Stage::Collectable);
    ASSERT_TRUE(again);
    const auto paid = EnfCollectionGateway(cnn()).collect(
        QStringLiteral("SL102"), QStringLiteral("DK000 0032"), QStringLiteral("CASHIER1"),
        again->rowVersion);
    ASSERT_EQ(paid.outcome, Outcome::Paid);
    // The refused attempt took no number, so this payment still gets 0042.
    EXPECT_EQ(paid.receiptNo, QStringLiteral("CB020042"));
    EXPECT_EQ(paid.paidCase.amount(), again->amount());
    // SL102 had no penalty before the edit, so the total rises by the full 500: 440 + 500 = 940.
    EXPECT_EQ(paid.paidCase.amount(), 940);

    // A case paid meanwhile is refused as before, whatever version was shown.
    EXPECT_EQ(EnfCollectionGateway(cnn())
                  .collect(QStringLiteral("SL102"), QStringLiteral("DK000 0032"),
                           QStringLiteral("CASHIER1"), again->rowVersion)
                  .outcome,
              Outcome::NotCollectable);
}

} // namespace
} // namespace qeb::enforcement::test
