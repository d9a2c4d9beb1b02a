// SPDX-License-Identifier: LicenseRef-QEB
// The licence-only single-card desk.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "app/Globals.h"
#include "desks/dlcard/DlCardOnlyGateway.h"
#include "desks/dlcard/DlCardOnlyPrinter.h"
#include "desks/dlcard/frmCardcashPelorin.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>

namespace qeb::dlcard::test {
namespace {

// Exercises the licence-only card desk at three levels: the gateway's check and fee against the
// test database, the window as a cashier works it, and the receipt printer by itself. SetUp turns
// the running book into one that stands at 0099 of 0100, so two receipts use it up, and adds a 60
// rupee fee row. The gateway is built afresh at each call of desk(), so whatever one call leaves
// for the next lies in the tables. The concurrent test builds its gateways on separate connections
// instead, and the printer test needs no database.
class CardOnlyDesk : public DlCardFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: it inserts the one book row that the UPDATE below,
        // which has no WHERE, changes.
        DlCardFixture::SetUp();
        // A book padded to four digits, one number before its end.
        exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET book_no = 'A12',"
                            " current_no = '0099', end_no = '0100'"));
        // The window's fee line is made of this row's description, amount and words, so a change
        // here must be matched in the window test.
        exec(QStringLiteral("INSERT INTO pelorin.tpx_cardfeesmaster_pelorin (slno, fees_desc,"
                            " fees_amt, amt_word, status) VALUES (1, 'DL CARD', 60,"
                            " 'Rs. Sixty Only', 'ACTIVE')"));
    }
    DlCardOnlyGateway desk() { return DlCardOnlyGateway(db::cnnMain(), QStringLiteral("pelorin")); }
};

struct CardOnlyCase
{
    // Becomes the last part of the test's name. GoogleTest takes just letters, digits and
    // underscores there, so typed texts such as AB'1 or the empty one cannot serve.
    const char *name;
    const char *typed;
    DlCardOnlyGateway::Check expected;
};

class CardOnlyCheck : public CardOnlyDesk, public ::testing::WithParamInterface<CardOnlyCase>
{
};

TEST_P(CardOnlyCheck, RefusesQueuedPrintedAndUnknownApplications)
{
    EXPECT_EQ(desk().check(QString::fromLatin1(GetParam().typed)).check, GetParam().expected);
}

// Leading zeros do not count, so 05001 is refused just as 5001 is. A text with a quote and an
// empty text must come back as NoRecord, not as a database error. 5005 is the one case that
// passes.
INSTANTIATE_TEST_SUITE_P(
    Checks, CardOnlyCheck,
    ::testing::Values(CardOnlyCase{"Queued", "5001", DlCardOnlyGateway::Check::Waiting},
                      CardOnlyCase{"QueuedTypedWithZeros", "05001", DlCardOnlyGateway::Check::Waiting},
                      CardOnlyCase{"Printed", "5006", DlCardOnlyGateway::Check::Printed},
                      CardOnlyCase{"NoLicence", "5004", DlCardOnlyGateway::Check::NoRecord},
                      CardOnlyCase{"Letters", "AB'1", DlCardOnlyGateway::Check::NoRecord},
                      CardOnlyCase{"Blank", "", DlCardOnlyGateway::Check::NoRecord},
                      CardOnlyCase{"Issued", "5005", DlCardOnlyGateway::Check::Found}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CardOnlyDesk, FeeRowsAreNumberedFromThePaddedBookUntilItEnds)
{
    // The zeros are typed on purpose: the receipt and the stored row must both carry plain 5005.
    const auto first =
        desk().takeFee(QStringLiteral("0005005"), QStringLiteral("60"), QStringLiteral("CASHIER1"));
    ASSERT_TRUE(first);
    // The number is the book followed by its padded position: A12 and 0099 give A120099.
    EXPECT_EQ(first->receiptNo, QStringLiteral("A120099"));
    EXPECT_EQ(first->appNo, QStringLiteral("5005"));
    db::Recordset fee = query(QStringLiteral("SELECT * FROM pelorin.tpx_cardowner_pelorin"
                                             " WHERE cw_rcpt_no = 'A120099'"));
    ASSERT_EQ(fee.recordCount(), 1);
    EXPECT_EQ(fee.text(QStringLiteral("cw_app_no")), QStringLiteral("5005"));
    EXPECT_EQ(fee.number(QStringLiteral("cw_fees")), 60);
    EXPECT_TRUE(fee.isNull(QStringLiteral("cw_cancel")));
    // One fee writes a row to this table as well as to the owner table, both under the same
    // receipt number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_cardprint_pelorin"
                                    " WHERE cw_rcpt_no = 'A120099'"))
                  .toInt(),
              1);
    // 99 plus 1 is stored as 0100, in the four-digit width of the book.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("0100"));
    // The end number itself may still be given out, so this second fee succeeds with 0100.
    const auto second =
        desk().takeFee(QStringLiteral("5010"), QStringLiteral("60"), QStringLiteral("CASHIER1"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->receiptNo, QStringLiteral("A120100"));
    // The book now stands at 0101, past its end of 0100. A missing number gives an empty result,
    // unlike a refused application, which gives a filled one.
    EXPECT_FALSE(desk().takeFee(QStringLiteral("5015"), QStringLiteral("60"),
                                QStringLiteral("CASHIER1")));
    // Used up, the book stays running until the master surrenders it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT status || current_no FROM"
                                    " pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("R0101"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_cardowner_pelorin"
                                    " WHERE cw_rcpt_no LIKE 'A12%'"))
                  .toInt(),
              2);
}

// The fee checks the application again: one without a licence is refused and writes nothing,
// and the licence number written is the licence's own.
TEST_F(CardOnlyDesk, FeeChecksTheApplicationAgain)
{
    const QString fees = QStringLiteral("SELECT count(*) FROM pelorin.tpx_cardowner_pelorin");
    // Counted beforehand, so that rows already in the table do not matter to the comparison.
    const int before = scalar(fees).toInt();
    const auto refused =
        desk().takeFee(QStringLiteral("5004"), QStringLiteral("60"), QStringLiteral("CASHIER1"));
    // The result is filled even though nothing was charged, because it carries the reason in its
    // check.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->check, DlCardOnlyGateway::Check::NoRecord);
    EXPECT_EQ(scalar(fees).toInt(), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("0099"));
    const auto stored =
        desk().takeFee(QStringLiteral("5010"), QStringLiteral("60"), QStringLiteral("CASHIER1"));
    // Both parts are needed: a filled result may still be a refusal, and stored() tells them
    // apart.
    ASSERT_TRUE(stored && stored->stored());
    EXPECT_EQ(stored->dlNo, QStringLiteral("DV07 20100005010"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cw_dlno FROM pelorin.tpx_cardprint_pelorin"
                                    " WHERE cw_app_no = '5010'"))
                  .toString(),
              QStringLiteral("DV07 20100005010"));
}

TEST_F(CardOnlyDesk, OneApplicationFromSeveralDesksAtOnceIsChargedOnce)
{
    // Starting at 0001 leaves a number for every desk. From 0099 just two would be left, and a
    // desk could fail for want of a number instead of being refused for the application.
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET current_no = '0001'"));
    const QString fees = QStringLiteral("SELECT count(*) FROM pelorin.tpx_cardowner_pelorin"
                                        " WHERE cw_app_no = '5005'");
    const int before = scalar(fees).toInt();
    constexpr int kDesks = 4;
    std::atomic<int> stored{0};
    std::atomic<int> refused{0};
    atOnce(kDesks, [&](db::Connection &cnn, int d) {
        // "5005" and "05005" are the same application.
        const auto fee = DlCardOnlyGateway(cnn, QStringLiteral("pelorin"))
                             .takeFee(d % 2 ? QStringLiteral("05005") : QStringLiteral("5005"),
                                      QStringLiteral("60"),
                                      QStringLiteral("CASHIER1"));
        // A desk that got an empty result or another check is counted in neither total, so the two
        // expectations below also prove that all four desks ended in one of the expected ways.
        if (fee && fee->stored())
            ++stored;
        else if (fee && fee->check == DlCardOnlyGateway::Check::Waiting)
            ++refused;
    });
    EXPECT_EQ(stored.load(), 1);
    EXPECT_EQ(refused.load(), kDesks - 1);
    EXPECT_EQ(scalar(fees).toInt(), before + 1);
    // The refused desks took no number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("0002"));
}

TEST_F(CardOnlyDesk, WindowTakesTheFeeShowsTheReceiptAndClosesWithTheBook)
{
    // The last number of the book, so a single fee is enough to use it up and make the window
    // close.
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET current_no = '0100'"));
    frmCardcashPelorin window;
    ASSERT_TRUE(showActive(&window));
    auto *appNo = child<QLineEdit>(&window, "txtRecptNo");
    auto *generate = child<QPushButton>(&window, "cmdGenerate");
    EXPECT_EQ(child<QLineEdit>(&window, "txtFees")->text(),
              QStringLiteral("DL CARD  :  60  (  Rs. Sixty Only)"));
    appNo->setFocus();
    QTest::keyClicks(appNo, QStringLiteral("5001"));
    QTest::keyClick(appNo, Qt::Key_Return);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("This DL-Card Is Waiting For Printing !!!"));
    EXPECT_FALSE(generate->isEnabled());

    // The box still holds the refused 5001; setText replaces it whole, and Return runs the check
    // again.
    appNo->setText(QStringLiteral("5005"));
    QTest::keyClick(appNo, Qt::Key_Return);
    EXPECT_FALSE(child<QLineEdit>(&window, "txtDlno")->text().isEmpty());
    const QString dob = child<QLineEdit>(&window, "txtDOB")->text();
    // Just the shape of the date is tested: ten characters with a slash after the second, as in
    // 05/03/2026.
    EXPECT_EQ(dob.size(), 10);
    EXPECT_EQ(dob.at(2), QLatin1Char('/'));
    // A click on a disabled button does nothing, so the test stops here rather than fail later on
    // a missing document.
    ASSERT_TRUE(generate->isEnabled());
    qeb::test::clickThroughWindow(generate);
    ASSERT_EQ(m_documents.size(), 1u) << messageTexts().join(QLatin1Char('\n')).toStdString();
    const report::RenderedDocument &doc = m_documents.front();
    EXPECT_EQ(doc.find(QStringLiteral("lblRcptNo"))->text, QStringLiteral("A120100"));
    EXPECT_EQ(doc.find(QStringLiteral("lblapp"))->text, QStringLiteral("5005"));
    EXPECT_EQ(doc.find(QStringLiteral("lblFees"))->text, QStringLiteral("60"));
    EXPECT_EQ(doc.find(QStringLiteral("lbluser"))->text, QStringLiteral("CASHIER1"));
    EXPECT_EQ(doc.find(QStringLiteral("lblRTOName"))->text,
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
    EXPECT_FALSE(doc.find(QStringLiteral("lblDLNO"))->text.isEmpty());
    // The book is used up: the desk says so and closes.
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Please Contact The Authority,For New Receipt Number !!!"));
    EXPECT_FALSE(window.isVisible());
}

TEST(CardOnlyPrinter, EveryValueLandsInItsLabel)
{
    DlCardOnlyGateway::Fee fee;
    fee.receiptNo = QStringLiteral("A120042");
    fee.appNo = QStringLiteral("5005");
    fee.dlNo = QStringLiteral("KL01 20240000123");
    fee.amount = QStringLiteral("60");
    fee.user = QStringLiteral("CASHIER1");
    fee.day = QDate(2026, 3, 5);
    // The second argument has spaces around it, yet lblapp must show 5005 without them.
    const report::RenderedDocument doc =
        DlCardOnlyPrinter::fill(fee, QStringLiteral(" 5005 "), QStringLiteral("RTO, KELMORE"))
            .render();
    const std::pair<const char *, const char *> expected[] = {
        {"lblRcptNo", "A120042"}, {"lblapp", "5005"},      {"lblDLNO", "KL01 20240000123"},
        {"lblFees", "60"},        {"lbluser", "CASHIER1"}, {"lblDatedon", "05-Mar-2026"},
        {"lblRTOName", "RTO, KELMORE"},
    };
    for (const auto &[label, text] : expected) {
        const auto item = doc.find(QLatin1String(label));
        // Stops at a label the layout lacks, since reading the text of an empty result is not
        // allowed; the label's name is added to the failure.
        ASSERT_TRUE(item.has_value()) << label;
        EXPECT_EQ(item->text, QLatin1String(text)) << label;
    }
}

} // namespace
} // namespace qeb::dlcard::test
