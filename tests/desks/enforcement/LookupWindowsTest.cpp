// SPDX-License-Identifier: LicenseRef-QEB
// The windows that look up and list: the cashier's statement on screen and paper, the
// details enquiry, the owner pop-up; the inspector master with its list; the action entry;
// and every window registered by its name.
#include "tests/desks/enforcement/EnfWindowFixture.h"

#include "desks/enforcement/EnforcementWindows.h"
#include "desks/enforcement/frmEnfDTLS.h"
#include "desks/enforcement/frmEnfTyStructure.h"
#include "desks/enforcement/frmMVIList.h"
#include "desks/enforcement/frmMVIMaster.h"
#include "desks/enforcement/frmReportEnforcement.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace qeb::enforcement::test {
namespace {

using ui::MessageKind;

// Drives the enforcement lookup windows as a clerk would and checks what they show, print and
// store. A test opens one window through the fixture, types and clicks by widget name, then reads
// back list cells, labels, recorded messages, captured previews or table rows. The expected
// figures rest on data that is there before a test body starts, such as receipts CB0235 and CB0236
// and seizure list SL103, so changing that data changes the expectations. Steps within a test
// build on one another, since text, selections and list lines left by one click are input to the
// next. The suite at the end opens windows through the registry instead, once per name.
class LookupWindows : public EnfWindowFixture
{
protected:
    // The default name fits the statement and the details enquiry. The inspector list calls its
    // widget LIST_VIEW_GRID and sits in a modal window, so that test looks it up from there.
    ui::ReportListView *list(const char *name = "ListView1")
    {
        return child<ui::ReportListView>(name);
    }
};

// SHOW fills the list and labels, then the print button must give the same count, total and
// cancelled line. The day holds two receipts, 790 + 190 = 980; a day without receipts follows, to
// see that nothing of the first result stays behind.
TEST_F(LookupWindows, StatementOnScreenAndOnPaperAgree)
{
    open(new frmReportEnforcement);
    // No date is entered before the first SHOW, so the result depends on the picker starting at
    // the server's day.
    EXPECT_EQ(child<ui::DatePicker>("DTPicker1")->date(), db::cnnMain().serverToday());
    click("cmdShow");
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(list()->text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(list()->text(0, 1), QStringLiteral("CB0236"));
    // A receipt without a head shows a single blank in the list, not an empty cell.
    EXPECT_EQ(list()->text(0, 4), QStringLiteral(" ")) << "no head";
    EXPECT_EQ(list()->text(0, 5), QStringLiteral("790"));
    EXPECT_EQ(list()->text(1, 5), QStringLiteral("190"));
    EXPECT_EQ(label("lblRecpCNT"), QStringLiteral("TOTAL RECEIPT :  2"));
    EXPECT_EQ(label("lblCashColl"), QStringLiteral("TOTAL CASH :  980"));
    // A comma follows each number in this text, also after the only one.
    EXPECT_EQ(label("lblCancel"), QStringLiteral("CANCELLED :    CB0235,"));

    click("cmdGen");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    // This refers into m_previews, so it is read only before the later click on the print button.
    const report::RenderedDocument &doc = m_previews.back().document;
    EXPECT_EQ(doc.find(QStringLiteral("lblCashCollection"))->text, QStringLiteral("980"));
    EXPECT_EQ(doc.find(QStringLiteral("lblreceiptCount"))->text, QStringLiteral("2"));
    EXPECT_EQ(doc.find(QStringLiteral("lblCLIST"))->text, QStringLiteral("CANCELLED :    CB0235,"));
    EXPECT_EQ(doc.find(QStringLiteral("lblInWords"))->text,
              QStringLiteral("( Rs. Nine Hundred Eighty Only)"));
    // Adds up the amount items of the rendered page instead of trusting the total label: 790 + 190
    // must give 980. Whole amounts are exact in a double, so a plain comparison is enough.
    double rows = 0;
    for (const auto &item : doc.items) {
        if (item.name.compare(QStringLiteral("Text5"), Qt::CaseInsensitive) == 0)
            rows += item.text.toDouble();
    }
    EXPECT_EQ(rows, 980) << "the total is the sum of the printed rows";

    // A day without a receipt of this cashier.
    child<ui::DatePicker>("DTPicker1")->setDate(db::cnnMain().serverToday().addDays(-3));
    click("cmdShow");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, QStringLiteral("QEB"),
                                 QStringLiteral("No Enforcement related fees collected by You on"
                                                " selected Date.")}));
    // The two lines and the cash label of the earlier day must go, or they would stand under a
    // date they do not belong to.
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(label("lblCashColl").isEmpty());
    // Printing the empty day gives its own message, which differs from the one for SHOW only in
    // the small "you", and opens no preview: the count stays at the one from before.
    click("cmdGen");
    EXPECT_EQ(lastMessage().text, QStringLiteral("No Enforcement related fees collected by you on"
                                                 " selected Date."));
    EXPECT_EQ(m_previews.size(), 1u);
}

// The enquiry opens at the workstation's today; a search by seizure list sets the server's.
TEST_F(LookupWindows, DetailsEnquiryOpensAtTheWorkstationsToday)
{
    const QDate workstation = QDate::currentDate();
    const QDate server = serverDayAwayFromTheWorkstations();
    // With equal dates the test could not tell which clock a picker follows.
    ASSERT_NE(server, workstation);
    open(new frmEnfDTLS);
    for (const char *name : {"DTPicker1", "DTPicker2"})
        EXPECT_EQ(child<ui::DatePicker>(name)->date(), workstation) << name;
    // The seizure list box is still empty here. Even so, the click moves both pickers to the
    // server's day.
    click("cmdSearch");
    for (const char *name : {"DTPicker1", "DTPicker2"})
        EXPECT_EQ(child<ui::DatePicker>(name)->date(), server) << name;
    // The time zone is a setting of the database session and would otherwise stay in force for
    // later use of this connection.
    exec(QStringLiteral("RESET TIME ZONE"));
}

// The seizure list box has no key handling of its own: Enter there neither moves on nor
// searches; Tab and SHOW still do.
TEST_F(LookupWindows, EnterDoesNothingInTheDetailsEnquirysSeizureListBox)
{
    open(new frmEnfDTLS);
    // No end key is passed, unlike the Tab given in other tests, so this relies on type()
    // finishing with Enter by default.
    type("txtSez", QStringLiteral("SL103"));
    EXPECT_EQ(focused(), child("txtSez"));
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    // An attempted search with no result would leave a message, so the count is checked besides
    // the empty list.
    EXPECT_EQ(m_messages.count(), 0);
    QTest::keyClick(child("txtSez"), Qt::Key_Tab);
    EXPECT_EQ(focused(), child<QWidget>("cmdSearch"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(list()->topLevelItemCount(), 2);
}

// Searches one window by seizure list, by date range and by receipt number in turn. SL103 has
// payments at two other offices and so takes two lines, with the columns of the case itself
// repeated on both.
TEST_F(LookupWindows, DetailsEnquiryGivesOneLinePerOtherOfficePayment)
{
    open(new frmEnfDTLS);
    ASSERT_EQ(list()->columnCount(), 30);
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(child<QWidget>("FrameSEZ")->isVisible());
    EXPECT_FALSE(child<QWidget>("FrameREG")->isVisible());

    click("cmdSearch");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{MessageKind::Information, kApp,
                                                           QStringLiteral("Input SEIZURE LIST NO.")}));
    // Surrounding blanks and small letters still find SL103.
    type("txtSez", QStringLiteral(" sl103 "), Qt::Key_Tab);
    click("cmdSearch");
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(list()->text(0, 1), QStringLiteral("SL103"));
    EXPECT_EQ(list()->text(0, 19), QStringLiteral("ARTO BELTOLA"));
    EXPECT_EQ(list()->text(0, 24), QStringLiteral("1700"));
    EXPECT_EQ(list()->text(0, 25), QStringLiteral("600"));
    // A kind of payment the office did not take is left blank, not shown as 0.
    EXPECT_TRUE(list()->text(0, 26).isEmpty());
    EXPECT_EQ(list()->text(1, 0), QStringLiteral("2"));
    EXPECT_EQ(list()->text(1, 19), QStringLiteral("DTO NORTH GATE"));
    EXPECT_EQ(list()->text(1, 29), QStringLiteral("40"));
    // The 1200 belongs to the case, not to the office's payment, and so it appears on the second
    // line too.
    EXPECT_EQ(list()->text(1, 4), QStringLiteral("1200"));

    qeb::test::clickThroughWindow(child<QRadioButton>("Option3"));
    EXPECT_TRUE(child<QWidget>("FrameDT")->isVisible());
    const QDate today = db::cnnMain().serverToday();
    child<ui::DatePicker>("DTPicker1")->setDate(today);
    // The range runs from today back to yesterday and must be refused. Moving only the start to
    // two days ago then makes it valid.
    child<ui::DatePicker>("DTPicker2")->setDate(today.addDays(-1));
    click("cmdSearch");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Invalid date combination."));
    child<ui::DatePicker>("DTPicker1")->setDate(today.addDays(-2));
    click("cmdSearch");
    // E1 of yesterday, SL102 and SL103 (twice) of the day before.
    ASSERT_EQ(list()->topLevelItemCount(), 4);
    // The lines come by seizure date, so yesterday's E1 is the last of the four, at index 3.
    EXPECT_EQ(list()->text(3, 1), QStringLiteral("E1"));
    // The SL103 typed earlier is gone, so it cannot be mistaken for a condition of the date
    // search.
    EXPECT_TRUE(child("txtSez")->text().isEmpty());

    qeb::test::clickThroughWindow(child<QRadioButton>("optRcptNo"));
    type("txtRcptNo", QStringLiteral("cb0235"), Qt::Key_Tab);
    // Drops the messages of the earlier searches, so the one read below can only come from this
    // click.
    m_messages.clear();
    click("cmdSearch");
    EXPECT_EQ(lastMessage().text, QStringLiteral("No Record found.")) << "a cancelled receipt";
    // A search that finds nothing also removes the four lines of the search before it.
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

TEST_F(LookupWindows, OwnerPopUpOfTheVehicleShown)
{
    // The pop-up is opened by name, so the names have to be in the registry before showModal is
    // called.
    registerEnforcementWindows();
    // Without an entry window open there is no vehicle to show.
    EXPECT_EQ(ui::WindowRegistry::instance().showModal(QStringLiteral("frmEnfOwnDtls")), -1);
    EXPECT_EQ(lastMessage().text, QStringLiteral("Vehicle No. does not registered with this RA."));
}

// Walks one inspector through the checks on saving, then picks another from the list, changes it
// and returns to adding. The order matters: code 123 saved in the first half is the top row of the
// list in the second.
TEST_F(LookupWindows, InspectorMasterAddsAndChangesThroughItsList)
{
    open(new frmMVIMaster);
    click("cmdSave");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, kApp,
                                 QStringLiteral("The Fee Code Can't Be Blank!")}));
    // The letter is dropped and the digits stop at three: 1, 2 and 3 stay, 4 and 5 do not fit.
    // Cutting to three characters before dropping the letter would leave only 12.
    type("txtCode", QStringLiteral("1a2345"), Qt::Key_Tab);
    EXPECT_EQ(child("txtCode")->text(), QStringLiteral("123"));
    type("txtMVIName", QStringLiteral("new inspector"), Qt::Key_Tab);
    EXPECT_EQ(child("txtMVIName")->text(), QStringLiteral("NEW INSPECTOR"));
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("The MVI Designation Can't Be Blank!"));
    type("txtDesg", QStringLiteral("amvi"), Qt::Key_Tab);
    // Code 1 is already taken. The duplicate check is reached only now that code, name and
    // designation are all filled, and it sends the focus back to the code.
    type("txtCode", QStringLiteral("1"), Qt::Key_Tab);
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("The Fee(Define.) Code Is Duplicate"));
    EXPECT_EQ(focusName(), QStringLiteral("txtCode"));
    type("txtCode", QStringLiteral("123"), Qt::Key_Tab);
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("The Record Has Been Saved"));
    // A new inspector is stored without a status, as NULL; the status is set when the record is
    // changed.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT status FROM tpx_mvimaster WHERE slno = '123'"))
                    .isNull());
    EXPECT_TRUE(child("txtMVIName")->text().isEmpty());

    // F2 opens the list, newest row at the top; the row chosen comes back for changing.
    QStringList shown;
    // The list is modal, so the F2 key press below does not return until it closes. The choice is
    // therefore queued beforehand and runs from the event loop of the open list.
    QTimer pickRow;
    pickRow.setSingleShot(true);
    QObject::connect(&pickRow, &QTimer::timeout, [&shown] {
        QWidget *modal = QApplication::activeModalWidget();
        // Inside the lambda a failed ASSERT leaves only the lambda; the test body goes on.
        ASSERT_NE(modal, nullptr);
        auto *rows = child<ui::ReportListView>(modal, "LIST_VIEW_GRID");
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            shown << rows->text(i, 0);
        // Index 1 is the second row from the top, code 3, because the new 123 stands above it.
        rows->setCurrentItem(rows->topLevelItem(1));
        // Choosing closes the list, and this lets the waiting key press return.
        qeb::test::clickThroughWindow(child<QPushButton>(modal, "cmdSelect"));
    });
    pickRow.start(0);
    child("txtCode")->setFocus();
    QTest::keyClick(child("txtCode"), Qt::Key_F2);
    // If F2 opened no list, the timer could still be pending and would fire later without a modal
    // window to work on.
    pickRow.stop();
    // The list shows codes with a blank after them; the remembered code below is without it.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("123 "), QStringLiteral("3 "),
                                  QStringLiteral("2 "), QStringLiteral("1 ")}));
    EXPECT_EQ(frmMVIList::rememberedCode(), QStringLiteral("3"));
    EXPECT_EQ(child("txtMVIName")->text(), QStringLiteral("HIREN GOGOI"));
    EXPECT_EQ(child<QComboBox>("cmbStatus")->currentText(), QStringLiteral("PASSIVE"));
    // While a record is being changed its code is locked, because the update finds the row by it.
    EXPECT_FALSE(child("txtCode")->isEnabled());
    EXPECT_EQ(child<QPushButton>("cmdSave")->text(), QStringLiteral("&Update"));

    // Index 0 is ACTIVE, as the stored status shows after the update.
    child<QComboBox>("cmbStatus")->setCurrentIndex(0);
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("The Record Has Been Updated"));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_mvimaster WHERE slno = '3'")),
              QStringLiteral("ACTIVE"));
    // After the update the window is back to adding: the caption is Save again and the code can be
    // typed.
    EXPECT_EQ(child<QPushButton>("cmdSave")->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(child("txtCode")->isEnabled());

    // Esc closes the inspector windows.
    QTest::keyClick(child("txtCode"), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
}

// Checks the order of the refusals, then the stored row, then that the same vehicle cannot be
// entered twice. Refused clicks keep the selection, so the two actions chosen at the start are the
// ones finally saved.
TEST_F(LookupWindows, ActionEntrySavesAnActionOnceAndStartsAfresh)
{
    open(new frmEnfTyStructure);
    EXPECT_FALSE(child<QPushButton>("CMDSUBMISSION")->isEnabled());
    auto *actions = child<QListWidget>("List1");
    auto *jobs = child<QListWidget>("List2");
    // Rows 0 and 1 are both used below.
    ASSERT_GT(actions->count(), 1);
    // A real click on a row enables the button. The second action is then added in code, which
    // keeps the first one selected.
    qeb::test::clickRowThroughWindow(actions, actions->indexFromItem(actions->item(1)));
    ASSERT_TRUE(child<QPushButton>("CMDSUBMISSION")->isEnabled());
    actions->item(0)->setSelected(true);

    click("CMDSUBMISSION");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Plain, kApp,
                                 QStringLiteral("Please Select The MVI Name")}));
    child<QComboBox>("cmbMVIName")->setCurrentIndex(0);
    click("CMDSUBMISSION");
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("Please Either Enter The Receipt No OR Registration No"));
    EXPECT_EQ(focusName(), QStringLiteral("txtRcptNo"));

    // The two parts are joined without a blank and in capitals: xy1 and 7 are stored as XY17.
    type("txtregs", QStringLiteral("xy1"), Qt::Key_Tab);
    type("txtno", QStringLiteral("7"), Qt::Key_Tab);
    type("txtRemarks", QStringLiteral("seen at check post"), Qt::Key_Tab);
    click("CMDSUBMISSION");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Data Has Been Saved"));
    const db::Recordset row = query(QStringLiteral("SELECT * FROM tpx_enf_master"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("enf_regn_no")), QStringLiteral("XY17"));
    EXPECT_TRUE(row.isNull(QStringLiteral("enf_rcpt_no")));
    EXPECT_EQ(row.text(QStringLiteral("enf_remk")), QStringLiteral("SEEN AT CHECK POST"));
    // The actions share one row, joined by a comma in list order: item 1 was clicked first but
    // comes second.
    EXPECT_EQ(row.text(QStringLiteral("enf_action_type")),
              actions->item(0)->text() + QLatin1Char(',') + actions->item(1)->text());
    EXPECT_TRUE(row.isNull(QStringLiteral("enf_job_type")));
    EXPECT_EQ(row.text(QStringLiteral("enf_mvi_nm")), QStringLiteral("RANJIT DAS"));
    EXPECT_TRUE(child("txtregs")->text().isEmpty());
    EXPECT_TRUE(actions->selectedItems().isEmpty());
    EXPECT_EQ(child<QComboBox>("cmbMVIName")->currentIndex(), -1);
    // The button stays enabled although the fresh form has no action selected.
    EXPECT_TRUE(child<QPushButton>("CMDSUBMISSION")->isEnabled());

    // The same vehicle without a receipt again is a duplicate.
    jobs->item(0)->setSelected(true);
    // Another inspector and a job type do not make it a new entry: the receipt number, here none,
    // and the vehicle decide.
    child<QComboBox>("cmbMVIName")->setCurrentIndex(1);
    type("txtregs", QStringLiteral("XY1"), Qt::Key_Tab);
    type("txtno", QStringLiteral("7"), Qt::Key_Tab);
    click("CMDSUBMISSION");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Please Check The Code,It's Duplicate.!!!"));
    EXPECT_EQ(focusName(), QStringLiteral("txtRcptNo"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enf_master")), 1);
}

// Runs the test below once per window name, on the same fixture as the other window tests.
class EnforcementWindowNames : public EnfWindowFixture,
                               public ::testing::WithParamInterface<const char *>
{
};

TEST_P(EnforcementWindowNames, OpenByTheirNameAndTheMenuItemsCaption)
{
    const QString name = QString::fromLatin1(GetParam());
    registerEnforcementWindows();
    ASSERT_TRUE(ui::WindowRegistry::instance().isRegistered(name));
    const bool onTheMenu = shell::MenuCatalogue::instance().windowNames().contains(name);
    // The two frmMVI windows and frmEnfTyStructure are registered but have no menu item; the other
    // eight names must be on the menu. Adding or removing a menu item means changing this
    // condition.
    EXPECT_EQ(onTheMenu, !name.startsWith(QLatin1String("frmMVI"))
                             && name != QLatin1String("frmEnfTyStructure"));
    ui::Form *form = showByName(name, menuCaption());
    ASSERT_NE(form, nullptr);
    // Of these windows only the two whose names start with frmMVI close on Esc.
    EXPECT_EQ(form->escapeCloses(), name.startsWith(QLatin1String("frmMVI")));
    EXPECT_EQ(m_messages.count(), 0);
    delete form;
}

// The window name also becomes the end of the test's name, so it must be unique and made of
// letters, digits or underscores. The owner pop-up frmEnfOwnDtls is not in the list: without an
// entry window it gives a message, and this test expects none.
INSTANTIATE_TEST_SUITE_P(Windows, EnforcementWindowNames,
                         ::testing::Values("frmEnforcementAct", "frmEnfFeeCollection",
                                           "frmEnfRcptCancel", "frmEnfEdit",
                                           "frmEnfEditAfterDisp", "frmReportEnforcement",
                                           "frmEnfDTLS", "frmEnfDispose", "frmMVIMaster",
                                           "frmMVIList", "frmEnfTyStructure"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace qeb::enforcement::test
