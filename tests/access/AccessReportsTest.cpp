// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportDefinition.h"
#include "access/AccessReportForm.h"
#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "tests/access/AccessFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace qeb::access::test {

namespace {

using Message = ui::MessageRecorder::Message;
using ui::MessageKind;
using DefinitionOf = const AccessReportDefinition &(*)();

// Drives the access report windows as a user would, by picking or typing a choice and pressing the
// report button, then checks the previewed document or the message shown. A test calls open()
// first, since it creates the window and finds the choice box that the other helpers use. The
// parameterized tests run once per row of kReports against the demo data, and the rest cover
// trimming, empty results, page numbers, the name box and the keyboard. Documents gather in
// m_reports throughout a test, even when it opens a second window.
class AccessReportTest : public AccessFixture
{
protected:
    void open(DefinitionOf definition, const QString &menuCaption = {})
    {
        // A second call builds the new window before the assignment deletes the old one, and
        // m_choice then moves to the new box.
        m_window = std::make_unique<AccessReportForm>(definition(), nullptr);
        if (!menuCaption.isEmpty())
            m_window->setMenuCaption(menuCaption);
        ASSERT_TRUE(showActive(m_window.get()));
        m_choice = m_window->findChild<QComboBox *>(QStringLiteral("cmbUser"));
        ASSERT_NE(m_choice, nullptr);
    }

    void TearDown() override
    {
        // The window goes first, so that it does not outlive what the base fixture takes down.
        m_window.reset();
        AccessFixture::TearDown();
    }

    void pick(const QString &text)
    {
        const int index = m_choice->findText(text);
        // findText() gives -1 for a missing text. A failure here leaves only this helper, and the
        // calling test goes on.
        ASSERT_GE(index, 0) << text.toStdString();
        m_choice->setCurrentIndex(index);
        // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so the signal
        // is sent by hand.
        emit m_choice->activated(index);
    }

    void type(const QString &text)
    {
        m_choice->setFocus();
        // Selecting everything makes the first key replace the old text. The keys arrive one at a
        // time, so the window sees each intermediate text as it would from a user.
        m_choice->lineEdit()->selectAll();
        QTest::keyClicks(m_choice->lineEdit(), text);
    }

    void showReport()
    {
        qeb::test::clickThroughWindow(
            m_window->findChild<QPushButton *>(QStringLiteral("cmdReport")));
    }

    QString nameBox() const
    {
        return m_window->findChild<QLineEdit *>(QStringLiteral("txtName"))->text();
    }

    // Returns the texts in the order findAll() gives them, so comparing the list checks the number
    // and order of rows too.
    static QStringList detail(const report::RenderedDocument &doc, const QString &element)
    {
        QStringList texts;
        for (const report::PlacedItem &item : doc.findAll(element))
            texts.append(item.text);
        return texts;
    }

    std::unique_ptr<AccessReportForm> m_window;
    // Owned by m_window, so it is valid only until that window is reset or replaced.
    QComboBox *m_choice = nullptr;
};

/// One report of the demo data: the choice, its rows and the name printed with it.
struct ReportCase
{
    // Also the last part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    // Kept as a function, so the definition is fetched when a test opens it and not while kReports
    // is being initialised.
    DefinitionOf definition;
    const char *choice;
    const char *title; ///< the preview's title
    // The name of a report element whose texts, row by row, must equal firstTexts.
    const char *firstColumn;
    QStringList firstTexts;
    // nullptr when the report has no second column to check.
    const char *secondColumn;
    QStringList secondTexts;
    const char *userName; ///< nullptr for the menu reports, which print none
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's bytes.
void PrintTo(const ReportCase &c, std::ostream *os) { *os << c.name; }

// The two menu reports use their columns the other way round: user ids are in Text2 for MenuAccess
// but in Text1 for MenuWiseUserQEB. The two lists pair by position, so CASHIER1 belongs to ANIL
// KUMAR DAS.
const ReportCase kReports[] = {
    {"UserAccess", &AccessReportDefinition::userAccess, "CLERK1", "User Access Report", "Text1",
     {"Approval of Transactions", "Registration Entry"}, nullptr, {}, "MOHAN SAIKIA"},
    {"MenuAccess", &AccessReportDefinition::menuWiseAccess, "Cash Counter", "Menu Access Report",
     "Text2", {"ADMIN", "CASHIER1", "CASHIER2"}, "Text1",
     {"SYSTEM ADMINISTRATOR", "ANIL KUMAR DAS", "RINA BORA"}, nullptr},
    {"UserAccessQEB", &AccessReportDefinition::qebUserWiseAccess, "CASHIER2",
     "User Wise Menu Access (QEB)", "Text1",
     {"RC Card Cash Receipt", "RC Card Receipt - Day Wise Report",
      "RC Card Cash Receipt ( Reprint )"},
     nullptr, {}, "RINA BORA"},
    {"MenuWiseUserQEB", &AccessReportDefinition::menuWiseUserQeb, "RC Card Cash Receipt",
     "Menu Wise User List (QEB)", "Text1", {"ADMIN", "CASHIER1", "CASHIER2"}, "Text2",
     {"SYSTEM ADMINISTRATOR", "ANIL KUMAR DAS", "RINA BORA"}, nullptr},
};

class ReportCaseTest : public AccessReportTest, public ::testing::WithParamInterface<ReportCase>
{
};

} // namespace

TEST_P(ReportCaseTest, PrintsTheChoicesRowsUnderItsHeading)
{
    const ReportCase &c = GetParam();
    open(c.definition);
    pick(QString::fromLatin1(c.choice));
    showReport();

    // The streamed text is evaluated only on failure, so last() is not asked of an empty recorder.
    ASSERT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();
    const report::RenderedDocument doc = m_reports.only();
    EXPECT_EQ(doc.title, QString::fromLatin1(c.title));
    // This element carries the choice of either kind, so on a menu report it prints a menu
    // caption.
    EXPECT_EQ(m_reports.text(QStringLiteral("lblUserID")), QString::fromLatin1(c.choice));
    EXPECT_EQ(m_reports.text(QStringLiteral("lblRTOName")), app::globals().strOfficeHead);
    EXPECT_EQ(m_reports.text(QStringLiteral("lblDate")),
              QLocale::c().toString(db::cnnMain().serverToday(), QStringLiteral("dd-MMM-yyyy")));
    // Only the form is checked, since the minute may change between printing and this line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d [AP]M$"))
                    .match(m_reports.text(QStringLiteral("lblTime")))
                    .hasMatch());
    EXPECT_EQ(detail(doc, QString::fromLatin1(c.firstColumn)), c.firstTexts);
    if (c.secondColumn) {
        EXPECT_EQ(detail(doc, QString::fromLatin1(c.secondColumn)), c.secondTexts);
    }
    if (c.userName) {
        EXPECT_EQ(nameBox(), QString::fromLatin1(c.userName));
        EXPECT_EQ(m_reports.text(QStringLiteral("lblUserName")), QString::fromLatin1(c.userName));
    }
    // The window stays open for another choice.
    EXPECT_TRUE(m_window->isVisible());
}

TEST_P(ReportCaseTest, NothingChosenAsksForAChoice)
{
    const ReportCase &c = GetParam();
    open(c.definition);
    // Only the user reports print a name, so its presence tells which of the two messages to
    // expect.
    const bool user = c.userName != nullptr;
    for (const QString &text : {QString(), QStringLiteral("   ")}) {
        m_choice->setEditText(text);
        // Focus is moved away first; otherwise the focus check below could pass without the window
        // having moved it back.
        m_window->findChild<QPushButton *>(QStringLiteral("cmdExit"))->setFocus();
        showReport();
        EXPECT_EQ(m_messages.last(),
                  (Message{MessageKind::Information, QString(ui::kMainWindowTitle),
                           user ? QStringLiteral("Select a User.")
                                : QStringLiteral("Select a menu.")}));
        EXPECT_EQ(QApplication::focusWidget(), m_choice);
    }
    EXPECT_TRUE(m_reports.documents().empty());
}

TEST_P(ReportCaseTest, ALongOfficeHeadingPrintsWhole)
{
    const ReportCase &c = GetParam();
    // Set before the window opens, so the long heading applies whether it is read on opening or on
    // printing.
    app::globals().strOfficeHead = kLongOfficeHead;
    open(c.definition);
    pick(QString::fromLatin1(c.choice));
    showReport();
    ASSERT_EQ(m_reports.documents().size(), 1u);
    EXPECT_EQ(m_reports.text(QStringLiteral("lblRTOName")), kLongOfficeHead);
    m_reports.expectWholeText(QStringLiteral("lblRTOName"));
}

// Three tests over four rows give twelve, with names such as
// Reports/ReportCaseTest.NothingChosenAsksForAChoice/UserAccess.
INSTANTIATE_TEST_SUITE_P(Reports, ReportCaseTest, ::testing::ValuesIn(kReports),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccessReportTest, OnlyTheProgramsOwnRightsReportTrimsATypedUser)
{
    open(&AccessReportDefinition::qebUserWiseAccess);
    type(QStringLiteral("  CASHIER2 "));
    showReport();
    // The id is printed with its spaces as typed, yet the three rows of CASHIER2 are found, so
    // only the lookup trims.
    EXPECT_EQ(m_reports.text(QStringLiteral("lblUserID")), QStringLiteral("  CASHIER2 "));
    EXPECT_EQ(detail(m_reports.only(), QStringLiteral("Text1")).size(), 3);

    m_window.reset();
    open(&AccessReportDefinition::userAccess, QStringLiteral("User Access Menu"));
    type(QStringLiteral("  CLERK1"));
    showReport();
    // The message repeats the typed text untrimmed: its two leading spaces follow the one after
    // "Corresponding", which makes three.
    EXPECT_EQ(m_messages.last(),
              (Message{MessageKind::Information, QStringLiteral("User Access Menu"),
                       QStringLiteral("No Record Found Corresponding   CLERK1 User")}));
    // The one document is still that of the first window; the refused report added none.
    EXPECT_EQ(m_reports.documents().size(), 1u);
}

TEST_F(AccessReportTest, AFunctionNobodyHoldsSaysSo)
{
    // Takes the function from all its holders before the window opens. The caption must still be
    // offered in the choice box, or pick() fails.
    exec(QStringLiteral("DELETE FROM tpx_carduser_master WHERE slno = 35"));
    open(&AccessReportDefinition::menuWiseUserQeb, QStringLiteral("Menu Wise User List (QEB)"));
    pick(QStringLiteral("Monitor User Activity"));
    showReport();
    EXPECT_EQ(m_messages.last(),
              (Message{MessageKind::Information, QStringLiteral("Menu Wise User List (QEB)"),
                       QStringLiteral("No User Found Corresponding menu.Monitor User Activity")}));
    EXPECT_TRUE(m_reports.documents().empty());
}

TEST_F(AccessReportTest, ALongReportNumbersItsPages)
{
    open(&AccessReportDefinition::qebUserWiseAccess);
    pick(QStringLiteral("ADMIN"));
    showReport();
    const report::RenderedDocument doc = m_reports.only();
    // Fatal, because the lines below dereference elements of page 2. ADMIN must hold enough
    // functions in the demo data to fill more than one page.
    ASSERT_GT(doc.pageCount, 1);
    EXPECT_EQ(doc.find(QStringLiteral("Label5"), 2)->text, QStringLiteral("2"));
    EXPECT_EQ(doc.find(QStringLiteral("Label8"), 2)->text, QStringLiteral("of"));
    EXPECT_EQ(doc.find(QStringLiteral("Label9"), 2)->text, QString::number(doc.pageCount));
    // Comparing with the table's own count shows that the page breaks neither drop nor repeat a
    // row.
    EXPECT_EQ(detail(doc, QStringLiteral("Text1")).size(),
              db::cnnMain()
                  .scalar(QStringLiteral("SELECT count(*) FROM tpx_carduser_master"
                                         " WHERE usr = 'ADMIN'"))
                  .toInt());
    EXPECT_EQ(detail(doc, QStringLiteral("Text1")).first(), QStringLiteral("New User"));
}

TEST_F(AccessReportTest, TheNameFollowsThePickAndATypedIdThatIsNoUserClearsIt)
{
    open(&AccessReportDefinition::userAccess);
    // NOPERM can be picked but brings no name, so an empty box does not by itself mean an unknown
    // id.
    pick(QStringLiteral("NOPERM"));
    EXPECT_TRUE(nameBox().isEmpty());
    pick(QStringLiteral("CLERK1"));
    EXPECT_EQ(nameBox(), QStringLiteral("MOHAN SAIKIA"));
    // CLERK is the beginning of CLERK1, so this also shows that part of an id does not match.
    type(QStringLiteral("CLERK"));
    EXPECT_TRUE(nameBox().isEmpty());
    // Typing a complete id brings the name without any pick from the list.
    type(QStringLiteral("CASHIER1"));
    EXPECT_EQ(nameBox(), QStringLiteral("ANIL KUMAR DAS"));
}

TEST_F(AccessReportTest, FocusStartsWhereEachWindowPutsItAndEscapeCloses)
{
    open(&AccessReportDefinition::menuWiseUserQeb);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdExit"));
    // Sent to the focused control rather than the window, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());

    open(&AccessReportDefinition::menuWiseAccess);
    EXPECT_EQ(QApplication::focusWidget(), m_choice);
    // Enter in the choice box presses nothing.
    QTest::keyClick(m_choice, Qt::Key_Return);
    EXPECT_TRUE(m_window->isVisible());
    // Nothing is chosen here, so if Enter had pressed the report button, "Select a menu." would
    // have been recorded.
    EXPECT_EQ(m_messages.count(), 0);
}

} // namespace qeb::access::test
