// SPDX-License-Identifier: LicenseRef-QEB
// The DL card fee batch desk: the application check, the receipt written in
// one transaction and its printout.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "app/Globals.h"
#include "desks/dlcard/DlFeeDeskGateway.h"
#include "desks/dlcard/DlReceiptBookGateway.h"
#include "desks/dlcard/FlexGrid.h"
#include "desks/dlcard/frmPelorinFeesTemp.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "tests/support/Desks.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <atomic>

namespace qeb::dlcard::test {
namespace {

using Check = DlFeeDeskGateway::Check;

// Tests the batch fee desk from its gateway up to its window. The gateway tests check
// applications, write receipts and compare the two receipt tables with the book's current number,
// which must change together or not at all. Concurrent tests let several connections charge at the
// same time. The window tests follow the cashier's order: enter an application, which runs the
// check, submit it to the grid, then generate, which stores the receipt and prints it. The base
// fixture supplies the book A1 at 42 of 100, so the first receipt is A1042.
DlFeeDeskGateway desk()
{
    return DlFeeDeskGateway(db::cnnMain(), QStringLiteral("pelorin"));
}

// The name and licence number are the same for every application. That does no harm, because
// generate() stores those of the licence row, as a test below shows.
DlFeeDeskGateway::Application application(const QString &appNo)
{
    return {appNo, QStringLiteral("ARUP KAKATI"), QStringLiteral("DV07 20010005001")};
}

struct CheckCase
{
    const char *typed;
    Check expected;
};

class ApplicationCheck : public DlCardFixture, public ::testing::WithParamInterface<CheckCase>
{
};

// Both rows are inserted for every case, so each typed number is judged against the same table.
TEST_P(ApplicationCheck, RefusesOrAcceptsInTheDeskOrder)
{
    // A fee already taken for 5006, stored with a leading zero.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_40 (acc_no, app_no) VALUES ('X1', '05006')"));
    // A fee of 5011 was released for reprint.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_40 (acc_no, app_no) VALUES ('X2', '5011\\R')"));
    const DlFeeDeskGateway::CheckResult result =
        desk().checkApplication(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(result.check, GetParam().expected);
    // An accepted application must bring its licence number along, since the window shows it.
    if (GetParam().expected == Check::Accepted) {
        EXPECT_FALSE(result.dlNo.isEmpty());
    }
}

// 005006 and 5006 both meet the fee stored as 05006, so zeros are ignored on the typed and the
// stored side alike. The entry 5011\R does not block 5011. An empty text is simply not found.
INSTANTIATE_TEST_SUITE_P(
    DeskCheck, ApplicationCheck,
    ::testing::Values(CheckCase{"5001", Check::Accepted}, CheckCase{"0005001", Check::Accepted},
                      CheckCase{"5002", Check::Pending}, CheckCase{"5003", Check::NotApproved},
                      CheckCase{"5004", Check::NotFound}, CheckCase{"5005", Check::Accepted},
                      CheckCase{"5006", Check::AlreadyEntered},
                      CheckCase{"005006", Check::AlreadyEntered},
                      CheckCase{"5011", Check::Accepted}, CheckCase{"", Check::NotFound},
                      CheckCase{"9999", Check::NotFound}),
    [](const auto &info) {
        // The index keeps the names apart and gives the empty case a readable one, App_9.
        return "App" + std::string(info.param.typed) + "_" + std::to_string(info.index);
    });

TEST(DlFeeDeskRefusals, EachRefusedCheckHasItsText)
{
    // Accepted has an empty text, so the message can be asked for with any of these results.
    const std::pair<Check, const char *> texts[] = {
        {Check::AlreadyEntered, "Application Already Entered!"},
        {Check::Pending, "DL Number not generated or pending approval!"},
        {Check::NotApproved, "DL Number not approved!"},
        {Check::NotFound,
         "Application No. Does Not Exist/DL Number not generated. Pending approval."},
        {Check::Accepted, ""}};
    for (const auto &[check, text] : texts)
        EXPECT_EQ(DlFeeDeskGateway::message(check), QString::fromLatin1(text));
}

class FeeDeskGateway : public DlCardFixture
{
};

TEST_F(FeeDeskGateway, WorkflowRowDecidesOnItsOwnColumns)
{
    // A user without a date is not pending; a rejection in other letter case is none.
    exec(QStringLiteral("UPDATE pelorin.wflow SET wfusid = 'PLOFF1', wfdt = NULL"
                        " WHERE wfinwardno = 5002"));
    exec(QStringLiteral("UPDATE pelorin.wflow SET wfrejection = 'FAILED' WHERE wfinwardno = 5003"));
    EXPECT_EQ(desk().checkApplication(QStringLiteral("5002")).check, Check::NotFound);
    EXPECT_EQ(desk().checkApplication(QStringLiteral("5003")).check, Check::NotFound);
    // A licence row is enough to accept 5003 here, because FAILED in capitals does not count as a
    // rejection. With the exact word Failed an application is refused although it has a licence,
    // as a later test shows for 5001.
    exec(QStringLiteral("INSERT INTO pelorin.ddlicense (dlinwardno, dlno) VALUES (5003, 'X')"));
    EXPECT_EQ(desk().checkApplication(QStringLiteral("5003")).check, Check::Accepted);
}

TEST_F(FeeDeskGateway, FeeComesFromTheCardFeeMasterBeforeTheLicenceMaster)
{
    // Adds a DL row to the office's own master, next to the print fee in the general one, so that
    // the two reads can be told apart by 65 and 50.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_cardfeesmaster_pelorin (slno, fees_desc,"
                        " fees_amt) VALUES (5, 'DL', 65)"));
    EXPECT_EQ(desk().licenceMasterFee(), 65.0);
    EXPECT_EQ(desk().cardPrintFee(), 50.0);
    exec(QStringLiteral("DELETE FROM tpx_cardfeesmaster WHERE fees_desc = 'DL Card Print Fees'"));
    // Without its row the print fee has no value at all; it does not fall back to the 65 of the
    // other master.
    EXPECT_FALSE(desk().cardPrintFee().has_value());
}

TEST_F(FeeDeskGateway, ReceiptRowsAndBookAdvanceAreWrittenTogether)
{
    // Four digits on purpose, while the book ends at 100: the width must come from the end number,
    // not from the stored text.
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET current_no = '0042'"));
    const DlFeeDeskGateway::Receipt receipt = desk().generate(
        QStringLiteral("MANJU TRAVELS"), {application(QStringLiteral("5001"))}, 50,
        QStringLiteral("CASHIER1"));
    ASSERT_EQ(receipt.outcome, DlFeeDeskGateway::Outcome::Stored);
    // Book A1 and 42 padded to the three digits of 100 give A1042.
    EXPECT_EQ(receipt.receiptNo, QStringLiteral("A1042"));

    db::Recordset fee = query(QStringLiteral("SELECT * FROM pelorin.tpx_40"));
    ASSERT_EQ(fee.recordCount(), 1);
    EXPECT_EQ(fee.text(QStringLiteral("acc_no")), QStringLiteral("A1042"));
    EXPECT_EQ(fee.text(QStringLiteral("app_no")), QStringLiteral("5001"));
    EXPECT_EQ(fee.text(QStringLiteral("fromwhom")), QStringLiteral("MANJU TRAVELS"));
    EXPECT_EQ(fee.integer(QStringLiteral("totalcard")), 1);
    EXPECT_EQ(fee.number(QStringLiteral("totalfees")), 50);
    EXPECT_EQ(fee.text(QStringLiteral("user_id")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(fee.date(QStringLiteral("user_dt")), db::cnnMain().serverToday());

    db::Recordset acc = query(QStringLiteral("SELECT * FROM pelorin.tpx_pelorin_acc"));
    ASSERT_EQ(acc.recordCount(), 1);
    EXPECT_EQ(acc.text(QStringLiteral("acc_no")), QStringLiteral("A1042"));
    // Each application number is padded with blanks to eight characters, here four digits and four
    // blanks.
    EXPECT_EQ(acc.text(QStringLiteral("card_desc")), QStringLiteral("5001    "));
    EXPECT_EQ(acc.number(QStringLiteral("totalfees")), 50);
    // An empty cancel column marks the receipt as valid, which is how the day reports count it.
    EXPECT_TRUE(acc.isNull(QStringLiteral("cancel")));
    // The book's number keeps the width of its END_NO (100), as the receipt text does.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("043"));
}

// A used-up book gives no further number, and stays running: its cashier gets a new book
// only once it is surrendered at the master.
TEST_F(FeeDeskGateway, UsedUpBookRefusesTheNextReceiptAndWaitsForItsSurrender)
{
    // The last number of the book may still be used; just the receipt after it has to fail.
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET current_no = '100'"));
    const auto first = desk().generate({}, {application(QStringLiteral("5001"))}, 50,
                                       QStringLiteral("CASHIER1"));
    ASSERT_EQ(first.outcome, DlFeeDeskGateway::Outcome::Stored);
    EXPECT_EQ(first.receiptNo, QStringLiteral("A1100"));
    // The number moves to 101, one past the end, while the status stays R for running.
    EXPECT_EQ(scalar(QStringLiteral("SELECT status || current_no FROM"
                                    " pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("R101"));
    const auto second = desk().generate({}, {application(QStringLiteral("5005"))}, 50,
                                        QStringLiteral("CASHIER1"));
    EXPECT_EQ(second.outcome, DlFeeDeskGateway::Outcome::NoBook);
    // The single row is that of the first receipt, so the refused one wrote nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 1);

    DlReceiptBookGateway master(db::cnnMain(), QStringLiteral("pelorin"),
                                DlReceiptBookGateway::Mode::Desk);
    const DlReceiptBookGateway::Allotment next{QStringLiteral("CASHIER1"), QStringLiteral("A2"),
                                               QStringLiteral("1"), QStringLiteral("50"),
                                               QStringLiteral("1")};
    // The used-up book still counts as running, so the cashier cannot be given A2 yet.
    EXPECT_EQ(master.allot(next, QStringLiteral("ADMIN")),
              DlReceiptBookGateway::Result::RunningBook);
    // 1 is the serial number under which the fixture stored book A1.
    ASSERT_TRUE(master.surrender(1));
    EXPECT_EQ(master.allot(next, QStringLiteral("ADMIN")), DlReceiptBookGateway::Result::Allotted);
}

TEST_F(FeeDeskGateway, ApplicationChargedMeanwhileWritesNothing)
{
    // Stands for a fee taken at another desk after the check. It is stored with a zero in front,
    // so the second check must compare numbers and not texts.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_40 (acc_no, app_no) VALUES ('ZZ1', '05001')"));
    const auto receipt = desk().generate({}, {application(QStringLiteral("5001"))}, 50,
                                         QStringLiteral("CASHIER1"));
    EXPECT_EQ(receipt.outcome, DlFeeDeskGateway::Outcome::AlreadyEntered);
    // The one row is the ZZ1 inserted above.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_pelorin_acc")).toInt(), 0);
    // Still the fixture's plain 42: a receipt would have left 043, so no number was spent.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("42"));
}

// What the desk's check refuses, the fee refuses too, even when the application changed after
// it was put in the grid; the names and licence numbers written are the licence rows' own.
TEST_F(FeeDeskGateway, GenerateChecksEachApplicationAgain)
{
    struct Case
    {
        const char *name;
        const char *change;
        const char *appNo;
        Check refusal;
    } const cases[] = {
        {"rejected_meanwhile",
         "UPDATE pelorin.wflow SET wfrejection = 'Failed' WHERE wfinwardno = 5001", "5001",
         Check::NotApproved},
        {"licence_withdrawn", "DELETE FROM pelorin.ddlicense WHERE dlinwardno = 5006", "5006",
         Check::NotFound},
    };
    // The changes add up, as nothing is undone between the rounds. Each round therefore uses
    // another application: the rejection of 5001 does not touch the check of 5006.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QString::fromLatin1(c.change));
        const QString appNo = QString::fromLatin1(c.appNo);
        // 5005 is chargeable and comes first, so the refusal of the second application has to keep
        // the first from being stored as well.
        const auto receipt = desk().generate(
            {}, {application(QStringLiteral("5005")), application(appNo)}, 50,
            QStringLiteral("CASHIER1"));
        EXPECT_EQ(receipt.outcome, DlFeeDeskGateway::Outcome::Refused);
        EXPECT_EQ(receipt.refusal, c.refusal);
        // The receipt names the application at fault, so the caller can tell which of several was
        // refused.
        EXPECT_EQ(receipt.refusedAppNo, appNo);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                      .toString(),
                  QStringLiteral("42"));
    }

    // 5005 took part in both refused rounds and can still be charged here, which shows that they
    // left nothing behind.
    DlFeeDeskGateway::Application typedOver = application(QStringLiteral("5005"));
    typedOver.name = QStringLiteral("SOMEONE ELSE");
    typedOver.dlNo = QStringLiteral("XX00 0000");
    ASSERT_EQ(desk().generate({}, {typedOver}, 50, QStringLiteral("CASHIER1")).outcome,
              DlFeeDeskGateway::Outcome::Stored);
    db::Recordset fee = query(QStringLiteral("SELECT dl_name, dl_number FROM pelorin.tpx_40"));
    // The stored name comes from the licence row; neither the typed one nor the helper's constant
    // appears.
    EXPECT_EQ(fee.text(QStringLiteral("dl_name")), QStringLiteral("FARUK KAKATI"));
    EXPECT_EQ(fee.text(QStringLiteral("dl_number")), QStringLiteral("DV07 20050005005"));
}

TEST_F(FeeDeskGateway, FailedWriteLeavesNeitherRowsNorAdvance)
{
    // A payer longer than its column fails the application row.
    EXPECT_THROW(desk().generate(QString(101, QLatin1Char('P')), {application(QStringLiteral("5001"))},
                                 50, QStringLiteral("CASHIER1")),
                 db::DbError);
    // A receipt without applications is an error as well, not an empty receipt.
    EXPECT_THROW(desk().generate({}, {}, 50, QStringLiteral("CASHIER1")), db::DbError);
    // Read after both failures: no row was kept, and the book still stands at its first number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("42"));
}

TEST_F(FeeDeskGateway, TotalsAreNotLimitedToSixteenBits)
{
    // 45000.5 lies above 32767, the largest signed 16-bit number, and exactly between two whole
    // rupees, so one amount tests both the range and the rounding.
    const auto receipt = desk().generate({}, {application(QStringLiteral("5001"))}, 45000.5,
                                         QStringLiteral("CASHIER1"));
    ASSERT_EQ(receipt.outcome, DlFeeDeskGateway::Outcome::Stored);
    // The running sum keeps whole rupees, a half going to the even number.
    EXPECT_EQ(receipt.totalFees, 45000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT totalfees FROM pelorin.tpx_pelorin_acc")).toLongLong(),
              45000);
}

TEST_F(FeeDeskGateway, ConcurrentDesksOfOneCashierNeverShareANumber)
{
    // Applications with licences, one for each receipt of every desk.
    exec(QStringLiteral("INSERT INTO pelorin.inward (inwardno, inname, inchassisno)"
                        " SELECT g, 'APPLICANT ' || g, 'DV07 ' || g"
                        " FROM generate_series(7000, 7599) AS g"));
    // Every application needs a licence row, or generate() would refuse it and the failures would
    // say nothing about the numbering.
    exec(QStringLiteral("INSERT INTO pelorin.ddlicense (dlinwardno, dlno)"
                        " SELECT g, 'DV07 ' || g FROM generate_series(7000, 7599) AS g"));
    constexpr int kDesks = 6;
    // Six desks with five receipts each take 30 numbers, from 42 to 71, which the book up to 100
    // can supply.
    constexpr int kReceiptsEach = 5;
    std::atomic<int> failures{0};
    atOnce(kDesks, [this, &failures](db::Connection &cnn, int d) {
        DlFeeDeskGateway gateway(cnn, QStringLiteral("pelorin"));
        for (int r = 0; r < kReceiptsEach; ++r) {
            // Gives each desk its own hundred, so no application is charged twice: desk 2 uses
            // 7200 to 7204. The highest number is 7504, within the rows made above.
            const QString appNo = QString::number(7000 + d * 100 + r);
            const auto receipt =
                gateway.generate({}, {application(appNo)}, 50, QStringLiteral("CASHIER1"));
            if (receipt.outcome != DlFeeDeskGateway::Outcome::Stored)
                ++failures;
        }
    });
    EXPECT_EQ(failures.load(), 0);
    constexpr int kTotal = kDesks * kReceiptsEach;
    // Thirty different numbers here and thirty rows in the next count together mean that no number
    // was used twice.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT acc_no) FROM pelorin.tpx_pelorin_acc"))
                  .toInt(),
              kTotal);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_pelorin_acc")).toInt(),
              kTotal);
    // 42 plus 30 is 72, stored with three digits as 072. A gap or a lost advance would show here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("%1").arg(42 + kTotal, 3, 10, QLatin1Char('0')));
}

TEST_F(FeeDeskGateway, OneApplicationChargedFromTwoDesksAtOnceIsChargedOnce)
{
    constexpr int kDesks = 4;
    std::atomic<int> stored{0};
    // Each desk works on its own connection, so the desks can meet just in the database.
    atOnce(kDesks, [this, &stored](db::Connection &cnn, int d) {
        // "5001" and "05001" are the same application.
        const QString typed = d % 2 ? QStringLiteral("05001") : QStringLiteral("5001");
        const auto receipt = DlFeeDeskGateway(cnn, QStringLiteral("pelorin"))
                                 .generate({}, {application(typed)}, 50,
                                           QStringLiteral("CASHIER1"));
        if (receipt.outcome == DlFeeDeskGateway::Outcome::Stored)
            ++stored;
    });
    // Every desk had a number left in the book, so the others failed because of the application.
    EXPECT_EQ(stored.load(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 1);
}

// Two desks take the same two applications typed in opposite orders. The second
// application is held elsewhere until both desks wait: the second desk then gets it first
// and needs the first application, which the first desk may not hold meanwhile.
TEST_F(FeeDeskGateway, ApplicationsTypedInOppositeOrdersNeverDeadlock)
{
    std::atomic<int> stored{0};
    std::atomic<int> refused{0};
    // Were the applications locked as typed, desk 1 would hold 5001 and wait for 5005, while desk
    // 0, once given 5005, would wait for 5001. Neither could go on.
    const QStringList orders[] = {{QStringLiteral("5005"), QStringLiteral("5001")},
                                  {QStringLiteral("5001"), QStringLiteral("5005")}};
    qeb::test::Desks desks(m_db);
    db::Connection holder(QStringLiteral("holder"));
    m_db.connect(holder);
    holder.begin();
    // This must be the very key that generate() takes for 5005; with another text the desks would
    // not be held up and the order the test needs would not arise.
    db::lockKey(holder, QStringLiteral("dlcard-application:5005"));
    for (int d = 0; d < 2; ++d) {
        // The parameter hides the helper desk() inside this callback; the gateway is built on the
        // connection handed in.
        desks.start([&](db::Connection &cnn, int desk) {
            QVector<DlFeeDeskGateway::Application> applications;
            for (const QString &appNo : orders[desk])
                applications << application(appNo);
            const auto receipt = DlFeeDeskGateway(cnn, QStringLiteral("pelorin"))
                                     .generate({}, applications, 50, QStringLiteral("CASHIER1"));
            (receipt.outcome == DlFeeDeskGateway::Outcome::Stored ? stored : refused) += 1;
        });
        // The first desk waits before the second starts.
        EXPECT_TRUE(desks.waitForLock(holder, d)) << "desk " << d << " did not wait";
    }
    // Ending the transaction frees the key and lets the waiting desks go on.
    holder.rollback();
    // Both desks must have finished before the counters and the table are read.
    desks.join();
    // A desk that ended in a database error, such as a deadlock, would be counted in neither
    // number.
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(refused, 1);
    // Both rows belong to the one stored receipt, which covers two applications.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 2);
}

// The window, driven as the cashier drives it.
class FeeDeskWindow : public DlCardFixture
{
protected:
    void SetUp() override
    {
        // The tables and the running book must be in place before the window is made.
        DlCardFixture::SetUp();
        window = std::make_unique<frmPelorinFeesTemp>();
        ASSERT_TRUE(showActive(window.get()));
        // The controls are looked up by object name, so renaming one in the window breaks this
        // setup. The window owns them.
        payer = child<QLineEdit>(window.get(), "txtVen_nm");
        appNo = child<QLineEdit>(window.get(), "TxtAppNo");
        name = child<QLineEdit>(window.get(), "TxtName");
        dlNo = child<QLineEdit>(window.get(), "TxtDLNo");
        submit = child<QPushButton>(window.get(), "CmdSubmit");
        generate = child<QPushButton>(window.get(), "cmdGen");
        grid = child<QTableWidget>(window.get(), "MSHFlexGrid1");
        count = child<QLabel>(window.get(), "Label7");
        amount = child<QLabel>(window.get(), "Label9");
    }

    /// Types @p number and leaves the box with Tab, which runs the check.
    void enterApplication(const QString &number)
    {
        // The box is cleared first, as it may still hold a refused number.
        appNo->setFocus();
        appNo->clear();
        QTest::keyClicks(appNo, number);
        QTest::keyClick(appNo, Qt::Key_Tab);
    }

    // Owns the window; the pointers below lead to its children and are of no use once it is gone.
    std::unique_ptr<frmPelorinFeesTemp> window;
    QLineEdit *payer = nullptr;
    QLineEdit *appNo = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *dlNo = nullptr;
    QPushButton *submit = nullptr;
    QPushButton *generate = nullptr;
    QTableWidget *grid = nullptr;
    QLabel *count = nullptr;
    QLabel *amount = nullptr;
};

TEST_F(FeeDeskWindow, ChargesAndPrintsOneApplication)
{
    // Nothing is in the grid yet, so there is nothing to charge.
    EXPECT_FALSE(generate->isEnabled());
    EXPECT_EQ(flexHeaders(grid), QStringLiteral("App. No|Name|DL No.|Rcpt No."));
    QTest::keyClicks(payer, QStringLiteral("manju travels"));
    enterApplication(QStringLiteral("5001"));
    // No message means that the check accepted the application; a refusal would have shown one.
    EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dlNo->text(), QStringLiteral("DV07 20010005001"));
    EXPECT_FALSE(name->text().isEmpty());
    qeb::test::clickThroughWindow(submit);
    // flexText counts the heading as row 0, so row 1 is the first application. The table widget
    // itself calls that row 0.
    EXPECT_EQ(flexText(grid, 1, 0), QStringLiteral("5001"));
    EXPECT_EQ(count->text(), QStringLiteral("TOTAL COUNT- 1"));
    EXPECT_EQ(amount->text(), QStringLiteral("TOTAL AMOUNT- 50"));
    EXPECT_TRUE(appNo->text().isEmpty());
    ASSERT_TRUE(generate->isEnabled());

    qeb::test::clickThroughWindow(generate);
    // The receipt goes to the printer, here a file, and not to a preview, so it is looked up among
    // the printed documents.
    ASSERT_EQ(printedFiles().size(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(m_printed.size(), 1u);
    const report::RenderedDocument &doc = m_printed.back();
    // Returns a marker for a missing label, so that the comparison fails with a readable text
    // instead of reading an empty result.
    auto text = [&doc](const char *label) {
        const auto item = doc.find(QString::fromLatin1(label));
        return item ? item->text : QStringLiteral("<missing>");
    };
    // The receipt's date is compared with the server's day, written with English month names.
    const QString today =
        QLocale::c().toString(db::cnnMain().serverToday(), QStringLiteral("dd-MMM-yyyy"));
    EXPECT_EQ(text("lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
    EXPECT_EQ(text("lblDLNo"), QStringLiteral("DV07 20010005001"));
    EXPECT_FALSE(text("lblDLName").isEmpty());
    EXPECT_TRUE(text("lblFName").startsWith(QStringLiteral("S/O ")));
    EXPECT_FALSE(text("lblDOB").isEmpty());
    EXPECT_TRUE(text("lblPadd").contains(QStringLiteral("P.O. KELMORE")));
    // The book stood at 42, which is padded to three digits behind A1.
    EXPECT_EQ(text("lblRcptNo"), QStringLiteral("A1042"));
    EXPECT_EQ(text("lblRcptDate"), today);
    EXPECT_EQ(text("lblApNo"), QStringLiteral("5001"));
    EXPECT_EQ(text("lblFeesAMT"), QStringLiteral("Rs.50/- only"));
    EXPECT_FALSE(text("lblUser").isEmpty());
    EXPECT_EQ(text("lblDT"), today);
    EXPECT_TRUE(text("lblTime").contains(QLatin1Char(':')));
    EXPECT_TRUE(text("lblNTd").isEmpty());
    EXPECT_TRUE(text("lblTd").isEmpty());
    // 5001 holds two classes: two detail lines.
    EXPECT_EQ(doc.findAll(QStringLiteral("Text1")).size(), 2u);
    EXPECT_EQ(doc.findAll(QStringLiteral("Text2")).front().text, QStringLiteral("N/A"));

    // The printout went to a file, and the cashier was told where.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.contains(m_printDir.path()));
    EXPECT_EQ(QDir(m_printDir.path()).entryList(QDir::Files).size(), 1);

    // The desk is ready for the next receipt, with the same payer.
    EXPECT_EQ(flexText(grid, 1, 0), QString());
    EXPECT_EQ(count->text(), QStringLiteral("TOTAL COUNT"));
    EXPECT_EQ(amount->text(), QStringLiteral("TOTAL AMOUNT"));
    EXPECT_FALSE(generate->isEnabled());
    // The payer was typed in small letters and stays in the box in capitals, unlike the
    // application fields, which are emptied.
    EXPECT_EQ(payer->text(), QStringLiteral("MANJU TRAVELS"));
}

struct RefusalCase
{
    const char *typed;
    const char *message;
    // The title differs by refusal: a number that is not found is reported under QEB, the other
    // refusals under the office's name.
    const char *title;
};

class FeeDeskRefusal : public FeeDeskWindow, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(FeeDeskRefusal, ShowsItsMessageAndDisablesSubmit)
{
    // Stored without a zero, so the case 05006 shows that the typed side is stripped as well.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_40 (acc_no, app_no) VALUES ('X1', '5006')"));
    enterApplication(QString::fromLatin1(GetParam().typed));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QString::fromLatin1(GetParam().message));
    EXPECT_EQ(m_messages.last().title, QString::fromLatin1(GetParam().title));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    EXPECT_FALSE(submit->isEnabled());
    // Tab would have moved on, but a refusal brings the cashier back to the box to correct the
    // number.
    EXPECT_EQ(QApplication::focusWidget(), appNo);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, FeeDeskRefusal,
    ::testing::Values(
        RefusalCase{"5006", "Application Already Entered!", "Regional Dorum Pelorin"},
        RefusalCase{"05006", "Application Already Entered!", "Regional Dorum Pelorin"},
        RefusalCase{"5002", "DL Number not generated or pending approval!",
                    "Regional Dorum Pelorin"},
        RefusalCase{"5003", "DL Number not approved!", "Regional Dorum Pelorin"},
        RefusalCase{"5004",
                    "Application No. Does Not Exist/DL Number not generated. Pending approval.",
                    "QEB"}),
    [](const auto &info) {
        return "App" + std::string(info.param.typed) + "_" + std::to_string(info.index);
    });

// After Submit the empty application box lets the cashier go: Generate charges the submitted
// application, and no way out of the box asks for an application that was never typed.
enum class WayOut { ClickGenerate, AltG, ClickVendorName };

struct WayOutCase
{
    const char *name;
    WayOut way;
};

// GoogleTest finds this by the argument's type and prints the case name instead of the bytes of
// the struct.
void PrintTo(const WayOutCase &c, std::ostream *os)
{
    *os << c.name;
}

class FeeDeskEmptyBox : public FeeDeskWindow, public ::testing::WithParamInterface<WayOutCase>
{
};

TEST_P(FeeDeskEmptyBox, LeavesWithoutTheApplicationCheck)
{
    // The whole entry is made with Return, so each assertion on the focus proves that the key led
    // to the next control before more is typed.
    QTest::keyClicks(payer, QStringLiteral("manju travels"));
    QTest::keyClick(payer, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), appNo);
    QTest::keyClicks(appNo, QStringLiteral("5001"));
    QTest::keyClick(appNo, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), submit);
    QTest::keyClick(submit, Qt::Key_Return);
    ASSERT_EQ(flexText(grid, 1, 0), QStringLiteral("5001"));
    // Back into the box the Submit emptied, for the next application.
    QTest::keyClick(submit, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), appNo);
    ASSERT_TRUE(appNo->text().isEmpty());

    switch (GetParam().way) {
    case WayOut::ClickGenerate:
        qeb::test::clickThroughWindow(generate);
        break;
    case WayOut::AltG:
        QTest::keyClick(appNo, Qt::Key_G, Qt::AltModifier);
        QTest::qWait(300); // a mnemonic clicks after its short animation
        break;
    case WayOut::ClickVendorName:
        qeb::test::clickThroughWindow(payer);
        break;
    }
    // A printed receipt brings a message of its own, so the test looks for the refusal's words
    // rather than for no message at all.
    for (const QString &text : messageTexts())
        EXPECT_FALSE(text.contains(QStringLiteral("Does Not Exist"))) << text.toStdString();
    // This way charges nothing: the cashier is back in the payer's box and can still generate, so
    // the receipt checks below do not apply.
    if (GetParam().way == WayOut::ClickVendorName) {
        EXPECT_EQ(QApplication::focusWidget(), payer);
        EXPECT_TRUE(generate->isEnabled());
        return;
    }
    // The submitted 5001 is charged, although the application box was empty when Generate ran.
    EXPECT_EQ(scalar(QStringLiteral("SELECT app_no FROM pelorin.tpx_40 WHERE acc_no = 'A1042'"))
                  .toString(),
              QStringLiteral("5001"));
    EXPECT_EQ(m_printed.size(), 1u);
    EXPECT_FALSE(generate->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(WaysOut, FeeDeskEmptyBox,
                         ::testing::Values(WayOutCase{"ClickGenerate", WayOut::ClickGenerate},
                                           WayOutCase{"AltG", WayOut::AltG},
                                           WayOutCase{"ClickVendorName", WayOut::ClickVendorName}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FeeDeskWindow, ApplicationBoxTakesOnlyDigitsBackspaceAndEnter)
{
    appNo->setFocus();
    // The blank and the letter are dropped one by one, while the digits around them are kept.
    QTest::keyClicks(appNo, QStringLiteral("12 a3"));
    EXPECT_EQ(appNo->text(), QStringLiteral("123"));
    QApplication::clipboard()->setText(QStringLiteral("999"));
    // Pasting is blocked even though the clipboard holds nothing but digits.
    QTest::keyClick(appNo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(appNo->text(), QStringLiteral("123"));
    QTest::keyClick(appNo, Qt::Key_Backspace);
    EXPECT_EQ(appNo->text(), QStringLiteral("12"));
}

TEST_F(FeeDeskWindow, GridShowsAllFourColumnsWithoutScrollingSideways)
{
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
    // A maximum of 0 means that there is no width left over to scroll to.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

TEST_F(FeeDeskWindow, SubmitRefusesASecondApplication)
{
    enterApplication(QStringLiteral("5001"));
    qeb::test::clickThroughWindow(submit);
    // 5005 passes the check; it is Submit that refuses it, because the window takes one
    // application per receipt, while the gateway takes a list.
    enterApplication(QStringLiteral("5005"));
    qeb::test::clickThroughWindow(submit);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No more receipt can be added."));
    // A double-click copies the row back; Submit then calls it entered.
    grid->setCurrentCell(0, 0);
    // The signal is sent directly in place of a mouse double-click. Row 0 is the first application
    // in the widget's own counting.
    emit grid->cellDoubleClicked(0, 0);
    EXPECT_EQ(appNo->text(), QStringLiteral("5001"));
    qeb::test::clickThroughWindow(submit);
    // The grid is still full, but the repeated number is noticed before the limit is.
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Appl. No. 5001 already entered"));
    qeb::test::clickThroughWindow(child<QPushButton>(window.get(), "Command3"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Cannot Delete!"));
    // The delete button left the row in place, as its message says.
    EXPECT_EQ(flexText(grid, 1, 0), QStringLiteral("5001"));
}

TEST_F(FeeDeskWindow, FailedFeeReadAtSubmitLeavesTheGridAsItWas)
{
    enterApplication(QStringLiteral("5001"));
    // Renamed after the check has passed, so that it is the fee read at Submit that fails.
    m_db.adminExec("ALTER TABLE tpx_cardfeesmaster RENAME TO tpx_cardfeesmaster_away");
    qeb::test::clickThroughWindow(submit);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // The fee has to be read before the row is put in the grid, or a half-entered application
    // would stay behind.
    EXPECT_EQ(flexText(grid, 1, 0), QString());
    EXPECT_EQ(count->text(), QStringLiteral("TOTAL COUNT"));
    EXPECT_EQ(appNo->text(), QStringLiteral("5001"));
    EXPECT_FALSE(dlNo->text().isEmpty());
    EXPECT_FALSE(generate->isEnabled());

    // Once the fee can be read the same application goes in and is charged.
    m_db.adminExec("ALTER TABLE tpx_cardfeesmaster_away RENAME TO tpx_cardfeesmaster");
    qeb::test::clickThroughWindow(submit);
    // Still the one message from before: the kept entry is submitted again without being retyped.
    EXPECT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(flexText(grid, 1, 0), QStringLiteral("5001"));
    EXPECT_EQ(amount->text(), QStringLiteral("TOTAL AMOUNT- 50"));
    ASSERT_TRUE(generate->isEnabled());
    qeb::test::clickThroughWindow(generate);
    EXPECT_EQ(scalar(QStringLiteral("SELECT app_no FROM pelorin.tpx_40 WHERE acc_no = 'A1042'"))
                  .toString(),
              QStringLiteral("5001"));
}

TEST_F(FeeDeskWindow, GenerateWithoutABookWritesNothing)
{
    enterApplication(QStringLiteral("5001"));
    qeb::test::clickThroughWindow(submit);
    // Changed after Submit, so the missing book is first met when Generate asks for a number. With
    // status C no book is running for the cashier.
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET status = 'C'"));
    qeb::test::clickThroughWindow(generate);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("ERROR :")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 0);
    EXPECT_TRUE(printedFiles().isEmpty());
}

TEST_F(FeeDeskWindow, FailedGenerateKeepsTheApplicationAndShowsTheReceiptNumber)
{
    // The payer's box takes any length; a payer longer than its column makes the database
    // refuse the rows.
    payer->setText(QString(101, QLatin1Char('P')));
    // Makes sure that the box did not shorten the text; a payer that fits its column would be
    // stored and the test would prove nothing.
    EXPECT_EQ(payer->text().size(), 101);
    enterApplication(QStringLiteral("5001"));
    qeb::test::clickThroughWindow(submit);
    qeb::test::clickThroughWindow(generate);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("ERROR :")));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_EQ(flexText(grid, 1, 0), QStringLiteral("5001"));
    // The number taken before the failure stays visible in the grid, although the rollback
    // returned it: the book is still at 42 below.
    EXPECT_EQ(flexText(grid, 1, 3), QStringLiteral("A1042"));
    // The cashier can correct the payer and try again without entering the application anew.
    EXPECT_TRUE(generate->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("42"));
    EXPECT_TRUE(printedFiles().isEmpty());
}

TEST_F(FeeDeskWindow, ReceiptPrintsWhenTheLicenceHasNoClassesOrTheCashierNoUserRow)
{
    exec(QStringLiteral("DELETE FROM pelorin.ddvehicle WHERE dvdlno = 'DV07 20010005001'"));
    app::globals().strCurrentUser = QStringLiteral("NOBODY");
    // The book is found by its user, so it has to follow the change of cashier, or Generate would
    // stop for want of a book.
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET usr = 'NOBODY'"));
    enterApplication(QStringLiteral("5001"));
    qeb::test::clickThroughWindow(submit);
    qeb::test::clickThroughWindow(generate);
    ASSERT_EQ(printedFiles().size(), 1);
    ASSERT_EQ(m_printed.size(), 1u);
    const report::RenderedDocument &doc = m_printed.back();
    EXPECT_EQ(doc.find(QStringLiteral("lblRcptNo"))->text, QStringLiteral("A1042"));
    // Without classes the detail part is empty, and the rest of the receipt is printed all the
    // same.
    EXPECT_TRUE(doc.findAll(QStringLiteral("Text1")).empty());
}

TEST_F(FeeDeskWindow, PrintFailureKeepsTheFeeAndShowsTheErrorAsItIs)
{
    // A print folder that cannot be made: every job fails.
    const QString blocked = failEveryPrint();
    enterApplication(QStringLiteral("5001"));
    qeb::test::clickThroughWindow(submit);
    qeb::test::clickThroughWindow(generate);
    ASSERT_GE(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // "ERROR :" and the printer's error, nothing added.
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("ERROR :The folder %1 cannot be created.").arg(blocked));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    // The receipt was stored before printing began, so a failed print does not take it back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_pelorin_acc")).toInt(), 1);
    // The desk moved on: the stored application cannot be charged again from it.
    EXPECT_FALSE(generate->isEnabled());
    EXPECT_EQ(flexText(grid, 1, 0), QString());
}

} // namespace
} // namespace qeb::dlcard::test
