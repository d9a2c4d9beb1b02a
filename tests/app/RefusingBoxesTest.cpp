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
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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

// A paste longer than the room a box has left keeps its first characters and says what it left
// out, however it came: a key, the box's menu or a drop.
enum class PasteWay { CtrlV, ShiftInsert, Menu, Drop };

struct CutPasteRow
{
    const char *name;
    std::function<QLineEdit *(QWidget *)> make; ///< a box that holds 6 characters
    const char *typed;                          ///< typed first
    bool selectAll;                             ///< Ctrl+A before the paste
    const char *offered;
    PasteWay way;
    const char *kept;   ///< the box's text after
    const char *said;   ///< what it says; empty: nothing
};

void PrintTo(const CutPasteRow &row, std::ostream *os)
{
    *os << row.name;
}

QLineEdit *sixCharacters(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setMaxLength(6);
    return box;
}

QLineEdit *sixDigits(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    makeDigitsOnly(box, 6);
    return box;
}

QLineEdit *sixHidden(QWidget *parent)
{
    QLineEdit *box = sixCharacters(parent);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

/// Pastes through @p box's own menu, as a right click opens it (the offscreen platform makes
/// no menu event of a click).
void pasteThroughMenu(QLineEdit *box)
{
    const QPoint at(4, box->height() / 2);
    QContextMenuEvent opening(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &opening);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_P);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
}

const CutPasteRow kCutPastes[] = {
    {"ctrl_v", sixCharacters, "AB", false, "CDEFGH", PasteWay::CtrlV, "ABCDEF",
     "This box holds at most 6 characters. \"GH\" was not taken."},
    {"shift_insert_into_digits", sixDigits, "12", false, "345678", PasteWay::ShiftInsert, "123456",
     "This box holds at most 6 characters. \"78\" was not taken."},
    {"menu", sixCharacters, "A", false, "1234567", PasteWay::Menu, "A12345",
     "This box holds at most 6 characters. \"67\" was not taken."},
    {"menu_into_a_full_box", sixCharacters, "ABCDEF", false, "XY", PasteWay::Menu, "ABCDEF",
     "This box holds at most 6 characters. \"XY\" was not taken."},
    {"ctrl_v_into_a_full_box", sixDigits, "123456", false, "7", PasteWay::CtrlV, "123456",
     "This box holds at most 6 characters. \"7\" was not taken."},
    {"drop", sixCharacters, "ABC", false, "12345", PasteWay::Drop, "ABC123",
     "This box holds at most 6 characters. \"45\" was not taken."},
    {"over_the_selection", sixCharacters, "ABCDEF", true, "1234567", PasteWay::CtrlV, "123456",
     "This box holds at most 6 characters. \"7\" was not taken."},
    {"that_fits", sixCharacters, "AB", false, "CDEF", PasteWay::CtrlV, "ABCDEF", ""},
    {"a_line_break_left_out", sixCharacters, "", false, "123456\n", PasteWay::CtrlV, "123456", ""},
    // A box that hides its text never shows it: it counts what it left out.
    {"hidden", sixHidden, "", false, "secret12", PasteWay::CtrlV, "secret",
     "This box holds at most 6 characters. 2 more characters were not taken."},
    {"hidden_by_its_menu", sixHidden, "pass", false, "word", PasteWay::Menu, "passwo",
     "This box holds at most 6 characters. 2 more characters were not taken."},
    {"hidden_and_full", sixHidden, "secret", false, "\xF0\x9F\x94\x91", PasteWay::CtrlV, "secret",
     "This box holds at most 6 characters. 1 more character was not taken."},
    // A character the box does not take refuses the paste whole, said as such.
    {"refused_by_its_characters", sixDigits, "1", false, "2A34567", PasteWay::CtrlV, "1",
     "Only the digits 0 to 9 are taken here. \"2A345\" was not taken: it holds \"A\"."},
};

class CutPastes : public ::testing::TestWithParam<CutPasteRow>
{
};

TEST_P(CutPastes, KeepTheFirstCharactersAndSayTheRest)
{
    const CutPasteRow &row = GetParam();
    BoxKind kind = kKinds[0];
    kind.make = row.make;
    BoxWindow window(kind);
    ASSERT_TRUE(showActive(&window));
    window.box->setFocus();
    ASSERT_EQ(focused(), window.box);
    QTest::keyClicks(focused(), QString::fromUtf8(row.typed));
    if (row.selectAll)
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    const QString offered = QString::fromUtf8(row.offered);
    QGuiApplication::clipboard()->setText(offered);
    switch (row.way) {
    case PasteWay::CtrlV:
        QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteWay::ShiftInsert:
        QTest::keyClick(focused(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::Menu:
        pasteThroughMenu(window.box);
        break;
    case PasteWay::Drop: {
        QMimeData data;
        data.setText(offered);
        const QPoint at(window.box->width() - 4, window.box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.box, &drop);
        break;
    }
    }
    EXPECT_EQ(window.box->text(), QString::fromUtf8(row.kept));
    EXPECT_EQ(refusalSaid(window.box), QString::fromUtf8(row.said));
    EXPECT_EQ(focused(), window.box);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (*row.said) {
        // An accepted edit takes it back, as any refusal.
        QTest::keyClick(focused(), Qt::Key_Backspace);
        EXPECT_EQ(refusalSaid(window.box), QString());
    }
}

// A paste its characters refused leaves nothing to say of its length: a later paste that fits,
// through the box's menu, says nothing.
TEST(CutPaste, RefusedByItsCharactersIsForgottenByTheNextPaste)
{
    BoxKind kind = kKinds[0];
    kind.make = sixDigits;
    BoxWindow window(kind);
    ASSERT_TRUE(showActive(&window));
    window.box->setFocus();
    QTest::keyClicks(focused(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3A4567"));
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(window.box->text(), QStringLiteral("12"));
    ASSERT_EQ(refusalSaid(window.box),
              QStringLiteral("Only the digits 0 to 9 are taken here. \"3A45\" was not taken: it holds \"A\"."));
    QGuiApplication::clipboard()->setText(QStringLiteral("3456"));
    pasteThroughMenu(window.box);
    EXPECT_EQ(window.box->text(), QStringLiteral("123456"));
    EXPECT_EQ(refusalSaid(window.box), QString());
}

// A box deleted while its tip shows takes nothing down with it: the tip goes or stays harmless,
// and the next tip shows at another box.
TEST(CutPaste, ABoxDeletedWhileItsTipShows)
{
    BoxKind kind = kKinds[0];
    kind.make = sixCharacters;
    BoxWindow window(kind);
    ASSERT_TRUE(showActive(&window));
    window.box->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QToolTip::isVisible());
    delete window.box;
    QCoreApplication::processEvents();
    QTest::mouseMove(window.next);
    window.next->setMaxLength(2);
    window.next->setFocus();
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(refusalSaid(window.next), QStringLiteral("This box holds at most 2 characters. \"34567\" was not taken."));
}

INSTANTIATE_TEST_SUITE_P(Ways, CutPastes, ::testing::ValuesIn(kCutPastes),
                         [](const ::testing::TestParamInfo<CutPasteRow> &info) {
                             return std::string(info.param.name);
                         });

// A digit the date picker refuses because it makes no date is said, as a character it refuses.
struct ImpossibleDigitRow
{
    const char *name;
    bool byName;
    QDate shown;
    QDateTimeEdit::Section section;
    const char *typed;
    const char *said; ///< empty: nothing
};

void PrintTo(const ImpossibleDigitRow &row, std::ostream *os)
{
    *os << row.name;
}

const ImpossibleDigitRow kImpossibleDigits[] = {
    {"thirteenth_month", false, QDate(2024, 4, 15), QDateTimeEdit::MonthSection, "13",
     "Only a month from 01 to 12 is taken here. \"3\" was not taken."},
    {"month_00", false, QDate(2024, 4, 15), QDateTimeEdit::MonthSection, "00",
     "Only a month from 01 to 12 is taken here. \"0\" was not taken."},
    {"thirteenth_month_by_name", true, QDate(2024, 4, 15), QDateTimeEdit::MonthSection, "13",
     "Only a month from 01 to 12 is taken here. \"3\" was not taken."},
    {"day_32", false, QDate(2024, 5, 15), QDateTimeEdit::DaySection, "32",
     "May 2024 has 31 days: only a day from 01 to 31 is taken here. \"2\" was not taken."},
    {"day_00", true, QDate(2024, 4, 15), QDateTimeEdit::DaySection, "00",
     "April 2024 has 30 days: only a day from 01 to 30 is taken here. \"0\" was not taken."},
    {"year_before_the_first_date", false, QDate(2024, 4, 15), QDateTimeEdit::YearSection, "170",
     "Only a date from 14/09/1752 to 31/12/9999 is taken here. \"0\" was not taken."},
    {"a_possible_date", false, QDate(2024, 4, 15), QDateTimeEdit::DaySection, "30", ""},
    {"a_possible_month", false, QDate(2024, 4, 15), QDateTimeEdit::MonthSection, "12", ""},
};

/// A window of a date picker and a box after it, the picker showing @p shown with the focus
/// in @p section.
class PickerWindow : public Form
{
public:
    PickerWindow(bool byName, QDate shown, QDateTimeEdit::Section section)
    {
        auto *layout = new QVBoxLayout(this);
        picker = new DatePicker(this);
        layout->addWidget(picker);
        layout->addWidget(new QLineEdit(this));
        if (byName)
            picker->showMonthName();
        shownActive = showActive(this);
        picker->setDate(shown);
        picker->setFocus();
        picker->setSelectedSection(section);
        box = picker->findChild<QLineEdit *>();
    }

    DatePicker *picker;
    QLineEdit *box;
    bool shownActive;
};

class ImpossibleDigits : public ::testing::TestWithParam<ImpossibleDigitRow>
{
};

TEST_P(ImpossibleDigits, AreSaidAtThePicker)
{
    const ImpossibleDigitRow &row = GetParam();
    PickerWindow window(row.byName, row.shown, row.section);
    ASSERT_TRUE(window.shownActive);
    DatePicker *picker = window.picker;
    ASSERT_EQ(focused(), picker);
    QLineEdit *box = window.box;
    ASSERT_NE(box, nullptr);
    const QString typed = QString::fromUtf8(row.typed);
    QTest::keyClicks(focused(), typed.chopped(1));
    EXPECT_EQ(refusalSaid(box), QString());
    const QString before = box->text();
    QTest::keyClicks(focused(), typed.right(1));
    EXPECT_EQ(refusalSaid(box), QString::fromUtf8(row.said));
    EXPECT_EQ(focused(), picker);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (*row.said) {
        // Refused, the digit changes nothing: the picker never takes a day it did not show.
        EXPECT_EQ(box->text(), before);
        EXPECT_TRUE(QToolTip::isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Digits, ImpossibleDigits, ::testing::ValuesIn(kImpossibleDigits),
                         [](const ::testing::TestParamInfo<ImpossibleDigitRow> &info) {
                             return std::string(info.param.name);
                         });

// A date typed day first, with or without separators, is taken whatever month the picker shows
// first; a day the month and year typed lack is said, and the month's last day shows.
struct TypedDateRow
{
    const char *name;
    bool byName;
    QDate shown;
    const char *typed;
    QDate taken;
    const char *said; ///< empty: nothing
};

void PrintTo(const TypedDateRow &row, std::ostream *os)
{
    *os << row.name;
}

const TypedDateRow kTypedDates[] = {
    {"31st_typed_while_april_shows", false, QDate(2024, 4, 15), "31052024", QDate(2024, 5, 31), ""},
    {"with_separators", false, QDate(2024, 4, 15), "31/05/2024", QDate(2024, 5, 31), ""},
    {"short_parts_with_separators", false, QDate(2024, 4, 15), "3/5/2024", QDate(2024, 5, 3), ""},
    {"by_name", true, QDate(2024, 4, 15), "31-05-2024", QDate(2024, 5, 31), ""},
    {"29th_of_february_typed_while_2023_shows", false, QDate(2023, 2, 15), "29/02/2024", QDate(2024, 2, 29), ""},
    {"29th_of_february_through_january_2023", false, QDate(2023, 1, 15), "29022024", QDate(2024, 2, 29), ""},
    {"31st_through_a_month_of_30", false, QDate(2024, 1, 31), "31/06/2024", QDate(2024, 6, 30),
     "June 2024 has 30 days: only a day from 01 to 30 is taken here. \"31\" was not taken."},
    {"31st_of_april", false, QDate(2024, 4, 15), "31/04/2024", QDate(2024, 4, 30),
     "April 2024 has 30 days: only a day from 01 to 30 is taken here. \"31\" was not taken."},
    {"29th_of_february_2023", false, QDate(2023, 2, 5), "29022023", QDate(2023, 2, 28),
     "February 2023 has 28 days: only a day from 01 to 28 is taken here. \"29\" was not taken."},
};

class TypedDates : public ::testing::TestWithParam<TypedDateRow>
{
};

TEST_P(TypedDates, AreTakenDayFirst)
{
    const TypedDateRow &row = GetParam();
    PickerWindow window(row.byName, row.shown, QDateTimeEdit::DaySection);
    ASSERT_TRUE(window.shownActive);
    DatePicker *picker = window.picker;
    QLineEdit *box = window.box;
    ASSERT_NE(box, nullptr);
    for (const QChar c : QString::fromUtf8(row.typed)) {
        QTest::keyClick(focused(), c.toLatin1());
        ASSERT_EQ(focused(), picker) << "after " << c.toLatin1();
    }
    EXPECT_EQ(picker->date(), row.taken);
    EXPECT_EQ(refusalSaid(box), QString::fromUtf8(row.said));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(picker->date(), row.taken);
    EXPECT_NE(focused(), picker);
}

INSTANTIATE_TEST_SUITE_P(DayFirst, TypedDates, ::testing::ValuesIn(kTypedDates),
                         [](const ::testing::TestParamInfo<TypedDateRow> &info) {
                             return std::string(info.param.name);
                         });

// A middle click pastes the desktop's selection into the masked date box through the same
// check as its other pastes.
TEST(RefusingBox, TheMaskedDateBoxsMiddleClickPastesThroughItsCheck)
{
    struct StandIn
    {
        ~StandIn() { setSelectionStandIn(std::nullopt); }
    } standIn;
    Form window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new MaskedDateBox(&window);
    layout->addWidget(box);
    layout->addWidget(new QLineEdit(&window));
    ASSERT_TRUE(showActive(&window));
    box->setFocus();
    const QPoint start(2, box->height() / 2);
    setSelectionStandIn(QStringLiteral("5-3-2024"));
    QTest::mouseClick(box, Qt::MiddleButton, {}, start);
    EXPECT_TRUE(box->isEmpty());
    EXPECT_EQ(refusalSaid(box), QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here."
                                               " \"5-3-2024\" was not taken: it holds \"-\"."));
    setSelectionStandIn(QStringLiteral("05/03/2024"));
    QTest::mouseClick(box, Qt::MiddleButton, {}, start);
    EXPECT_EQ(box->date(), QDate(2024, 3, 5));
    EXPECT_EQ(refusalSaid(box), QString());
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
