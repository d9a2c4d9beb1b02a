// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/ComparisonPanel.h"
#include "enquiry/frmOwner.h"
#include "platform/db/Recordset.h"
#include "tests/enquiry/OwnerEnquiryFixture.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qeb::enquiry::test::panel {
namespace {

using Side = ComparisonPanel::Side;
using Config = ComparisonPanel::Config;

// Rows count from 0, so each constant is one less than the row number on the screen: kHp is 19 for
// screen row 20.
constexpr int kRegnDt = 0, kName = 1, kCity = 5, kClass = 7, kChassis = 14, kHp = 19,
              kOpDate = 24;

// A mark shows in three ways: the panel's own flag, the text colour of both boxes and the line
// between them. This helper reads the second.
bool red(const QLineEdit *box)
{
    return box->palette().color(QPalette::Text) == QColor(0xFF, 0, 0);
}

// Finds the line that belongs to a row. Rows 0 to 18 have Line1 to Line19, row 19 has Line25, and
// the rows after it have the number equal to their index: the name, row 1, has Line2 and the
// operation date, row 24, has Line24.
QFrame *lineOf(const ComparisonPanel &panel, int row)
{
    // Screen row 20 (HP) is compared last, by Line25.
    const int number = row == kHp ? 25 : row < kHp ? row + 1 : row;
    // The lookup goes by object name and the callers use the result straight away, so the panel's
    // frames must keep these names.
    return panel.findChild<QFrame *>(QStringLiteral("Line%1").arg(number));
}

TEST(ComparisonPanel, MarksEveryPairThatDiffersAsItStands)
{
    // One pair of values typed into one row, and whether the comparison has to mark it.
    struct Case
    {
        const char *what;
        int row;
        QString left;
        QString right;
        bool marked;
    };
    // The comparison is exact: letter case and a trailing blank both count as a difference. Only
    // the chassis number is trimmed first, and even there the case still counts. Two empty boxes
    // are equal, an empty one against a filled one is not.
    const QVector<Case> cases = {
        {"same text", kName, QStringLiteral("RAM DAS"), QStringLiteral("RAM DAS"), false},
        {"letter case", kName, QStringLiteral("RAM DAS"), QStringLiteral("Ram Das"), true},
        {"trailing blank", kCity, QStringLiteral("KELMORE"), QStringLiteral("KELMORE "), true},
        {"chassis trimmed", kChassis, QStringLiteral(" CH01 "), QStringLiteral("CH01"), false},
        {"chassis case", kChassis, QStringLiteral("ch01"), QStringLiteral("CH01"), true},
        {"empty against filled", kClass, QString(), QStringLiteral("BUS"), true},
        {"both empty", kClass, QString(), QString(), false},
        {"masked date against cleared", kRegnDt, QStringLiteral("05/01/2024"), QString(), true},
        {"two cleared dates", kOpDate, QString(), QString(), false},
        {"equal dates", kOpDate, QStringLiteral("05/01/2024"), QStringLiteral("05/01/2024"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new panel, because marks outlive a comparison and one left by an
        // earlier case would hide a failure.
        ComparisonPanel panel(Config::Full);
        panel.clear();
        panel.box(Side::Owner, c.row)->setText(c.left);
        panel.box(Side::Admin, c.row)->setText(c.right);
        panel.txtMatch();
        EXPECT_EQ(panel.isMarked(c.row), c.marked);
        EXPECT_EQ(red(panel.box(Side::Owner, c.row)), c.marked);
        EXPECT_EQ(red(panel.box(Side::Admin, c.row)), c.marked);
        // The panel is never shown in this test, so isVisible() would be false for every line;
        // isVisibleTo() asks whether the line would appear together with the panel.
        EXPECT_EQ(lineOf(panel, c.row)->isVisibleTo(&panel), c.marked);
        // The other rows were left empty on both sides by clear(), so a mark on one of them means
        // the comparison mixed up its rows.
        for (int row = 0; row < ComparisonPanel::kRows; ++row)
            if (row != c.row) {
                EXPECT_FALSE(panel.isMarked(row)) << row;
            }
    }
}

// A line stands level with its own row, whichever other lines are shown, and stays there when
// the panel changes its size.
TEST(ComparisonPanel, EachLineStandsAtItsOwnRow)
{
    // The sets vary which lines are shown together, since a hidden line must not let the ones
    // below it move up.
    struct Case
    {
        const char *what;
        QList<int> rows;
    };
    QList<int> every;
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        every << row;
    const QVector<Case> cases = {
        {"the name and the operation date", {kName, kOpDate}},
        {"HP, compared last", {kHp}},
        {"five pairs below the top", {kCity, kClass, kChassis, 20, 22}},
        {"every pair", every},
    };
    // One panel serves all the cases, which also tests going from one set of lines to the next. It
    // is shown because the positions are only settled once the panel is laid out.
    ComparisonPanel panel(Config::Full);
    panel.resize(panel.sizeHint());
    panel.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // initial() takes away the marks of the case before and clear() its values; without both,
        // rows of an earlier case would still show their lines.
        panel.initial();
        panel.clear();
        // Only the Owner side is filled, so each chosen row differs from its empty partner. The
        // date rows get a date, the others a plain letter.
        for (int row : c.rows)
            panel.box(Side::Owner, row)->setText(row == kRegnDt || row == kOpDate
                                                     ? QStringLiteral("05/01/2024")
                                                     : QStringLiteral("A"));
        panel.txtMatch();
        for (int row : c.rows)
            EXPECT_TRUE(panel.isMarked(row)) << row;
        EXPECT_TRUE(linesStandAtTheirRows(panel));
        // The growth adds up over the cases, so later ones start from a larger panel than the size
        // hint.
        panel.resize(panel.width() + 80, panel.height() + 120);
        EXPECT_TRUE(linesStandAtTheirRows(panel)) << "after the panel grew";
    }
}

TEST(ComparisonPanel, MarksStayUntilInitialAndTheRemarkIsNeverCompared)
{
    ComparisonPanel panel(Config::Full);
    QLineEdit number;
    // The number box belongs to the window and not to the panel; the panel is only told about it,
    // so that initial() can give it back its background colour.
    panel.setRegnNoBox(&number);
    // The remark has a value and no partner to compare with; it stays filled through all three
    // comparisons.
    panel.remark()->setText(QStringLiteral("ONLY ON ONE SIDE"));
    panel.box(Side::Owner, kName)->setText(QStringLiteral("A"));
    panel.txtMatch();
    ASSERT_TRUE(panel.isMarked(kName));
    panel.box(Side::Admin, kName)->setText(QStringLiteral("A"));
    // txtMatch() only adds marks. The pair is equal by now, yet the mark stays, so a caller that
    // wants a fresh result has to call initial() first.
    panel.txtMatch();
    EXPECT_TRUE(panel.isMarked(kName)) << "equal again, still marked";
    panel.initial();
    EXPECT_FALSE(panel.isMarked(kName));
    EXPECT_FALSE(red(panel.box(Side::Owner, kName)));
    EXPECT_FALSE(lineOf(panel, kName)->isVisibleTo(&panel));
    EXPECT_EQ(number.palette().color(QPalette::Base), QColor(0x80, 0xFF, 0xFF));
    // With the marks gone and the names equal, a new comparison finds nothing, and the filled
    // remark brings up no mark either.
    panel.txtMatch();
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        EXPECT_FALSE(panel.isMarked(row)) << row;
}

TEST(ComparisonPanel, LoadEmptiesNullColumnsSoNoBoxKeepsAnotherVersion)
{
    // Only some of the columns are given, enough to cover a date, plain text, a number, the
    // operation date and the remark.
    const QStringList fields = {QStringLiteral("regn_dt"), QStringLiteral("o_name"),
                                QStringLiteral("city"), QStringLiteral("hp"),
                                QStringLiteral("op_dt"), QStringLiteral("reason")};
    // The time of day is there to show that this configuration drops it and prints only the date.
    const QDateTime noon(QDate(2024, 1, 5), QTime(12, 30));
    db::Recordset older(fields, {{QDateTime(QDate(2020, 2, 1), QTime(0, 0)), QStringLiteral("OLD"),
                                  QStringLiteral("JORHAT"), 82.5, noon, QStringLiteral("FIRST")}});
    db::Recordset newer(fields, {{QVariant(), QStringLiteral("NEW"), QVariant(), QVariant(),
                                  QVariant(), QVariant()}});
    // load() reads the current row, so each recordset is put on its first row beforehand.
    older.moveFirst();
    newer.moveFirst();

    ComparisonPanel panel(Config::Full);
    panel.clear();
    panel.load(Side::Admin, older);
    // Dates are shown with the day first: 1 February 2020 reads 01/02/2020.
    EXPECT_EQ(panel.box(Side::Admin, kRegnDt)->displayText(), QStringLiteral("01/02/2020"));
    EXPECT_EQ(panel.box(Side::Admin, kHp)->text(), QStringLiteral("82.5"));
    EXPECT_EQ(panel.box(Side::Admin, kOpDate)->displayText(), QStringLiteral("05/01/2024"));
    EXPECT_EQ(panel.remark()->text(), QStringLiteral("FIRST"));
    // Loading one side leaves the other alone; the Owner date still shows its empty mask.
    EXPECT_EQ(panel.box(Side::Owner, kRegnDt)->displayText(), QStringLiteral("__/__/____"));

    // shift() hands the Admin values over to the Owner side. It has to come before the next load,
    // which overwrites the Admin side and would lose the older row.
    panel.shift();
    panel.load(Side::Admin, newer);
    // The marks are reset between loading and comparing, as a step through the history needs,
    // since txtMatch() would keep the old ones.
    panel.initial();
    panel.txtMatch();
    // The newer row has no city: its box is empty, not the older row's, and the pair is marked.
    EXPECT_EQ(panel.box(Side::Owner, kCity)->text(), QStringLiteral("JORHAT"));
    EXPECT_EQ(panel.box(Side::Admin, kCity)->text(), QString());
    EXPECT_TRUE(panel.isMarked(kCity));
    EXPECT_EQ(panel.box(Side::Admin, kRegnDt)->displayText(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(panel.isMarked(kRegnDt));
    EXPECT_EQ(panel.box(Side::Admin, kHp)->text(), QString());
    EXPECT_TRUE(panel.isMarked(kName));
    EXPECT_EQ(panel.remark()->text(), QString()) << "the newer row gives no reason";
    // The shifted operation date survives the load of a row whose own operation date is NULL.
    EXPECT_EQ(panel.box(Side::Owner, kOpDate)->displayText(), QStringLiteral("05/01/2024"));
}

TEST(ComparisonPanel, PlainOperationDatesShowTheTimeAndAreNeverCompared)
{
    // In this configuration the operation date is a plain text box that shows the time too and
    // takes no part in the comparison.
    ComparisonPanel panel(Config::PlainOpDates);
    db::Recordset row({QStringLiteral("op_dt")},
                      {{QDateTime(QDate(2024, 1, 5), QTime(10, 30))}});
    row.moveFirst();
    panel.load(Side::Admin, row);
    QLineEdit *admin = panel.box(Side::Admin, kOpDate);
    EXPECT_EQ(admin->objectName(), QStringLiteral("txtOp_dt1"));
    EXPECT_EQ(admin->text(), QStringLiteral("05/01/2024 10:30:00"));
    // The Owner box is empty and the Admin box is filled, a pair that the full configuration would
    // mark.
    panel.txtMatch();
    EXPECT_FALSE(panel.isMarked(kOpDate));
    EXPECT_FALSE(lineOf(panel, kOpDate)->isVisibleTo(&panel));
}

// changeText() is called without a window or a database, so its rules for cutting the text can be
// tested alone.
TEST(ChangeText, HeadAndOneLinePerPieceCutAtTheBracket)
{
    struct Case
    {
        const char *what;
        QString by;
        // Either a date or a date with time, both printed as the day alone; an invalid variant
        // reads "Unknown".
        QVariant on;
        QString data;
        QString text;
    };
    // The head ends with a line break and each piece starts with one, which leaves an empty line
    // below the stars.
    const QString head = QStringLiteral("Changed By :CLERK1\r\nChanged On :05-Jan-2024\r\n")
                         + QString(50, QLatin1Char('*')) + QStringLiteral("\r\n");
    // The text is cut at each closing bracket, blank pieces are dropped, and the rest get their
    // bracket back. "NAME: A] CITY: B]  ]PIN" thus gives three pieces; CITY keeps its leading
    // blank, and PIN gains a bracket it did not have. If no piece is left, the head is dropped too
    // and the result is empty.
    const QVector<Case> cases = {
        {"pieces", QStringLiteral("CLERK1"), QDate(2024, 1, 5),
         QStringLiteral("NAME: A] CITY: B]  ]PIN"),
         head + QStringLiteral("\r\nNAME: A]\r\n CITY: B]\r\nPIN]")},
        {"no bracket", QStringLiteral("CLERK1"), QDateTime(QDate(2024, 1, 5), QTime(9, 0)),
         QStringLiteral("WHOLE"), head + QStringLiteral("\r\nWHOLE]")},
        {"blanks and brackets only", QStringLiteral("CLERK1"), QDate(2024, 1, 5),
         QStringLiteral(" ] ]]"), QString()},
        {"unknown", QStringLiteral("Unknown"), QVariant(), QStringLiteral("X]"),
         QStringLiteral("Changed By :Unknown\r\nChanged On :Unknown\r\n")
             + QString(50, QLatin1Char('*')) + QStringLiteral("\r\n\r\nX]")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frmOwner::changeText(c.by, c.on, c.data).toStdString(), c.text.toStdString())
            << c.what;
}

} // namespace
} // namespace qeb::enquiry::test::panel
