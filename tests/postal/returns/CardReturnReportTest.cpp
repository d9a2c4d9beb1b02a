// SPDX-License-Identifier: LicenseRef-QEB
// The report on returned cards: its refusals, the date and number selections and the
// numbered rows in their labels.
#include "app/Globals.h"
#include "platform/ui/MaskedDateBox.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace qeb::postal::test {
namespace {

// Seeds a few card returns, opens the report window and drives it as a user would: by dates or by
// number, then Print. A print ends either in a preview, whose labels are read back column by
// column, or in a message with the focus set for a correction. The rows must be in the table
// before a test prints, so the set-up inserts them first and then opens the window.
class CardReturnReportTest : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        // The rows are made to tell results apart: 0302 is inserted before 0301 to show the
        // sorting, 0301 has returns on two days to test the date range, and a permit shares the
        // day of two registration returns.
        exec(QStringLiteral(
            "INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date) VALUES"
            " ('DK022 0302', 'Addresse Left', 'RC', 'CASHIER1', DATE '2001-05-20', DATE '2001-05-10'),"
            " ('DK022 0301', 'Door locked', 'RC', 'CASHIER1', DATE '2001-05-20', DATE '2001-05-10'),"
            " ('DK022 0301', 'Addresse Left', 'RC', 'CASHIER1', DATE '2001-05-20', DATE '2001-05-02'),"
            " ('PMT/DK/2201', 'Addresse Left', 'PMT', 'CASHIER1', DATE '2001-05-20', DATE '2001-05-10')"));
        ASSERT_NE(openWindow("frmRptCardReturn"), nullptr);
    }
    void dates(const QString &from, const QString &to)
    {
        child<ui::MaskedDateBox>("mskFromDate")->setText(from);
        child<ui::MaskedDateBox>("mskTodate")->setText(to);
    }
    void print() { qeb::test::clickThroughWindow(child<QPushButton>("cmdPrint")); }
};

// The number box takes the focus with its text selected from the start over its trimmed
// length; the date boxes select nothing.
TEST_F(CardReturnReportTest, TheNumberBoxTakesTheFocusWithItsTrimmedTextSelected)
{
    QLineEdit *box = child("txtRecptNo");
    qeb::test::clickThroughWindow(child<QCheckBox>("chkRefno"));
    // Ticking the box is enough to move the focus; the test does not click into the number field.
    ASSERT_EQ(qeb::test::focused(), box);
    // Tab on to Print and Shift+Tab back: from the start over the trimmed length.
    box->setText(QStringLiteral(" DK022 0301  "));
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(qeb::test::focused(), child<QPushButton>("cmdPrint"));
    // The selection is made when the field gains the focus, so the test leaves it and comes back
    // after changing the text.
    QTest::keyClick(child<QPushButton>("cmdPrint"), Qt::Key_Backtab);
    ASSERT_EQ(qeb::test::focused(), box);
    EXPECT_EQ(box->selectionStart(), 0);
    // The trimmed text has 10 characters, but counting starts at the untrimmed beginning: the
    // leading blank takes one place, so the final 1 of 0301 falls outside the selection.
    EXPECT_EQ(box->selectedText(), QStringLiteral(" DK022 030"));
    qeb::test::clickThroughWindow(child<QCheckBox>("chkDate"));
    ASSERT_EQ(qeb::test::focused(), child("mskFromDate"));
    EXPECT_FALSE(child("mskFromDate")->hasSelectedText());
}

// The cases follow the order of the checks: the from date is judged before the to date, and the
// order of the two dates after both are valid. A half-typed date such as 12/05/ counts as invalid
// and not as blank.
TEST_F(CardReturnReportTest, DateRefusals)
{
    struct Case
    {
        QString from, to, message;
        const char *focus;
    };
    const std::vector<Case> cases = {
        {{}, {}, QStringLiteral("From date can not be left blank."), "mskFromDate"},
        {QStringLiteral("31/02/2001"), {}, QStringLiteral("Invalid date."), "mskFromDate"},
        {QStringLiteral("01/05/2001"), {}, QStringLiteral("To date can not be left blank."), "mskTodate"},
        {QStringLiteral("01/05/2001"), QStringLiteral("12/05/"), QStringLiteral("Invalid date."), "mskTodate"},
        {QStringLiteral("10/05/2001"), QStringLiteral("01/05/2001"),
         QStringLiteral("To date can not be less than from date."), "mskTodate"},
        {QStringLiteral("01/01/1990"), QStringLiteral("02/01/1990"),
         QStringLiteral("There Is No Such Record On This Date Or User"), "mskFromDate"},
    };
    // The window stays open over the cases, so both date boxes are set anew each time and the last
    // message is the one compared.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        dates(c.from, c.to);
        print();
        EXPECT_EQ(m_messages.last().text, c.message);
        EXPECT_EQ(focused(), child<QWidget>(c.focus));
    }
    // Looks back over the whole table: none of the refusals opened a preview, including the valid
    // range without records.
    EXPECT_TRUE(m_previews.empty());
}

TEST_F(CardReturnReportTest, ReturnsOfARangeAreNumberedByReference)
{
    // The same day at both ends shows that the range includes its limits.
    dates(QStringLiteral("10/05/2001"), QStringLiteral("10/05/2001"));
    print();
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(column("Text8"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Sorted by number although 0302 was inserted first. The permit returned on the same day is
    // left out.
    EXPECT_EQ(column("Text1"), (QStringList{QStringLiteral("DK022 0301"), QStringLiteral("DK022 0302")}));
    // Door locked belongs to the 0301 return of this day; its other return, with another reason,
    // lies outside the range.
    EXPECT_EQ(column("Text3"), (QStringList{QStringLiteral("Door locked"), QStringLiteral("Addresse Left")}));
    EXPECT_EQ(printed("lblfrdate"), QStringLiteral("10-May-2001"));
    EXPECT_EQ(printed("lbltodate"), QStringLiteral("10-May-2001"));
    EXPECT_EQ(printed("Label1"), QStringLiteral("Report on Return of Card"));
    EXPECT_EQ(printed("lblRTOName"), app::globals().strOfficeHead);
}

TEST_F(CardReturnReportTest, ReturnsOfOneNumberAndItsRefusals)
{
    qeb::test::clickThroughWindow(child<QCheckBox>("chkRefno"));
    // The two selections exclude each other: choosing the number unticks the date and disables its
    // box.
    EXPECT_FALSE(child<QCheckBox>("chkDate")->isChecked());
    EXPECT_FALSE(child<ui::MaskedDateBox>("mskFromDate")->isEnabled());
    print();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Inser Valid No."));
    // Typed in small letters with blanks around it, yet it finds the number stored in capitals.
    QTest::keyClicks(child<QLineEdit>("txtRecptNo"), QStringLiteral(" dk022 0301 "));
    print();
    ASSERT_EQ(m_previews.size(), 1u);
    // Both returns of the card appear, since no date limits the selection, and each gets its own
    // row number.
    EXPECT_EQ(column("Text1"), (QStringList{QStringLiteral("DK022 0301"), QStringLiteral("DK022 0301")}));
    EXPECT_EQ(column("Text8"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(printed("Label2"), QStringLiteral("Return Date :"));
    EXPECT_FALSE(shown().find(QStringLiteral("Label3"))) << "not printed";

    struct Case
    {
        const char *kind;
        QString message;
    };
    const std::vector<Case> cases = {
        {"optReg", QStringLiteral("Registration No not entered or wrong Registration No ...")},
        {"optPermit", QStringLiteral("Permit No not entered or wrong Permit No ...")},
        {"optDl", QStringLiteral("DL No not entered or wrong DL No ...")},
    };
    // NONE matches no returned card, so each kind answers with its own wording.
    for (const Case &c : cases) {
        qeb::test::clickThroughWindow(child<QRadioButton>(c.kind));
        QTest::keyClicks(child<QLineEdit>("txtRecptNo"), QStringLiteral("NONE"));
        print();
        EXPECT_EQ(m_messages.last().text, c.message);
    }
    // Done last, because without a DL schema name the choice of optDl is refused at the click, and
    // the loop above needs it. The choice then falls back to registration, and the frame title
    // follows it.
    app::globals().strDlSchema.clear();
    qeb::test::clickThroughWindow(child<QRadioButton>("optDl"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    EXPECT_TRUE(child<QRadioButton>("optReg")->isChecked());
    EXPECT_EQ(child<QGroupBox>("frameRcpt")->title(), QStringLiteral("Enter Registration No."));
}

} // namespace
} // namespace qeb::postal::test
