// SPDX-License-Identifier: LicenseRef-QEB
// The release window, from the keyboard and the mouse.
#include "app/Globals.h"
#include "postal/log/frmFltrReprint.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::postal::test {
namespace {

// Works the release window through its widgets: a kind is chosen with a radio button, a number is
// entered, and cmdRprint is clicked. Results are read from the last message, the text left in the
// box and the history table. The window checks for an empty box first, then for a supervisor, and
// then the number itself.
class ReleaseWindow : public qeb::test::WindowFixture
{
protected:
    void release(QWidget &window, const QString &typed)
    {
        // The text is set directly, so the capitals and length limit applied to typing are left to
        // the keyboard test.
        child<QLineEdit>(&window, "txtRcptNo")->setText(typed);
        qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdRprint"));
    }
};

TEST_F(ReleaseWindow, ReleasesForASupervisorByTheChosenKind)
{
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date) VALUES"
                        " ('DL/26/9', 'DL', '5101', current_date - 2)"));
    // The window opens with the licence kind chosen, so the first releases below are read as
    // inward numbers.
    frmFltrReprint window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    auto *label = child<QLabel>(&window, "Label1");
    auto *box = child<QLineEdit>(&window, "txtRcptNo");
    EXPECT_TRUE(child<QRadioButton>(&window, "optDl")->isChecked());
    EXPECT_EQ(label->text(), QStringLiteral("Inward Number :"));
    EXPECT_TRUE(label->isVisible());

    // An empty box is said first, to anyone.
    release(window, QString());
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Inwardno/Receipt No Please."));
    release(window, QStringLiteral("005101"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Only a supervisor may allow a reprint."));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_hist"), 0);

    // The user changes while the window is open, and the next click already goes by the new name:
    // it is read at the click, not when the window is built.
    app::globals().strCurrentUser = QStringLiteral("ADMIN");
    release(window, QStringLiteral("ABC"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Wrong Inwardno No"));
    // After a refusal the box shows the number as it was understood, here 0 for ABC; after a
    // successful release it is emptied.
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    release(window, QStringLiteral("005101"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Allow Reprint"));
    EXPECT_TRUE(box->text().isEmpty());
    // The history row is found under 5101, without the typed zeros.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_hist WHERE memo_no = '5101'"), 1);

    qeb::test::clickThroughWindow(child<QRadioButton>(&window, "optPer"));
    EXPECT_EQ(label->text(), QStringLiteral("Receipt Number :"));
    // Spaces alone count as an empty box under the receipt kinds too.
    release(window, QStringLiteral("  "));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Inwardno/Receipt No Please."));
    qeb::test::clickThroughWindow(child<QRadioButton>(&window, "optRc"));
    EXPECT_EQ(label->text(), QStringLiteral("Receipt Number:"));
    // PP000001 is a permit receipt, so it is refused while the registration kind is chosen, and it
    // stays in the box for correction.
    release(window, QStringLiteral("PP000001"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Wrong Receipt No"));
    EXPECT_EQ(box->text(), QStringLiteral("PP000001"));
}

TEST_F(ReleaseWindow, TypedLettersBecomeCapitalsAndEnterMovesToExit)
{
    frmFltrReprint window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    auto *box = child<QLineEdit>(&window, "txtRcptNo");
    box->setFocus();
    // Eleven letters and digits are typed and ten are kept, so the final z is dropped.
    QTest::keyClicks(box, QStringLiteral("pl000001xyz"));
    EXPECT_EQ(box->text(), QStringLiteral("PL000001XY"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), child<QPushButton>(&window, "cmdExit"));
    // Escape closes a plain QDialog; this window has to stay open when the key is pressed on its
    // exit button.
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace qeb::postal::test
