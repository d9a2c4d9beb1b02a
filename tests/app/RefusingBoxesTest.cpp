// SPDX-License-Identifier: LicenseRef-QEB
// Every kind of box that refuses characters says what it refused in one way: a tip at the box
// naming what it takes and the character (for a paste, the text pasted), which takes no focus,
// opens no window, leaves the window's keys alone and vanishes on an accepted edit or on
// leaving the box.
#include "app/ReceiptBox.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Refusals.h"
#include "platform/ui/TextBoxes.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace qeb::ui {
namespace {

using qeb::test::focused;
using qeb::test::showActive;

struct BoxKind
{
    const char *name;
    std::function<QLineEdit *(QWidget *)> make;
    const char *takes;    ///< how the telling starts: what the box takes
    const char *refused;  ///< a character typed that the box does not take
    const char *named;    ///< how the telling names it
    const char *accepted; ///< a character the box takes
    const char *pasted;   ///< a text pasted that holds the refused character
};

void PrintTo(const BoxKind &kind, std::ostream *os)
{
    *os << kind.name;
}

QLineEdit *plainBox(QWidget *parent)
{
    return new QLineEdit(parent);
}

const BoxKind kKinds[] = {
    {"digits",
     [](QWidget *parent) {
         QLineEdit *box = plainBox(parent);
         makeDigitsOnly(box, 6);
         return box;
     },
     "Only the digits 0 to 9 are taken here.", "A", "\"A\" was not taken.", "7", "12A4"},
    {"amount",
     [](QWidget *parent) {
         QLineEdit *box = plainBox(parent);
         makeAmountBox(box);
         return box;
     },
     "Only the digits 0 to 9 and the decimal point are taken here.", "-", "\"-\" was not taken.", "5",
     "1,250.50"},
    {"capitals_without_blanks",
     [](QWidget *parent) {
         QLineEdit *box = plainBox(parent);
         makeUpperCase(box, Blanks::Refused);
         return box;
     },
     "No blank is taken here.", " ", "A blank was not taken.", "b", "AB\tCD"},
    {"receipt_number",
     [](QWidget *parent) {
         QLineEdit *box = plainBox(parent);
         app::makeReceiptBox(box, app::ReceiptLetters::Capitals);
         return box;
     },
     "A receipt number holds only the letters A to Z", "\u00DF", "\"\u00DF\" (U+00DF) was not taken.", "c",
     "CB99\u04100001"},
    {"masked_date",
     [](QWidget *parent) { return static_cast<QLineEdit *>(new MaskedDateBox(parent)); },
     "Only the digits of a date (dd/mm/yyyy) are taken here.", "x", "\"x\" was not taken.", "1",
     "12-03-2024"},
};

/// A window of one box of the kind, a plain box after it and Exit; the box's leave check
/// counts its runs.
class BoxWindow : public Form
{
public:
    explicit BoxWindow(const BoxKind &kind)
    {
        auto *layout = new QVBoxLayout(this);
        box = kind.make(this);
        box->setObjectName(QStringLiteral("txtBox"));
        next = new QLineEdit(this);
        next->setObjectName(QStringLiteral("txtNext"));
        cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(next),
                           static_cast<QWidget *>(cmdExit)})
            layout->addWidget(w);
        addLeaveCheck(box, [this] {
            ++leaveChecks;
            return true;
        });
    }

    QLineEdit *box;
    QLineEdit *next;
    QPushButton *cmdExit;
    int leaveChecks = 0;
};

class RefusingBoxes : public ::testing::TestWithParam<BoxKind>
{
protected:
    void SetUp() override
    {
        window = std::make_unique<BoxWindow>(GetParam());
        ASSERT_TRUE(showActive(window.get()));
        window->box->setFocus();
        window->box->setCursorPosition(0);
        ASSERT_EQ(focused(), window->box);
    }

    QString said() const { return refusalSaid(window->box); }
    /// The box's text with a masked box's blank marks left out.
    QString held() const { return window->box->displayText().remove(QLatin1Char('_')).remove(QLatin1Char('/')); }
    static QString text(const char *utf8) { return QString::fromUtf8(utf8); }

    std::unique_ptr<BoxWindow> window;
};

TEST_P(RefusingBoxes, ATypedKeyRefusedIsSaidAtTheBoxWhichKeepsTheFocus)
{
    const BoxKind &kind = GetParam();
    QTest::keyClicks(focused(), text(kind.accepted));
    const QString before = window->box->text();
    QTest::keyClicks(focused(), text(kind.refused));
    EXPECT_EQ(window->box->text(), before);
    EXPECT_TRUE(said().startsWith(text(kind.takes))) << said().toStdString();
    EXPECT_TRUE(said().endsWith(text(kind.named))) << said().toStdString();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), said());
    EXPECT_EQ(focused(), window->box);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
}

TEST_P(RefusingBoxes, APasteHoldingARefusedCharacterIsRefusedWholeAndNamesThePart)
{
    const BoxKind &kind = GetParam();
    QTest::keyClicks(focused(), text(kind.accepted));
    const QString before = window->box->text();
    QGuiApplication::clipboard()->setText(text(kind.pasted));
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->box->text(), before);
    EXPECT_TRUE(said().startsWith(text(kind.takes))) << said().toStdString();
    // The part pasted is quoted, its tab or line break shown as a blank.
    const QString quoted = text(kind.pasted).replace(QLatin1Char('\t'), QLatin1Char(' '));
    EXPECT_TRUE(said().contains(QStringLiteral("\"%1\" was not taken: it holds ").arg(quoted))) << said().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(RefusingBoxes, AnAcceptedCharacterTakesTheTellingBack)
{
    const BoxKind &kind = GetParam();
    QTest::keyClicks(focused(), text(kind.refused));
    ASSERT_FALSE(said().isEmpty());
    QTest::keyClicks(focused(), text(kind.accepted));
    EXPECT_EQ(held(), text(kind.accepted).toUpper());
    EXPECT_EQ(said(), QString());
    // The tip fades as a tip does.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // A second refusal says it again; Backspace, an accepted edit, takes it back too.
    QTest::keyClicks(focused(), text(kind.refused));
    EXPECT_FALSE(said().isEmpty());
    QTest::keyClick(focused(), Qt::Key_Backspace);
    EXPECT_EQ(said(), QString());
}

TEST_P(RefusingBoxes, LeavingTheBoxTakesTheTellingBackAndTheWindowsKeysStillWork)
{
    const BoxKind &kind = GetParam();
    QTest::keyClicks(focused(), text(kind.refused));
    ASSERT_FALSE(said().isEmpty());
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window->next);
    EXPECT_EQ(window->leaveChecks, 1);
    EXPECT_EQ(said(), QString());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    window->box->setFocus();
    QTest::keyClicks(focused(), text(kind.refused));
    ASSERT_FALSE(said().isEmpty());
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(said(), QString());
}

TEST_P(RefusingBoxes, ATextSetByCodeIsShownAsSetAndNothingIsSaid)
{
    const BoxKind &kind = GetParam();
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), window->next);
    window->box->setText(text(kind.pasted));
    EXPECT_EQ(said(), QString());
    EXPECT_FALSE(QToolTip::isVisible());
    if (!qobject_cast<MaskedDateBox *>(window->box))
        EXPECT_EQ(window->box->text().toUpper(), text(kind.pasted).toUpper());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusingBoxes, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<BoxKind> &info) {
                             return std::string(info.param.name);
                         });

// A box set by code to a text it does not take lets the operator edit it and keeps saying what
// it holds, until the character is gone.
TEST(RefusingBox, ABoxHoldingARefusedCharacterSaysSoUntilItIsGone)
{
    BoxWindow window(kKinds[0]);
    ASSERT_TRUE(showActive(&window));
    window.box->setText(QStringLiteral("1A"));
    window.box->setFocus();
    window.box->end(false);
    QTest::keyClicks(focused(), QStringLiteral("2"));
    EXPECT_EQ(refusalSaid(window.box),
              QStringLiteral("Only the digits 0 to 9 are taken here. This box holds \"A\", which is not taken."));
    window.box->setCursorPosition(2);
    QTest::keyClick(focused(), Qt::Key_Backspace);
    EXPECT_EQ(window.box->text(), QStringLiteral("12"));
    EXPECT_EQ(refusalSaid(window.box), QString());
}

// A date picker sorts its keys itself and says what it refused the same way, on its own box.
TEST(RefusingBox, ADatePickerSaysAKeyOrAPasteItRefused)
{
    Form window;
    auto *layout = new QVBoxLayout(&window);
    auto *picker = new DatePicker(&window);
    auto *next = new QLineEdit(&window);
    layout->addWidget(picker);
    layout->addWidget(next);
    ASSERT_TRUE(showActive(&window));
    picker->setDate(QDate(2024, 3, 5));
    picker->setFocus();
    auto *box = picker->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(focused(), QStringLiteral("x"));
    EXPECT_EQ(picker->date(), QDate(2024, 3, 5));
    EXPECT_EQ(refusalSaid(box), QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here. \"x\" was not taken."));
    EXPECT_EQ(focused(), picker);
    QGuiApplication::clipboard()->setText(QStringLiteral("05.04.2024"));
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(picker->date(), QDate(2024, 3, 5));
    EXPECT_EQ(refusalSaid(box), QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here."
                                               " \"05.04.2024\" was not taken: it holds \".\"."));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), next);
    EXPECT_EQ(refusalSaid(box), QString());

    // Shown by the month's name, it takes the letters of the months and no other.
    picker->showMonthName();
    picker->setFocus();
    QTest::keyClicks(focused(), QStringLiteral("q"));
    EXPECT_EQ(refusalSaid(box), QStringLiteral("Only a date such as 05-Mar-2024 is taken here. \"q\" was not taken."));
}

// The masked date box's menu pastes through the same check as Ctrl+V.
TEST(RefusingBox, TheMaskedDateBoxsMenuPastesThroughItsCheck)
{
    MaskedDateBox box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    EXPECT_NE(MaskedDateBox::pasteAction(menu.get()), nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("5-3-2024"));
    box.pasteTaken();
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(refusalSaid(&box), QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here."
                                                " \"5-3-2024\" was not taken: it holds \"-\"."));
    QGuiApplication::clipboard()->setText(QStringLiteral("05/03/2024\n"));
    box.pasteTaken();
    EXPECT_EQ(box.date(), QDate(2024, 3, 5));
}

TEST(CharacterName, NamesWhatTheOperatorCannotSeeByItsCode)
{
    const struct
    {
        char32_t c;
        const char *named;
    } rows[] = {
        {U'A', "\"A\""},
        {U' ', "a blank"},
        {U'\t', "a tab (U+0009)"},
        {U'\n', "a line break (U+000A)"},
        {0xA0, "a no-break space (U+00A0)"},
        {0x2007, "a blank of another kind (U+2007)"},
        {0x01, "the control character U+0001"},
        {0x200B, "the unseen character U+200B"},
        {0x0301, "the mark U+0301"},
        {0xDF, "\"\u00DF\" (U+00DF)"},
        {0x410, "\"\u0410\" (U+0410)"},
        {0x1F600, "\"\U0001F600\" (U+1F600)"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(characterName(row.c), QString::fromUtf8(row.named)) << uint(row.c);
}

TEST(RefusalText, QuotesALongPasteCutAndASaveWithoutABox)
{
    const QString takes = QStringLiteral("Only the digits 0 to 9 are taken here.");
    EXPECT_EQ(refusalText(takes, QString(50, QLatin1Char('1')) + QLatin1Char('x'), U'x'),
              takes + QStringLiteral(" \"%1...\" was not taken: it holds \"x\".").arg(QString(37, QLatin1Char('1'))));
    EXPECT_EQ(refusalText(takes, QString(), U'x'), takes + QStringLiteral(" \"x\" is not taken."));
}

} // namespace
} // namespace qeb::ui
