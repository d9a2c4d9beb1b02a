// SPDX-License-Identifier: LicenseRef-QEB
#include "access/frmAuthentication.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "tests/access/AccessFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qeb::access::test {

namespace {

using ui::MessageKind;
using Message = ui::MessageRecorder::Message;

// Drives the window that grants and withdraws a user's menu functions. List1 offers what the user
// lacks and List2 shows what the user has. Leaving the user box loads both, and captions then move
// between them in the window alone until the Update button, m_update, saves List2 as the user's
// full set of rights. Tests act through clicks and keys, then check the widgets, the recorded
// messages and, through loginGrants, what the next log-on would allow.
class frmAuthenticationTest : public AccessFixture
{
protected:
    void SetUp() override
    {
        AccessFixture::SetUp();
        m_window = std::make_unique<frmAuthentication>();
        // The window must be active, because keyboard focus counts only there and the roles load
        // when the user box loses it.
        ASSERT_TRUE(showActive(m_window.get()));
        // These pointers belong to the current window. A test that replaces m_window has to fetch
        // the ones it uses again.
        m_user = child<QComboBox>("cmbUser");
        m_list1 = child<QListWidget>("List1");
        m_list2 = child<QListWidget>("List2");
        m_update = child<QPushButton>("CMDSUBMISSION");
    }

    void TearDown() override
    {
        // Destroys the window while the base fixture is still set up.
        m_window.reset();
        AccessFixture::TearDown();
    }

    template<typename T>
    T *child(const char *name) const
    {
        T *widget = m_window->findChild<T *>(QString::fromLatin1(name));
        // GoogleTest's fatal assertions cannot be used in a function that returns a value, so a
        // missing widget is recorded as a failure and null is returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    /// Picks @p user in the user box and leaves it with Tab, as the operator does.
    void chooseUser(const QString &user)
    {
        // The box needs the focus first, or Tab would not take it away and the roles would not
        // load.
        m_user->setFocus();
        const int index = m_user->findText(user);
        // A failure here returns to the test, which carries on with the earlier choice.
        ASSERT_GE(index, 0) << user.toStdString();
        m_user->setCurrentIndex(index);
        QTest::keyClick(m_user, Qt::Key_Tab);
    }

    static QStringList texts(const QListWidget *list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text());
        return all;
    }

    static QListWidgetItem *item(QListWidget *list, const QString &text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        // Both a missing caption and one listed twice count as failures, since each function
        // should appear once in a list.
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        // Gives null instead of reading past the end when nothing was found.
        return found.value(0);
    }

    static void doubleClick(QListWidget *list, const QString &text)
    {
        QListWidgetItem *entry = item(list, text);
        // The entry's rectangle is measured in the visible area, so the list must scroll before
        // the position is taken, or the click could land outside it.
        list->scrollToItem(entry);
        const QPoint at = list->visualItemRect(entry).center();
        // A real double-click starts with a single press on the entry, and this reproduces it.
        qeb::test::clickThroughWindow(list->viewport(), at);
        qeb::test::doubleClickThroughWindow(list->viewport(), at);
    }

    static void select(QListWidget *list, const QStringList &entries)
    {
        // Selecting an entry adds to what is already selected, so earlier selections have to go
        // first.
        list->clearSelection();
        for (const QString &text : entries)
            item(list, text)->setSelected(true);
    }

    int catalogueSize() const
    {
        // Counted from the table, so that the tests hold when functions are added to the
        // catalogue.
        return db::cnnMain()
            .scalar(QStringLiteral("SELECT count(*) FROM tpx_menu_master"))
            .toInt();
    }

    std::unique_ptr<frmAuthentication> m_window;
    QComboBox *m_user = nullptr;
    QListWidget *m_list1 = nullptr;
    QListWidget *m_list2 = nullptr;
    QPushButton *m_update = nullptr;
};

} // namespace

TEST_F(frmAuthenticationTest, BothListsShowTheLongestCaptionWhole)
{
    // Lets pending layout work finish; before that the widths need not be final.
    QApplication::processEvents();
    const QFontMetrics metrics(m_list1->font());
    int widest = 0;
    // The widest caption is measured in pixels with the list's own font, since the one with the
    // most letters need not be the widest.
    for (const QString &caption : texts(m_list1))
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    // An empty list would give a width of 0, and both checks below would pass without proving
    // anything.
    ASSERT_GT(widest, 0);
    EXPECT_GE(m_list1->viewport()->width(), widest);
    // List2 is still empty but is held to the same width, because any caption can be moved into
    // it.
    EXPECT_GE(m_list2->viewport()->width(), widest);
}

TEST_F(frmAuthenticationTest, OpensWithTheWholeCatalogueSortedAndNoUser)
{
    EXPECT_EQ(m_user->currentText(), frmAuthentication::placeholder());
    // User ids start at entry 1, after the placeholder.
    EXPECT_EQ(m_user->itemText(1), QStringLiteral("ADMIN"));
    EXPECT_EQ(m_list1->count(), catalogueSize());
    const QStringList available = texts(m_list1);
    // Compares neighbours without regard to case; equal captions may stand side by side.
    for (int i = 1; i < available.size(); ++i)
        EXPECT_LE(available[i - 1].compare(available[i], Qt::CaseInsensitive), 0);
    EXPECT_EQ(m_list2->count(), 0);
    EXPECT_FALSE(m_update->isEnabled());
    EXPECT_TRUE(m_list1->isEnabled());
    // Asks whether the button would show inside the window, which also takes a hidden parent into
    // account.
    EXPECT_FALSE(child<QPushButton>("CMDAUTHE")->isVisibleTo(m_window.get()));
}

TEST_F(frmAuthenticationTest, LeavingTheBoxOnAUserShowsItsRolesAndName)
{
    chooseUser(QStringLiteral("CASHIER2"));

    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("Command4"));
    EXPECT_EQ(child<QLabel>("lblUserNameDisplay")->text(), QStringLiteral("RINA BORA"));
    EXPECT_EQ(texts(m_list2), (QStringList{kCashReceipt, "RC Card Cash Receipt ( Reprint )",
                                           "RC Card Receipt - Day Wise Report"}));
    // The three granted captions are taken out of List1, so the two lists together still make up
    // the whole catalogue.
    EXPECT_EQ(m_list1->count(), catalogueSize() - 3);
    EXPECT_TRUE(m_list1->findItems(kCashReceipt, Qt::MatchExactly).isEmpty());
    // Loading is not a change, so there is nothing to save yet.
    EXPECT_FALSE(m_update->isEnabled());
}

TEST_F(frmAuthenticationTest, EnterInTheUserBoxMovesOnAndLoadsTheRoles)
{
    m_user->setFocus();
    m_user->setCurrentIndex(m_user->findText(QStringLiteral("NOPERM")));
    // Enter has to do what Tab does in chooseUser, which is why that helper is not used here.
    QTest::keyClick(m_user, Qt::Key_Return);

    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("Command4"));
    EXPECT_EQ(child<QLabel>("lblUserNameDisplay")->text(), QStringLiteral("Not Available"));
    EXPECT_EQ(m_list2->count(), 0);
    EXPECT_EQ(m_list1->count(), catalogueSize());
}

TEST_F(frmAuthenticationTest, GrantingByDoubleClickChangesTheNextLogon)
{
    chooseUser(QStringLiteral("CASHIER2"));
    doubleClick(m_list1, kMonitor);

    EXPECT_TRUE(m_list1->findItems(kMonitor, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(m_list2->count(), 4);
    ASSERT_TRUE(m_update->isEnabled());
    // Nothing is written before Update.
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 15, 17}));

    qeb::test::clickThroughWindow(m_update);

    // The text is compared exactly, including the two blanks after "User".
    EXPECT_EQ(m_messages.last(),
              (Message{MessageKind::Information, QString(ui::kApplicationTitle),
                       QStringLiteral("User  'CASHIER2' Roles Updated Successfully.")}));
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 15, 17, 35}));
    // A successful save returns the window to its state without a user, with List1 full again but
    // disabled. The next change has to begin with choosing a user.
    EXPECT_EQ(m_user->currentText(), frmAuthentication::placeholder());
    EXPECT_FALSE(m_list1->isEnabled());
    EXPECT_FALSE(m_update->isEnabled());
    EXPECT_EQ(m_list2->count(), 0);
    EXPECT_EQ(m_list1->count(), catalogueSize());
    EXPECT_TRUE(child<QLabel>("lblUserNameDisplay")->text().isEmpty());
}

TEST_F(frmAuthenticationTest, WithdrawingSeveralRolesChangesTheNextLogon)
{
    chooseUser(QStringLiteral("CASHIER2"));
    // These two captions are serials 4 and 15, so only 17 is left after the save.
    select(m_list2, {kCashReceipt, QStringLiteral("RC Card Receipt - Day Wise Report")});
    qeb::test::clickThroughWindow(child<QPushButton>("Command6"));

    EXPECT_EQ(texts(m_list2), QStringList{QStringLiteral("RC Card Cash Receipt ( Reprint )")});
    ASSERT_TRUE(m_update->isEnabled());
    qeb::test::clickThroughWindow(m_update);
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), QList<int>{17});

    // Withdrawing the last role leaves the user with no menu item at all.
    chooseUser(QStringLiteral("CASHIER2"));
    // The save above reset the window, so the user had to be chosen again before this entry could
    // be in List2.
    doubleClick(m_list2, QStringLiteral("RC Card Cash Receipt ( Reprint )"));
    qeb::test::clickThroughWindow(m_update);
    // Saving with List2 empty removes the user's last row.
    EXPECT_TRUE(loginGrants(QStringLiteral("CASHIER2")).isEmpty());
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("User  'CASHIER2' Roles Updated Successfully."));
}

TEST_F(frmAuthenticationTest, ARoleStoredUnderAPaddedIdIsListedAndRevoked)
{
    // Inserted before the user is chosen, because the grants are read at that moment.
    exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, module, slno, usr_id)"
                        " VALUES ('  CASHIER2 ', ?, 35, 'ADMIN')"),
         {kMonitor});
    ASSERT_TRUE(loginGrants(QStringLiteral("CASHIER2")).contains(35));

    chooseUser(QStringLiteral("CASHIER2"));
    ASSERT_TRUE(texts(m_list2).contains(kMonitor));
    doubleClick(m_list2, kMonitor);
    qeb::test::clickThroughWindow(m_update);

    // Only the padded grant of serial 35 is gone; the three others survive being written again.
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 15, 17}));
}

TEST_F(frmAuthenticationTest, AUserIdWithBlanksIsGrantedUnderItsTrimmedId)
{
    exec(QStringLiteral("INSERT INTO users (user_id, comments) VALUES (' PADDED ', 'PAD USER')"));
    // The window from SetUp read its users before this one existed, so a new one is needed.
    // Replacing it destroys the old widgets. The three pointers used below are fetched again, but
    // m_list2 is not and must not be used in this test.
    m_window = std::make_unique<frmAuthentication>();
    ASSERT_TRUE(showActive(m_window.get()));
    m_user = child<QComboBox>("cmbUser");
    m_list1 = child<QListWidget>("List1");
    m_update = child<QPushButton>("CMDSUBMISSION");

    // The box offers the id exactly as stored, blanks included, and the name is still found.
    chooseUser(QStringLiteral(" PADDED "));
    EXPECT_EQ(child<QLabel>("lblUserNameDisplay")->text(), QStringLiteral("PAD USER"));
    doubleClick(m_list1, kMonitor);
    qeb::test::clickThroughWindow(m_update);

    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("User  ' PADDED ' Roles Updated Successfully."));
    // The row is found whatever its padding, then its raw id is compared: the message quotes the
    // id with blanks, but the grant is stored without them.
    EXPECT_EQ(db::cnnMain()
                  .scalar(QStringLiteral("SELECT usr FROM tpx_carduser_master WHERE slno = 35"
                                         " AND btrim(usr) = 'PADDED'"))
                  .toString(),
              QStringLiteral("PADDED"));
    EXPECT_EQ(loginGrants(QStringLiteral(" PADDED ")), QList<int>{35});
}

TEST_F(frmAuthenticationTest, ADoubleClickWhereNoEntryIsSaysSoAndArmsUpdate)
{
    chooseUser(QStringLiteral("NOPERM"));
    ASSERT_EQ(m_list2->count(), 0);
    const int available = m_list1->count();

    // The list is empty, so a point near its corner cannot hit an entry.
    qeb::test::doubleClickThroughWindow(m_list2->viewport(), QPoint(5, 5));

    EXPECT_EQ(m_messages.last(), (Message{MessageKind::Information,
                                          QString(ui::kApplicationTitle),
                                          QStringLiteral("No menu is selected.")}));
    EXPECT_EQ(m_list2->count(), 0);
    EXPECT_EQ(m_list1->count(), available);
    // The button is enabled even though nothing moved, so its state alone does not prove that
    // there is a change to save.
    EXPECT_TRUE(m_update->isEnabled());
}

TEST_F(frmAuthenticationTest, GiveButtonNeedsSeveralSelectedEntries)
{
    chooseUser(QStringLiteral("CASHIER2"));
    select(m_list1, {kMonitor});
    // With one entry selected the button moves nothing, yet Update becomes available.
    qeb::test::clickThroughWindow(child<QPushButton>("Command4"));
    EXPECT_TRUE(texts(m_list1).contains(kMonitor)) << "one entry moves by double-click only";
    EXPECT_TRUE(m_update->isEnabled());

    m_list1->clearSelection();
    qeb::test::clickThroughWindow(child<QPushButton>("Command4"));
    // With nothing selected the wording ends in " !!", unlike the message after a double-click,
    // and Update is switched off again.
    EXPECT_EQ(m_messages.last(), (Message{MessageKind::Information,
                                          QString(ui::kApplicationTitle),
                                          QStringLiteral("No menu is selected !!")}));
    EXPECT_FALSE(m_update->isEnabled());

    select(m_list1, {kMonitor, QStringLiteral("Tax Status"), QStringLiteral("Repush Data")});
    qeb::test::clickThroughWindow(child<QPushButton>("Command4"));
    // Three captions join the three already granted, making 6. The save then adds serials 25, 35
    // and 43 to 4, 15 and 17.
    EXPECT_EQ(m_list2->count(), 6);
    EXPECT_TRUE(m_update->isEnabled());
    qeb::test::clickThroughWindow(m_update);
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 15, 17, 25, 35, 43}));
}

TEST_F(frmAuthenticationTest, LeavingTheBoxAgainDiscardsUnsavedMoves)
{
    chooseUser(QStringLiteral("CASHIER2"));
    doubleClick(m_list1, kMonitor);
    ASSERT_EQ(m_list2->count(), 4);

    // The same user is picked, so the choice in the box does not change; leaving the box is what
    // reads the stored roles again.
    chooseUser(QStringLiteral("CASHIER2"));
    // The count falls from 4 to 3 because the added caption was never saved.
    EXPECT_EQ(m_list2->count(), 3);
    EXPECT_FALSE(m_update->isEnabled());
}

TEST_F(frmAuthenticationTest, ThePlaceholderDisablesTheListsAndKeepsTheName)
{
    chooseUser(QStringLiteral("CASHIER2"));
    chooseUser(frmAuthentication::placeholder());

    EXPECT_FALSE(m_list1->isEnabled());
    EXPECT_FALSE(m_list2->isEnabled());
    EXPECT_FALSE(m_update->isEnabled());
    // Only the lists and the button react to the placeholder; the label still names the user
    // chosen before.
    EXPECT_EQ(child<QLabel>("lblUserNameDisplay")->text(), QStringLiteral("RINA BORA"));
    // The placeholder is nobody: Update refuses it rather than store rights under it.
    m_update->setEnabled(true);
    // The button was enabled by hand, since it is off in this state. The refusal therefore comes
    // from the handler itself and does not depend on the button being disabled.
    qeb::test::clickThroughWindow(m_update);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Select a USER first."));
    EXPECT_EQ(db::cnnMain()
                  .scalar(QStringLiteral("SELECT count(*) FROM tpx_carduser_master"
                                         " WHERE usr LIKE '---%'"))
                  .toInt(),
              0);
}

TEST_F(frmAuthenticationTest, RetrivalDeletesEveryRightOfTheUserAtOnce)
{
    // A fourth grant under a padded id, which the deletion must also reach.
    exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, module, slno, usr_id)"
                        " VALUES ('CASHIER2 ', ?, 35, 'ADMIN')"),
         {kMonitor});
    chooseUser(QStringLiteral("CASHIER2"));
    const int available = m_list1->count();
    auto *arm = child<QCheckBox>("CHESUBMISSION");
    auto *retrival = child<QPushButton>("CMDAUTHE");

    // Both sit in a frame that never shows, so no press reaches them: their handlers are
    // driven by code.
    arm->setChecked(true);
    // Ticking the box switches the two buttons over: this one on, Update off.
    EXPECT_TRUE(retrival->isEnabled());
    EXPECT_FALSE(m_update->isEnabled());
    // A click from code works on a hidden button but is ignored by a disabled one, so the box has
    // to be ticked first.
    retrival->click();

    // The text is compared exactly, with no blank between the quoted id and "is".
    EXPECT_EQ(m_messages.last(),
              (Message{MessageKind::Exclamation, QString(ui::kApplicationTitle),
                       QStringLiteral("Authentication of 'CASHIER2'is Deleted.")}));
    EXPECT_TRUE(loginGrants(QStringLiteral("CASHIER2")).isEmpty());
    EXPECT_EQ(m_list2->count(), 0);
    // List2 is emptied, but its captions do not return to List1, so the count stays as it was when
    // the user was loaded.
    EXPECT_EQ(m_list1->count(), available);
    arm->setChecked(false);
    EXPECT_FALSE(retrival->isEnabled());
    EXPECT_TRUE(m_update->isEnabled());
}

TEST_F(frmAuthenticationTest, AnUpdateThatFailsKeepsTheRightsAndTheChoice)
{
    chooseUser(QStringLiteral("CASHIER2"));
    doubleClick(m_list1, kMonitor);
    // NOT VALID leaves existing rows unchecked, so the constraint can be added even if somebody
    // already holds serial 35. New rows are checked, and that makes the save fail.
    exec(QStringLiteral("ALTER TABLE tpx_carduser_master ADD CONSTRAINT no_35 CHECK (slno <> 35)"
                        " NOT VALID"));

    qeb::test::clickThroughWindow(m_update);

    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    // The old rows must come back, although saving replaces the whole set.
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 15, 17}));
    // Unlike a successful save, a failed one keeps the user and the moved caption in place, so the
    // operator can try again without repeating the work.
    EXPECT_EQ(m_user->currentText(), QStringLiteral("CASHIER2"));
    EXPECT_TRUE(texts(m_list2).contains(kMonitor));
}

} // namespace qeb::access::test
