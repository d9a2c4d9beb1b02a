// SPDX-License-Identifier: LicenseRef-QEB
// The sticker windows from the keyboard: date refusals, staged and direct runs, the
// card-activation window's questions and Reset, and serials drawn at once.
#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MaskedDateBox.h"
#include "postal/log/PostalLog.h"
#include "postal/log/StickerRun.h"
#include "tests/postal/LetterLog.h"
#include "tests/postal/StickerWindowFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>
#include <vector>

namespace qeb::postal::test {
namespace {

// Works the sticker windows through their controls and then compares the messages, the recorded
// sheets, the Print button with its page count, and the rows in the letter log and the pending
// table. Permit, card-activation and reprint windows stage a run and print a sheet per click;
// registration approvals print all their sheets in one job. A test first puts its rows in the
// database, opens the window, fills in the dates where it needs them, queues the answers and only
// then clicks, because the questions come up during the click. The inserted approvals lie on one
// fixed past day, so a range of that single day selects them.
const QDate kDay(2001, 3, 1);

// Common ground of the sticker tests: an emptied log, helpers for the two date boxes and makers of
// approvals. ActivationWindowTest builds on it and narrows the data further.
class AddrTokenWindowTest : public StickerWindowFixture
{
protected:
    // Clears the log of cards outside DK022, so tests can expect counts of zero and serials that
    // start at a known number. A row whose ref_no is NULL would stay, since NOT LIKE is not true
    // for NULL.
    void SetUp() override
    {
        StickerWindowFixture::SetUp();
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE ref_no NOT LIKE 'DK022%'"));
    }
    // Takes text so that a test can enter what a QDate cannot hold: an impossible day such as
    // 31/02/2024, an unfinished 12/1 or nothing. The window must be open already, because the
    // boxes are looked up in it.
    void dates(const QString &from, const QString &to)
    {
        child<ui::MaskedDateBox>("mskFromDate")->setText(from);
        child<ui::MaskedDateBox>("mskToDate")->setText(to);
    }
    void dates(const QDate &from, const QDate &to)
    {
        child<ui::MaskedDateBox>("mskFromDate")->setDate(from);
        child<ui::MaskedDateBox>("mskToDate")->setDate(to);
    }
    /// @p n permit approvals with the permit postal fee on @p day, vehicles DK022 1nnn.
    void addPermits(int n, const QDate &day = kDay)
    {
        // One statement fills all four tables from the series s, so the registration and receipt
        // numbers agree: g = 7 gives DK022 1007 and PQ221007 throughout. PostgreSQL runs the
        // inserting WITH parts even though the last INSERT does not read them. Keep n at 999 or
        // less: lpad cuts longer text, so 1000 would become 100 and repeat a number. The values
        // are bound in the order of the question marks, n before day.
        exec(QStringLiteral(
                 "WITH s AS (SELECT g, 'DK022 1' || lpad(g::text, 3, '0') AS regn,"
                 " 'PQ221' || lpad(g::text, 3, '0') AS rcpt FROM generate_series(1, ?) g),"
                 " o AS (INSERT INTO owner (regn_no, o_name, add1, add2, city, pincode)"
                 "  SELECT regn, 'OWNER ' || g, 'HOUSE ' || g, 'WARD 1', 'KELMORE', '781001' FROM s),"
                 " v AS (INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                 "  verified_flag) SELECT regn, rcpt, 901, ?::date + time '10:00', 'Y' FROM s),"
                 " f AS (INSERT INTO pmtfee (recp_no, veh_no, fee_pur) SELECT rcpt, regn, 200 FROM s)"
                 " INSERT INTO goods_permit (p_reg_no, pmt_no) SELECT regn, 'PMT/T/' || g FROM s"),
             {n, day});
    }
    /// @p n registration approvals with the postal fee on @p day, vehicles DK022 2nnn.
    void addApprovals(int n, const QDate &day = kDay)
    {
        // Built like the permit statement but with number ranges of its own, so both kinds can
        // stand in one database. The approval time of 23:59 tests that the to-date counts to the
        // end of its day, and the NULL add2 gives the sticker a line that has to stay empty. Here
        // the fee row goes to account instead of pmtfee.
        exec(QStringLiteral(
                 "WITH s AS (SELECT g, 'DK022 2' || lpad(g::text, 3, '0') AS regn,"
                 " 'PS222' || lpad(g::text, 3, '0') AS rcpt FROM generate_series(1, ?) g),"
                 " o AS (INSERT INTO owner (regn_no, o_name, f_name, add1, add2, city, pincode)"
                 "  SELECT regn, 'OWNER ' || g, 'FATHER', 'HOUSE ' || g, NULL, 'KELMORE', '781001' FROM s),"
                 " v AS (INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                 "  verified_flag) SELECT regn, rcpt, 50, ?::date + time '23:59', 'Y' FROM s)"
                 " INSERT INTO account (recp_no, a_reg_no, pur_cd) SELECT rcpt, regn, 200 FROM s"),
             {n, day});
    }
};

TEST_F(AddrTokenWindowTest, DateRefusalsWithTheirMessagesAndFocus)
{
    // Today and tomorrow are worked out at run time, since a fixed date would not stay on the
    // right side of the current-date check.
    const QString today = m_today.toString(QStringLiteral("dd/MM/yyyy"));
    const QString tomorrow = m_today.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    struct Case
    {
        const char *window;
        QString from;
        QString to;
        QString message;
        const char *focus;
    };
    // An empty box and an unusable one have different messages: nothing entered is "blank", while
    // the impossible 31/02/2024 and the unfinished 12/1 are "Invalid". The pair 10/05/2024 and
    // 09/05/2024 is valid date by date and fails only on its order.
    const std::vector<Case> cases = {
        {"frmPMTApprovalAddrToken", {}, {}, QStringLiteral("From Date can not be blank."), "mskFromDate"},
        {"frmPMTApprovalAddrToken", today, {}, QStringLiteral("To Date can not be blank."), "mskToDate"},
        {"frmPMTApprovalAddrToken", QStringLiteral("31/02/2024"), today,
         QStringLiteral("Invalid from Date."), "mskFromDate"},
        {"frmPMTApprovalAddrToken", today, QStringLiteral("12/1"),
         QStringLiteral("Invalid to Date."), "mskToDate"},
        {"frmPMTApprovalAddrToken", QStringLiteral("10/05/2024"), QStringLiteral("09/05/2024"),
         QStringLiteral("To date can not be less than from date."), "mskToDate"},
        {"frmPMTApprovalAddrToken", today, tomorrow,
         QStringLiteral("To date can not be greater than current date."), "mskToDate"},
        {"frmRCApprovalAddrToken", {}, today, QStringLiteral("From Date can not be blank."), "mskFromDate"},
        {"frmRCApprovalAddrToken", today, tomorrow,
         QStringLiteral("To date can not be greater than current date."), "mskToDate"},
        {"frmDLApprovalAddrToken", QStringLiteral("31/02/2024"), today,
         QStringLiteral("Invalid from Date."), "mskFromDate"},
        {"frmDLApprovalAddrToken", today, {}, QStringLiteral("To Date can not be blank."), "mskToDate"},
        // The licence window checks neither the order nor today: it finds nothing.
        {"frmDLApprovalAddrToken", today, QStringLiteral("01/01/2001"),
         QStringLiteral("No Data Found."), "cmdPrint"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.message.toStdString());
        ASSERT_NE(openWindow(c.window), nullptr);
        dates(c.from, c.to);
        // Starting from the Print button shows that the refusal itself moves the focus; otherwise
        // it might already have been in the expected box.
        printButton()->setFocus();
        clickPrint();
        ASSERT_FALSE(m_messages.messages().isEmpty());
        EXPECT_EQ(m_messages.last().text, c.message);
        // cmdPrint marks the case in which no date box is refused, so there is no focus move to
        // check.
        if (std::string(c.focus) != "cmdPrint") {
            EXPECT_EQ(focused(), child<QWidget>(c.focus));
        }
        EXPECT_TRUE(printButton()->isEnabled());
        // Without this a case that shows no message would be judged by the message of the case
        // before it.
        m_messages.clear();
    }
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE ref_no NOT LIKE 'DK022%'")), 0);
}

TEST_F(AddrTokenWindowTest, PermitRunsPrintASheetPerClickAndLogEachPrintedSticker)
{
    struct Case
    {
        int candidates;
        std::vector<int> sheetSizes;
    };
    // The counts lie around a full sheet of twelve: a single sticker, exactly one sheet, and 13,
    // which spills one sticker onto a second sheet.
    const std::vector<Case> cases = {{1, {1}}, {12, {12}}, {13, {12, 1}}};
    int logged = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.candidates);
        // Every pass uses the same vehicle and receipt numbers, so the rows of the last pass have
        // to go first. The permit log is emptied with them: logged permits would not be offered
        // again, and the serials are expected to start at 1 in each pass.
        exec(QStringLiteral("DELETE FROM goods_permit WHERE p_reg_no LIKE 'DK022 1%'"));
        exec(QStringLiteral("DELETE FROM verify_dtls WHERE regn_no LIKE 'DK022 1%'"));
        exec(QStringLiteral("DELETE FROM owner WHERE regn_no LIKE 'DK022 1%'"));
        exec(QStringLiteral("DELETE FROM pmtfee WHERE recp_no LIKE 'PQ221%'"));
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE type = 'PMT'"));
        logged = 0;
        addPermits(c.candidates);
        ASSERT_NE(openWindow("frmPMTApprovalAddrToken"), nullptr);
        EXPECT_EQ(printButton()->text(), QStringLiteral("Print Approval Date Wise Permit Postal  Address"));
        dates(kDay, kDay);
        m_printed.clear();
        m_messages.clear();
        // A single yes is enough for the whole run: it answers the page question of the first
        // click, and the later sheets follow on Print Next.
        m_messages.answer(true);
        for (std::size_t sheet = 0; sheet < c.sheetSizes.size(); ++sheet) {
            clickPrint();
            ASSERT_EQ(m_printed.size(), sheet + 1);
            const int size = c.sheetSizes[sheet];
            // Sticker k of a sheet stands in the box bound to dtl<k>: Text1 is dtl1, Text2 dtl2.
            const int first = int(sheet) * 12 + 1;
            // The number runs on over the sheets: on the second sheet first is 1 * 12 + 1 = 13, so
            // its first box holds the thirteenth serial and PMT/T/13. The second arg fills all
            // three places marked %2.
            EXPECT_EQ(box(sheet, 1, "Text1"),
                      QStringLiteral("No: %1   \nPMT/T/%2\nOWNER %2\nHOUSE %2\nWARD 1\nKELMORE-781001")
                          .arg(serial(QStringLiteral("PMT"), first))
                          .arg(first));
            // Text2 and Text12 show where the sheet ends: both are filled on a sheet of 12 and
            // both are empty on a sheet of 1, so nothing is left over from the sheet before.
            EXPECT_EQ(box(sheet, 1, "Text2").isEmpty(), size < 2);
            EXPECT_EQ(box(sheet, 1, "Text12").isEmpty(), size < 12);
            // The log must grow with each click, for 13 permits to 12 and then to 13. A run that
            // logged everything at its start would fail after the first sheet.
            logged += size;
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'PMT'"
                                           " AND flag = 'N' AND print_by = 'CASHIER1'")),
                      logged);
            const bool last = sheet + 1 == c.sheetSizes.size();
            EXPECT_EQ(printButton()->text(),
                      last ? QStringLiteral("Print") : QStringLiteral("Print Next"));
            // The label counts the sheets still to come: with two sheets it shows 1 after the
            // first click and 0 after the second.
            EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(),
                      QString::number(int(c.sheetSizes.size() - sheet - 1)));
        }
        // The page question was asked at the first click, so it is the first message of the run:
        // one page for 1 or 12 permits, two for 13.
        EXPECT_EQ(m_messages.messages().first().text, question(int(c.sheetSizes.size())));
        // Comparing the complete list catches a gap or a repeated serial, which the row count
        // alone would miss.
        QStringList expected;
        for (int i = 1; i <= c.candidates; ++i)
            expected << serial(QStringLiteral("PMT"), i);
        EXPECT_EQ(serials(QStringLiteral("type = 'PMT'")), expected);
        // Everything is printed: the next run finds nothing.
        clickPrint();
        EXPECT_EQ(m_messages.last().text, QStringLiteral("No Data Found."));
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    }
}

TEST_F(AddrTokenWindowTest, PermitRunDeclinedWritesNothing)
{
    addPermits(3);
    ASSERT_NE(openWindow("frmPMTApprovalAddrToken"), nullptr);
    dates(kDay, kDay);
    m_messages.answer(false);
    clickPrint();
    EXPECT_EQ(m_messages.last().text, question(1));
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'PMT'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);
    // A No leaves this window ready for another click, unlike the card-activation window, which
    // holds Print until Reset.
    EXPECT_TRUE(printButton()->isEnabled());
}

// The second sheet's stickers are logged by another workstation's run before Print Next: the
// sheet would be empty, so nothing is printed and the operator is told why.
TEST_F(AddrTokenWindowTest, ASheetLeftEmptyByAnotherWorkstationSaysSo)
{
    addPermits(13);
    ASSERT_NE(openWindow("frmPMTApprovalAddrToken"), nullptr);
    dates(kDay, kDay);
    m_messages.answer(true);
    clickPrint();
    ASSERT_EQ(m_printed.size(), 1u);
    ASSERT_EQ(printButton()->text(), QStringLiteral("Print Next"));
    // Copies the rows still pending into the log under another user, with memo_no and ref_no
    // unchanged, so the log names the very stickers that the waiting sheet holds. The pending rows
    // are left as they are, and the window has to notice at the next click.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date,"
                        " print_by, o_name, add1, add2, add3, pincd, flag)"
                        " SELECT 'PMT/00/99', 'PMT', memo_no, ref_no, current_date, 'CASHIER2',"
                        " o_name, add1, add2, add3, pincd, 'N' FROM tpx_postal_sticker_pending"));
    // Dropping the page question of the first click lets the test require exactly one message from
    // the second.
    m_messages.clear();
    clickPrint();
    EXPECT_EQ(m_printed.size(), 1u);
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("The Remaining Stickers Have Been Printed At Another Workstation"
                             " Meanwhile. Nothing Was Printed."));
    // The run is over although its second sheet was never printed: the caption is back to Print
    // and no page is left.
    EXPECT_EQ(printButton()->text(), QStringLiteral("Print"));
    EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(), QStringLiteral("0"));
    // Only the twelve stickers of the printed first sheet are logged for this user; the filter
    // keeps out the row written for CASHIER2.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'PMT'"
                                   " AND print_by = 'CASHIER1'")),
              12);
}

// Adds the data for the card-activation window, whose candidates come from two tables, rc_ia_to_be
// and smart_card_update. Both are cut down to DK022 cards, so the tests can count on one sheet.
class ActivationWindowTest : public AddrTokenWindowTest
{
protected:
    void SetUp() override
    {
        AddrTokenWindowTest::SetUp();
        // Only this area's cards are candidates.
        exec(QStringLiteral("UPDATE rc_ia_to_be SET status = NULL WHERE vehregno NOT LIKE 'DK022%'"));
        exec(QStringLiteral("UPDATE smart_card_update SET status = NULL WHERE regn_no NOT LIKE 'DK022%'"));
        // The log row of DK022 0203 is kept on purpose: that card already has a sticker and is
        // expected to get another under its new owner name.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE type = 'RC' AND ref_no <> 'DK022 0203'"));
    }
};

// The only sheet of this run is its last sheet as well, so the same page question comes twice:
// once for the run and once for the sheet. After printing, the window asks about the result, and a
// No prints the sheet again.
TEST_F(ActivationWindowTest, OneSheetAsksTwicePrintsAgainOnNoAndLogsOnce)
{
    ASSERT_NE(openWindow("frmRCActivationAddrToken"), nullptr);
    const QString onePage = QStringLiteral(
        "\r\n\r\nIt Is Going To Print 1 Page/s.But Page May Not Contain 12 Records.Do You Want To Proceed?");
    m_messages.answer(true);   // the run
    m_messages.answer(true);   // its last sheet
    m_messages.answer(false);  // printed successfully? No: once more
    clickPrint();
    const QList<ui::MessageRecorder::Message> shown = m_messages.messages();
    // The messages are read by index below, so the test has to stop here if there are fewer than
    // three.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[0].text, onePage);
    EXPECT_EQ(shown[1].text, onePage);
    EXPECT_EQ(shown[2].text, QStringLiteral("\r\n\r\nPrinted Successfully?"));
    ASSERT_EQ(m_printed.size(), 2u);
    // Equal text includes the serial, so printing the sheet again uses the numbers already drawn
    // and not new ones.
    EXPECT_EQ(box(0, 1, "Text1"), box(1, 1, "Text1"));
    // Serials continue the log (its demo RC/00/901); the renamed owner is stickered again;
    // father's name on the fourth line; missing lines empty. The third sticker is dtl3, Text7.
    EXPECT_EQ(box(0, 1, "Text1"),
              QStringLiteral("No: %1   \nDK022 0201\nMAINA O'HARA\nJOHN O'HARA\n\n\nDURAPUR-781010")
                  .arg(serial(QStringLiteral("RC"), 902)));
    EXPECT_TRUE(box(0, 1, "Text7").startsWith(QStringLiteral("No: %1   \nDK022 0203\nNEW NAME SAIKIA")
                                                  .arg(serial(QStringLiteral("RC"), 904))));
    // Two prints of three cards leave three rows, one for each card.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC'"
                                   " AND flag = 'N' AND print_date = ?"),
                    {m_today}),
              3);
    EXPECT_EQ(printButton()->text(), QStringLiteral("Print"));
    // After the run Print stays disabled until Reset releases it. The click after that finds
    // nothing, because the three cards are now in the log.
    EXPECT_FALSE(printButton()->isEnabled());
    EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(), QStringLiteral("0"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdReset"));
    EXPECT_TRUE(printButton()->isEnabled());
    clickPrint();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Data Found."));
}

// A sheet whose print once more after a No fails is not logged: no good sheet was printed.
TEST_F(ActivationWindowTest, ASheetWhosePrintOnceMoreFailsIsNotLogged)
{
    ASSERT_NE(openWindow("frmRCActivationAddrToken"), nullptr);
    // The first print goes through and the one after it fails, so the failure hits the repeat that
    // the No asks for.
    failPrintsAfter(1);
    for (bool yes : {true, true, false})
        m_messages.answer(yes);
    click("cmdPrint");
    // Two sheets are recorded because the recorder also keeps the attempt that failed.
    EXPECT_EQ(m_printed.size(), 2u);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // The first print does not count either: the operator's No rejected it, so today's log stays
    // empty and the cards can still be offered.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC'"
                                   " AND print_date = ?"),
                    {m_today}),
              0);
    EXPECT_FALSE(printButton()->isEnabled());
}

TEST_F(ActivationWindowTest, ResetAndExitDiscardOnlyThisWorkstationsRun)
{
    // A pending row of the same run kind but of another user and workstation. A clean-up that went
    // by run kind alone would delete it.
    exec(QStringLiteral("INSERT INTO tpx_postal_sticker_pending (run_kind, usr, workstation, no_rec,"
                        " memo_no, address) VALUES ('RC-ACTIVATION', 'CASHIER2', 'OTHER',"
                        " 1, 'X1', ' ')"));
    ASSERT_NE(openWindow("frmRCActivationAddrToken"), nullptr);
    m_messages.answer(false);
    clickPrint();
    EXPECT_FALSE(printButton()->isEnabled());  // held until Reset
    qeb::test::clickThroughWindow(child<QPushButton>("cmdReset"));
    EXPECT_TRUE(printButton()->isEnabled());
    // The count covers the whole table, so 1 means that the declined run has left nothing of its
    // own behind; the check after Exit confirms that the remaining row is the other workstation's.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 1);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending"
                                   " WHERE workstation = 'OTHER'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC'"
                                   " AND print_date = ?"),
                    {m_today}),
              0);
}

TEST_F(AddrTokenWindowTest, RegistrationApprovalsPrintEverySheetInOneJob)
{
    addApprovals(9);
    // With serial 7 already in the log, the nine stickers have to take 8 to 16.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date)"
                        " VALUES (?, 'RC', 'X', 'Y', ?)"),
         {serial(QStringLiteral("RC"), 7), m_today});
    ASSERT_NE(openWindow("frmRCApprovalAddrToken"), nullptr);
    dates(kDay, kDay);
    clickPrint();
    ASSERT_EQ(m_printed.size(), 1u);
    // Nine stickers at eight to a sheet make two pages, both in the one recorded job.
    EXPECT_EQ(m_printed[0].pageCount, 2);
    // Approved at 23:59 on the to-day, so inside the range; a missing line stays empty.
    EXPECT_EQ(box(0, 1, "Text1"),
              QStringLiteral("No: %1   \nDK022 2001\nOWNER 1\nFATHER\nHOUSE 1\n\nKELMORE-781001")
                  .arg(serial(QStringLiteral("RC"), 8)));
    EXPECT_FALSE(box(0, 1, "Text4").isEmpty());  // dtl8, the eighth sticker
    EXPECT_TRUE(box(0, 1, "Text5").isEmpty());   // dtl9: no column in a direct run
    // The ninth sticker stands first on page two, with nothing after it.
    EXPECT_FALSE(box(0, 2, "Text1").isEmpty());
    EXPECT_TRUE(box(0, 2, "Text2").isEmpty());
    // These rows carry no flag, whereas a staged run writes N. The memo_no is the receipt number,
    // and its prefix PS222 keeps the seeded row X out of the count.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC'"
                                   " AND memo_no LIKE 'PS222%' AND coalesce(flag, '') = ''")),
              9);
    // Starting at 8, the ninth serial is 8 + 9 - 1 = 16.
    EXPECT_EQ(serials(QStringLiteral("memo_no LIKE 'PS222%'")).last(), serial(QStringLiteral("RC"), 16));
    EXPECT_TRUE(printButton()->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);
}

TEST_F(AddrTokenWindowTest, LicenceApprovalsAndAMissingLicenceSchema)
{
    // Sets wfaccd to 0 on all rows but two, so that the first sticker is known to be that of
    // 52201.
    exec(QStringLiteral("UPDATE pelorin.wflow SET wfaccd = 0 WHERE wfinwardno NOT IN (52201, 52202)"));
    ASSERT_NE(openWindow("frmDLApprovalAddrToken"), nullptr);
    dates(m_today, m_today);
    clickPrint();
    ASSERT_EQ(m_printed.size(), 1u);
    // A licence sticker ends with a phone line, whose label is printed even when there is no
    // number. The missing address line stays empty here as well.
    EXPECT_EQ(box(0, 1, "Text1"),
              QStringLiteral("No: %1   \nDV07 20225220101\nRAHUL D'COSTA\nFLAT 9\n\nKELMORE-781004\nPhone: ")
                  .arg(serial(QStringLiteral("DL"), 1)));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT o_name FROM tpx_postal_letter WHERE memo_no = '52201'")),
              QStringLiteral("RAHUL D'COSTA"));

    // The schema name is cleared while the window is open, so the refusal shows that it is looked
    // at again with each click. The sheet count stays at the one printed before.
    app::globals().strDlSchema.clear();
    m_messages.clear();
    clickPrint();
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    EXPECT_EQ(m_printed.size(), 1u);
}

TEST_F(AddrTokenWindowTest, TwoRunsAndALetterAtOnceShareNoSerial)
{
    // Starting from an empty log, the final count can be exact: three workers with ten entries
    // each make 30.
    exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
    std::mutex mutex;
    QStringList all;
    atOnce(3, [&](db::Connection &cnn, int worker) {
        // One worker writes plain letters while the other two run stickers, because both draw
        // their serials from the same RC numbering.
        if (worker == 2) {
            logLetters(cnn, kTypeRc, 10);
            return;
        }
        StickerRun run(cnn,
                       StickerRunKind{QStringLiteral("RC-APPROVAL"), kTypeRc, 8,
                                      StickerRunKind::Serial::FirstPrint, {}},
                       QStringLiteral("CASHIER1"), QStringLiteral("WS%1").arg(worker));
        QVector<Sticker> stickers;
        // The worker number in the memo, as in W0M3 and W1M3, keeps the entries of the two runs
        // apart, so neither run has cause to take the other's stickers for its own.
        for (int i = 0; i < 10; ++i)
            stickers.push_back({QStringLiteral("W%1M%2").arg(worker).arg(i), QStringLiteral("R"),
                                {}, {}, {}, {}, {}, QStringLiteral(" ")});
        // The callback reports success without printing, so the run goes on to its logging and the
        // test needs no printer.
        run.printDirect(stickers, [](const auto &) { return print::PrintResult::printed(); });
    });
    const QStringList list = serials(QStringLiteral("type = 'RC'"));
    EXPECT_EQ(list.size(), 30);
    // A set drops repeated values, so it keeps 30 entries only if no serial was given out twice.
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), 30);
}

} // namespace
} // namespace qeb::postal::test

namespace qeb::postal::test {
namespace {

TEST_F(AddrTokenWindowTest, ReturnedCardReprintsGoToTheReprintLogOnce)
{
    // The approvals are made for their owner rows: the thirteen returned cards entered next are
    // DK022 2001 to 2013, and the stickers take name and address from there.
    addApprovals(13);
    // The cards are entered on kDay but returned the day before. The window is run for kDay alone
    // and still finds them, so its range goes by edate and not by return_date.
    exec(QStringLiteral("INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date)"
                        " SELECT 'DK022 2' || lpad(g::text, 3, '0'), 'Addresse Left', 'RC', 'CASHIER1', ?,"
                        " ?::date - 1 FROM generate_series(1, 13) g"),
         {kDay, kDay});
    // The same card entered twice in the range gives one sticker; a licence number none.
    exec(QStringLiteral("INSERT INTO tpx_card_return (ref_no, type, edate, return_date) VALUES"
                        " ('DK022 2001', 'RC', ?, ?), ('DV07 20225220101', 'DL', ?, ?)"),
         {kDay, kDay, kDay, kDay.addDays(-3)});
    exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE type = 'RC'"));
    // Reprints are logged in a table of their own but number on from the letters: after serial 57
    // the first one is 58, with REP in it.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date)"
                        " VALUES (?, 'RC', 'X', 'Y', ?)"),
         {serial(QStringLiteral("RC"), 57), m_today});
    // Taken after the seeding, so the comparison at the end shows whether the reprint run itself
    // added to the letter log.
    const qint64 letters = count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter"));
    ASSERT_NE(openWindow("frmRcActivationAddrTokenRep"), nullptr);
    EXPECT_EQ(printButton()->text(), QStringLiteral("Re-Print RC Postal Sticker"));
    dates(kDay, kDay);
    m_messages.answer(true);
    clickPrint();
    EXPECT_EQ(m_messages.messages().first().text, question(2));
    EXPECT_EQ(printButton()->text(), QStringLiteral("Print Next"));
    EXPECT_EQ(box(0, 1, "Text1"),
              QStringLiteral("No: RC/REP/%1/58   \nDK022 2001\nOWNER 1\nFATHER\nHOUSE 1\n\nKELMORE-781001")
                  .arg(m_yy));
    EXPECT_FALSE(box(0, 1, "Text12").isEmpty());
    clickPrint();
    ASSERT_EQ(m_printed.size(), 2u);
    EXPECT_FALSE(box(1, 1, "Text1").isEmpty());
    // One sticker on the second sheet makes 12 + 1 = 13 in all. Fourteen would also fit on two
    // sheets, so it is this empty box and not the page count that shows the card entered twice to
    // be printed once.
    EXPECT_TRUE(box(1, 1, "Text2").isEmpty());
    EXPECT_EQ(printButton()->text(), QStringLiteral("Print"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter_reprint WHERE type = 'RC'"
                                   " AND flag = '1' AND coalesce(memo_no, '') = ''"
                                   " AND slno LIKE 'RC/REP/%'")),
              13);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter")), letters);
    // Reprinted once, a card is left out of the next run.
    clickPrint();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Data Found."));
    EXPECT_TRUE(printButton()->isEnabled());
}

// In this window even a refused date disables Print until Reset, while the approval windows leave
// it enabled after the same refusal.
TEST_F(AddrTokenWindowTest, ReprintHeldAfterARefusalUntilReset)
{
    ASSERT_NE(openWindow("frmRcActivationAddrTokenRep"), nullptr);
    dates(QString(), QString());
    clickPrint();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("From Date can not be blank."));
    EXPECT_FALSE(printButton()->isEnabled());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdReset"));
    EXPECT_TRUE(printButton()->isEnabled());
}

TEST_F(ActivationWindowTest, AFailedFirstSheetLeavesTheWindowReadyForANewRun)
{
    // Gives the permit case its two sheets; the card-activation case lives on the cards left by
    // SetUp.
    addPermits(13);
    struct Case
    {
        const char *window;
        QString caption;
        /// Answers up to the failed print: the run's page question, and the card-activation
        /// window's question before its last sheet.
        int questions;
        /// The card-activation window holds Print after a failure until Reset.
        bool held;
        QString type;
        QString runKind;
        // The serial expected on the first good sheet: 1 for permits, which have no log rows here,
        // and 902 for cards, whose log already reaches 901.
        int firstNumber;
        int pages;
    };
    const std::vector<Case> cases = {
        {"frmPMTApprovalAddrToken", QStringLiteral("Print Approval Date Wise Permit Postal  Address"),
         1, false, QStringLiteral("PMT"), QStringLiteral("PMT-APPROVAL"), 1, 2},
        {"frmRCActivationAddrToken",
         QStringLiteral("Print Activation/Updation  Date  Wise RC Postal  Address"), 2, true,
         QStringLiteral("RC"), QStringLiteral("RC-ACTIVATION"), 902, 1},
    };
    // Kept so that the print folder can be put back after the failure that each case provokes.
    const QByteArray printDir = qgetenv("QEB_PRINT_DIR");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NE(openWindow(c.window), nullptr);
        dates(kDay, kDay);
        m_messages.clear();
        for (int i = 0; i < c.questions; ++i)
            m_messages.answer(true);
        // No folder can be created under /proc, so the print itself fails after the questions are
        // answered. The old value is put back right after the click and before any ASSERT, since
        // an early return would leave the bad folder to the tests that follow.
        qputenv("QEB_PRINT_DIR", "/proc/qeb-no-print-folder");
        clickPrint();
        qputenv("QEB_PRINT_DIR", printDir);
        ASSERT_FALSE(m_messages.messages().isEmpty());
        // The last message must be a notice: ending on a question would mean that the failure was
        // never reported.
        EXPECT_NE(m_messages.last().kind, ui::MessageKind::Question);
        // Nothing of the run is logged or left pending, and the window starts a new run.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = ?"
                                       " AND print_date = ?"),
                        {c.type, m_today}),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending"
                                       " WHERE run_kind = ?"),
                        {c.runKind}),
                  0);
        // The caption is the one the window opens with, not Print Next, so the next click starts a
        // run and does not go on with the failed one.
        EXPECT_EQ(printButton()->text(), c.caption);
        EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(), QStringLiteral("0"));
        EXPECT_EQ(printButton()->isEnabled(), !c.held);
        if (c.held)
            qeb::test::clickThroughWindow(child<QPushButton>("cmdReset"));

        m_messages.clear();
        // One answer more than before, as a print that succeeds goes further: the card-activation
        // window now also asks whether the sheet was printed successfully, which makes three.
        for (int i = 0; i < c.questions + 1; ++i)
            m_messages.answer(true);
        m_printed.clear();
        clickPrint();
        ASSERT_FALSE(m_messages.messages().isEmpty());
        // The page count is the full one again, two for the 13 permits and one for the cards, so
        // the failed attempt has not used up any of them.
        EXPECT_TRUE(m_messages.messages().first().text.startsWith(
            QStringLiteral("\r\n\r\nIt Is Going To Print %1 Page/s.").arg(c.pages)));
        // A single click gives one sheet in both cases; the permit run still has its second one
        // waiting.
        ASSERT_EQ(m_printed.size(), 1u);
        // The failed sheet consumed no serial.
        EXPECT_TRUE(box(0, 1, "Text1").startsWith(
            QStringLiteral("No: %1   \n").arg(serial(c.type, c.firstNumber))));
    }
}

} // namespace
} // namespace qeb::postal::test
