// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessPelorinUsersGateway.h"
#include "access/frmPelorinMenu.h"
#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"
#include "tests/access/AccessFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qeb::access::test {

namespace {

using Message = ui::MessageRecorder::Message;
using ui::MessageKind;

// Tests the window that prints a user's menu access as a report, and the gateway that reads those
// users from a separate schema. DesignationTest checks the step from level to title without a
// window. The window tests choose a name with pick, press the button with show, and then read the
// recorded report or the recorded message. The schema name comes from the program's globals, so a
// test can change it after the window is open.
struct LevelCase
{
    // A variant, because a level may arrive as a number, as text, as a fraction or as no value.
    QVariant level;
    const char *designation;
};

// GoogleTest finds this by argument type and uses it to describe a case in its output, for example
// "4 -> Cashier."; an empty level leaves the left side blank.
void PrintTo(const LevelCase &c, std::ostream *os)
{
    *os << c.level.toString().toStdString() << " -> " << c.designation;
}

class DesignationTest : public ::testing::TestWithParam<LevelCase>
{
};

class frmPelorinMenuTest : public AccessFixture
{
protected:
    void SetUp() override
    {
        AccessFixture::SetUp();
        m_window = std::make_unique<frmPelorinMenu>();
        m_window->setMenuCaption(QStringLiteral("User wise Pelorin Menu Access"));
        ASSERT_TRUE(showActive(m_window.get()));
        m_list = m_window->findChild<QComboBox *>(QStringLiteral("cboUser"));
        // A fatal failure in SetUp skips the test body, so no test runs with a null list.
        ASSERT_NE(m_list, nullptr);
    }

    void TearDown() override
    {
        // The window goes first, so that it is destroyed while the base fixture is still set up.
        m_window.reset();
        AccessFixture::TearDown();
    }

    /// Opens the list (which reads it afresh), picks @p name and closes it again.
    void pick(const QString &name)
    {
        // The list is empty until it drops down, so the name can be looked up only after this
        // call.
        m_list->showPopup();
        const int index = m_list->findText(name);
        // A failed assertion leaves only this helper, not the calling test, which then goes on
        // without a choice.
        ASSERT_GE(index, 0) << name.toStdString();
        m_list->setCurrentIndex(index);
        m_list->hidePopup();
    }

    void show()
    {
        qeb::test::clickThroughWindow(
            m_window->findChild<QPushButton *>(QStringLiteral("cmdShow")));
    }

    std::unique_ptr<frmPelorinMenu> m_window;
    // Belongs to m_window and is invalid once that is reset.
    QComboBox *m_list = nullptr;
};

} // namespace

TEST_P(DesignationTest, LevelGivesItsDesignation)
{
    EXPECT_EQ(AccessPelorinUsersGateway::designation(GetParam().level),
              QString::fromLatin1(GetParam().designation));
}

// Text "4" counts as the number 4, but 4.5 is neither cut to 4 nor rounded to 5. It gets the
// fallback, as do 0, 6 and a missing level.
INSTANTIATE_TEST_SUITE_P(
    Levels, DesignationTest,
    ::testing::Values(LevelCase{1, "Officer"}, LevelCase{2, "Supdt."},
                      LevelCase{3, "Inspector"}, LevelCase{4, "Cashier."}, LevelCase{5, "Clerk"},
                      LevelCase{QStringLiteral("4"), "Cashier."},
                      LevelCase{0, "Not in Known Group"}, LevelCase{6, "Not in Known Group"},
                      LevelCase{QVariant(), "Not in Known Group"},
                      LevelCase{4.5, "Not in Known Group"}));

TEST_F(frmPelorinMenuTest, TheListIsReadAtEveryDropDownOrderedByName)
{
    // Opening the window reads no users; the first drop-down does.
    EXPECT_EQ(m_list->count(), 0);
    m_list->showPopup();
    EXPECT_EQ(m_list->itemText(0), QStringLiteral("BIKASH NEOG"));
    EXPECT_EQ(m_list->count(), 7);
    m_list->hidePopup();

    exec(QStringLiteral("INSERT INTO pelorin.usr (usid, usname, usaname, uslevel)"
                        " VALUES ('PLNEW1', 'ABE', 'abe', 5)"));
    m_list->showPopup();
    // The list shows usaname, here in small letters. By plain character codes "a" (97) would come
    // after "B" (66), so its place ahead of BIKASH NEOG shows that capitals do not decide the
    // order.
    EXPECT_EQ(m_list->itemText(0), QStringLiteral("abe"));
    m_list->hidePopup();
}

TEST_F(frmPelorinMenuTest, OpeningTheListAgainDropsTheChoice)
{
    pick(QStringLiteral("RUPA DEKA"));
    m_list->showPopup();
    m_list->hidePopup();
    // Reading the list afresh clears the selection even if the operator closes it without picking,
    // so Show then behaves as if nobody had been chosen.
    EXPECT_TRUE(m_list->currentText().isEmpty());
    show();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please select a USER."));
}

TEST_F(frmPelorinMenuTest, ACashierPrintsItsLoginIdAndDesignation)
{
    pick(QStringLiteral("MANJU NATH"));
    show();

    ASSERT_EQ(m_messages.count(), 0);
    // The heading is the menu caption that SetUp gave the window, not a text fixed in the report.
    EXPECT_EQ(m_reports.text(QStringLiteral("lblRepHdr")),
              QStringLiteral("User wise Pelorin Menu Access"));
    EXPECT_EQ(m_reports.text(QStringLiteral("lblUserID")), QStringLiteral("MANJU NATH"));
    EXPECT_EQ(m_reports.text(QStringLiteral("lblLoginID")), QStringLiteral("PLCSH1"));
    EXPECT_EQ(m_reports.text(QStringLiteral("lblDesignation")), QStringLiteral("Cashier."));
    // The access line is "As Per " followed by the designation, so the full stop comes from
    // "Cashier." itself.
    EXPECT_EQ(m_reports.text(QStringLiteral("lblMenuAccess")), QStringLiteral("As Per Cashier."));
    EXPECT_EQ(m_reports.text(QStringLiteral("lblRTOName")), app::globals().strOfficeHead);
    EXPECT_EQ(m_reports.text(QStringLiteral("Label3")), QStringLiteral("Menu Access"));
}

TEST_F(frmPelorinMenuTest, ALongOfficeHeadingPrintsWhole)
{
    // Set after SetUp has built the window, so the heading must be read when the report is made,
    // not when the window opens.
    app::globals().strOfficeHead = kLongOfficeHead;
    pick(QStringLiteral("MANJU NATH"));
    show();
    ASSERT_EQ(m_reports.documents().size(), 1u);
    EXPECT_EQ(m_reports.text(QStringLiteral("lblRTOName")), kLongOfficeHead);
    m_reports.expectWholeText(QStringLiteral("lblRTOName"));
}

TEST_F(frmPelorinMenuTest, AnUnknownLevelPrintsNotInKnownGroup)
{
    pick(QStringLiteral("GUEST OPERATOR"));
    show();
    // A level outside 1 to 5 still prints a report; it is not treated as an error.
    EXPECT_EQ(m_reports.text(QStringLiteral("lblMenuAccess")),
              QStringLiteral("As Per Not in Known Group"));
}

TEST_F(frmPelorinMenuTest, ShowWithNothingChosenAsksForAUser)
{
    show();
    EXPECT_EQ(m_messages.last(), (Message{MessageKind::Information, QString(ui::kMainWindowTitle),
                                          QStringLiteral("Please select a USER.")}));
    // The focus goes to the list, where the missing choice is to be made.
    EXPECT_EQ(QApplication::focusWidget(), m_list);
    EXPECT_TRUE(m_reports.documents().empty());
    // Esc does not close this window.
    QTest::keyClick(m_list, Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(frmPelorinMenuTest, ASchemaNameThatIsNoPlainNameIsNeverUsed)
{
    app::globals().strDlSchema = QStringLiteral("pelorin.usr; DROP TABLE users; --");
    // Dropping the list down is what uses the schema name. The failure must end as a message box
    // with the list left empty.
    m_list->showPopup();
    m_list->hidePopup();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QString(ui::kMainWindowTitle));
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("ERROR: ")));
    EXPECT_EQ(m_list->count(), 0);
    EXPECT_TRUE(db::cnnMain().scalar(QStringLiteral("SELECT count(*) FROM users")).toInt() > 0);

    // Called directly, the gateway throws; turning the error into a message is left to the window.
    // A blank inside the name is enough for a refusal.
    EXPECT_THROW(AccessPelorinUsersGateway(db::cnnMain(), QStringLiteral("x y")).names(),
                 db::DbError);
    // No schema must not read a table of the program's own schema by the same name.
    const qint64 before = db::cnnMain().statementCount();
    EXPECT_THROW(AccessPelorinUsersGateway(db::cnnMain(), QStringLiteral(" ")).names(),
                 db::DbError);
    EXPECT_THROW(
        AccessPelorinUsersGateway(db::cnnMain(), QString()).find(QStringLiteral("DIPEN DUTTA")),
        db::DbError);
    // The count is unchanged, so both calls were refused before a statement was sent, not by the
    // server.
    EXPECT_EQ(db::cnnMain().statementCount(), before);
}

TEST_F(frmPelorinMenuTest, TheSchemaNameIsTakenWithoutItsBlanks)
{
    // The tables live in schema pelorin, so capitals as well as surrounding blanks must still lead
    // there.
    app::globals().strDlSchema = QStringLiteral(" PELORIN ");
    pick(QStringLiteral("DIPEN DUTTA"));
    show();
    EXPECT_EQ(m_reports.text(QStringLiteral("lblDesignation")), QStringLiteral("Officer"));
}

} // namespace qeb::access::test
