// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessWindows.h"
#include "access/GridLineDelegate.h"
#include "access/frmQuery.h"
#include "app/RegistrationUnderReview.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/access/AccessFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qeb::access::test {

namespace {

using Message = ui::MessageRecorder::Message;
using ui::MessageKind;

// The group boxes that visibleFrames() asks about. Its result keeps this order, so comparing it
// with the whole list passes only when all five frames are shown.
const QStringList kFrames{"Frame4", "Frame5", "Frame6", "Frame7", "Frame8"};

// Opens frmQuery through the window registry by its name and drives it with real focus, mouse and
// key events. Each test gets a window of its own, and the expected rows are counted straight from
// the database instead of being written down as numbers.
class frmQueryTest : public AccessFixture
{
protected:
    // The windows are registered before showModeless() asks for one by name. A fatal failure in
    // here makes gtest skip the test body but still run TearDown(), so TearDown() must cope with a
    // window that was never made.
    void SetUp() override
    {
        AccessFixture::SetUp();
        registerAccessWindows();
        m_window = qobject_cast<frmQuery *>(ui::WindowRegistry::instance().showModeless(
            QStringLiteral("frmQuery"), {QStringLiteral("Monitor User Activity"), {}, {}}));
        ASSERT_NE(m_window, nullptr);
        // The focus checks need an active window: QApplication::focusWidget() reports nothing
        // while no window of the program is active.
        ASSERT_TRUE(showActive(m_window));
        m_user = child<QComboBox>("cmbUser");
        m_userCode = child<QLineEdit>("txtUserCD");
    }

    void TearDown() override
    {
        // The window goes before the base fixture takes down what it set up. The QPointer is null
        // if the window was never made or is already gone, and deleting null does nothing.
        delete m_window.data();
        AccessFixture::TearDown();
    }

    template<typename T>
    T *child(const QString &name) const
    {
        // The search goes through all nested children and matches type and object name together.
        // ASSERT macros work only in functions returning void, so a widget that is not found is
        // reported by name and null is still returned.
        T *widget = m_window->findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    /// Picks @p name from the user list, as a click in the drop-down does.
    void pick(const QString &name)
    {
        // The box takes the focus first, so that the later click on a search button makes it lose
        // the focus as it would for a user.
        m_user->setFocus();
        const int index = m_user->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        m_user->setCurrentIndex(index);
        // QComboBox emits activated() only for a choice made by the user, not for
        // setCurrentIndex(), so the signal is sent by hand.
        emit m_user->activated(index);
    }

    /// Clicks a search button with the mouse, so the user box is left first.
    void search(const char *button)
    {
        qeb::test::clickThroughWindow(child<QPushButton>(QString::fromLatin1(button)));
    }

    // The day by the database server's clock, which is also what current_date means in
    // approvals().
    QDate today() { return db::cnnMain().serverToday(); }

    // Counts what the approval search should list. The cast to date drops the time of day and
    // BETWEEN includes both ends: a start 29 days back covers 30 days, today among them.
    int approvals(const QString &user, const QDate &from)
    {
        return db::cnnMain()
            // Only approvals of a purpose the office names are listed (its description is
            // a column); other areas' demo rows carry purposes of their own.
            .scalar(QStringLiteral("SELECT count(*) FROM verify_dtls v WHERE verified_by = ?"
                                   " AND verified_on::date BETWEEN ? AND current_date"
                                   " AND EXISTS (SELECT 1 FROM transaction_mast t"
                                   " WHERE t.pur_cd = v.pur_cd)"),
                    {user, from})
            .toInt();
    }

    QStringList visibleFrames() const
    {
        QStringList shown;
        for (const QString &name : kFrames) {
            // isVisibleTo() tells whether the frame would show if the window did, so a frame
            // counts as hidden only when it or a parent inside the window was hidden.
            if (child<QGroupBox>(name)->isVisibleTo(m_window))
                shown.append(name);
        }
        return shown;
    }

    QPointer<frmQuery> m_window;
    QComboBox *m_user = nullptr;
    QLineEdit *m_userCode = nullptr;
};

} // namespace

TEST_F(frmQueryTest, OpensOnTodayWithEveryUserByNameAndNoChoice)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Monitor User Activity"));
    auto *from = child<ui::DatePicker>("DTPicker1");
    EXPECT_EQ(from->date(), today());
    EXPECT_EQ(child<ui::DatePicker>("DTPicker2")->date(), today());
    // The C locale gives English month names whatever the machine's own language is.
    EXPECT_EQ(from->text(), QLocale::c().toString(today(), QStringLiteral("dd-MMM-yyyy")));
    EXPECT_EQ(m_user->itemText(0), QStringLiteral("ANIL KUMAR DAS"));
    EXPECT_EQ(m_user->itemText(m_user->count() - 1), QStringLiteral("Not Available"));
    // A QComboBox moves to its first item when it is filled, so an empty text shows that the
    // window opens with no user preselected.
    EXPECT_TRUE(m_user->currentText().isEmpty());
    EXPECT_TRUE(m_userCode->text().isEmpty());
    EXPECT_EQ(visibleFrames(), kFrames);
}

// No keys of its own, and no look of its own either: the focused box wears the office's green.
TEST_F(frmQueryTest, HasNoKeysOfItsOwnAndTheOfficesFocusColour)
{
    m_user->setFocus();
    QTest::keyClick(m_window, Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->focusHighlight());
    // The colour is read from the line edit inside the editable box, since that is the part that
    // holds the text.
    EXPECT_EQ(m_user->lineEdit()->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
}

TEST_F(frmQueryTest, APickedUsersApprovalsAreListedAndNumbered)
{
    const QDate from = today().addDays(-29);
    child<ui::DatePicker>("DTPicker1")->setDate(from);
    pick(QStringLiteral("MOHAN SAIKIA"));
    search("cmdApproval");

    EXPECT_EQ(m_userCode->text(), QStringLiteral("CLERK1"));
    EXPECT_EQ(m_messages.count(), 0);
    auto *list = child<ui::ReportListView>("ListView1");
    const int expected = approvals(QStringLiteral("CLERK1"), from);
    // Without this check an empty list would match a count of 0, and the reads of rows 0 and
    // expected - 1 below would have no row.
    ASSERT_GT(expected, 0);
    ASSERT_EQ(list->topLevelItemCount(), expected);
    EXPECT_EQ(list->text(0, 0), QStringLiteral("1"));
    // Column 0 is a running number from 1, so the last row carries the number of rows.
    EXPECT_EQ(list->text(expected - 1, 0), QString::number(expected));
    EXPECT_TRUE(list->text(0, 1).startsWith(QStringLiteral("DK000")));
    EXPECT_TRUE(QStringList({"A", "R"}).contains(list->text(0, 5)));
    // Approvals carry the time of day they were given.
    EXPECT_EQ(list->text(0, 3).size(), QStringLiteral("dd.MM.yyyy hh:mm:ss").size());
    EXPECT_EQ(visibleFrames(), QStringList{QStringLiteral("Frame4")});

    // The next search empties every list and shows only its own frame.
    search("cmdFee");
    EXPECT_EQ(m_messages.last(), (Message{MessageKind::Information,
                                          QStringLiteral("Search Complete..."),
                                          QStringLiteral("No Record Found .....")}));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(visibleFrames(), QStringList{QStringLiteral("Frame6")});
}

// A date with its time of day is wider than the list's own column for it.
TEST_F(frmQueryTest, EveryCellShowsItsWholeText)
{
    child<ui::DatePicker>("DTPicker1")->setDate(today().addDays(-400));
    pick(QStringLiteral("MOHAN SAIKIA"));
    for (const auto &[button, name] : {std::pair{"cmdApproval", "ListView1"},
                                      std::pair{"cmdEdit", "ListView5"}}) {
        search(button);
        auto *list = child<ui::ReportListView>(name);
        // An empty list would pass the loops below without a single cell being compared.
        ASSERT_GT(list->topLevelItemCount(), 0) << name;
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            for (int column = 0; column < list->columnCount(); ++column) {
                const QString text = list->text(row, column);
                EXPECT_GE(list->columnWidth(column), metrics.horizontalAdvance(text))
                    << name << " row " << row << ": " << text.toStdString();
            }
        }
    }
}

TEST_F(frmQueryTest, TheListsDrawGridLinesBetweenTheirCells)
{
    child<ui::DatePicker>("DTPicker1")->setDate(today().addDays(-29));
    pick(QStringLiteral("MOHAN SAIKIA"));
    search("cmdApproval");
    auto *list = child<ui::ReportListView>("ListView1");
    ASSERT_GT(list->topLevelItemCount(), 1);
    // Lets the pending layout and paint work finish before the picture is taken.
    QApplication::processEvents();

    // The viewport is grabbed, not the whole list, because visualRect() answers in viewport
    // coordinates and the header would shift them.
    const QImage shot = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(0, 2));
    ASSERT_FALSE(cell.isEmpty());
    const QRgb line = GridLineDelegate::lineColour().rgb();
    // QRect::right() and bottom() are the last pixels inside the cell: one that starts at 100 and
    // is 50 wide ends at 149. The lines are therefore looked for within the cell, halfway along
    // each edge.
    EXPECT_EQ(shot.pixel(cell.right(), cell.center().y()), line);
    EXPECT_EQ(shot.pixel(cell.center().x(), cell.bottom()), line);
}

TEST_F(frmQueryTest, AnEmptyUserBoxStopsEverySearchButEdit)
{
    search("cmdTax");
    EXPECT_EQ(m_messages.last(), (Message{MessageKind::Information,
                                          QStringLiteral("Blank Entry "),
                                          QStringLiteral("Plz Select a User .....")}));
    EXPECT_EQ(QApplication::focusWidget(), m_user);
    // A refused search leaves the window as it opened, with no frame hidden.
    EXPECT_EQ(visibleFrames(), kFrames);

    // Edit runs without a user: it reports an empty result and, unlike the refused search, leaves
    // just its own frame showing.
    search("cmdEdit");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found ....."));
    EXPECT_EQ(visibleFrames(), QStringList{QStringLiteral("Frame8")});
}

TEST_F(frmQueryTest, ATypedNameOfNobodyFindsNothing)
{
    pick(QStringLiteral("MOHAN SAIKIA"));
    m_user->setFocus();
    // With the old name selected, the typed keys replace it instead of being added to it.
    m_user->lineEdit()->selectAll();
    QTest::keyClicks(m_user->lineEdit(), QStringLiteral("NOBODY"));
    // The code is cleared by the typing itself, before a search is started.
    EXPECT_TRUE(m_userCode->text().isEmpty());

    // The same period does find approvals for CLERK1, so the empty result comes from the name and
    // not from the dates.
    child<ui::DatePicker>("DTPicker1")->setDate(today().addDays(-29));
    search("cmdApproval");
    EXPECT_TRUE(m_userCode->text().isEmpty());
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found ....."));
}

TEST_F(frmQueryTest, AnEntryWithoutAUniqueNameStandsForItsOwnUser)
{
    child<ui::DatePicker>("DTPicker1")->setDate(today().addDays(-29));
    pick(QStringLiteral("MOHAN SAIKIA"));
    search("cmdApproval");
    ASSERT_EQ(m_userCode->text(), QStringLiteral("CLERK1"));

    // "Not Available" matches no full name; it must not leave the last user's id behind.
    pick(QStringLiteral("Not Available"));
    search("cmdApproval");
    EXPECT_EQ(m_userCode->text(), QStringLiteral("NOPERM"));
    EXPECT_EQ(child<ui::ReportListView>("ListView1")->topLevelItemCount(), 0);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found ....."));
}

TEST_F(frmQueryTest, DoubleClickingAnEntryOpensTheComparisonAndComesBackAfter)
{
    QString seen;
    // A plain dialog takes the place of the comparison window. Its maker notes the current
    // registration at the moment the window is built, which proves that the registration is set
    // before the window opens and not after.
    ui::WindowRegistry::instance().add(QStringLiteral("frmQueryOwner"), [&seen] {
        auto *owner = new QDialog;
        seen = app::RegistrationUnderReview::current();
        return owner;
    });
    child<ui::DatePicker>("DTPicker1")->setDate(today().addDays(-400));
    pick(QStringLiteral("MOHAN SAIKIA"));
    search("cmdEdit");
    auto *list = child<ui::ReportListView>("ListView5");
    ASSERT_GT(list->topLevelItemCount(), 1);

    // The second row is used, so that code which took the first row regardless of the click would
    // fail.
    QTreeWidgetItem *row = list->topLevelItem(1);
    QApplication::processEvents();
    // The row must be scrolled into view before its rectangle is taken, or the click could land
    // outside the visible part of the list.
    list->scrollToItem(row);
    const QPoint at = list->visualItemRect(row).center();
    qeb::test::clickThroughWindow(list->viewport(), at);
    qeb::test::doubleClickThroughWindow(list->viewport(), at);

    EXPECT_EQ(app::RegistrationUnderReview::current().toStdString(), row->text(1).toStdString());
    EXPECT_EQ(seen.toStdString(), row->text(1).toStdString());
    // The window is only hidden, not destroyed: the same object is shown again below with its user
    // code kept.
    EXPECT_FALSE(m_window->isVisible());
    QWidget *owner = ui::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryOwner"));
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->pos(), QPoint(0, 0));

    owner->close();
    // Gives the event loop time to deliver the closing of the comparison and bring this window
    // back.
    QTest::qWait(20);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_userCode->text(), QStringLiteral("CLERK1"));
}

} // namespace qeb::access::test
