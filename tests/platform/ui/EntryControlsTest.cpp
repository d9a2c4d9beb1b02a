// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/UpperCaseCombo.h"
#include "platform/ui/WholeHeadings.h"
#include "platform/ui/WindowRegistry.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qeb::ui {
namespace {

// One row: the keys typed, the mask as displayed afterwards, and what the box then reports. A
// half-filled or impossible date is neither empty nor valid, which is why emptiness has a field
// apart from the date.
struct TypedDate
{
    const char *typed;
    const char *shown;
    bool empty;
    QDate date; // null when not a valid date
};

class MaskedDateBoxTest : public ::testing::TestWithParam<TypedDate>
{
};

// The row's date drives two checks: isValidDate() must agree with its validity, and date() must
// equal it, so an invalid entry has to give back a null date and not some corrected neighbour.
TEST_P(MaskedDateBoxTest, ReadsWhatWasTyped)
{
    MaskedDateBox box;
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(box.displayText(), QString::fromLatin1(GetParam().shown));
    EXPECT_EQ(box.isEmpty(), GetParam().empty);
    EXPECT_EQ(box.isValidDate(), GetParam().date.isValid());
    EXPECT_EQ(box.date(), GetParam().date);
}

// 29022024 is a date because 2024 is a leap year, while 29022023 is not; 31042024 fails as April
// ends on the 30th. The mask displays the impossible dates as typed. In ab05x01y2024 the letters
// fall away and the digits still land in their places.
INSTANTIATE_TEST_SUITE_P(
    Typed, MaskedDateBoxTest,
    ::testing::Values(TypedDate{"", "__/__/____", true, {}},
                      TypedDate{"05012024", "05/01/2024", false, QDate(2024, 1, 5)},
                      TypedDate{"29022024", "29/02/2024", false, QDate(2024, 2, 29)},
                      TypedDate{"29022023", "29/02/2023", false, {}},
                      TypedDate{"31042024", "31/04/2024", false, {}},
                      TypedDate{"0501", "05/01/____", false, {}},
                      TypedDate{"ab05x01y2024", "05/01/2024", false, QDate(2024, 1, 5)}));

TEST(MaskedDateBox, SetDateAndClear)
{
    MaskedDateBox box;
    box.setDate(QDate(1999, 12, 31));
    EXPECT_EQ(box.displayText(), QStringLiteral("31/12/1999"));
    EXPECT_EQ(box.date(), QDate(1999, 12, 31));
    box.clear();
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.displayText(), QStringLiteral("__/__/____"));
    // A real date is put in first, so that the blank box afterwards is the work of the null date
    // and not left over from clear().
    box.setDate(QDate(2001, 2, 3));
    box.setDate(QDate());
    EXPECT_TRUE(box.isEmpty());
}

TEST(DatePicker, ShowsDayMonthYearWithACalendar)
{
    DatePicker picker;
    picker.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(picker.text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(picker.calendarPopup());
    // A new picker starts on today's date rather than blank.
    EXPECT_EQ(DatePicker().date(), QDate::currentDate());
}

TEST(DatePicker, ShowsTheMonthNameInEnglishWhenAsked)
{
    // A default-constructed QLocale holds the default in force at this moment. The guard puts it
    // back on every way out, including a failed ASSERT, so later tests do not run in German.
    const QLocale language;
    // German does not shorten March to Mar, so the expected text can come from English month names
    // alone.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(language); });
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    auto *picker = new DatePicker;
    layout->addWidget(before);
    layout->addWidget(picker);
    picker->showMonthName();
    picker->setDate(QDate(2024, 3, 5));
    EXPECT_EQ(picker->text(), QStringLiteral("05-Mar-2024"));
    // Typed from the keyboard: the day, the month's number or its name, the year.
    ASSERT_TRUE(test::showActive(&window));
    // In 1762024 the 6 cannot begin a two-digit month, so the month is complete after one digit
    // and 2024 goes to the year. In 3102 no year is typed: 2024 stays from the date set before,
    // and the 31st is brought back to 29 February, the last day of that month.
    const struct
    {
        const char *typed;
        QDate date;
    } cases[] = {{"17062024", QDate(2024, 6, 17)}, {"17Jun2024", QDate(2024, 6, 17)},
                 {"1762024", QDate(2024, 6, 17)},  {"01122025", QDate(2025, 12, 1)},
                 {"3102", QDate(2024, 2, 29)}};
    for (const auto &c : cases) {
        // Each case starts from the same date, since sections that are not typed keep their old
        // value.
        picker->setDate(QDate(2024, 3, 5));
        // Leaving the picker and coming back by Tab makes each case start at the first section,
        // not where the previous typing ended.
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(test::focused(), picker);
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->date(), c.date) << c.typed;
    }
}

// A Qt date edit by itself uses Tab to step from section to section. Here one Tab must go past the
// whole picker, and Backtab from the next box must come back into it.
TEST(DatePicker, OneTabLeavesThePicker)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    auto *picker = new DatePicker;
    auto *after = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(picker);
    layout->addWidget(after);
    ASSERT_TRUE(test::showActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(test::focused(), picker);
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_EQ(test::focused(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(test::focused(), picker);
}

// Each row is typed after four ways of reaching the picker: Tab, setFocus, a mouse click and
// selecting the whole text. All four must give the same date, so typing starts with the day
// however the focus came. The row 31 stops after the day and keeps March 2024.
TEST(DatePicker, TypedDigitsMakeTheDateSectionBySection)
{
    const struct
    {
        const char *typed;
        QDate date;
    } cases[] = {{"17062024", QDate(2024, 6, 17)},
                 {"01012000", QDate(2000, 1, 1)},
                 {"29022024", QDate(2024, 2, 29)},
                 {"31", QDate(2024, 3, 31)}};
    // In a plain widget and in a window with the house's keys and focus.
    for (const auto &c : cases) for (const bool form : {false, true}) {
        // The owner frees the window at the end of each round, and the window frees the widgets
        // its layout gave it as parent, so no round meets the focus or text of another.
        std::unique_ptr<QWidget> owner(form ? new Form : new QWidget);
        QWidget &window = *owner;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit;
        auto *picker = new DatePicker;
        layout->addWidget(before);
        layout->addWidget(picker);
        picker->setDate(QDate(2024, 3, 5));
        ASSERT_TRUE(test::showActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(test::focused(), picker);
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->date(), c.date) << c.typed << (form ? " in a form" : "") << " by Tab";
        // The focus put there by the window, as a report window does when it opens.
        picker->setDate(QDate(2024, 3, 5));
        // The picker still has the focus from the typing above; moving it away first makes the
        // next setFocus a real arrival.
        before->setFocus();
        picker->setFocus();
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->date(), c.date) << c.typed << (form ? " in a form" : "") << " by code";
        // Clicked into, or with its whole text selected as after a refusal.
        picker->setDate(QDate(2024, 3, 5));
        before->setFocus();
        // On the day, between its two digits: the section is full there.
        auto *text = picker->findChild<QLineEdit *>();
        // The click point is measured from the width of a digit in the editor's font, so it stays
        // behind the first digit when the font changes.
        const int digit = QFontMetrics(text->font()).horizontalAdvance(QLatin1Char('0'));
        qeb::test::clickThroughWindow(text, QPoint(3 + digit, text->height() / 2));
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->date(), c.date) << c.typed << (form ? " in a form" : "") << " by a click";
        picker->setDate(QDate(2024, 3, 5));
        // With everything selected, the first key must begin the day anew and not wipe out the
        // month and year: 31 still gives 31 March 2024.
        picker->selectAll();
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->date(), c.date) << c.typed << (form ? " in a form" : "");
    }
}

// The first column is widest in a cell and the second in its heading, so fitting has to look at
// both rows and headings.
TEST(ReportListView, FillsRowsAndFitsColumns)
{
    ReportListView list;
    list.setHeaders({QStringLiteral("Code"), QStringLiteral("A rather long heading")});
    list.addRow({QStringLiteral("X"), QStringLiteral("y")});
    list.addRow({QStringLiteral("A much longer code text than its heading"), QString()});
    list.resize(100, 100);
    list.show();
    list.autoSizeColumns();

    EXPECT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.text(1, 0), QStringLiteral("A much longer code text than its heading"));
    // A row number past the end gives an empty text, so a caller may ask without checking the
    // count.
    EXPECT_EQ(list.text(5, 0), QString());
    const QFontMetrics metrics(list.font());
    EXPECT_GE(
        list.columnWidth(0),
        metrics.horizontalAdvance(QStringLiteral("A much longer code text than its heading")));
    EXPECT_GE(list.columnWidth(1), list.header()->sectionSizeHint(1));

    list.clearRows();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    // Clearing takes the rows away but leaves the columns set up for the next filling.
    EXPECT_EQ(list.columnCount(), 2);
}

TEST(ReportListView, AClickOrTheArrowKeysChooseARow)
{
    ReportListView list;
    list.setHeaders({QStringLiteral("Code")});
    list.addRow({QStringLiteral("1")});
    list.addRow({QStringLiteral("2")});
    QStringList chosen;
    QObject::connect(&list, &ReportListView::rowChosen,
                     [&chosen](QTreeWidgetItem *item) { chosen << item->text(0); });
    ASSERT_TRUE(test::showActive(&list));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    // Fatal, because last() must not be called on an empty list.
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_NE(list.currentItem(), nullptr);
    // The chosen row is compared with the current one instead of a fixed row, so the test does not
    // depend on where the first Down key lands.
    EXPECT_EQ(chosen.last(), list.currentItem()->text(0));
    const qsizetype before = chosen.size();
    // The signal is emitted by hand in place of a mouse click. One click must add exactly one
    // choice.
    emit list.itemClicked(list.topLevelItem(0), 0);
    EXPECT_EQ(chosen.size(), before + 1);
    EXPECT_EQ(chosen.last(), QStringLiteral("1"));
}

// Column 0 starts too narrow at 5 and column 1 far too wide at 400. WidenOnly grows the first and
// leaves the second; the default fit afterwards also shrinks the second.
TEST(ReportListView, WidenOnlyKeepsAColumnSetWider)
{
    ReportListView list;
    list.setHeaders({QStringLiteral("A"), QStringLiteral("B")});
    list.addRow(
        {QStringLiteral("a rather long cell text in the first column"), QStringLiteral("b")});
    list.setColumnWidth(0, 5);
    list.setColumnWidth(1, 400);
    list.autoSizeColumns(ReportListView::ColumnFit::WidenOnly);
    const QFontMetrics metrics(list.font());
    EXPECT_GE(list.columnWidth(0),
              metrics.horizontalAdvance(QStringLiteral("a rather long cell text")));
    EXPECT_EQ(list.columnWidth(1), 400);
    list.autoSizeColumns();
    EXPECT_LT(list.columnWidth(1), 400);
}

// Widths given as a description gives them: an inch is 1440 twips at the list's resolution,
// letters are capital Zs of its font, shares are of its width; a column not given keeps its own.
TEST(ReportListView, ColumnWidthsAsTheDescriptionGivesThem)
{
    ReportListView list;
    list.resize(600, 200);
    list.setHeaders({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list.setColumnWidth(2, 33);
    const qreal dpi = list.logicalDpiX();
    // At 96 dots per inch 1440 twips make 96 pixels and 720 make 48. The third column is not in
    // the list of widths and keeps its 33.
    setColumnWidthsInTwips(&list, {1440, 720});
    EXPECT_EQ(list.columnWidth(0), qRound(dpi));
    EXPECT_EQ(list.columnWidth(1), qRound(dpi / 2));
    EXPECT_EQ(list.columnWidth(2), 33);

    const QFontMetrics metrics(list.font());
    setColumnWidthsInZLetters(&list, {10, 6});
    EXPECT_EQ(list.columnWidth(0), metrics.horizontalAdvance(QStringLiteral("ZZZZZZZZZZ")));
    EXPECT_EQ(list.columnWidth(1), metrics.horizontalAdvance(QStringLiteral("ZZZZZZ")));

    // Shares are taken of the viewport, which leaves out the list's frame, and are cut down to
    // whole pixels: 0.6 of 598 would be 358, not 359. A share of 0 gives no width at all.
    const int width = list.viewport()->width();
    setColumnWidthsAsShares(&list, {0.6, 0.4, 0.0});
    EXPECT_EQ(list.columnWidth(0), int(width * 0.6));
    EXPECT_EQ(list.columnWidth(1), int(width * 0.4));
    EXPECT_EQ(list.columnWidth(2), 0);
}

// A heading shows whole: a width given narrower than the heading needs is widened to it, by the
// setters and, for widths a list set itself, as the list shows; a column given no width stays
// hidden.
TEST(ReportListView, AColumnIsNeverNarrowerThanItsHeading)
{
    QWidget window;
    auto *list = new ReportListView(&window);
    list->resize(600, 200);
    list->setHeaders({QStringLiteral("Receipt No"), QStringLiteral("Verified Flag"),
                      QStringLiteral("Hidden"), QString()});
    setColumnWidthsInTwips(list, {1300, 1100, 0, 100});
    QHeaderView *header = list->header();
    EXPECT_GE(list->columnWidth(1), header->sectionSizeHint(1));
    // This proves that the case tests something: 1100 twips, about 73 pixels at 96 dots per inch,
    // are fewer than the heading needs, so the setter must have widened the column.
    EXPECT_GT(header->sectionSizeHint(1), WindowRegistry::twipsToPixels(1100, list->logicalDpiX()));
    // The rule is asked directly here: a width of 0 stays 0 and keeps the column hidden, and an
    // empty heading leaves the given 7 as it is.
    EXPECT_EQ(widthShowingHeading(header, 2, 0), 0) << "a column given no width";
    EXPECT_EQ(widthShowingHeading(header, 3, 7), 7) << "a column without a heading";

    // A plain QTreeWidget whose widths go straight to Qt, past the setters above, so the widening
    // has to happen as the window shows.
    auto *grid = new QTreeWidget(&window);
    grid->setHeaderLabels({QStringLiteral("Blood Group"), QStringLiteral("SL NO.")});
    grid->setColumnWidth(0, 20);
    grid->setColumnWidth(1, 20);
    (new QVBoxLayout(&window))->addWidget(list);
    window.layout()->addWidget(grid);
    window.show();
    for (int column = 0; column < 2; ++column)
        EXPECT_GE(grid->columnWidth(column), grid->header()->sectionSizeHint(column)) << column;
}

TEST(UpperCaseCombo, TypesCapitalsAndKeepsItsListAsItWas)
{
    QWidget parent;
    QComboBox *combo = upperCaseCombo(&parent, QStringLiteral("txtRegnNo"));
    combo->addItems({QStringLiteral("KL01 A 1"), QStringLiteral("KL01 A 2")});
    // No entry is chosen, so the typed text does not add to an entry already in the box.
    combo->setCurrentIndex(-1);
    EXPECT_EQ(combo->objectName(), "txtRegnNo");
    EXPECT_EQ(combo->parentWidget(), &parent);

    QTest::keyClicks(combo, QStringLiteral("kl07 b 9"));
    EXPECT_EQ(combo->currentText(), "KL07 B 9");
    // An editable Qt combo box by itself adds unknown text to its list on Return; the count of 2
    // shows that this one does not.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->findText(QStringLiteral("KL07 B 9")), -1);
}

} // namespace
} // namespace qeb::ui
