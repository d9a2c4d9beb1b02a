// SPDX-License-Identifier: LicenseRef-QEB
// The cashier's day-wise licence card fee reports.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "desks/dlcard/DlFeeReportGateway.h"
#include "desks/dlcard/frmDL40feesReport.h"
#include "desks/dlcard/frmReportDL.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace qeb::dlcard::test {
namespace {

// Tests the day reports of the batch desk and of the licence-only desk, through the gateway and
// through their windows. SetUp stores six batch receipts that differ in cashier, day and
// cancellation, so that a report which drops one of these conditions gives a wrong sum. The helper
// generate() sets the date, may tick a box and presses the button; the previewed document then
// lands in the base fixture's list, where the tests read its labels. The licence-only test expects
// a fee, LB010001, that this SetUp does not insert.
class DayReports : public DlCardFixture
{
protected:
    void SetUp() override
    {
        DlCardFixture::SetUp();
        // The rows below are stamped with the server's current_date, so the day asked for must
        // come from the server too, not from the clock of the test machine.
        today = db::cnnMain().serverToday();
        // CASHIER1 today: A150 and A142 valid, A145 and A141 cancelled; others do not count.
        exec(QStringLiteral(
            "INSERT INTO pelorin.tpx_pelorin_acc (acc_no, fromwhom, totalcard, totalfees,"
            " user_id, user_dt, card_desc, cancel) VALUES"
            " ('A150', 'P2', 1, 40000, 'CASHIER1', current_date + time '10:15', '5005    ', NULL),"
            " ('A142', 'P1', 2, 100, 'CASHIER1', current_date, '5001    5010    ', NULL),"
            " ('A145', 'P3', 1, 50, 'CASHIER1', current_date, '5015    ', 'C'),"
            " ('A141', 'P4', 1, 50, 'CASHIER1', current_date, '5020    ', 'C'),"
            " ('B100', 'P5', 1, 50, 'CASHIER2', current_date, '5025    ', NULL),"
            " ('A120', 'P6', 1, 50, 'CASHIER1', current_date - 1, '5030    ', NULL)"));
    }
    // Serves both report windows, because their date box and button have the same object names.
    // With a null tick the boxes stay as they are.
    template <typename Window>
    void generate(Window &window, const QDate &day, const char *tick)
    {
        child<ui::MaskedDateBox>(&window, "mskedrptdt")->setDate(day);
        // This is a click, so it toggles: naming a box that is already ticked would clear it.
        if (tick)
            qeb::test::clickThroughWindow(child<QCheckBox>(&window, tick));
        qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdGen"));
    }
    QDate today;
};

TEST_F(DayReports, TotalsCountCardsOfValidReceiptsOnly)
{
    DlFeeReportGateway receipts(db::cnnMain(), QStringLiteral("pelorin"),
                                DlFeeReportGateway::Source::BatchReceipts);
    const auto totals = receipts.totals(QStringLiteral("CASHIER1"), today);
    // The count is of cards, not receipts: A142 has 2 and A150 has 1, which makes 3. The fees are
    // 100 and 40000, together 40100.
    EXPECT_EQ(totals.count, QStringLiteral("3"));
    EXPECT_EQ(totals.total, QStringLiteral("40100"));
    // Just the length is compared, since A145 and A141 may come in either order and both orders
    // are equally long.
    EXPECT_EQ(receipts.cancelledList(QStringLiteral("CASHIER1"), today).size(),
              QStringLiteral("CANCELLED :   A145, A141,").size());
    db::Recordset rows = receipts.details(QStringLiteral("CASHIER1"), today);
    ASSERT_EQ(rows.recordCount(), 2);
    // A150 was inserted first, so finding A142 in front shows that the rows are sorted by receipt
    // number.
    EXPECT_EQ(rows.text(QStringLiteral("acc_no")), QStringLiteral("A142"));
    EXPECT_FALSE(receipts.hasRows(QStringLiteral("CASHIER3"), today));
}

TEST_F(DayReports, ConsolidatedStatementOfTheBatchDesk)
{
    frmDL40feesReport window;
    ASSERT_TRUE(showActive(&window));
    generate(window, today, "chkCon");
    ASSERT_EQ(m_documents.size(), 1u) << messageTexts().join(QLatin1Char('\n')).toStdString();
    // The layout stores no title: the preview takes the window's.
    EXPECT_EQ(m_documentTitles.last(), window.windowTitle());
    EXPECT_EQ(printed(m_documents.back(), "lblCashCollection"), QStringLiteral("40100"));
    // Despite the label's name this is the number of cards; the valid receipts are two.
    EXPECT_EQ(printed(m_documents.back(), "lblreceiptCount"), QStringLiteral("3"));
    EXPECT_EQ(printed(m_documents.back(), "lbluser"), QStringLiteral("CASHIER1"));
    // The C locale gives English month names whatever the language of the machine.
    EXPECT_EQ(printed(m_documents.back(), "lblDatedon"), QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy")));
    EXPECT_EQ(printed(m_documents.back(), "lblCaption"), QStringLiteral("Receipt of Fees for Driving License Card"));
    EXPECT_EQ(printed(m_documents.back(), "Label4"), QStringLiteral("No. of Cards"));
    EXPECT_EQ(printed(m_documents.back(), "lblInWords"), QStringLiteral("(Rs. Forty Thousand One Hundred Only)"));
    // Both cancelled numbers begin with A14, so this holds whichever is listed first. The next
    // line then looks for A145 at either place.
    EXPECT_TRUE(printed(m_documents.back(), "can").startsWith(QStringLiteral("CANCELLED :   A14")));
    EXPECT_TRUE(printed(m_documents.back(), "can").contains(QStringLiteral(" A145,")));
    EXPECT_EQ(printed(m_documents.back(), "lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
}

TEST_F(DayReports, DetailListOfTheBatchDeskInReceiptOrder)
{
    frmDL40feesReport window;
    window.setMenuCaption(QStringLiteral("Day Wise Report"));
    ASSERT_TRUE(showActive(&window));
    // This test ticks the box with the space bar instead of calling generate(), which covers the
    // keyboard way.
    child<ui::MaskedDateBox>(&window, "mskedrptdt")->setDate(today);
    child<QCheckBox>(&window, "chkDet")->setFocus();
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_TRUE(child<QCheckBox>(&window, "chkDet")->isChecked());
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdGen"));
    ASSERT_EQ(m_documents.size(), 1u) << messageTexts().join(QLatin1Char('\n')).toStdString();
    // The layout stores no title: the preview takes the window's, the menu item's caption.
    EXPECT_EQ(m_documentTitles.last(), QStringLiteral("Day Wise Report"));
    // The detail layout repeats the field for each row, so findAll returns one item per valid
    // receipt.
    const auto numbers = m_documents.back().findAll(QStringLiteral("acc_no"));
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers.at(0).text, QStringLiteral("A142"));
    EXPECT_EQ(numbers.at(1).text, QStringLiteral("A150"));
    EXPECT_EQ(printed(m_documents.back(), "lblcount"), QStringLiteral("3"));
    // The detail layout spells this label differently from the consolidated one, which has
    // lblCashCollection.
    EXPECT_EQ(printed(m_documents.back(), "Lblcashcollection"), QStringLiteral("40100"));
    EXPECT_EQ(printed(m_documents.back(), "Label18"), QStringLiteral("1"));
}

TEST_F(DayReports, BatchDeskRefusalsAndTickBoxes)
{
    frmDL40feesReport window;
    ASSERT_TRUE(showActive(&window));
    auto *con = child<QCheckBox>(&window, "chkCon");
    auto *det = child<QCheckBox>(&window, "chkDet");
    // The boxes exclude each other: ticking the second clears the first. A click on the ticked one
    // clears it too, which leaves neither ticked for the steps below.
    qeb::test::clickThroughWindow(con);
    qeb::test::clickThroughWindow(det);
    EXPECT_FALSE(con->isChecked());
    EXPECT_TRUE(det->isChecked());
    qeb::test::clickThroughWindow(det);
    // No receipt is that old, so the window answers with its message before the choice of report
    // matters.
    generate(window, today.addDays(-30), nullptr);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There Is No Such Record On This Date and/Or User."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    // Neither box ticked: the check passes and nothing is shown.
    generate(window, today, nullptr);
    // Covers both calls above: neither the refused day nor the valid day without a tick opened a
    // preview.
    EXPECT_TRUE(m_documents.empty());
    // Esc goes to Exit and leaves the window open.
    auto *date = child<ui::MaskedDateBox>(&window, "mskedrptdt");
    date->setFocus();
    // Escape is pressed while the box holds a good date, so the date check lets the focus go.
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(&window, "cmdExit"));
    // A date that is no date is refused first, as leaving the box by Tab is.
    const int shown = m_messages.count();
    date->setFocus();
    date->clear();
    // Reads as 31 February 2026, eight digits that fill the box but name no day.
    QTest::keyClicks(date, QStringLiteral("31022026"));
    QTest::keyClick(date, Qt::Key_Escape);
    ASSERT_EQ(m_messages.count(), shown + 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Insert A Valid Date. ! "));
    // The refused date keeps the focus, so Escape did not reach the Exit button this time.
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DayReports, LicenceOnlyDeskReportsItsValidFees)
{
    frmReportDL window;
    ASSERT_TRUE(showActive(&window));
    generate(window, today, "chkDet");
    ASSERT_EQ(m_documents.size(), 1u) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_documentTitles.last(), QStringLiteral("Details Cash Collection Report (DL) :"));
    const auto numbers = m_documents.back().findAll(QStringLiteral("CW_RCPT_NO"));
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers.front().text, QStringLiteral("LB010001"));
    EXPECT_EQ(printed(m_documents.back(), "lblreceiptCount"), QStringLiteral("1"));
    EXPECT_EQ(printed(m_documents.back(), "lblCashCollection"), QStringLiteral("50"));
    EXPECT_EQ(printed(m_documents.back(), "lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));

    // The detail box is still ticked from before; ticking this one must clear it, or the press
    // would not give exactly one more document, the consolidated one.
    qeb::test::clickThroughWindow(child<QCheckBox>(&window, "chkCon"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdGen"));
    ASSERT_EQ(m_documents.size(), 2u);
    EXPECT_EQ(m_documentTitles.last(),
              QStringLiteral("Consolidated Cash Collection Report (DL) :"));
    EXPECT_EQ(printed(m_documents.back(), "lblreceiptCount"), QStringLiteral("1"));

    // The consolidated box stays ticked here, yet no preview is expected. This desk words the
    // empty day differently from the batch desk.
    generate(window, today.addDays(-30), nullptr);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Check Your User ID !!!"));
}

TEST_F(DayReports, ClosingPutsBackTheMainWindowStatusText)
{
    qeb::test::MainWindowStandIn mainWindow;
    mainWindow.show();
    frmDL40feesReport window;
    ASSERT_TRUE(showActive(&window));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdExit"));
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

} // namespace
} // namespace qeb::dlcard::test
