// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCancelGateway.h"
#include "desks/rccard/RcPrintMatchingGateway.h"
#include "desks/rccard/RcReceiptSkipGateway.h"
#include "desks/rccard/RcRevokeForReprintGateway.h"
#include "app/ReceiptBookService.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "tests/desks/rccard/RcDeskFixture.h"

using namespace qeb::rccard;
using namespace qeb::rccard::test;

namespace {

// Demo card receipt numbers: vehicle i gets "D" + i/10000 (3 digits) + i%10000 (4 digits).
QString demoCard(int vehicle)
{
    return QStringLiteral("D%1%2")
        .arg(vehicle / 10000, 3, 10, QLatin1Char('0'))
        .arg(vehicle % 10000, 4, 10, QLatin1Char('0'));
}

using ReceiptSkipping = RcDeskFixture;

TEST_F(ReceiptSkipping, RecordsTheSkippedNumberForTheOperatorAndMovesTheBookOn)
{
    RcReceiptSkipGateway skip(m_cnn);
    QString skipped;
    EXPECT_EQ(skipAsShown(skip, "CASHIER1", "ADMIN", &skipped), RcReceiptSkipGateway::Result::Skipped);
    EXPECT_EQ(skipped, "0042");
    EXPECT_EQ(skip.runningBook("CASHIER1")->currentNo, "0043");
    auto row = m_cnn.query("SELECT * FROM tpx_cardowner WHERE card_rcpt_no = 'CB02 0042'");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text("usr"), "ADMIN");
    EXPECT_EQ(row.text("cancel"), "S");
    EXPECT_EQ(row.text("remarks"), "SKIPPED");
    EXPECT_EQ(row.date("card_fees_dt"), m_cnn.serverToday());
    EXPECT_TRUE(row.isNull("amt"));
    EXPECT_EQ(skipAsShown(skip, "CASHIER1", "ADMIN", &skipped), RcReceiptSkipGateway::Result::Skipped);
    EXPECT_EQ(skipped, "0043");
}

TEST_F(ReceiptSkipping, NeverSkipsTheLastNumberAndNeedsARunningBook)
{
    RcReceiptSkipGateway skip(m_cnn);
    EXPECT_EQ(skipAsShown(skip, "CASHIER2", "ADMIN"), RcReceiptSkipGateway::Result::EndNumber);
    EXPECT_EQ(skip.runningBook("CASHIER2")->currentNo, "0050");
    EXPECT_EQ(skipAsShown(skip, "CLERK1", "ADMIN"), RcReceiptSkipGateway::Result::NoBook);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE usr = 'ADMIN'"), 0);

    m_cnn.exec("UPDATE tpx_carduserreceipt SET current_no = '5', end_no = '100' WHERE slno = 4");
    EXPECT_EQ(skipAsShown(skip, "CASHIER2", "ADMIN"), RcReceiptSkipGateway::Result::Skipped);
    EXPECT_EQ(skip.runningBook("CASHIER2")->currentNo, "006");
    EXPECT_TRUE(skip.users().contains("CASHIER1"));
}

// The cashier's desk takes the number the window shows before the operator presses the
// button: nothing is skipped, and only a number shown is.
TEST_F(ReceiptSkipping, SkipsOnlyTheNumberTheWindowShowed)
{
    using Result = RcReceiptSkipGateway::Result;
    RcReceiptSkipGateway skip(m_cnn);
    const RcReceiptSkipGateway::Shown shown{"CB02", "0042"};
    {
        qeb::db::Transaction desk(m_cnn);
        ASSERT_EQ(qeb::app::ReceiptBookService(m_cnn).take("CASHIER1")->number, "0042");
        desk.commit();
    }
    const struct
    {
        const char *name;
        RcReceiptSkipGateway::Shown shown;
    } cases[] = {
        {"a number the desk took", shown},
        {"a number not reached", {"CB02", "0044"}},
        {"another book's", {"CB01", "0043"}},
        {"nothing", {}},
    };
    for (const auto &c : cases) {
        QString skipped;
        EXPECT_EQ(skip.skip("CASHIER1", c.shown, "ADMIN", &skipped), Result::Moved) << c.name;
        EXPECT_TRUE(skipped.isEmpty()) << c.name;
        EXPECT_FALSE(m_cnn.inTransaction()) << c.name;
    }
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE cancel = 'S' AND usr = 'ADMIN'"),
              0);
    EXPECT_EQ(skip.runningBook("CASHIER1")->currentNo, "0043");
    // A book that reached its end since it was shown: the operator first sees its end number.
    EXPECT_EQ(skip.skip("CASHIER2", {"CB03", "0049"}, "ADMIN"), Result::Moved);
    // The number shown now is skipped; blanks around the shown texts do not matter.
    QString skipped;
    EXPECT_EQ(skip.skip("CASHIER1", {" CB02 ", " 0043 "}, "ADMIN", &skipped), Result::Skipped);
    EXPECT_EQ(skipped, "0043");
    EXPECT_EQ(skip.runningBook("CASHIER1")->currentNo, "0044");
}

TEST_F(ReceiptSkipping, FailedRecordLeavesTheBookUnmoved)
{
    // A book number too long for the receipt column makes the fee row fail.
    m_cnn.exec("UPDATE tpx_carduserreceipt SET book_no = 'CB0212345' WHERE slno = 2");
    m_db.adminExec("ALTER TABLE tpx_cardowner ALTER COLUMN card_rcpt_no TYPE varchar(12)");
    RcReceiptSkipGateway skip(m_cnn);
    EXPECT_THROW(skipAsShown(skip, "CASHIER1", "ADMIN"), qeb::db::DbError);
    EXPECT_EQ(skip.runningBook("CASHIER1")->currentNo, "0042");
}

using ReceiptCancelling = RcDeskFixture;

TEST_F(ReceiptCancelling, TodaysReceiptLosesItsCardAndIsMarked)
{
    const QString card = demoCard(4); // queued today
    RcCancelGateway cancel(m_cnn);
    ASSERT_TRUE(cancel.lookup(card));
    EXPECT_EQ(*cancel.lookup(" " + card), demoRegn(3));
    EXPECT_EQ(cancel.cancel(card, "WRONG VEHICLE"), RcCancelGateway::Result::Cancelled);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE card_recpt_no = ?", {card}), 0);
    auto fee = m_cnn.query("SELECT cancel, remarks FROM tpx_cardowner WHERE card_rcpt_no = ?",
                           {card});
    EXPECT_EQ(fee.text("cancel"), "C");
    EXPECT_EQ(fee.text("remarks"), "WRONG VEHICLE");
    EXPECT_FALSE(cancel.lookup(card));
}

TEST_F(ReceiptCancelling, ANumberThatTwoFeeRowsCarryIsNotCancelled)
{
    const QString card = demoCard(4); // queued today
    m_cnn.exec("INSERT INTO tpx_cardowner (card_rcpt_no, regn_no, usr, cat, amt, card_fees_dt)"
               " SELECT card_rcpt_no, 'OTHER', 'CASHIER2', cat, amt, card_fees_dt"
               " FROM tpx_cardowner WHERE card_rcpt_no = ?",
               {card});
    EXPECT_EQ(RcCancelGateway(m_cnn).cancel(card, "WRONG VEHICLE"),
              RcCancelGateway::Result::SharedNumber);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE card_recpt_no = ?", {card}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no = ? AND cancel IS NULL",
                    {card}),
              2);
}

TEST_F(ReceiptCancelling, RefusesWithoutRemarkAndForEarlierDays)
{
    RcCancelGateway cancel(m_cnn);
    EXPECT_EQ(cancel.cancel(demoCard(4), "  "), RcCancelGateway::Result::NoRemark);
    EXPECT_EQ(cancel.cancel(demoCard(29), "LATE"), RcCancelGateway::Result::NotToday);
    EXPECT_EQ(cancel.cancel("", "LATE"), RcCancelGateway::Result::NotToday);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE card_recpt_no IN (?, ?)",
                    {demoCard(4), demoCard(29)}),
              2);
    EXPECT_FALSE(cancel.lookup(demoCard(6))); // cancelled
    // A skipped number is no receipt to cancel, however it is typed.
    EXPECT_FALSE(cancel.lookup("CB02 0040"));
    EXPECT_FALSE(cancel.lookup("CB020040"));
    EXPECT_EQ(cancel.cancel("X' OR '1'='1", "HOSTILE"), RcCancelGateway::Result::NotToday);
}

// The number is one receipt whichever form the clerk types: the menu's, the paper's, with
// a blank between book and number, in small letters. A skip row keeps its blank.
TEST_F(ReceiptCancelling, AReceiptTypedInAnyOfItsFormsIsTheSameReceipt)
{
    RcCancelGateway cancel(m_cnn);
    const std::optional<QString> vehicle = cancel.lookup("d000 0004");
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(*vehicle, demoRegn(3));
    EXPECT_EQ(cancel.cancel("D000 0004", "WRONG VEHICLE"), RcCancelGateway::Result::Cancelled);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no = ? AND cancel = 'C'",
                    {demoCard(4)}),
              1);

    const struct
    {
        const char *typed;
        const char *skipped;
    } skips[] = {{"CB020042", "CB02 0042"}, {"CB02 0043", "CB02 0043"}};
    RcReceiptSkipGateway skip(m_cnn);
    for (const auto &s : skips) {
        SCOPED_TRACE(s.typed);
        ASSERT_EQ(skipAsShown(skip, "CASHIER1", "ADMIN"), RcReceiptSkipGateway::Result::Skipped);
        EXPECT_EQ(cancel.cancel(s.typed, "NOT USED"), RcCancelGateway::Result::Cancelled);
        EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no = ?"
                        " AND cancel = 'C' AND remarks = 'NOT USED'",
                        {QString::fromLatin1(s.skipped)}),
                  1);
    }
}

class VendorBatches : public RcDeskFixture
{
protected:
    QDate yesterday() { return m_cnn.serverToday().addDays(-1); }
    const QString batch = QStringLiteral("DB00000");
};

TEST_F(VendorBatches, CollectsExactlyTheBatchsCards)
{
    RcPrintMatchingGateway matching(m_cnn);
    const auto check = matching.check(yesterday(), batch);
    EXPECT_EQ(check.batchRows, 5);
    EXPECT_TRUE(check.matches());
    const qint64 printedBefore = count("SELECT count(*) FROM tpx_cumm_print");
    matching.collect(yesterday(), batch);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cumm_print"), printedBefore + 5);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cumm_print WHERE card_recpt_no = ? AND print_dt = ?",
                    {demoCard(4), yesterday()}),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE card_recpt_no = ?", {demoCard(4)}),
              0);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_print_owner WHERE print_batch_no = ?", {batch}), 0);
    EXPECT_EQ(matching.check(yesterday(), batch).batchRows, 0);
}

TEST_F(VendorBatches, MismatchWhenAPrintedCardNoLongerWaits)
{
    m_cnn.exec("DELETE FROM tpx_cardprint WHERE card_recpt_no = ?", {demoCard(54)});
    RcPrintMatchingGateway matching(m_cnn);
    const auto check = matching.check(yesterday(), batch);
    EXPECT_EQ(check.batchRows, 5);
    EXPECT_EQ(check.matchedPairs, 4);
    EXPECT_FALSE(check.matches());
    EXPECT_FALSE(matching.check(yesterday(), "DB0000' OR '1'='1").matches());
}

TEST_F(VendorBatches, RevokedCardWaitingAgainIsNotCopiedTwice)
{
    ASSERT_TRUE(RcRevokeForReprintGateway(m_cnn).revoke(demoCard(5)));
    const QString govt = demoReceipt(4);
    RcPrintMatchingGateway(m_cnn).collect(yesterday(), batch);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cumm_print WHERE rcpt_no = ?", {govt}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE rcpt_no = ?", {govt}), 1);
}

TEST_F(VendorBatches, DuplicateReceiptInABatchMovesOnce)
{
    m_cnn.exec("INSERT INTO tpx_print_owner SELECT * FROM tpx_print_owner"
               " WHERE print_rcpt_no = ?",
               {demoCard(4)});
    RcPrintMatchingGateway matching(m_cnn);
    EXPECT_TRUE(matching.check(yesterday(), batch).matches());
    matching.collect(yesterday(), batch);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cumm_print WHERE card_recpt_no = ?", {demoCard(4)}),
              1);
}

using Revoking = RcDeskFixture;

TEST_F(Revoking, PutsThePrintedCardBackUnderTheReprintNumber)
{
    const QString card = demoCard(5);
    auto govt = RcRevokeForReprintGateway(m_cnn).revoke(" " + card + " ");
    ASSERT_TRUE(govt);
    EXPECT_EQ(*govt, demoReceipt(4));
    auto queued = m_cnn.query("SELECT card_recpt_no, print_dt FROM tpx_cardprint"
                              " WHERE rcpt_no = ?",
                              {*govt});
    ASSERT_EQ(queued.recordCount(), 1);
    EXPECT_EQ(queued.text("card_recpt_no"), card + "\\R");
    EXPECT_FALSE(queued.isNull("print_dt"));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cumm_print WHERE card_recpt_no = ?", {card}), 1);

    // A second revoke before the reprint is collected: both waiting rows carry the mark.
    ASSERT_TRUE(RcRevokeForReprintGateway(m_cnn).revoke(card));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE rcpt_no = ?"
                    " AND card_recpt_no = ?",
                    {*govt, card + "\\R"}),
              2);
}

// The reprint number is made from the card's stored number, whatever form was typed.
TEST_F(Revoking, ACardTypedWithABlankOrInSmallLettersIsQueuedUnderItsStoredNumber)
{
    const QString card = demoCard(5);
    const QString typed = (card.left(4) + " " + card.mid(4)).toLower();
    ASSERT_TRUE(RcRevokeForReprintGateway(m_cnn).revoke(typed));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE card_recpt_no = ?",
                    {card + "\\R"}),
              1);
}

TEST_F(Revoking, UnknownOrWaitingCardIsNotFound)
{
    RcRevokeForReprintGateway revoke(m_cnn);
    EXPECT_FALSE(revoke.revoke(demoCard(4)));
    EXPECT_FALSE(revoke.revoke("NOSUCH"));
    EXPECT_FALSE(revoke.revoke("X' OR '1'='1"));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE card_recpt_no LIKE '%\\R'"), 0);
}

} // namespace
