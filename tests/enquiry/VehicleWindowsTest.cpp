// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ValueText.h"
#include "enquiry/frmNOCinf.h"
#include "enquiry/frmOwnDtls.h"
#include "enquiry/frmReAssingDtls.h"
#include "enquiry/frmRegNoTracker.h"
#include "enquiry/frmReplaceDtls.h"
#include "enquiry/frmTaxDtls.h"
#include "enquiry/frmVehTrackDtls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ReportListView.h"
#include "tests/enquiry/OwnerEnquiryFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace qeb::enquiry::test {
namespace {

using Kind = ui::MessageKind;

// Opens the enquiry windows one at a time, works them by keyboard and mouse, and reads the outcome
// back from lists, labels, the focused widget and the messages collected in m_messages. Widgets
// are found by object name, so renaming one in a form breaks the tests that use it. The steps of a
// test build on each other: a search leaves its text, focus and messages behind for the next, and
// m_messages is cleared where a count must cover one step alone. Expected numbers come from dv()
// and expected dates from day().
class VehicleWindows : public OwnerEnquiryFixture
{
protected:
    // Reads one column of the top-level rows from top to bottom. Comparing the result with a
    // string list therefore checks the number of rows and their order along with the texts, and an
    // empty view gives an empty list.
    QStringList column(const char *list, int column = 0)
    {
        auto *view = child<ui::ReportListView>(list);
        QStringList texts;
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            texts << view->text(row, column);
        return texts;
    }
    // Expected dates are counted from the server's date, so the tests do not depend on the
    // calendar: day(-450) is 450 days before the server's today and day(200) is 200 days after it.
    // The text goes through app::valueText, so the windows must show dates in that same form.
    QString day(int offset)
    {
        return app::valueText(cnn().serverToday().addDays(offset));
    }
};

// lv1 and lv2 belong to the typed series, lv3 and lv4 to the one that follows it: DV01 is followed
// by DV01A, and DV01Z by DV01AA.
TEST_F(VehicleWindows, SeriesTrackListsTheSeriesAndTheNextOne)
{
    open(new frmVehTrackDtls);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtRegNo"));
    // The leading blank and the small letters must not matter: the lists checked below are those
    // of DV01.
    type("txtRegNo", QStringLiteral(" dv01"));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("CmdShow"));
    // The key goes to whatever has the focus, so it presses CmdShow only because the focus has
    // moved there, as just checked.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(m_messages.count(), 0);
    // Of the series' rows, whichever the database gives first.
    EXPECT_TRUE((QStringList{"DV01  1234", "DV01  560", "DV01  12", "DV01  100"})
                    .contains(child("txtCurRegNo")->text()))
        << child("txtCurRegNo")->text().toStdString();
    EXPECT_EQ(column("lv1"), (QStringList{dv("DV01", 786), dv("DV01", 999)}));
    EXPECT_EQ(column("lv2"), (QStringList{dv("DV01", 1), dv("DV01", 777)}));
    EXPECT_EQ(column("lv3"), QStringList{dv("DV01A", 786)});
    EXPECT_EQ(column("lv4"), (QStringList{dv("DV01A", 7), dv("DV01A", 777)}));
    EXPECT_FALSE(child<QProgressBar>("pb1")->isVisible());
    // The same series is shown a second time without retyping it, so the lists have to be emptied
    // before they are filled; appending would give lv2 four rows.
    qeb::test::clickThroughWindow(child<QPushButton>("CmdShow"));
    EXPECT_EQ(column("lv2").size(), 2) << "shown again, not doubled";

    // Z carries into the next letter; no master row means the series is exhausted.
    type("txtRegNo", QStringLiteral("DV01Z"));
    EXPECT_TRUE(column("lv1").isEmpty()) << "a change of the series empties the lists";
    EXPECT_EQ(child("txtCurRegNo")->text(), QString());
    // With no current number to show, the box carries the words "Series exhausted" instead. The
    // lists of the following series are filled all the same.
    qeb::test::clickThroughWindow(child<QPushButton>("CmdShow"));
    EXPECT_EQ(child("txtCurRegNo")->text(), QStringLiteral("Series exhausted"));
    EXPECT_EQ(column("lv3"), QStringList{dv("DV01AA", 1)});
    EXPECT_EQ(column("lv4"), QStringList{dv("DV01AA", 9)});
    type("txtRegNo", QStringLiteral("DV01AB"));
    qeb::test::clickThroughWindow(child<QPushButton>("CmdShow"));
    EXPECT_EQ(child("txtCurRegNo")->text(), QStringLiteral("DV01AB 12"));

    // An incomplete series is answered by a message and the focus goes back to the box. The count
    // of 1 also shows that the searches before it, the exhausted series included, raised none.
    type("txtRegNo", QStringLiteral("DV0"));
    qeb::test::clickThroughWindow(child<QPushButton>("CmdShow"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Vehicle series not available."));
    EXPECT_EQ(m_messages.last().title, kApp);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtRegNo"));

    // One number typed into the availability box: the text the label must then show, and whether
    // the number is turned down with a message.
    struct Case
    {
        QString number;
        QString shown;
        bool refused;
    };
    // The order matters for the label: the refused number and the empty one come after
    // "Available", so an answer left standing from the row before would fail them. An empty box is
    // not refused; it has no answer and no message.
    const QVector<Case> cases = {
        {dv("DV01", 1), QStringLiteral("Not Available"), false},
        {QStringLiteral(" ") + dv("DV01", 555), QStringLiteral("Available"), false},
        // Typed without its blank it is still the vehicle's number; a number of five
        // digits is none.
        {QStringLiteral("dv01a1234"), QStringLiteral("Available"), false},
        {QStringLiteral("DV01A 12345"), QString(), true},
        {QString(), QString(), false},
    };
    // Messages are cleared for each row, so the count is 0 or 1 for that number alone. Tab, not
    // Return, leaves the box here, and a refused number must bring the focus back to it.
    for (const Case &c : cases) {
        m_messages.clear();
        type("txtReg", c.number, Qt::Key_Tab);
        EXPECT_EQ(label("lblAvailable"), c.shown) << c.number.toStdString();
        EXPECT_EQ(m_messages.count(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter valid registration number"));
            EXPECT_EQ(focused()->objectName(), QStringLiteral("txtReg"));
        }
    }
}

TEST_F(VehicleWindows, FancyNumberTrackerBySeriesAndByNumber)
{
    open(new frmRegNoTracker);
    auto *series = child<QComboBox>("cboSeries");
    QStringList offered;
    for (int i = 0; i < series->count(); ++i)
        offered << series->itemText(i);
    // DV01AA has a booking, as the list below shows, yet it is not among the series expected here.
    EXPECT_EQ(ownSeries(offered), (QStringList{QStringLiteral("DV01A"), QStringLiteral("DV01AB")}));
    EXPECT_TRUE(child<QRadioButton>("optSeriesWise")->isChecked());
    // Only the half of the window that goes with the chosen option can be used: the number frame
    // is disabled here, and the series box is disabled once optNumberWise is chosen.
    EXPECT_FALSE(child<QWidget>("frameRegnNo")->isEnabled());

    // The series matches by its beginning: choosing DV01A also lists the bookings of DV01AA and
    // DV01AB.
    series->setCurrentText(QStringLiteral("DV01A"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdShow"));
    // Each booking with its amount, in the order the database gives them.
    QStringList bookings;
    const QStringList numbers = column("lvwRegNo");
    // Number and amount are joined row by row, so that an amount shown against the wrong number
    // fails. A booking without an amount ends in the bare separator, as 777 does. The date is
    // checked on the row found by its number, because its position is not fixed.
    for (int i = 0; i < numbers.size(); ++i) {
        bookings << numbers.at(i) + QLatin1Char('|') + column("lvwRegNo", 2).at(i);
        if (numbers.at(i) == dv("DV01A", 7))
            EXPECT_EQ(column("lvwRegNo", 1).at(i), day(-450));
    }
    // Sorting takes the database's order out of the comparison; the expected list is therefore
    // written in sorted order.
    bookings.sort();
    EXPECT_EQ(bookings, (QStringList{dv("DV01A", 7) + QStringLiteral("|3000"), dv("DV01A", 777) + QLatin1Char('|'),
                                     dv("DV01AA", 9) + QStringLiteral("|4000"),
                                     dv("DV01AB", 1) + QStringLiteral("|2500")}));
    auto *list = child<ui::ReportListView>("lvwRegNo");
    // The value kept under Qt::UserRole follows the position, not the booking: the fourth row,
    // index 3, holds A4 whichever booking landed there.
    EXPECT_EQ(list->topLevelItem(3)->data(0, Qt::UserRole).toString(), QStringLiteral("A4"));

    qeb::test::clickThroughWindow(child<QRadioButton>("optNumberWise"));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtRegSeries"));
    EXPECT_FALSE(series->isEnabled());
    // What is typed into the two boxes and the numbers the list must then hold. An empty list
    // stands for a search that ends in the "No record found." message.
    struct Case
    {
        QString series;
        QString number;
        QStringList found;
    };
    // By number the match is exact: DV01A with 7 finds that booking and not 777. A number with
    // letters in it and two empty boxes both count as nothing found. The last row finds a booking
    // again after two failures.
    const QVector<Case> cases = {
        {QStringLiteral("dv01a"), QStringLiteral("7"), {dv("DV01A", 7)}},
        {QStringLiteral("DV01A"), QStringLiteral("12AB"), {}},
        {QString(), QString(), {}},
        {QStringLiteral("DV01AB"), QStringLiteral("1"), {dv("DV01AB", 1)}},
    };
    // Each round walks the whole keyboard path, series box to number box to cmdShow, and the
    // Return at the end relies on the focus having arrived at the button.
    for (const Case &c : cases) {
        m_messages.clear();
        type("txtRegSeries", c.series);
        EXPECT_EQ(focused()->objectName(), QStringLiteral("txtRegNum"));
        type("txtRegNum", c.number);
        EXPECT_EQ(focused()->objectName(), QStringLiteral("cmdShow"));
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_EQ(column("lvwRegNo"), c.found) << c.series.toStdString();
        EXPECT_EQ(m_messages.count(), c.found.isEmpty() ? 1 : 0);
        if (c.found.isEmpty()) {
            EXPECT_EQ(m_messages.last().text, QStringLiteral("No record found."));
            EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
        }
    }
    // The series typed in the last round is still in its box after the search.
    EXPECT_EQ(child("txtRegSeries")->text(), QStringLiteral("DV01AB"));
}

// A pair of numbers can be searched from either side, and the chosen option decides which side the
// typed number is compared with. The list then shows the other number of the pair.
TEST_F(VehicleWindows, ReassignmentAndReplacementByEitherNumber)
{
    open(new frmReAssingDtls);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("Option1"));
    // Option1 is still chosen, so DV01 2 leads to DV99 1. The focus stays in the box after a hit,
    // unlike in the replacement window below.
    type("txtRegAssign", dv("DV01", 2));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtRegAssign"));
    EXPECT_EQ(column("ListView1"), QStringList{dv("DV99", 1)});
    EXPECT_EQ(column("ListView1", 4), QStringList{QStringLiteral("RE-ASSIGNED ON TRANSFER")});
    EXPECT_EQ(column("ListView1", 1), QStringList{day(-790)});

    qeb::test::clickThroughWindow(child<QRadioButton>("Option2"));
    // This entry has no reason stored to show, so column 4 reads "Not Available" instead of
    // staying blank.
    type("txtRegAssign", dv("DV99", 2));
    EXPECT_EQ(column("ListView1"), QStringList{dv("DV01AB", 1)});
    EXPECT_EQ(column("ListView1", 4), QStringList{QStringLiteral("Not Available")});
    // The number found above under Option1 is not found under Option2, because it stands on the
    // other side of its pair. The failed search must also remove the row of the search before.
    type("txtRegAssign", dv("DV01", 2));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral(" No Reassignment History Found for the Said Vehicle"));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_TRUE(column("ListView1").isEmpty());

    // Both windows use the names txtRegAssign, ListView1 and Option2; from here on they mean those
    // of the replacement window.
    open(new frmReplaceDtls);
    type("txtRegAssign", dv("DV01", 3));
    // A hit moves the focus on to CmdExit here.
    EXPECT_EQ(focused()->objectName(), QStringLiteral("CmdExit"));
    EXPECT_EQ(column("ListView1"), QStringList{dv("DV98", 1)});
    EXPECT_EQ(column("ListView1", 5), QStringList{QStringLiteral("R11000003")});
    EXPECT_EQ(column("ListView1", 2), QStringList{QStringLiteral("P/11/0001")});
    // A new number without an owner row is not found.
    type("txtRegAssign", dv("DV01", 9));
    EXPECT_EQ(m_messages.last().text, QStringLiteral(" No Replacement History Found for the said Vehicle"));
    EXPECT_EQ(m_messages.last().title, kApp);
    EXPECT_TRUE(column("ListView1").isEmpty());
    // With one, its Nulls show as "Not Available".
    cnn().exec(QStringLiteral("INSERT INTO owner (regn_no) VALUES (?)"), {dv("DV01", 9)});
    // The replacement is now looked up from the other side: DV98 2 leads to DV01 9, which has just
    // been given an owner row with nothing but its number.
    qeb::test::clickThroughWindow(child<QRadioButton>("Option2"));
    type("txtRegAssign", dv("DV98", 2));
    EXPECT_EQ(column("ListView1"), QStringList{dv("DV01", 9)});
    EXPECT_EQ(column("ListView1", 5), QStringList{QStringLiteral("Not Available")});
    EXPECT_EQ(column("ListView1", 3), QStringList{QStringLiteral("Not Available")});
    // ReplacementOptionChosenByTheClickAfterANotFoundSearch counts on DV01 9 not being found, so
    // the added owner row is taken out again.
    cnn().exec(QStringLiteral("DELETE FROM owner WHERE regn_no = ?"), {dv("DV01", 9)});
    // An empty box is searched like a number that has no history and gets the same message.
    type("txtRegAssign", QString());
    EXPECT_EQ(m_messages.last().text, QStringLiteral(" No Replacement History Found for the said Vehicle"));
}

// The re-assignment and replacement windows show every text of theirs in Verdana 9.75 pt bold:
// the frames, the options, the number box, the list and its headings, and Exit.
TEST_F(VehicleWindows, ReassignmentAndReplacementTextIsVerdanaBold)
{
    // Functions rather than finished windows, so that each form is created only when its turn in
    // the loop comes.
    const std::function<ui::Form *()> windows[] = {[] { return new frmReAssingDtls; },
                                                   [] { return new frmReplaceDtls; }};
    for (const auto &make : windows) {
        ui::Form *window = open(make());
        SCOPED_TRACE(window->objectName().toStdString());
        // The heading of the list is a widget of its own with its own font, so it is checked apart
        // from ListView1.
        QList<QWidget *> controls{child<QWidget>("Option1"), child<QWidget>("Option2"),
                                  child<QWidget>("txtRegAssign"), child<QWidget>("ListView1"),
                                  child<ui::ReportListView>("ListView1")->header(),
                                  child<QWidget>("CmdExit"), child<QWidget>("FrameNumber")};
        for (QWidget *control : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            // QFont::family() gives the family that was asked for, not the one the system draws
            // with, so this holds on a machine without Verdana too.
            EXPECT_EQ(control->font().family(), QStringLiteral("Verdana"));
            // The size has to be set in points: for a font sized in pixels pointSizeF() returns
            // -1.
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 9.75);
            EXPECT_TRUE(control->font().bold());
        }
    }
}

// Typed letters become capitals in the number boxes of the re-assignment, replacement and NOC
// windows; pasted text keeps its case, and the number is found all the same.
TEST_F(VehicleWindows, PastedNumbersKeepTheirCase)
{
    // How to create the window, the name of its number box, and a number that its search finds.
    const struct
    {
        std::function<ui::Form *()> make;
        const char *box;
        QString number;
    } cases[] = {
        {[] { return new frmReAssingDtls; }, "txtRegAssign", dv("DV01", 2)},
        {[] { return new frmReplaceDtls; }, "txtRegAssign", dv("DV01", 3)},
        {[] { return new frmNOCinf; }, "txtReg", dv("DV01", 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        ui::Form *window = open(c.make());
        QLineEdit *box = child(c.box);
        box->setFocus();
        // Keys are sent one by one in small letters, so the capitals seen next can only come from
        // the box itself.
        QTest::keyClicks(box, QStringLiteral("dv"));
        EXPECT_EQ(box->text(), QStringLiteral("DV"));
        // Emptied first, so that the pasted number is the whole text and not added to "DV".
        box->clear();
        QApplication::clipboard()->setText(c.number.toLower());
        // Ctrl+V as the keyboard sends it: the key with a control character for its text.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        // sendEvent delivers the event before it returns and does not take ownership, which is why
        // it may live on the stack.
        QApplication::sendEvent(box, &paste);
        EXPECT_EQ(box->text(), c.number.toLower());
        QTest::keyClick(box, Qt::Key_Return);
        // In the NOC window Return in the box only moves on to the button, and a second Return
        // there starts the search. In the other two windows the first Return already searches.
        if (window->objectName() == QLatin1String("frmNOCinf")) {
            QTest::keyClick(focused(), Qt::Key_Return);
            EXPECT_TRUE(child<QLabel>("lblVerified")->isVisible());
        } else {
            EXPECT_EQ(column("ListView1").size(), 1);
        }
        // The lower-case number was found without any message, in each of the three windows.
        EXPECT_TRUE(m_messages.messages().isEmpty());
    }
}

// The replacement search only tells what it did not find: a click on the old-number option
// through the window leaves the box by that search, with the option chosen before, and then
// chooses the option; the next search looks the number up as the old one.
TEST_F(VehicleWindows, ReplacementOptionChosenByTheClickAfterANotFoundSearch)
{
    // Option1 is the option chosen before the click, so the search that the click sets off still
    // takes DV01 9 as a new number.
    open(new frmReplaceDtls);
    type("txtRegAssign", dv("DV01", 9), Qt::Key_unknown);
    // Clearing here means that the single message expected below comes from the click on Option2.
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QRadioButton>("Option2"));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral(" No Replacement History Found for the said Vehicle")});
    // The message must not swallow the click: the focus and the choice both end up on Option2.
    EXPECT_EQ(focused(), child<QWidget>("Option2"));
    EXPECT_TRUE(child<QRadioButton>("Option2")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("Option1")->isChecked());
    // DV98 1 is found only as an old number, which proves that the new choice is in force; it
    // leads back to DV01 3. The count stays at the 1 left by the click, since a hit says nothing.
    type("txtRegAssign", dv("DV98", 1), Qt::Key_Tab);
    EXPECT_EQ(column("ListView1"), QStringList{dv("DV01", 3)});
    EXPECT_EQ(m_messages.count(), 1);
}

// Column 0 counts the entries from 1, and the later columns show the action taken on each, blank
// where there is none.
TEST_F(VehicleWindows, BlackListEntriesNumberedWithTheirActions)
{
    open(new frmOwnDtls);
    // Six digits are too many, but the box lets them pass and the focus moves on; the number is
    // refused only when cmdGO is pressed.
    type("txtRegn", QStringLiteral("DV01 000001"));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("cmdGO"));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("You have enter invalid REGN.NO......"));
    EXPECT_EQ(m_messages.last().kind, Kind::Information);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtRegn"));
    // The refused number is left selected, so the next key typed replaces it.
    EXPECT_EQ(child("txtRegn")->selectedText(), QStringLiteral("DV01 000001"));

    // Typed with one blank, in small letters, the number is the vehicle's.
    type("txtRegn", QStringLiteral("dv01 0001"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(column("ListView1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column("ListView1", 2), (QStringList{QStringLiteral("THEFT"), QStringLiteral("TAX DEFAULT")}));
    // Text and date of an action go together: the theft has both, the tax default has neither and
    // shows empty cells, not a filler text.
    EXPECT_EQ(column("ListView1", 5), (QStringList{QStringLiteral("VEHICLE RECOVERED"), QString()}));
    EXPECT_EQ(column("ListView1", 6), (QStringList{day(-280), QString()}));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGO"));
    EXPECT_EQ(column("ListView1").size(), 2) << "numbered from 1 again";

    // A vehicle without entries also clears the rows of the one shown before. Its message is of
    // the Critical kind, whereas an invalid number is only Information.
    type("txtRegn", dv("DV01", 2));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGO"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("This Vehicle is not Black Listed ..."));
    EXPECT_EQ(m_messages.last().kind, Kind::Critical);
    EXPECT_TRUE(column("ListView1").isEmpty());
}

// The window answers with one of two labels, lblVerified or lblNotVerified. Neither may show
// before a search has been made or after the number has been changed.
TEST_F(VehicleWindows, NocInformationVerifiedAndNot)
{
    open(new frmNOCinf);
    // With an empty box the button only gives the message, and neither answer appears.
    qeb::test::clickThroughWindow(child<QPushButton>("cmdShow"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Plz Enter REGN_NO.........!!!!!"));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Blank Entry"));
    EXPECT_FALSE(child<QLabel>("lblVerified")->isVisible());
    EXPECT_FALSE(child<QLabel>("lblNotVerified")->isVisible());

    type("txtReg", dv("DV01", 3));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("cmdShow"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(child<QLabel>("lblVerified")->isVisible());
    EXPECT_FALSE(child<QLabel>("lblNotVerified")->isVisible());
    EXPECT_EQ(label("lblVerifiedBy"), QStringLiteral("Approved By : CLERK1"));
    EXPECT_EQ(label("lblOName"), QStringLiteral("O'BRIEN QXOLA"));
    EXPECT_EQ(label("lblVehCatg"), QStringLiteral("MOTOR CAR"));
    EXPECT_EQ(label("lblTax"), day(200)) << "the latest date paid up to";
    EXPECT_EQ(label("lblFeeRcpt"), QStringLiteral("R11000013"));
    EXPECT_EQ(label("lblNOCno"), QStringLiteral("NOC/11/001"));
    // A state that is missing leaves its label blank, while the RTO of the same NOC is still
    // shown.
    EXPECT_EQ(label("lblToState"), QString());
    EXPECT_EQ(label("lblToRTO"), QStringLiteral("RTO SHILLONG"));

    // One character typed empties everything.
    QTest::keyClick(child("txtReg"), Qt::Key_End);
    // End has put the cursor behind the number, so X lengthens it. The details no longer belong to
    // the text in the box and must go at once, without a new search.
    QTest::keyClick(child("txtReg"), Qt::Key_X);
    EXPECT_EQ(label("lblOName"), QString());
    EXPECT_FALSE(child<QLabel>("lblVerified")->isVisible());

    // A number not verified still fills in what is known of it, here the state, while the owner's
    // name stays blank and the line with the approver is hidden.
    type("txtReg", dv("DV01Z", 1));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(child<QLabel>("lblNotVerified")->isVisible());
    EXPECT_FALSE(child<QLabel>("lblVerifiedBy")->isVisible());
    EXPECT_EQ(label("lblOName"), QString());
    EXPECT_EQ(label("lblToState"), QStringLiteral("MEGHALAYA"));
    EXPECT_EQ(label("lblNCRB"), QString());
    // The one message is that of the blank entry at the start; neither the verified nor the
    // unverified number raised another.
    EXPECT_EQ(m_messages.count(), 1);
}

// A stored name is shown as it stands: markup in it is text, not a large red heading.
TEST_F(VehicleWindows, NocInformationShowsStoredMarkupAsText)
{
    const QString markup = QStringLiteral("<h1><font color=red>NO DUES</font></h1>");
    // The markup is stored before the window opens, so it reaches the label by the same search as
    // an ordinary name.
    cnn().exec(QStringLiteral("UPDATE owner_noc SET o_name = ? WHERE regn_no = ?"),
               {markup, dv("DV01", 3)});
    open(new frmNOCinf);
    type("txtReg", dv("DV01", 3));
    QTest::keyClick(focused(), Qt::Key_Return);
    auto *name = child<QLabel>("lblOName");
    EXPECT_EQ(name->text(), markup);
    // The text alone proves little, since QLabel::text() returns the same string for rich text. In
    // its default format a QLabel would recognise the tags and draw them as a heading.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    // Drawn as markup it would need the width of "NO DUES" in a heading's font only.
    EXPECT_GE(name->sizeHint().width(), name->fontMetrics().horizontalAdvance(markup));
    EXPECT_EQ(m_messages.count(), 0);
}

// Clearances are listed by the end of their period, the latest first, and one without an end
// counts as later than those that have one.
TEST_F(VehicleWindows, TaxClearancesLatestFirst)
{
    open(new frmTaxDtls);
    // The blank in front of the number is ignored, and Return both fills the list and moves the
    // focus to Command1.
    type("txtRegNo", QStringLiteral(" ") + dv("DV01", 1));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(column("ListView1", 3), (QStringList{QStringLiteral("TCR/11/3"),
                                                  QStringLiteral("TCR/11/2"),
                                                  QStringLiteral("TCR/11/1")}));
    EXPECT_EQ(column("ListView1", 2).first(), QString()) << "no end: first";
    EXPECT_EQ(column("ListView1", 9).first(), QStringLiteral("59"));
    // Row 1 is TCR/11/2. This column shows a time behind the date, so the time is added to what
    // day() gives.
    EXPECT_EQ(column("ListView1", 8)[1], day(-530) + QStringLiteral(" 14:05:00"));
    EXPECT_EQ(column("ListView1").first(), dv("DV01", 1));

    child("txtRegNo")->setFocus();
    // Taking away one character empties the list at once, because the rows belong to the number as
    // it was before.
    QTest::keyClick(child("txtRegNo"), Qt::Key_Backspace);
    EXPECT_TRUE(column("ListView1").isEmpty());
    // The number, now short of its last character, matches no vehicle: the message appears and the
    // focus returns to the box.
    QTest::keyClick(child("txtRegNo"), Qt::Key_Return);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There is no such Regn. No."));
    EXPECT_EQ(m_messages.last().kind, Kind::Information);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtRegNo"));
}

// Exit, clicked through the window with the focus in the box, searches first and then closes,
// also where the search finds nothing and takes the focus back (the empty box the window
// opens with too, where Esc does nothing); a number found closes without a word.
TEST_F(VehicleWindows, TaxClearancesExitSearchesThenCloses)
{
    // An empty box, an unknown number and a known one; the first two must give the message and the
    // third none, and the window has to close in each case.
    for (const QString &typed : {QString(), QStringLiteral("ZZ99 9999"), dv("DV01", 1)}) {
        SCOPED_TRACE(typed.toStdString());
        m_messages.clear();
        ui::Form *window = open(new frmTaxDtls);
        // Qt::Key_unknown stands in place of Return or Tab, so that the search is left to the
        // click on Command1.
        type("txtRegNo", typed, Qt::Key_unknown);
        qeb::test::clickThroughWindow(child<QPushButton>("Command1"));
        EXPECT_EQ(messageTexts(), typed == dv("DV01", 1)
                                      ? QStringList()
                                      : QStringList{QStringLiteral("There is no such Regn. No.")});
        // The pointer is read after the window has closed, so the form must outlive its closing
        // and not delete itself there.
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
} // namespace qeb::enquiry::test
