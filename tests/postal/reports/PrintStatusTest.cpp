// SPDX-License-Identifier: LicenseRef-QEB
// The forwarding-letter print-status windows and their report.
#include "platform/ui/MaskedDateBox.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::postal::test {
namespace {

// Opens the real windows on a small log of six letters and reads what the report would show. Print
// dates are relative to today, so the date selections hold on any day.
class PrintStatus : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        const QString yy = m_yy;
        const QString lastYy = scalarText("SELECT to_char(current_date - 365, 'YY')");
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
        // Letter 3 of this year, letter 15 of last year (printed yesterday), a reprint
        // sticker, a DL letter of the same vehicle number and an RC letter of last week.
        const QStringList rows = {
            "RC/" + yy + "/3|RC|PL1|DK000 0001|0|", "RC/" + lastYy + "/15|RC|PL2|DK000 0002|1|",
            "RC/" + yy + "/R1/2|RC|PL1|DK000 0001|0|R", "DL/" + yy + "/1|DL|5101|DK000 0001|0|",
            "RC/" + yy + "/1|RC|PL3|DK000 0003|7|", "PMT/" + yy + "/4|PMT|PP1|PMT/DK/0601|0|"};
        // The parts are serial, type, memo number, reference number, days back and flag. The split
        // keeps empty parts, so v[5] exists for the rows that end in a bar.
        for (const QString &row : rows) {
            const QStringList v = row.split(QLatin1Char('|'));
            // Date minus integer gives a date in PostgreSQL; the cast is needed because the days
            // back are bound as text.
            exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no,"
                                " print_date, print_by, o_name, add1, add2, add3, pincd, flag)"
                                " VALUES (?, ?, ?, ?, current_date - CAST(? AS integer),"
                                " 'CASHIER1', 'OWNER', 'HOUSE', 'WARD', 'KELMORE', '781001', ?)"),
                 {v[0], v[1], v[2], v[3], v[4], v[5]});
        }
        m_lastYy = lastYy;
    }
    // Both values count days back from today, so the larger one is the earlier date: (1, 0) means
    // yesterday to today. It fills the boxes of the window that is open, so a window must be
    // opened first.
    void dates(int fromBack, int toBack)
    {
        child<ui::MaskedDateBox>("mskedFormDt")->setDate(m_today.addDays(-fromBack));
        child<ui::MaskedDateBox>("mskedToDt")->setDate(m_today.addDays(-toBack));
    }
    QString m_lastYy;
};

// The range decides by print date and the window by type. The RC letter of a week ago and the DL
// and permit letters must therefore stay out, while the reprint sticker belongs to the list.
TEST_F(PrintStatus, DateWiseListsTheTypesLettersByRunningNumber)
{
    ASSERT_NE(openWindow("frmRcPrintStatus"), nullptr);
    dates(1, 0);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGenr"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    // Running numbers 2, 3 and 15 in numeric order, regardless of year or of the R1 part. Sorted
    // as text, last year's 15 would come first.
    EXPECT_EQ(column("Text8"), (QStringList{"RC/" + m_yy + "/R1/2", "RC/" + m_yy + "/3",
                                            "RC/" + m_lastYy + "/15"}));
    // Read in the same order as the serials: PL1 appears twice, once for its reprint sticker and
    // once for its letter.
    EXPECT_EQ(column("DRTOBATCHNO"), (QStringList{"PL1", "PL1", "PL2"}));
    EXPECT_EQ(printed("Label1"), QStringLiteral("Consolidated Statement of RC Forwarding Letter"));
    EXPECT_EQ(printed("Label5"), QStringLiteral("Registration No."));
    EXPECT_EQ(printed("lblfrdate"), m_today.addDays(-1).toString(QStringLiteral("dd-MMM-yyyy")));
    EXPECT_EQ(printed("Label3"), QStringLiteral("To Date :"));

    // One day; the permit window reads its own type only.
    auto *permit = openWindow("frmPermitFLetterStatus");
    ASSERT_NE(permit, nullptr);
    // From and to on the same day is a valid range, and it includes that day.
    dates(0, 0);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGenr"));
    EXPECT_EQ(column("Text8"), QStringList{"PMT/" + m_yy + "/4"});
    EXPECT_EQ(printed("Label4"), QStringLiteral("Receipt No."));
    EXPECT_EQ(printed("Label5"), QStringLiteral("Permit No."));
}

// A search by number ignores type and print date. The window is the RC one, yet the DL letter of
// the same vehicle is listed too.
TEST_F(PrintStatus, NumberWiseListsEveryLetterOfTheNumber)
{
    ASSERT_NE(openWindow("frmRcPrintStatus"), nullptr);
    qeb::test::clickThroughWindow(child<QRadioButton>("optregno"));
    EXPECT_EQ(qeb::test::focused(), child("txtregs"));
    // A seventh key in the series box goes on to the number box.
    QTest::keyClicks(child("txtregs"), QStringLiteral("dk0000"));
    QTest::keyClick(child("txtregs"), Qt::Key_7);
    EXPECT_EQ(child("txtregs")->text(), QStringLiteral("DK0000"));
    EXPECT_EQ(qeb::test::focused(), child("txtno"));
    child("txtregs")->setFocus();
    // A series of five characters does not fill the box, so here Return, not a further key, leads
    // to the number box.
    child("txtregs")->setText(QStringLiteral("DK000"));
    EXPECT_EQ(child("txtregs")->text(), QStringLiteral("DK000"));
    QTest::keyClick(child("txtregs"), Qt::Key_Return);
    // The number box takes the focus with its text selected, so this 1 replaces whatever the
    // earlier key left there instead of being added to it.
    QTest::keyClicks(child("txtno"), QStringLiteral("1"));
    QTest::keyClick(child("txtno"), Qt::Key_Return);
    // Return pads the number to four digits, which makes it match the stored reference number
    // "DK000 0001".
    EXPECT_EQ(child("txtno")->text(), QStringLiteral("0001"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGenr"));
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join('|').toStdString();
    // Sorted here because this test checks only which letters are listed, not their order.
    QStringList serials = column("Text8");
    serials.sort();
    EXPECT_EQ(serials, (QStringList{"DL/" + m_yy + "/1", "RC/" + m_yy + "/3",
                                    "RC/" + m_yy + "/R1/2"}));
    EXPECT_EQ(printed("Label2"), QStringLiteral("Print Date :"));
    EXPECT_EQ(printed("lblfrdate"), m_today.toString(QStringLiteral("dd.MM.yyyy")));
    // A search by number has one date to show, the print date. The second label has to be gone
    // from the page altogether, and its value prints as nothing.
    EXPECT_FALSE(shown().find(QStringLiteral("Label3"))) << "not printed";
    EXPECT_EQ(printed("lbltodate"), QString());

    // A date selection afterwards shows both dates again.
    qeb::test::clickThroughWindow(child<QRadioButton>("optdate"));
    dates(0, 0);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGenr"));
    // The same window is used again, so this shows that the changed labels do not carry over from
    // the number search.
    EXPECT_EQ(printed("Label2"), QStringLiteral("From Date :"));
    EXPECT_EQ(printed("Label3"), QStringLiteral("To Date :"));
}

// The two registration boxes have their whole text selected when they take the focus; the
// licence and permit number box does not, nor do the date boxes.
TEST_F(PrintStatus, TheRegistrationBoxesTakeTheFocusWithTheirTextSelected)
{
    ASSERT_NE(openWindow("frmRcPrintStatus"), nullptr);
    // Both texts are set before the option is clicked, because the selection happens as the box
    // takes the focus and needs text to act on.
    child("txtregs")->setText(QStringLiteral("DK000"));
    child("txtno")->setText(QStringLiteral("0001"));
    qeb::test::clickThroughWindow(child<QRadioButton>("optregno"));
    ASSERT_EQ(qeb::test::focused(), child("txtregs"));
    EXPECT_EQ(child("txtregs")->selectedText(), QStringLiteral("DK000"));
    QTest::keyClick(child("txtregs"), Qt::Key_Tab);
    ASSERT_EQ(qeb::test::focused(), child("txtno"));
    EXPECT_EQ(child("txtno")->selectedText(), QStringLiteral("0001"));

    ASSERT_NE(openWindow("frmPermitFLetterStatus"), nullptr);
    child("txtRcptNo")->setText(QStringLiteral("PMT/DK/0601"));
    qeb::test::clickThroughWindow(child<QRadioButton>("optpmtno"));
    ASSERT_EQ(qeb::test::focused(), child("txtRcptNo"));
    EXPECT_FALSE(child("txtRcptNo")->hasSelectedText());
}

// A series box that holds six characters, blanks included, sends every character key on to
// the number box, even with its text selected as on taking the focus; a digit is typed there,
// any other key goes no further. Delete, which types no character, still edits.
TEST_F(PrintStatus, AFullSeriesSendsCharacterKeysOnToTheNumber)
{
    const struct
    {
        // series is the text before the key; shownSeries, number and focus are the series box, the
        // number box and the focused box after it.
        const char *what, *series;
        Qt::Key key;
        const char *shownSeries, *number, *focus;
    } cases[] = {
        {"a digit", "DK0000", Qt::Key_5, "DK0000", "5", "txtno"},
        {"a letter", "DK0000", Qt::Key_A, "DK0000", "", "txtno"},
        {"Backspace", "DK0000", Qt::Key_Backspace, "DK0000", "", "txtno"},
        {"a letter after blanks filled the series", "DK    ", Qt::Key_A, "DK    ", "", "txtno"},
        {"a digit after blanks filled the series", "DK    ", Qt::Key_1, "DK    ", "1", "txtno"},
        {"Delete", "DK0000", Qt::Key_Delete, "", "", "txtregs"},
        {"a letter in a short series", "DK", Qt::Key_A, "A", "", "txtregs"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The window is opened afresh for each case, so neither typed text nor focus carries over.
        ASSERT_NE(openWindow("frmRcPrintStatus"), nullptr);
        child("txtregs")->setText(QString::fromLatin1(c.series));
        qeb::test::clickThroughWindow(child<QRadioButton>("optregno"));
        ASSERT_EQ(qeb::test::focused(), child("txtregs"));
        // The starting point for every case: the whole series is selected, so an ordinary key
        // would replace it. That does happen with the short series, where A turns "DK" into "A";
        // with a full one the text must survive.
        ASSERT_EQ(child("txtregs")->selectedText(), QString::fromLatin1(c.series));
        QTest::keyClick(child("txtregs"), c.key);
        EXPECT_EQ(child("txtregs")->text(), QString::fromLatin1(c.shownSeries));
        EXPECT_EQ(child("txtno")->text(), QString::fromLatin1(c.number));
        EXPECT_EQ(qeb::test::focused(), child(c.focus));
    }
}

// Each case must end with one message, the focus on the box named, and no report.
TEST_F(PrintStatus, RefusesWhatItCannotReport)
{
    struct Case
    {
        const char *window;
        // Days back for the two dates; -1 leaves the date boxes as the window opened them.
        int fromBack;
        int toBack;
        bool byNumber;
        // Typed as keys into the box that the number option focuses; an empty text types nothing.
        const char *number;
        const char *message;
        const char *focus;
    };
    // From today to yesterday is a reversed range. From 30 to 20 days back is valid but empty,
    // since the oldest letter is 7 days old. Two blanks count as no licence number at all, whereas
    // " zz9 " is searched for and not found; the focus then goes to the from date, even though the
    // search was by number.
    const std::vector<Case> cases = {
        {"frmRcPrintStatus", -1, -1, false, "", "Please Check the Date.", "mskedFormDt"},
        {"frmRcPrintStatus", 0, 1, false, "", "To date can not be less than from date.",
         "mskedFormDt"},
        {"frmRcPrintStatus", 30, 20, false, "", "There Is No Such Record On This Date Or User",
         "mskedFormDt"},
        {"frmRcPrintStatus", -1, -1, true, "", "Please Check the Registration No.", "txtregs"},
        {"frmDLFLetterPrintStatus", -1, -1, true, "  ", "Please Enter Dl No.", "txtRcptNo"},
        {"frmPermitFLetterStatus", -1, -1, true, "", "Please Insert Permit No.", "txtRcptNo"},
        {"frmDLFLetterPrintStatus", -1, -1, true, " zz9 ",
         "There Is No Such Record On This Date Or User", "mskedFormDt"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_NE(openWindow(c.window), nullptr);
        // Cleared after opening the window, because the check below compares the whole list of
        // messages with the one expected.
        m_messages.clear();
        if (c.fromBack >= 0)
            dates(c.fromBack, c.toBack);
        if (c.byNumber) {
            // The std::string on the right makes this compare characters; two const char pointers
            // would be compared by address.
            const char *byNumber = c.window == std::string("frmDLFLetterPrintStatus") ? "optDl"
                                   : c.window == std::string("frmRcPrintStatus")      ? "optregno"
                                                                                      : "optpmtno";
            qeb::test::clickThroughWindow(child<QRadioButton>(byNumber));
            // Keys go to whichever box has the focus, so the option has to be clicked first.
            if (*c.number)
                QTest::keyClicks(qeb::test::focused(), QString::fromLatin1(c.number));
        }
        qeb::test::clickThroughWindow(child<QPushButton>("cmdGenr"));
        EXPECT_EQ(messageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(qeb::test::focused(), child(c.focus));
    }
    // Checked once after all cases: none of them may have opened a preview.
    EXPECT_TRUE(m_previews.empty());
    // Esc closes.
    QTest::keyClick(qeb::test::focused(), Qt::Key_Escape);
    // m_window is the window of the last case, the one that still had the focus when Esc was
    // pressed.
    EXPECT_FALSE(m_window->isVisible());
}

} // namespace
} // namespace qeb::postal::test
