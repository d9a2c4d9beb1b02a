// SPDX-License-Identifier: LicenseRef-QEB
// The keyboard and focus conventions every window gets from Form.
#include "TestWindow.h"

#include "platform/ui/TextBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qeb::ui::test {
namespace {

const QColor kWhite(Qt::white);

class FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(showActive(&window));
        window.txtFirst->setFocus();
        ASSERT_EQ(focused(), window.txtFirst);
    }

    static QColor baseOf(QWidget *w) { return w->palette().color(QPalette::Base); }

    TestWindow window;
};

TEST_F(FormTest, EnterMovesThroughTheTabOrder)
{
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtSecond);
    QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focused(), window.cboKind);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.chkFlag);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtNotes);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FormTest, EnterOnAPushButtonClicksItAndStays)
{
    window.cmdGo->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(window.goClicks, 1);
    EXPECT_EQ(focused(), window.cmdGo);
    EXPECT_EQ(window.exitClicks, 0);
}

TEST_F(FormTest, EnterInAMultiLineBoxStartsANewLine)
{
    window.txtNotes->setFocus();
    QTest::keyClicks(focused(), QStringLiteral("a"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("b"));
    EXPECT_EQ(window.txtNotes->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(focused(), window.txtNotes);
}

TEST_F(FormTest, EnterCanBeSwitchedOff)
{
    window.setEnterMovesFocus(false);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtFirst);
}

TEST_F(FormTest, EnterIsAnnouncedBeforeTheFocusMoves)
{
    QWidget *focusAtSignal = nullptr;
    QObject::connect(&window, &Form::enterPressed, &window,
                     [&](QWidget *control) {
                         EXPECT_EQ(control, window.txtFirst);
                         focusAtSignal = focused();
                     });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focusAtSignal, window.txtFirst);
    EXPECT_EQ(focused(), window.txtSecond);
}

TEST_F(FormTest, EnterLeavesTheFocusWhereAHandlerPutIt)
{
    QObject::connect(&window, &Form::enterPressed, &window,
                     [&] { window.chkFlag->setFocus(); });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.chkFlag);
}

TEST_F(FormTest, EscapeClosesTheWindowFromAnyControl)
{
    window.cboKind->setFocus();
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(FormTest, EscapeCanBeSwitchedOff)
{
    window.setEscapeCloses(false);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FormTest, FocusedTextBoxIsGreenAndSelectedThenWhiteAgain)
{
    window.txtSecond->setText(QStringLiteral("abc"));
    window.txtSecond->setFocus(); // by code: Qt itself would not select
    EXPECT_EQ(baseOf(window.txtSecond), Form::focusColour());
    EXPECT_EQ(window.txtSecond->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(Form::focusColour(), QColor(QStringLiteral("#C0FFC0")));

    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
    EXPECT_EQ(baseOf(window.cboKind->lineEdit()), Form::focusColour());
}

TEST_F(FormTest, ClickedTextBoxEndsWithItsTextSelected)
{
    window.txtSecond->setText(QStringLiteral("abc"));
    QTest::mouseClick(window.txtSecond, Qt::LeftButton);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(window.txtSecond->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(baseOf(window.txtSecond), Form::focusColour());
    EXPECT_EQ(baseOf(window.txtFirst), kWhite);
}

TEST_F(FormTest, BoxStaysGreenWhileAnotherWindowIsActive)
{
    window.txtSecond->setFocus();
    QWidget other;
    ASSERT_TRUE(showActive(&other));
    EXPECT_EQ(baseOf(window.txtSecond), Form::focusColour());
    other.close();
    ASSERT_TRUE(showActive(&window));
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(baseOf(window.txtSecond), Form::focusColour());
}

TEST_F(FormTest, FocusMovedByCodeWhileInactiveLeavesOneGreenBox)
{
    window.txtSecond->setFocus();
    QWidget other;
    ASSERT_TRUE(showActive(&other));
    // As after a refusal: the window puts the focus back while a message box is up.
    window.txtFirst->setFocus();
    other.close();
    ASSERT_TRUE(showActive(&window));
    EXPECT_EQ(focused(), window.txtFirst);
    EXPECT_EQ(baseOf(window.txtFirst), Form::focusColour());
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
}

TEST_F(FormTest, EditableComboIsHighlightedAsATextBox)
{
    window.cboKind->setEditText(QStringLiteral("two"));
    window.cboKind->setFocus();
    EXPECT_EQ(baseOf(window.cboKind->lineEdit()), Form::focusColour());
    EXPECT_EQ(window.cboKind->lineEdit()->selectedText(), QStringLiteral("two"));
    window.chkFlag->setFocus();
    EXPECT_EQ(baseOf(window.cboKind->lineEdit()), kWhite);
}

TEST_F(FormTest, OtherControlsAreNotColoured)
{
    const QColor before = baseOf(window.txtNotes);
    window.txtNotes->setFocus();
    EXPECT_EQ(baseOf(window.txtNotes), before);
}

TEST_F(FormTest, HighlightCanBeSwitchedOff)
{
    window.setFocusHighlight(false);
    window.txtSecond->setFocus();
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
}

TEST_F(FormTest, UpperCaseBoxShowsAndReadsCapitals)
{
    makeUpperCase(window.txtFirst);
    QTest::keyClicks(window.txtFirst, QStringLiteral("ab1c-x"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("AB1C-X"));
    EXPECT_EQ(window.txtFirst->displayText(), QStringLiteral("AB1C-X"));
    window.txtFirst->setText(QStringLiteral("mixed Case"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("MIXED CASE"));
}

TEST_F(FormTest, UpperCaseBoxKeepsTheCursorWhereTyped)
{
    makeUpperCase(window.txtFirst);
    QTest::keyClicks(window.txtFirst, QStringLiteral("ac"));
    QTest::keyClick(window.txtFirst, Qt::Key_Left);
    QTest::keyClicks(window.txtFirst, QStringLiteral("b"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("ABC"));
}

TEST_F(FormTest, DigitsOnlyBoxTakesDigitsUpToItsLength)
{
    makeDigitsOnly(window.txtFirst, 4);
    QTest::keyClicks(window.txtFirst, QStringLiteral("1a2.3 45"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("1234"));
    QTest::keyClick(window.txtFirst, Qt::Key_Backspace);
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("123"));
}

TEST_F(FormTest, MenuCaptionReplacesTheTitle)
{
    window.setMenuCaption(QStringLiteral("RC Card Cash Receipt"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("RC Card Cash Receipt"));
    EXPECT_EQ(window.menuCaption(), QStringLiteral("RC Card Cash Receipt"));
}

} // namespace
} // namespace qeb::ui::test
