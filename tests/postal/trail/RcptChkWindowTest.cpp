// SPDX-License-Identifier: LicenseRef-QEB
// The dispatch trail from the keyboard: each mode's steps on the demo's trails, the modes'
// captions and columns, and the refusals.
#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace qeb::postal::test {
namespace {

// Drives the dispatch trail window as a user would and compares what it shows. SetUp opens the
// window, choose() picks a mode, show() types a number and presses the button, and rows() and
// headers() turn the list into text for comparison. Messages are collected in m_messages, which
// the tests clear just before the step whose messages they count.
class RcptChkWindowTest : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that did not open.
        ASSERT_NE(openWindow("frmRcptChk"), nullptr);
    }
    void choose(const char *option) { qeb::test::clickThroughWindow(child<QRadioButton>(option)); }
    void show(const QString &typed)
    {
        QLineEdit *box = child("txtRecptNo");
        box->setFocus();
        // keyClicks adds to what the box holds, so the number of the previous look-up has to go
        // first. An empty argument leaves the box empty.
        box->clear();
        // Sent as key events rather than with setText, so whatever the box does with typed input
        // takes part.
        QTest::keyClicks(box, typed);
        qeb::test::clickThroughWindow(child<QPushButton>("cmdShow"));
    }
    ui::ReportListView *list() const { return child<ui::ReportListView>("ListView1"); }
    /// Every row of the list, its cells joined by " | ".
    QStringList rows() const
    {
        QStringList all;
        for (int r = 0; r < list()->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list()->columnCount(); ++c)
                cells << list()->text(r, c);
            // An empty cell stays visible as two blanks between the bars, as in "DT022 0001 |  |
            // 10.05.2000", so a step without a known person can be told from a missing column.
            all << cells.join(QStringLiteral(" | "));
        }
        return all;
    }
    QStringList headers() const
    {
        QStringList texts;
        for (int c = 0; c < list()->columnCount(); ++c)
            texts << list()->headerItem()->text(c);
        return texts;
    }
    /// The day @p daysAgo before the server's today as the list shows it, with @p time.
    QString day(int daysAgo, const char *time = nullptr) const
    {
        // Counted back from m_today, so the expected dates move with the demo data. Without a time
        // the text is the date alone; with "10:00:00" the time follows after one blank.
        const QString d = m_today.addDays(-daysAgo).toString(QStringLiteral("dd.MM.yyyy"));
        return time ? d + QLatin1Char(' ') + QString::fromLatin1(time) : d;
    }
    // A twip is 1/1440 inch: 3300 twips at 96 dpi are 220 pixels. Taking the window's own
    // resolution keeps the expected width right on other screens.
    int twips(int t) const
    {
        return ui::WindowRegistry::twipsToPixels(t, m_window->logicalDpiX());
    }
};

TEST_F(RcptChkWindowTest, EachModeShowsItsStepsInOrder)
{
    const QString rcNotFound = QStringLiteral("Receipt No. not approved or wrong receipt no ...");
    const QString dlNotFound = QStringLiteral("Inward No. not approved or wrong inward no ...");
    // typed is what goes into the box, shownAs what the box holds after the look-up. An empty
    // message means that none may appear.
    struct Case
    {
        const char *option;
        QString typed;
        QString shownAs;
        QStringList rows;
        QString message;
    };
    // Steps given with day() are relative to today, while the letters carry the fixed date
    // 10.05.2000. The rows are compared in order, as the steps must appear in the list.
    const std::vector<Case> cases = {
        // Two verifiers, a third approval alike in every column shown once, no refused or
        // non-registration approval, the issued card only, a letter of an unknown printer.
        {"optReg", QStringLiteral("pt220001"), QStringLiteral("PT220001"),
         {QStringLiteral("DT022 0001 | CLERK1 | %1 | APPROVED").arg(day(3, "10:00:00")),
          QStringLiteral("DT022 0001 | MVI1 | %1 | APPROVED").arg(day(3, "11:30:00")),
          QStringLiteral("DT022 0001 | CARDOP1 | %1 | ACTIVATED").arg(day(2)),
          QStringLiteral("DT022 0001 |  | 10.05.2000 | FORWARDING LETTER PRINTED")},
         {}},
        {"optReg", QStringLiteral("PT229999"), QStringLiteral("PT229999"), {}, rcNotFound},
        {"optPermit", QStringLiteral("PU220001"), QStringLiteral("PU220001"),
         {QStringLiteral("PMT/DT/2201 | CLERK1 | %1 | APPROVED").arg(day(4, "09:00:00")),
          QStringLiteral("PMT/DT/2201 | ADMIN | 10.05.2000 | POSTAL LETTER PRINTED")},
         {}},
        // Approved, but the receipt carries no postal fee.
        {"optPermit", QStringLiteral("PU220002"), QStringLiteral("PU220002"), {}, rcNotFound},
        // An inward number is read as the number it begins with.
        {"optDl", QStringLiteral(" 0052211 "), QStringLiteral("52211"),
         {QStringLiteral("DV07 20225221101 | LUSER1 | %1 | APPROVED").arg(day(9)),
          QStringLiteral("DV07 20225221101 | PUSHER1 | %1 | PUSHED").arg(day(8)),
          QStringLiteral("DV07 20225221101 | OFFICER A | %1 | ACTIVATED").arg(day(7)),
          QStringLiteral("DV07 20225221101 | ADMIN | 10.05.2000 | FORWARDING LETTER PRINTED")},
         {}},
        // The workflow's rejection text stands in the place of "APPROVED".
        {"optDl", QStringLiteral("52212AB"), QStringLiteral("52212"),
         {QStringLiteral("DV07 20225221201 | LUSER2 | %1 | PHOTO NOT CLEAR").arg(day(9))},
         {}},
        // Paid at the cash window: no approval, the push (by nobody known) and letter still.
        {"optDl", QStringLiteral("52213"), QStringLiteral("52213"),
         {QStringLiteral("DV07 20225221301 |  | %1 | PUSHED").arg(day(8)),
          QStringLiteral("DV07 20225221301 | ADMIN | 10.05.2000 | FORWARDING LETTER PRINTED")},
         {}},
        {"optDl", QString(), QStringLiteral("0"), {}, dlNotFound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.option) + QLatin1Char(' ') + c.typed).toStdString());
        // All cases share one window, so a look-up that finds nothing must also leave no rows of
        // the case before.
        choose(c.option);
        // Cleared after the mode is chosen, because choosing can itself raise a message; what is
        // counted below comes from the look-up alone.
        m_messages.clear();
        show(c.typed);
        // The number is put back in the form it was read: "pt220001" as "PT220001", " 0052211 " as
        // "52211", "52212AB" as "52212", and an empty inward number as "0".
        EXPECT_EQ(child("txtRecptNo")->text(), c.shownAs);
        EXPECT_EQ(rows(), c.rows);
        if (c.message.isEmpty()) {
            EXPECT_EQ(m_messages.count(), 0);
            continue;
        }
        // Fatal, since last() needs a message to return.
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, c.message);
        EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    }
}

TEST_F(RcptChkWindowTest, AModePutsUpItsCaptionAndColumnsAndEmptiesTheTrail)
{
    // The state right after opening, checked before anything is clicked: registration mode, with
    // the focus on the button.
    EXPECT_TRUE(child<QRadioButton>("optReg")->isChecked());
    EXPECT_EQ(focused(), child<QWidget>("cmdShow"));
    struct Case
    {
        const char *option;
        QString frame;
        QStringList headers;
        int actionByTwips;
    };
    // The window opens in optReg, so with that mode last every click in the loop is a real change
    // of mode.
    const std::vector<Case> cases = {
        {"optPermit", QStringLiteral("Enter Receipt No."),
         {QStringLiteral("Permit No."), QStringLiteral("Action By"), QStringLiteral("Date"),
          QStringLiteral("Status")},
         1300},
        {"optDl", QStringLiteral("Enter Inward No."),
         {QStringLiteral("DL No."), QStringLiteral("Action By"), QStringLiteral("Date"),
          QStringLiteral("Status")},
         3300},
        {"optReg", QStringLiteral("Enter Receipt No."),
         {QStringLiteral("Regn No."), QStringLiteral("Action By"), QStringLiteral("Date"),
          QStringLiteral("Status")},
         3300},
    };
    // Four rows are put up first; otherwise the empty list after the first change of mode would
    // prove nothing.
    show(QStringLiteral("PT220001"));
    ASSERT_EQ(list()->topLevelItemCount(), 4);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        // Filled again for each case, as the previous change of mode has emptied the box.
        child("txtRecptNo")->setText(QStringLiteral("PT220001"));
        choose(c.option);
        EXPECT_EQ(child<QGroupBox>("frameRcpt")->title(), c.frame);
        EXPECT_EQ(headers(), c.headers);
        // Column 1 is "Action By", the one whose width depends on the mode: 1300 twips for
        // permits, 3300 for the other two.
        EXPECT_EQ(list()->columnWidth(1), twips(c.actionByTwips));
        EXPECT_EQ(list()->topLevelItemCount(), 0);
        EXPECT_EQ(child("txtRecptNo")->text(), QString());
        EXPECT_EQ(focused(), child<QWidget>("txtRecptNo"));
    }
}

// Runs in registration mode, where blanks are no number at all. Licence mode differs: there an
// empty box is read as 0 and answered with the not-found message.
TEST_F(RcptChkWindowTest, ABlankNumberLooksNothingUpAndKeepsTheTrail)
{
    show(QStringLiteral("PT220001"));
    ASSERT_EQ(list()->topLevelItemCount(), 4);
    // Cleared between the two look-ups so that the count covers the blank one only.
    m_messages.clear();
    show(QStringLiteral("   "));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(list()->topLevelItemCount(), 4);
}

TEST_F(RcptChkWindowTest, TheBoxTakesTheFocusWithItsNumberSelected)
{
    // Selected from the start over the trimmed length, whatever gave the focus.
    QLineEdit *box = child("txtRecptNo");
    // One blank in front, two behind: trimmed, the text has 8 characters. Selecting 8 from
    // position 0 takes the leading blank and leaves out the final 1, hence " PT22000".
    box->setText(QStringLiteral(" PT220001  "));
    // The focus has to be elsewhere first, as setFocus on a box that already has it brings no
    // focus event.
    child<QWidget>("cmdShow")->setFocus();
    box->setFocus();
    EXPECT_EQ(box->selectionStart(), 0);
    EXPECT_EQ(box->selectedText(), QStringLiteral(" PT22000"));
    child<QWidget>("cmdShow")->setFocus();
    box->setText(QStringLiteral("PT220001  "));
    // Tab from the option before it in the tab order.
    child<QRadioButton>("optPermit")->setFocus();
    // On a Tab, QLineEdit by itself selects the whole text, here 10 characters with the blanks.
    // The expected 8 show that the window's own selection prevails.
    QTest::keyClick(child<QWidget>("optPermit"), Qt::Key_Tab);
    ASSERT_EQ(focused(), box);
    EXPECT_EQ(box->selectedText(), QStringLiteral("PT220001"));
}

TEST_F(RcptChkWindowTest, LicenceModeNeedsALicenceSchemaAndReportsAFailingLookUp)
{
    // Cleared before the click, because the schema is checked when the mode is chosen and not at
    // the look-up.
    app::globals().strDlSchema.clear();
    choose("optDl");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    // The refused choice must leave nothing half changed: option, caption and first column header
    // are all still those of registration mode.
    EXPECT_TRUE(child<QRadioButton>("optReg")->isChecked());
    EXPECT_EQ(child<QGroupBox>("frameRcpt")->title(), QStringLiteral("Enter Receipt No."));
    EXPECT_EQ(list()->headerItem()->text(0), QStringLiteral("Regn No."));

    // A schema without the licence tables: the error is shown, the window stays.
    app::globals().strDlSchema = QStringLiteral("eltra");
    // A schema name that is present is enough to enter the mode; the absent tables show only when
    // a number is looked up.
    choose("optDl");
    m_messages.clear();
    show(QStringLiteral("52211"));
    ASSERT_EQ(m_messages.count(), 1);
    // A failing query is reported as Critical, unlike the refusal above and the not-found
    // messages, which are Information.
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(m_window->isVisible());
}

} // namespace
} // namespace qeb::postal::test
