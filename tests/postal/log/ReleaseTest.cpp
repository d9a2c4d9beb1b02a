// SPDX-License-Identifier: LicenseRef-QEB
// Releasing a printed letter for reprinting.
#include "platform/db/Connections.h"
#include "postal/log/PostalReleaseGateway.h"
#include "platform/db/Connection.h"
#include "tests/support/HeldLock.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowFixture.h"

namespace qeb::postal::test::release {
namespace {

using Kind = PostalReleaseGateway::Kind;
using Refusal = PostalReleaseGateway::Refusal;

// Runs PostalReleaseGateway directly on the database, without a window. A release tidies the typed
// number, checks it against the rules of the chosen kind and, if it passes, moves the log rows of
// that number to tpx_postal_letter_hist. The table of cases compares the outcome with the row
// counts of both tables; the other tests cover the supervisor check and a letter logged by a
// second connection in the middle of a release.
struct ReleaseCase
{
    // Also becomes the last part of the test's name, so it must be unique and, as GoogleTest
    // requires, free of spaces and punctuation.
    const char *name;
    Kind kind;
    const char *typed;
    Refusal refusal;
    // The number as the gateway reports it after tidying, for example 5101 for a typed 005101; it
    // is filled in for refusals too.
    const char *memo;
    int moved;
};

// GoogleTest finds this overload by the argument's type and shows the case's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const ReleaseCase &c, std::ostream *os)
{
    *os << c.name;
}

// WithParamInterface is added to an ordinary fixture so that TEST_P and TEST_F can share it.
// GetParam() may be called in the TEST_P tests alone, as the others have no parameter.
class Release : public qeb::test::WindowFixture, public ::testing::WithParamInterface<ReleaseCase>
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // One receipt number logged under RC and PMT with a returned-card reprint row,
        // and an inward number's licence letter.
        exec(QStringLiteral(
            "INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date, flag) VALUES"
            " ('RC/26/4', 'RC', 'PL000001', current_date - 3, 'N'),"
            " ('PMT/26/2', 'PMT', 'PL000001', current_date - 3, ''),"
            " ('RC/26/R1/1', 'RC', 'PL000001', current_date - 1, 'R'),"
            " ('DL/26/9', 'DL', '5101', current_date - 2, 'N')"));
    }
};

TEST_P(Release, ChecksTheMemoNumberAndMovesEveryRowOfIt)
{
    const ReleaseCase &c = GetParam();
    // The log is compared with its size before the release, so rows from the base data do no harm;
    // the history is expected to start empty.
    const qint64 before = count("SELECT count(*) FROM tpx_postal_letter");
    PostalReleaseGateway gateway(db::cnnMain(), qeb::test::TestDatabase::dlSchema());
    const PostalReleaseGateway::Outcome outcome =
        gateway.release(c.kind, QString::fromLatin1(c.typed));
    EXPECT_EQ(outcome.refusal, c.refusal);
    EXPECT_EQ(outcome.memoNo, QString::fromLatin1(c.memo));
    EXPECT_EQ(outcome.moved, c.moved);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), before - c.moved);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_hist"), c.moved);
    if (c.moved > 0) {
        EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_hist WHERE memo_no <> ?",
                        {outcome.memoNo}),
                  0);
    }
}

// A release is not narrowed to the kind's own letters: PL000001 moves 3 rows, being RC, PMT and
// the reprint row flagged R. A good number without a logged letter is no refusal and moves 0.
// Licence numbers are read as numbers, so 005101 becomes 5101 and X5101 becomes 0, while receipts
// are trimmed and otherwise kept as typed.
INSTANTIATE_TEST_SUITE_P(
    Memo, Release,
    ::testing::Values(
        ReleaseCase{"Blank", Kind::Rc, "   ", Refusal::Empty, "", 0},
        ReleaseCase{"RcEveryTypeAndFlag", Kind::Rc, " PL000001 ", Refusal::None, "PL000001", 3},
        ReleaseCase{"RcWithoutPostalFee", Kind::Rc, "PL000004", Refusal::WrongReceipt,
                    "PL000004", 0},
        ReleaseCase{"RcSqlText", Kind::Rc, "'OR 1=1--", Refusal::WrongReceipt, "'OR 1=1--", 0},
        ReleaseCase{"NeverPrinted", Kind::Rc, "PL000002", Refusal::None, "PL000002", 0},
        ReleaseCase{"PermitReceipt", Kind::Permit, "PP000001", Refusal::None, "PP000001", 0},
        ReleaseCase{"PermitNotAPermitFee", Kind::Permit, "PL000001", Refusal::WrongReceipt,
                    "PL000001", 0},
        ReleaseCase{"DlLeadingZeros", Kind::Dl, "005101", Refusal::None, "5101", 1},
        ReleaseCase{"DlFeeNotPaid", Kind::Dl, "5103", Refusal::WrongInward, "5103", 0},
        ReleaseCase{"DlNotANumber", Kind::Dl, "X5101", Refusal::WrongInward, "0", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Release, OnlyAGrantedSupervisorMayRelease)
{
    // release() is given no user name, so asking mayRelease() is a separate step for the caller.
    PostalReleaseGateway gateway(db::cnnMain(), qeb::test::TestDatabase::dlSchema());
    EXPECT_TRUE(gateway.mayRelease(QStringLiteral("ADMIN")));
    EXPECT_FALSE(gateway.mayRelease(QStringLiteral("CASHIER1")));
    EXPECT_EQ(PostalReleaseGateway::message(Refusal::None), QStringLiteral("Allow Reprint"));
    EXPECT_EQ(PostalReleaseGateway::message(Refusal::WrongInward),
              QStringLiteral("Wrong Inwardno No"));
}

// A letter of the memo is logged by another workstation while the release runs: it is either
// moved with its copy in the history or left in the log, never deleted without a copy.
TEST_F(Release, ALetterLoggedDuringTheReleaseIsNeverLostWithoutItsCopy)
{
    db::Connection other(QStringLiteral("other-workstation"));
    m_db.connect(other);
    // The release waits for its write of the log while the other workstation holds it, and
    // the other workstation logs a letter of the memo meanwhile.
    qeb::test::whileHeld<PostalReleaseGateway::Outcome>(
        m_db, other,
        [](db::Connection &cnn) {
            // In PostgreSQL this lock still lets others read the table but makes their inserts and
            // deletes wait, so the release can look at the log and is then held at its write.
            cnn.exec(QStringLiteral("LOCK TABLE tpx_postal_letter IN SHARE ROW EXCLUSIVE MODE"));
        },
        [](db::Connection &cnn) {
            // The lock does not block its own holder, so this fourth row of PL000001 goes in while
            // the release is waiting.
            cnn.exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no,"
                                    " print_date, flag) VALUES ('RC/26/5', 'RC', 'PL000001',"
                                    " current_date, 'N')"));
        },
        [](db::Connection &cnn) {
            return PostalReleaseGateway(cnn, qeb::test::TestDatabase::dlSchema())
                .release(Kind::Rc, QStringLiteral("PL000001"));
        });
    other.close();
    const qint64 logged = count("SELECT count(*) FROM tpx_postal_letter WHERE memo_no = 'PL000001'");
    const qint64 copied =
        count("SELECT count(*) FROM tpx_postal_letter_hist WHERE memo_no = 'PL000001'");
    // Three seeded rows and the late one make 4. A row deleted without a copy would give 3, and
    // one copied but left in the log would give 5. Both 3 copied with 1 logged and 4 copied with 0
    // logged are accepted.
    EXPECT_EQ(logged + copied, 4);
    EXPECT_GE(copied, 3);
}

} // namespace
} // namespace qeb::postal::test::release
