// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/DatePicker.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/ResultGrid.h"

#include "tests/support/WidgetHelpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace qeb::ui {
namespace {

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
    EXPECT_EQ(DatePicker().date(), QDate::currentDate());
}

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
    EXPECT_EQ(list.text(5, 0), QString());
    const QFontMetrics metrics(list.font());
    EXPECT_GE(list.columnWidth(0),
              metrics.horizontalAdvance(QStringLiteral("A much longer code text than its heading")));
    EXPECT_GE(list.columnWidth(1), list.header()->sectionSizeHint(1));

    list.clearRows();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(list.columnCount(), 2);
}

TEST(ResultGrid, ShowsAQueryResult)
{
    ResultGrid grid;
    grid.setResult({QStringLiteral("REGN_NO"), QStringLiteral("AMOUNT"), QStringLiteral("NOTE")},
                   {{QStringLiteral("AB1   0057"), 250.5, QVariant()},
                    {QStringLiteral("CD2   0001"), 40, QStringLiteral("late")}});

    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("AMOUNT"));
    EXPECT_EQ(grid.cellText(0, 0), QStringLiteral("AB1   0057"));
    EXPECT_EQ(grid.cellText(0, 2), QString());
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("late"));
    EXPECT_EQ(grid.resultModel()->value(0, 1).toDouble(), 250.5);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);

    grid.clearResult();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.model()->columnCount(), 0);
}

} // namespace
} // namespace qeb::ui
