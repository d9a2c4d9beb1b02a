// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/CardStatus.h"
#include "desks/rccard/DataRepush.h"
#include "desks/rccard/FeeMaster.h"
#include "desks/rccard/RcCardGeneration.h"
#include "desks/rccard/RcDayReport.h"
#include "desks/rccard/RcFeeLine.h"
#include "desks/rccard/RcReceiptCheck.h"
#include "desks/rccard/ReceiptBookMaster.h"
#include "platform/db/DbError.h"
#include "tests/desks/rccard/RcDeskFixture.h"

using namespace qeb::rccard;
using namespace qeb::rccard::test;

namespace {

// The demo registration number of vehicle @p i.
QString vehicle(int i)
{
    return QStringLiteral("DK000 %1").arg(i, 4, 10, QLatin1Char('0'));
}

using BookMaster = RcDeskFixture;
using Refusal = ReceiptBookMaster::Refusal;

TEST_F(BookMaster, AllotsWithTheNextSerialAndNumbersWithoutLeadingZeros)
{
    ReceiptBookMaster master(m_cnn);
    bool first = true;
    EXPECT_EQ(master.allot({"OLDUSER", "cb09", "0101", "0200", "0101"}, "ADMIN", &first),
              Refusal::None);
    EXPECT_FALSE(first);
    auto row = m_cnn.query("SELECT * FROM tpx_carduserreceipt WHERE usr = 'OLDUSER'");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.integer("slno"), 5);
    EXPECT_EQ(row.text("book_no"), "cb09");
    EXPECT_EQ(row.text("start_no"), "101");
    EXPECT_EQ(row.text("end_no"), "200");
    EXPECT_EQ(row.text("current_no"), "101");
    EXPECT_EQ(row.text("status"), "R");
    EXPECT_EQ(row.text("usr_id"), "ADMIN");
    EXPECT_EQ(row.date("issue_dt"), m_cnn.serverToday());
    const auto books = master.books();
    EXPECT_EQ(books.size(), 5);
    EXPECT_EQ(books.first().user, "ADMIN");
}

struct AllotCase
{
    const char *name;
    ReceiptBookMaster::Allotment allotment;
    Refusal refusal;
    const char *message;
};

void PrintTo(const AllotCase &c, std::ostream *os)
{
    *os << c.name;
}

class BookAllotments : public RcDeskFixture, public ::testing::WithParamInterface<AllotCase>
{
};

TEST_P(BookAllotments, RefuseWithTheirMessageAndWriteNothing)
{
    const AllotCase &c = GetParam();
    const qint64 before = count("SELECT count(*) FROM tpx_carduserreceipt");
    ReceiptBookMaster master(m_cnn);
    EXPECT_EQ(master.allot(c.allotment, "ADMIN"), c.refusal);
    EXPECT_EQ(ReceiptBookMaster::message(c.refusal), QString::fromLatin1(c.message));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_carduserreceipt"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BookAllotments,
    ::testing::Values(
        AllotCase{"no_user", {" ", "B1", "1", "2", "1"}, Refusal::NoUser,
                  "The User Name Can't Be Blank."},
        AllotCase{"no_book", {"OLDUSER", "", "1", "2", "1"}, Refusal::NoBook,
                  "The Book No. Can't Be Blank."},
        AllotCase{"no_start", {"OLDUSER", "B1", "", "2", "1"}, Refusal::NoStart,
                  "The Start No. Can't Be Blank."},
        AllotCase{"no_end", {"OLDUSER", "B1", "1", "", "1"}, Refusal::NoEnd,
                  "The End No. Can't Be Blank."},
        AllotCase{"no_current", {"OLDUSER", "B1", "1", "2", ""}, Refusal::NoCurrent,
                  "The Current No. Can't Be Blank."},
        AllotCase{"no_menu_right", {"CLERK1", "B1", "1", "2", "1"}, Refusal::NoMenu,
                  "This Selected User-ID Has No Menu For Cash Collection  In   System."},
        AllotCase{"running_book", {"CASHIER1", "B1", "1", "2", "1"}, Refusal::RunningBook,
                  "Please Ask The Administrator To Terminate All  Previous Receipts Alloted For"
                  " This User."},
        AllotCase{"start_inside", {"OLDUSER", "CB02", "0400", "0600", "0400"},
                  Refusal::StartIssued, "Already Issued"},
        AllotCase{"end_inside", {"OLDUSER", "CB02", "0600", "0100", "0600"}, Refusal::EndIssued,
                  "Already Issued."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BookMaster, EnclosingRangeAndOtherBookNumbersPassAndSurrenderCloses)
{
    ReceiptBookMaster master(m_cnn);
    EXPECT_EQ(master.allot({"OLDUSER", "CB01", "0000", "0300", "0000"}, "ADMIN"), Refusal::None);
    master.surrender("2");
    auto row = m_cnn.query("SELECT status, end_no, current_no FROM tpx_carduserreceipt"
                           " WHERE slno = 2");
    EXPECT_EQ(row.text("status"), "C");
    EXPECT_EQ(row.text("end_no"), row.text("current_no"));
    EXPECT_EQ(master.allot({"CASHIER1", "CB07", "1", "100", "1"}, "ADMIN"), Refusal::None);
}

TEST_F(BookMaster, FirstBookOfAnEmptyTableGetsSerialOne)
{
    m_cnn.exec("DELETE FROM tpx_carduserreceipt");
    bool first = false;
    EXPECT_EQ(ReceiptBookMaster(m_cnn).allot({"OLDUSER", "B1", "1", "9", "1"}, "ADMIN", &first),
              Refusal::None);
    EXPECT_TRUE(first);
    EXPECT_EQ(count("SELECT slno FROM tpx_carduserreceipt"), 1);
}

using Status = RcDeskFixture;

TEST_F(Status, StopsAtTheFirstMissingStage)
{
    CardStatus status(m_cnn);
    EXPECT_EQ(status.lookup(vehicle(5)).pushed, "Data Not Pushed");
    const auto pushedOnly = status.lookup(vehicle(30));
    EXPECT_FALSE(pushedOnly.pushed.isEmpty());
    EXPECT_EQ(pushedOnly.cashCollection, "Smart Card Fees Not Taken");
    EXPECT_TRUE(pushedOnly.cardPrint.isEmpty());
    EXPECT_FALSE(pushedOnly.offerHandOver);
    const auto printed = status.lookup(vehicle(80));
    EXPECT_EQ(printed.activation, "Card Not Activated");
    const auto activated = status.lookup(" " + vehicle(105) + " ");
    EXPECT_TRUE(activated.offerHandOver);
    EXPECT_FALSE(activated.batchNo.isEmpty());
    const auto delivered = status.lookup(vehicle(130));
    EXPECT_FALSE(delivered.offerHandOver);
    EXPECT_EQ(delivered.deliveredBy, "CASHIER1");
}

TEST_F(Status, HandOverIsRecordedOnce)
{
    CardStatus status(m_cnn);
    const QDate day = m_cnn.serverToday();
    status.recordHandOver(vehicle(105), " CLERK1 ", day, " RAM DAS ");
    const auto after = status.lookup(vehicle(105));
    EXPECT_FALSE(after.offerHandOver);
    EXPECT_EQ(after.delivery, day.toString("dd.MM.yyyy"));
    auto row = m_cnn.query("SELECT * FROM tpx_rc_delivery WHERE regn_no = ?", {vehicle(105)});
    EXPECT_EQ(row.text("del_to"), "RAM DAS");
    EXPECT_EQ(row.text("deal_cd"), "CLERK1");
}

using Repush = RcDeskFixture;

TEST_F(Repush, CopiesAndClearsEveryStagingRowThenLogs)
{
    const QString rcpt = demoReceipt(104); // vehicle 105: pushed, printed and activated
    DataRepush repush(m_cnn);
    const auto staged = repush.lookup(" " + rcpt);
    ASSERT_TRUE(staged.smartCard);
    EXPECT_TRUE(staged.beToBo);
    EXPECT_TRUE(staged.iaToBe);
    EXPECT_EQ(staged.regnNo, vehicle(105));
    EXPECT_EQ(staged.purpose, "20");
    repush.clear(rcpt, staged);
    for (const char *table : {"smart_card", "rc_be_to_bo", "rc_ia_to_be"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE rcpt_no = ?").arg(table),
                        {rcpt}),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_%1_repush WHERE rcpt_no = ?")
                            .arg(table),
                        {rcpt}),
                  1);
    }
    repush.log(staged.regnNo, " CARD LOST ", rcpt, "ADMIN", QDate(2026, 1, 5));
    auto log = m_cnn.query("SELECT * FROM tpx_sc_repush WHERE receipt_no = ?", {rcpt});
    EXPECT_EQ(log.text("reason"), "CARD LOST");
    EXPECT_EQ(log.date("op_dt"), QDate(2026, 1, 5));
    EXPECT_FALSE(repush.lookup(rcpt).smartCard);
}

TEST_F(Repush, FailedCopyLeavesEverythingInPlace)
{
    const QString rcpt = demoReceipt(104);
    DataRepush repush(m_cnn);
    const auto staged = repush.lookup(rcpt);
    m_db.adminExec("DROP TABLE tpx_rc_ia_to_be_repush");
    EXPECT_THROW(repush.clear(rcpt, staged), qeb::db::DbError);
    EXPECT_EQ(count("SELECT count(*) FROM smart_card WHERE rcpt_no = ?", {rcpt}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_smart_card_repush WHERE rcpt_no = ?", {rcpt}), 0);
}

using Fees = RcDeskFixture;
using FeeRefusal = FeeMaster::Refusal;

TEST_F(Fees, SaveRefusesBlanksAndDuplicatesAndUpdateChangesTheDesksFee)
{
    FeeMaster fees(m_cnn);
    EXPECT_EQ(fees.save({"", "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::NoCode);
    EXPECT_EQ(fees.save({"4", " ", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::NoType);
    EXPECT_EQ(fees.save({"4", "X", "", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::NoAmount);
    EXPECT_EQ(fees.save({"4", "X", "1", "", "ACTIVE"}, "ADMIN"), FeeRefusal::NoWords);
    EXPECT_EQ(fees.save({"1", "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::Duplicate);
    EXPECT_EQ(FeeMaster::message(FeeRefusal::Duplicate), "The Fee(Define.) Code Is Duplicate");
    EXPECT_EQ(fees.save({"4", "SMART FEE", "75", "SEVENTY FIVE", ""}, "ADMIN"),
              FeeRefusal::None);
    const auto saved = fees.fee("4");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->amount, "75");
    EXPECT_TRUE(saved->status.isEmpty());

    bool found = false;
    EXPECT_EQ(fees.update({"1", "RC CARD PRINT FEES", "75", "RS. SEVENTY FIVE ONLY", "ACTIVE"},
                          "ADMIN", &found),
              FeeRefusal::None);
    EXPECT_TRUE(found);
    EXPECT_EQ(RcFeeLine::read(m_cnn)->text,
              "RC CARD PRINT FEES  :  75  (  RS. SEVENTY FIVE ONLY)");
    EXPECT_EQ(RcFeeLine::read(m_cnn)->amount.toInt(), 75);
    fees.update({"9", "GONE", "1", "ONE", "ACTIVE"}, "ADMIN", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(fees.fees().size(), 4);
}

TEST_F(Fees, NoActiveRowOneMeansNoFeeLine)
{
    m_cnn.exec("UPDATE tpx_cardfeesmaster SET status = 'PASSIVE' WHERE slno = 1");
    EXPECT_FALSE(RcFeeLine::read(m_cnn));
}

class DayReport : public RcDeskFixture
{
protected:
    void SetUp() override
    {
        RcDeskFixture::SetUp();
        RcReceiptCheck check(m_cnn);
        const RcCheckResult checked = check.check(demoReceipt(0));
        RcGenerateInput in;
        in.govtReceipt = demoReceipt(0);
        in.regnNo = checked.regnNo;
        in.regnTag = checked.regnTag;
        in.purposeText = checked.purposeText;
        in.feeAmount = 1500;
        in.user = "CASHIER2";
        ASSERT_TRUE(RcCardGeneration(m_cnn).generate(in).stored());
        // A cancelled and a skipped number of the same day never count.
        m_cnn.exec("INSERT INTO tpx_cardowner (card_rcpt_no, usr, amt, card_fees_dt, cancel)"
                   " VALUES ('X1', 'CASHIER2', 50, localtimestamp, 'C'),"
                   " ('X 2', 'CASHIER2', NULL, current_date, 'S')");
    }
    QString text(const qeb::report::Report &report, const char *name)
    {
        const auto item = report.render().find(QString::fromLatin1(name));
        return item ? item->text : QStringLiteral("<none>");
    }
};

TEST_F(DayReport, ConsolidatedStatementCountsValidReceiptsOnly)
{
    RcDayReport day(m_cnn, "CASHIER2", m_cnn.serverToday());
    ASSERT_TRUE(day.userHasReceipts());
    const auto report = day.consolidated("REGIONAL TRANSPORT OFFICE KELMORE");
    EXPECT_EQ(text(report, "lblreceiptCount"), "1");
    EXPECT_EQ(text(report, "lblCashCollection"), "1500");
    EXPECT_EQ(text(report, "lblInWords"), "(RS. One Thousand Five Hundred Only)");
    EXPECT_EQ(text(report, "lblDatedon"), m_cnn.serverToday().toString("dd-MMM-yyyy"));
    EXPECT_EQ(text(report, "lbluser"), "CASHIER2");
    EXPECT_EQ(text(report, "lblRTOName"), "REGIONAL TRANSPORT OFFICE KELMORE");
    EXPECT_EQ(text(report, "can"), "Cancellist");
    EXPECT_EQ(report.render().pageCount, 1);
}

TEST_F(DayReport, DetailListNumbersTheRowsWithTheOwner)
{
    RcDayReport day(m_cnn, "CASHIER2", m_cnn.serverToday());
    const auto report = day.details();
    ASSERT_TRUE(report);
    const auto doc = report->render();
    ASSERT_EQ(doc.findAll("CARD_RCPT_NO").size(), 1u);
    EXPECT_EQ(doc.find("CARD_RCPT_NO")->text, "CB030050");
    EXPECT_EQ(doc.find("SLNO")->text, "1");
    EXPECT_EQ(doc.find("O_NAME")->text,
              scalarText("SELECT o_name FROM owner WHERE regn_no = ?", {demoRegn(0)}));
    EXPECT_EQ(text(*report, "lblInWords"), "(Rs. One Thousand Five Hundred Only)");
    EXPECT_EQ(text(*report, "lblreceiptCount"), "1");
}

TEST_F(DayReport, OtherUsersAndDaysGiveNothing)
{
    EXPECT_FALSE(RcDayReport(m_cnn, "CLERK1", m_cnn.serverToday()).userHasReceipts());
    EXPECT_FALSE(
        RcDayReport(m_cnn, "CASHIER2", m_cnn.serverToday().addDays(-1)).userHasReceipts());
    m_cnn.exec("DELETE FROM owner WHERE regn_no = ?", {demoRegn(0)});
    EXPECT_FALSE(RcDayReport(m_cnn, "CASHIER2", m_cnn.serverToday()).details());
}

} // namespace

namespace {

TEST(RcLayouts, EveryStoredLayoutOfTheDeskReads)
{
    for (const char *name :
         {"rptRCreceipt", "rptDetailsRC", "rptConsolidated", "rptConsolidated1", "rptDLreceipt"}) {
        EXPECT_NO_THROW(qeb::report::Report::fromResource("rccard", QString::fromLatin1(name)))
            << name;
    }
}

} // namespace
