// SPDX-License-Identifier: LicenseRef-QEB
#include "app/RegistrationUnderReview.h"
#include "enquiry/OwnerEnquiryWindows.h"
#include "enquiry/frmOwner.h"
#include "enquiry/frmOwnerOld.h"
#include "enquiry/frmQueryOwner.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/enquiry/OwnerEnquiryFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace qeb::enquiry::test {
namespace {

using Kind = ui::MessageKind;
using Side = ComparisonPanel::Side;

// Row indexes in the panel, counted from 0.
constexpr int kName = 1, kAdd1 = 3, kCity = 5, kClass = 7, kModel = 9, kChassis = 14,
              kDeal = 23, kOpDate = 24;

class ComparisonWindows : public OwnerEnquiryFixture
{
protected:
    // The panel of the window under test. It belongs to that window, so a test must set it again
    // after opening another one and before using marked(), owner() or admin().
    ComparisonPanel *m_panel = nullptr;

    // The marked rows in ascending order, so the expected lists have to be written in that order
    // too.
    QList<int> marked() const
    {
        QList<int> rows;
        for (int row = 0; row < ComparisonPanel::kRows; ++row)
            if (m_panel->isMarked(row))
                rows << row;
        return rows;
    }
    QString owner(int row) const { return m_panel->box(Side::Owner, row)->text(); }
    QString admin(int row) const { return m_panel->box(Side::Admin, row)->text(); }
    // Checks the newest message and then empties the log. A later count of 0 or 2 therefore covers
    // only what happened since the last call.
    void expectMessage(const QString &text, const QString &title)
    {
        ASSERT_GT(m_messages.count(), 0);
        EXPECT_EQ(m_messages.last().text, text);
        EXPECT_EQ(m_messages.last().title, title);
        m_messages.clear();
    }
    // Enters a number as a user would: taking the focus clears the panel, and only then is the
    // number set. It does not search; the test has to click for that.
    void pickNumber(const QString &number)
    {
        auto *box = child<QComboBox>("txtRegnNo");
        box->setFocus();
        box->setEditText(number);
    }
};

TEST_F(ComparisonWindows, OldDataWalksThreeHistoryRowsBothWaysWithTheirEndMessages)
{
    auto *window = open(new frmOwnerOld);
    m_panel = window->panel();
    // The focus starts on this box and not on the number box, whose focus would clear the panel.
    EXPECT_EQ(focused()->objectName(), QStringLiteral("Combo1"));

    // Leaving the end date offers the numbers changed in the range.
    auto *start = child<ui::DatePicker>("DTPicker3");
    // Only the start is moved, far enough back to take in the changes the test looks for; the end
    // date keeps the value the window gave it.
    start->setDate(cnn().serverToday().addDays(-40));
    child<ui::DatePicker>("DTPicker4")->setFocus();
    // Return leaves the end date, and leaving it is what fills the list of numbers.
    QTest::keyClick(child<ui::DatePicker>("DTPicker4"), Qt::Key_Return);
    auto *numbers = child<QComboBox>("txtRegnNo");
    QStringList offered;
    for (int i = 0; i < numbers->count(); ++i)
        offered << numbers->itemText(i);
    // The vehicle has three history rows but is offered once. ownSeries() narrows the list down to
    // the numbers this test is about.
    EXPECT_EQ(ownSeries(offered), QStringList{dv("DV01", 1)});
    // Filling the list must not choose a number for the user.
    EXPECT_EQ(numbers->currentText(), QString());

    pickNumber(dv("DV01", 1));
    click("cmdSearch");
    EXPECT_EQ(m_messages.count(), 0);
    // The search sets the vehicle's present record on the Owner side against its newest history
    // row on the Admin side. The names differ only by a second blank, which is enough for a mark.
    EXPECT_EQ(owner(kName), QStringLiteral("BIRINCHI QXOLA"));
    EXPECT_EQ(admin(kName), QStringLiteral("BIRINCHI  QXOLA"));
    EXPECT_EQ(m_panel->remark()->text(), QStringLiteral("MODEL CORRECTED"));
    EXPECT_EQ(marked(), (QList<int>{kName, kOpDate}));
    EXPECT_TRUE(linesStandAtTheirRows(*m_panel));

    // Back: the newest history row against the one before it.
    click("cmdPrev");
    // On a step back the former Admin row moves over to the Owner side, recognisable by its two
    // blanks, and the next older row is loaded beside it.
    EXPECT_EQ(owner(kName), QStringLiteral("BIRINCHI  QXOLA"));
    EXPECT_EQ(m_panel->remark()->text(), QStringLiteral("ADDRESS CHANGE"));
    EXPECT_EQ(admin(kCity), QString()) << "a NULL city empties its box";
    EXPECT_EQ(admin(kDeal), QStringLiteral("ANIL KUMAR DAS"));
    EXPECT_EQ(marked(), (QList<int>{kName, kCity, kClass, kModel, kDeal, kOpDate}))
        << "the chassis differs only by trailing blanks";
    click("cmdPrev");
    EXPECT_EQ(admin(kCity), QStringLiteral("JORHAT"));
    // The Owner side now has the empty city of the middle row, so JORHAT, the city of the oldest,
    // is marked against it.
    EXPECT_EQ(marked(), (QList<int>{kAdd1, kCity, 6, kClass, kDeal, kOpDate}));
    EXPECT_TRUE(linesStandAtTheirRows(*m_panel));
    EXPECT_EQ(m_messages.count(), 0);
    click("cmdPrev");
    // The step past the oldest row brings the message and leaves both sides alike, so there is
    // nothing to mark.
    expectMessage(QStringLiteral("This is the first record."), kApp);
    EXPECT_TRUE(marked().isEmpty());
    click("cmdPrev");
    // The end is announced once; expectMessage() emptied the log, so a repeated message would be
    // counted here.
    EXPECT_EQ(m_messages.count(), 0) << "a further step stops silently";

    // Forward again to the newest row and past it.
    click("cmdNext");
    // The walk stands beyond the oldest row after the message, so the first step forward only
    // returns to it, and the second one reaches row 2.
    EXPECT_TRUE(marked().isEmpty()) << "back on the oldest row, both sides alike";
    click("cmdNext");
    EXPECT_EQ(admin(kCity), QString()) << "row 2 has no city";
    EXPECT_EQ(m_panel->remark()->text(), QStringLiteral("ADDRESS CHANGE"));
    click("cmdNext");
    EXPECT_EQ(m_panel->remark()->text(), QStringLiteral("MODEL CORRECTED"));
    click("cmdNext");
    // The row with MODEL CORRECTED is the newest one, so one more step has nowhere to go.
    expectMessage(QStringLiteral("This is the last record"), kApp);

    // One history row, dealt with by a user the system does not know: shown all the same.
    pickNumber(dv("DV01A", 7));
    click("cmdSearch");
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(admin(kName), QStringLiteral("QXOLA LOGISTICS"));
    // GHOST has no user row, so the code itself is shown in place of a name. The change must not
    // drop out of the walk for lack of one.
    EXPECT_EQ(owner(kDeal), QStringLiteral("GHOST"));
    EXPECT_EQ(marked(), (QList<int>{kName, kOpDate}));
    EXPECT_TRUE(linesStandAtTheirRows(*m_panel));
    click("cmdNext");
    // With a single history row a step forward gives two messages, first one titled "QEB" and then
    // the usual one. The count is asserted because the first entry is read next.
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.messages()[0].text, QStringLiteral("This is the last record"));
    EXPECT_EQ(m_messages.messages()[0].title, QStringLiteral("QEB"));
    expectMessage(QStringLiteral("This is the last record"), kApp);
    // Searching again puts the walk back on the only row, so the step the other way can be tested
    // from the same start.
    click("cmdSearch");
    click("cmdPrev");
    ASSERT_EQ(m_messages.count(), 2);
    // The two messages differ by a full stop: the first has none, the second does.
    EXPECT_EQ(m_messages.messages()[0].text, QStringLiteral("This is the first record"));
    EXPECT_EQ(m_messages.messages()[0].title, QStringLiteral("QEB"));
    expectMessage(QStringLiteral("This is the first record."), kApp);

    // Neither table knows the number.
    pickNumber(QStringLiteral("DV01  9999"));
    EXPECT_TRUE(marked().isEmpty()) << "taking the focus empties and unmarks the panel";
    EXPECT_EQ(owner(kName), QString());
    click("cmdSearch");
    // Both tables are asked and both report, Owner first, so a miss in the first one does not end
    // the search.
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.messages()[0].text,
              QStringLiteral("No data available for this Regn.No at 'Owner' Table ...."));
    EXPECT_EQ(m_messages.messages()[0].title, QStringLiteral("Blank Data"));
    expectMessage(QStringLiteral("No data available for this Regn.No at 'OwnerAdmin' Table."), kApp);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(ComparisonWindows, AVersionDealtByAnUnknownUserShowsThatUsersCode)
{
    // The same check runs on both comparison windows, which differ in how they get the number and
    // in which button leads to the older version.
    struct Case
    {
        const char *window;
        // Opens the window with the number in place and returns its panel; the search is left to
        // the loop.
        std::function<ComparisonPanel *()> open;
        const char *older; ///< the button that steps to the next older version
    };
    const Case cases[] = {
        {"old data",
         [this] {
             ComparisonPanel *panel = open(new frmOwnerOld)->panel();
             pickNumber(dv("DV01A", 7));
             return panel;
         },
         "cmdPrev"},
        {"transaction comparison",
         [this] {
             // The number has to be published before the window is opened, because this window
             // takes it from there and not from the keyboard.
             app::RegistrationUnderReview::publish(dv("DV01A", 7));
             return open(new frmQueryOwner)->panel();
         },
         "cmdNext"},
    };
    // DEAL_CD on the Owner side and on the Owner Admin side.
    const auto dealers = [this] { return QStringList{owner(kDeal), admin(kDeal)}; };
    const QString ghost = QStringLiteral("GHOST");
    const QString anil = QStringLiteral("ANIL KUMAR DAS");

    // The demo vehicle's record and its one change, both dealt with by GHOST, who has no user
    // row: each side shows the code, after the search and after a step.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        m_panel = c.open();
        click("cmdSearch");
        EXPECT_EQ(dealers(), (QStringList{ghost, ghost}));
        // With a single change this step runs past the end in both windows. The dealers must stay
        // as they are, and the messages it brings are cleared below because they are not the point
        // here.
        click("cmdNext");
        EXPECT_EQ(dealers(), (QStringList{ghost, ghost}));
        m_messages.clear();
    }

    // A newer change by a known user: the step back to GHOST's change credits it to GHOST, not
    // to the user of the change shown before it.
    cnn().exec(QStringLiteral("INSERT INTO owner_admin (regn_no, o_name, deal_cd, op_dt, reason)"
                              " VALUES ('DV01A 0007', 'QXOLA 100% LOGISTICS', 'CASHIER1',"
                              " current_date - 100, 'NAME CORRECTED')"));
    // The new change, 100 days old, is newer than GHOST's, so the search now shows it on the Admin
    // side, and one step back reaches GHOST's.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        m_panel = c.open();
        click("cmdSearch");
        // CASHIER1 has a user row, so the name ANIL KUMAR DAS appears in place of the code.
        EXPECT_EQ(dealers(), (QStringList{ghost, anil}));
        click(c.older);
        // The known name moves to the Owner side with its row. Were the name kept when the lookup
        // finds nothing, the Admin side would wrongly show ANIL as well.
        EXPECT_EQ(dealers(), (QStringList{anil, ghost}));
        EXPECT_EQ(m_panel->remark()->text(), QStringLiteral("NAME CHANGE"));
        EXPECT_TRUE(marked().contains(kDeal));
        EXPECT_EQ(m_messages.count(), 0);
    }
}

// The monitor hands over the number as the vehicle system stores it; the search takes it so,
// also the key of a vehicle stored without a series.
TEST_F(ComparisonWindows, TransactionComparisonTakesTheNumberAsHandedOver)
{
    // Six blanks and four digits fill the same ten characters as a number with a series, such as
    // "DV01A 0007". Trimming it would make a key that matches no row.
    const QString seriesless = QStringLiteral("      0012");
    cnn().exec(QStringLiteral("INSERT INTO owner (regn_no, o_name, deal_cd)"
                              " VALUES (?, 'OLD PLATE OWNER', 'CASHIER1')"),
               {seriesless});
    cnn().exec(QStringLiteral("INSERT INTO owner_admin (regn_no, o_name, deal_cd, op_dt, reason)"
                              " VALUES (?, 'OLD PLATE  OWNER', 'CASHIER1', current_date - 3,"
                              " 'NAME CHANGE')"),
               {seriesless});
    app::RegistrationUnderReview::publish(seriesless);
    m_panel = open(new frmQueryOwner)->panel();
    // The box must show the leading blanks too, since its text is compared here as it stands.
    ASSERT_EQ(child<QLineEdit>("txtRegnNo")->text(), seriesless);
    click("cmdSearch");
    EXPECT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();
    EXPECT_EQ(owner(kName), QStringLiteral("OLD PLATE OWNER"));
    EXPECT_EQ(admin(kName), QStringLiteral("OLD PLATE  OWNER"));
    // Only the second blank in the name differs. The columns left out of both inserts are empty on
    // both sides, and this window does not compare the operation dates.
    EXPECT_EQ(marked(), QList<int>{kName});
}

TEST_F(ComparisonWindows, NewDataShowsTheChangeTextsLatestFirst)
{
    // A change by nobody stored as an empty text reads "Unknown" as a missing one does.
    cnn().exec(QStringLiteral("UPDATE owner_admin SET change_by = '' WHERE change_by IS NULL"));
    auto *window = open(new frmOwner);
    m_panel = window->panel();
    auto *text = child<QTextEdit>("txtOwnerAdmin");
    auto *prev = child<QPushButton>("cmdPrev");
    auto *next = child<QPushButton>("cmdNext");
    // There is nothing to walk through before a search, so both buttons start disabled.
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    // This window uses the common panel but does not show the dealer box.
    EXPECT_FALSE(m_panel->box(Side::Owner, kDeal)->isVisible());

    // The blanks around the number imitate careless typing; the search has to find the vehicle all
    // the same.
    pickNumber(QStringLiteral(" ") + dv("DV01", 1) + QStringLiteral(" "));
    click("cmdSearch");
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(owner(kClass), QStringLiteral("MOTOR CAR"));
    EXPECT_EQ(m_panel->box(Side::Owner, kOpDate)->displayText(),
              cnn().serverToday().addDays(-5).toString(QStringLiteral("dd/MM/yyyy")));
    // The search stands on the newest change, so there are only older ones to go to.
    EXPECT_TRUE(prev->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    const QString stars = QString(50, QLatin1Char('*'));
    // The stored text is "CITY: ]" with neither a user nor a date, so both read "Unknown".
    // QTextEdit gives its line breaks back as a single newline, hence no carriage returns here.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Changed By :Unknown\nChanged On :Unknown\n")
                                       + stars + QStringLiteral("\n\nCITY: ]"));

    click("cmdPrev");
    const QString day = QLocale::c().toString(cnn().serverToday().addDays(-10),
                                              QStringLiteral("dd-MMM-yyyy"));
    // The head names the user and day of this change. The blank before O_NAME was in the stored
    // text and is kept.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Changed By :CLERK1\nChanged On :") + day
                                       + QStringLiteral("\n") + stars
                                       + QStringLiteral("\n\nMAKER_MODEL: SWIFT DZIRE]\n"
                                                        " O_NAME: BIRINCHI  QXOLA]\nCITY: KELMORE]"));
    EXPECT_TRUE(next->isEnabled());
    click("cmdPrev");
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("CITY: JORHAT]\nPINCODE: 785001]")));
    click("cmdPrev");
    // The button does not know in advance that the oldest row is reached; it takes one more step,
    // which changes no text, to disable it.
    EXPECT_FALSE(prev->isEnabled()) << "past the oldest: nothing changes, the button goes";
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("PINCODE: 785001]")));
    // The walk stood past the oldest row, so this step returns to it: the text is the same as
    // before, but going back is possible again.
    click("cmdNext");
    EXPECT_TRUE(prev->isEnabled());
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("PINCODE: 785001]")));

    // Taking the number box empties the panel and the text, not the walk.
    pickNumber(dv("DV01", 1));
    EXPECT_EQ(text->toPlainText(), QString());
    EXPECT_EQ(owner(kName), QString());
    // The rows found by the last search are still held, so the button stays usable although the
    // panel is empty.
    EXPECT_TRUE(next->isEnabled());

    // A history row without change text shows none, also when stepped onto from another.
    pickNumber(dv("DV01A", 7));
    click("cmdSearch");
    EXPECT_EQ(text->toPlainText(), QString());
    EXPECT_FALSE(prev->isEnabled());
    // The text removed is that of the middle change, the one naming SWIFT DZIRE, so the walk has
    // to go from a row with text to one without and on to another with text.
    cnn().exec(QStringLiteral("UPDATE owner_admin SET changed_data = NULL WHERE regn_no = ?"
                              " AND changed_data LIKE '%SWIFT DZIRE%'"),
               {dv("DV01", 1)});
    pickNumber(dv("DV01", 1));
    click("cmdSearch");
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("CITY: ]")));
    click("cmdPrev");
    // An empty box here proves that the text of the row before is cleared and not left standing.
    EXPECT_EQ(text->toPlainText(), QString());
    click("cmdPrev");
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("CITY: JORHAT]\nPINCODE: 785001]")));
    pickNumber(dv("DV01AB", 1));
    click("cmdSearch");
    // A number without history ends in the message about the OwnerAdmin table.
    expectMessage(QStringLiteral("No data available for this Regn.No at 'OwnerAdmin' Table."), kApp);
}

TEST_F(ComparisonWindows, TransactionComparisonFromTheMonitorAndBack)
{
    // The monitor as the comparison sees it: the number double-clicked published, the monitor
    // hidden, and back when the comparison goes.
    auto &registry = ui::WindowRegistry::instance();
    // A window can be shown by name only after its factory has been registered.
    registerOwnerEnquiryWindows();
    // A bare dialog stands in for the monitor; the comparison needs only its name, and that it can
    // be hidden and shown.
    registry.add(QStringLiteral("frmQuery"), [] {
        auto *monitor = new QDialog;
        monitor->setObjectName(QStringLiteral("frmQuery"));
        return monitor;
    });
    QWidget *monitor = registry.showModeless(QStringLiteral("frmQuery"));
    ASSERT_NE(monitor, nullptr);
    // Published before the comparison is opened, as the monitor does on a double click, so the
    // number is already in its box when it appears.
    app::RegistrationUnderReview::publish(dv("DV01", 1));
    monitor->hide();
    QWidget *shown = registry.showModeless(QStringLiteral("frmQueryOwner"));
    ASSERT_NE(shown, nullptr);
    // The monitor returns when the comparison is destroyed, not merely hidden, so this depends on
    // the window being deleted when it is closed.
    QObject::connect(shown, &QObject::destroyed, monitor, &QWidget::show);
    auto *window = qobject_cast<frmQueryOwner *>(shown);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(activate(window));
    m_panel = window->panel();
    auto *number = child<QLineEdit>(window, "txtRegnNo");
    EXPECT_EQ(number->text(), dv("DV01", 1));
    // The number comes from the monitor and cannot be changed here, so the focus goes straight to
    // the search button.
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(focused()->objectName(), QStringLiteral("cmdSearch"));

    qeb::test::clickThroughWindow(child<QPushButton>(window, "cmdSearch"));
    EXPECT_EQ(m_messages.count(), 0);
    // This window shows the operation date with its time, unlike the window for new data.
    EXPECT_EQ(m_panel->box(Side::Admin, kOpDate)->text(),
              cnn().serverToday().addDays(-10).toString(QStringLiteral("dd/MM/yyyy"))
                  + QStringLiteral(" 10:30:00"));
    // The old data window marks the operation date for the same pair of rows; here only the name
    // is left.
    EXPECT_EQ(marked(), QList<int>{kName}) << "operation dates are never compared";
    auto *next = child<QPushButton>(window, "cmdNext");
    // In this window Next leads to the older change, the opposite of the old data window.
    qeb::test::clickThroughWindow(next);
    EXPECT_EQ(m_panel->box(Side::Owner, kOpDate)->text(),
              cnn().serverToday().addDays(-10).toString(QStringLiteral("dd/MM/yyyy"))
                  + QStringLiteral(" 10:30:00"));
    // The same rows as in the old data window after its first step back, without the operation
    // date.
    EXPECT_EQ(marked(), (QList<int>{kName, kCity, kClass, kModel, kDeal}));
    EXPECT_TRUE(linesStandAtTheirRows(*m_panel));
    qeb::test::clickThroughWindow(next);
    qeb::test::clickThroughWindow(next);
    // The second click reaches the oldest change and the third goes past it. As Next leads
    // backwards in time here, the oldest row is the one called last.
    EXPECT_EQ(m_messages.last().text, QStringLiteral("This is the last record"));
    EXPECT_TRUE(marked().isEmpty());

    // A second search starts from an empty panel.
    app::RegistrationUnderReview::publish(dv("DV01A", 7));
    // The window reads the published number again when it is activated, so the focus has to go
    // away and come back for the new number to arrive.
    activate(monitor);
    activate(window);
    EXPECT_EQ(number->text(), dv("DV01A", 7));
    qeb::test::clickThroughWindow(child<QPushButton>(window, "cmdSearch"));
    EXPECT_EQ(m_panel->remark()->text(), QStringLiteral("NAME CHANGE"));
    EXPECT_EQ(m_panel->box(Side::Owner, kChassis)->text(), QStringLiteral("CHDV1100DUP1"));
    // The monitor is hidden once more, so that only the closing of the comparison can make it
    // visible below.
    monitor->hide();

    window->close();
    // Deletion after close() waits for the event loop; without this pause the destroyed signal
    // might not have come yet and the monitor would still be hidden.
    QTest::qWait(20);
    EXPECT_TRUE(monitor->isVisible());
    monitor->close();
}

} // namespace
} // namespace qeb::enquiry::test
