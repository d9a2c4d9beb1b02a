// SPDX-License-Identifier: LicenseRef-QEB
// The windows that keep work in progress or find rows by their values, on a database made of
// the central schema alone and the program's upkeep at connect: what the program needs beyond
// the office's tables it makes itself.
#include "main/ProgramWindows.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/WindowFixture.h"
#include "vehiclerecord/checks/clsCheck.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>

namespace qeb::test {
namespace {

// Each test starts from empty office tables and inserts the rows it needs, so the counts and sums
// it expects follow from those inserts alone.
class OfficeDatabase : public WindowFixture
{
protected:
    OfficeDatabase()
        : WindowFixture(TestDatabase::SchemaOnly{})
    {
    }

    // The order matters: the base opens the database first, then the upkeep runs on that
    // connection, and the windows are registered last. The day comes from the server because the
    // tests date their rows with current_date, so a client clock on another day cannot move the
    // rows out of a window's date range.
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        registerProgramWindows();
        m_today = db::cnnMain().serverToday();
    }

    /// Opens the window registered as @p name; false when none opened.
    bool openByName(const char *name)
    {
        // The window of an earlier call is let go before the next is shown, so a test can open
        // several in turn.
        m_window.reset();
        ui::Form *window = showByName(QString::fromLatin1(name));
        return window && open(window);
    }
    /// Ticks the first row of the open window's list.
    void tickFirst()
    {
        // A failed ASSERT here leaves only this helper. The calling test records the failure and
        // still goes on to its click.
        auto *list = child<ui::ReportListView>("ListView1");
        ASSERT_GT(list->topLevelItemCount(), 0);
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    }
    // Gives an empty string when nothing was shown, so it can be streamed into any failure text
    // without asking for the last of no messages.
    QString lastMessage() const
    {
        return m_messages.messages().isEmpty() ? QString() : m_messages.last().text;
    }

    QDate m_today;
};

TEST_F(OfficeDatabase, FormsCancelsFindTheirRowsByTheirValues)
{
    exec(QStringLiteral("INSERT INTO tpx_form_cd (form_no, form_desc, rate) VALUES ('F1', 'ONE', 5)"));
    exec(QStringLiteral("INSERT INTO tpx_form_stock (form_no, issue_no, issued_to, issued_on,"
                        " issued_by, status) VALUES ('F1', 10, 'CASHIER2', current_date,"
                        " 'CASHIER1', 'A')"));
    // The holdings as they stand before the cancels: 10 with the cashier the forms were issued to,
    // 3 with the one who sold 2.
    exec(QStringLiteral("INSERT INTO tpx_user_form_stock VALUES ('CASHIER2', 'F1', 10),"
                        " ('CASHIER1', 'F1', 3)"));
    exec(QStringLiteral("INSERT INTO tpx_sale_form (form_no, form_desc, cnt, rate, amnt, receipt_no,"
                        " receipt_dt, deal_cd, status) VALUES ('F1', 'ONE', 2, 5, 10, 'CB010001',"
                        " current_date, 'CASHIER1', 'A')"));
    // Each window finds a single row to cancel, so ticking the first is enough. The messages are
    // cleared at the end of each pass because the next one expects none on opening.
    for (const char *name : {"frmIssueCancel", "frmSaleFormCancel"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(openByName(name));
        EXPECT_TRUE(m_messages.messages().isEmpty()) << lastMessage().toStdString();
        tickFirst();
        click("cmdOK");
        EXPECT_EQ(lastMessage(), QStringLiteral("Records canceled"));
        m_messages.clear();
    }
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_form_stock")), QStringLiteral("C"));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_sale_form")), QStringLiteral("C"));
    // Cancelling the issue takes the 10 from CASHIER2, leaving 0, and cancelling the sale gives 2
    // back to CASHIER1, making 3 + 2 = 5. The sum starts at 13, so missing either step shows.
    EXPECT_EQ(count(QStringLiteral("SELECT sum(cnt) FROM tpx_user_form_stock")), 0 + 5);
}

TEST_F(OfficeDatabase, StagedStickerRunsPrintAndEndTheirRuns)
{
    // One vehicle: its permit approved today, its card activated, both with their postal fee,
    // and the card returned today; one licence activated yesterday, pushed, with its fee 110.
    exec(QStringLiteral("INSERT INTO owner (regn_no, o_name, add1, add2, city, pincode)"
                        " VALUES ('DO01  0001', 'OWNER ONE', 'HOUSE 1', 'WARD 1', 'KELMORE', '781001')"));
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag)"
                        " VALUES ('DO01  0001', 'PO000001', 901, current_date + time '10:00', 'Y')"));
    exec(QStringLiteral("INSERT INTO pmtfee (recp_no, veh_no, fee_pur) VALUES ('PO000001', 'DO01  0001', 200)"));
    exec(QStringLiteral("INSERT INTO goods_permit (p_reg_no, pmt_no) VALUES ('DO01  0001', 'PMT/O/1')"));
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd) VALUES ('RO000009', 'DO01  0001', 200)"));
    exec(QStringLiteral("INSERT INTO rc_ia_to_be (rcpt_no, vehregno, status) VALUES ('RO000009', 'DO01  0001', 0)"));
    exec(QStringLiteral("INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date)"
                        " VALUES ('DO01  0001', 'Addresse Left', 'RC', 'CASHIER1', current_date, current_date)"));
    // Inward number 7001 ties this row to the licence below, and scrutiny number 97001 ties it to
    // the fee. A change to either number must be made in both places.
    exec(QStringLiteral("INSERT INTO pelorin.inward (inwardno, inchassisno, inscno, indt)"
                        " VALUES (7001, 'DO07 0001', 97001, current_date - 30)"));
    exec(QStringLiteral("INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd) VALUES (97001, 1, 110)"));
    exec(QStringLiteral("INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlname, dlpadd1, dlpadd3, dlppincd)"
                        " VALUES (7001, 'DO07 0001', 'HOLDER ONE', 'HOUSE 7', 'KELMORE', '781007')"));
    exec(QStringLiteral("INSERT INTO pelorin.dl_info (dlnumber, dlimgseqno, datepushed)"
                        " VALUES ('DO07 0001', 1, current_date - 2)"));
    // Noon yesterday lies inside the range from yesterday to today that the licence run enters.
    exec(QStringLiteral("INSERT INTO pelorin.dl_ia_to_be (dlno, dlnumber, dlvaldate)"
                        " VALUES ('DO07 0001', 'DO07 0001', current_date - 1 + time '12:00')"));
    // One row per window, run in the listed order on the same data, so a later run sees what
    // earlier ones logged. The RC activation and the returned card's reprint both log to
    // tpx_postal_letter; the flags N and R keep their counts apart.
    struct Run
    {
        const char *name;
        bool dates;       ///< the run takes the two date boxes
        const char *kind; ///< the kind chosen in the window's list, if it has one
        int questions;    ///< all answered Yes
        // A query that must count exactly 1 after the run, so both a missing and a doubled log row
        // fail.
        const char *logged;
    };
    // Each run's sticker is logged as the window logs it; the returned card's reprints need
    // the activation's sticker in the log.
    const Run runs[] = {
        {"frmPMTApprovalAddrToken", true, nullptr, 1,
         "SELECT count(*) FROM tpx_postal_letter WHERE type = 'PMT' AND ref_no = 'PMT/O/1'"},
        {"frmRCActivationAddrToken", false, nullptr, 3,
         "SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC' AND flag = 'N'"},
        {"frmRcActivationAddrTokenRep", true, nullptr, 1,
         "SELECT count(*) FROM tpx_postal_letter_reprint WHERE type = 'RC'"},
        {"frmDLActivationAddrTokenRep", false, "RC", 1,
         "SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC' AND flag = 'R'"},
        {"frmDLActivationAddrToken", true, nullptr, 3,
         "SELECT count(*) FROM tpx_postal_letter WHERE type = 'DL' AND ref_no = 'DO07 0001'"},
    };
    for (const Run &r : runs) {
        SCOPED_TRACE(r.name);
        // Messages and printed pages are both emptied so that the single print expected below
        // belongs to this run.
        m_messages.clear();
        m_printed.clear();
        ASSERT_TRUE(openByName(r.name));
        // Yesterday to today takes in both the permit verified today and the licence activated
        // yesterday.
        if (r.dates) {
            child<ui::MaskedDateBox>("mskFromDate")->setDate(m_today.addDays(-1));
            child<ui::MaskedDateBox>("mskToDate")->setDate(m_today);
        }
        if (r.kind) {
            auto *kinds = child<QComboBox>("cboReturnType");
            kinds->setCurrentIndex(kinds->findText(QString::fromLatin1(r.kind)));
        }
        // The answers are queued before the click, since the questions come up while the click is
        // still being handled.
        for (int i = 0; i < r.questions; ++i)
            m_messages.answer(true);
        click("cmdPrint");
        EXPECT_EQ(m_printed.size(), 1u) << lastMessage().toStdString();
        EXPECT_EQ(count(QString::fromLatin1(r.logged)), 1);
        // Every window is left with its run printed (and goes, as windows opened by name do).
        click("cmdExit");
        // After the exit the window may already be gone or merely hidden, so the pointer is tested
        // first.
        EXPECT_TRUE(!m_window || !m_window->isVisible());
    }
    // Counted over the whole table after all five runs, so rows left staged by any one of them
    // fail here.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);

    // The windows that end their run when they close end it without a word.
    for (const char *name : {"frmRCActivationAddrToken", "frmRcActivationAddrTokenRep",
                             "frmDLActivationAddrToken", "frmDLActivationAddrTokenRep"}) {
        SCOPED_TRACE(name);
        m_messages.clear();
        ASSERT_TRUE(openByName(name));
        // Closed directly, with nothing printed and no answer queued; a question or an error
        // raised on the way out would be found among the messages.
        m_window->close();
        EXPECT_TRUE(m_messages.messages().isEmpty()) << lastMessage().toStdString();
    }
}

TEST_F(OfficeDatabase, TheCashReportPreparesAPastDay)
{
    exec(QStringLiteral("INSERT INTO users (user_id, comments) VALUES ('CASHIER1', 'CASHIER ONE')"));
    // The receipt is two days old and the range set below runs from three days ago to yesterday,
    // so it falls inside and today is left out.
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
                        " VALUES ('RO000001', 'DO01  0001', 20, current_date - 2, 'CASHIER1', 300, 0)"));
    ASSERT_TRUE(openByName("frmCashReport"));
    child<QDateEdit>("DTPicker1")->setDate(m_today.addDays(-3));
    child<QDateEdit>("DTPicker2")->setDate(m_today.addDays(-1));
    click("cmdGenerate");
    EXPECT_TRUE(m_messages.messages().isEmpty()) << lastMessage().toStdString();
    EXPECT_TRUE(child<QGroupBox>("Frame3")->isVisible());
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM tpx_daily_rep WHERE prep_usr = 'CASHIER1'")), 0);
}

TEST_F(OfficeDatabase, TheAccountStatementIsBuiltAndRead)
{
    // Code 20 is described twice, once for a_vhcd 3 and once with none. The statement must take
    // the second text and must not list the receipt twice.
    exec(QStringLiteral("INSERT INTO action (a_code, a_desc, a_vhcd) VALUES (20, 'RENEWAL', 3),"
                        " (20, 'RENEWAL RC', NULL)"));
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
                        " VALUES ('RO000002', 'DO01  0002', 20, current_date - 2, 'CASHIER1', 300, 0)"));
    vehiclerecord::clsCheck check(db::cnnMain(), QStringLiteral("WS1"));
    // The dates are passed as day-first text, and the same day serves as both ends of the range,
    // so the receipt's own day must be included.
    const QString day = m_today.addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    const vehiclerecord::Outcome built =
        check.setAcctStmt(QStringLiteral("CASHIER1"), day, day, true, true, true, true, false);
    // Stops the test if the build failed, as the rows read next are the ones it prepared for the
    // same user.
    ASSERT_TRUE(built.done()) << built.detail.toStdString();
    db::Recordset rows = check.getAcctStmt(QStringLiteral("CASHIER1"));
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.text(QStringLiteral("rcptno")), QStringLiteral("RO000002"));
    EXPECT_EQ(rows.text(QStringLiteral("transname")), QStringLiteral("RENEWAL RC"));
}

} // namespace
} // namespace qeb::test
