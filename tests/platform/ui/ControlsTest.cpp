// SPDX-License-Identifier: LicenseRef-QEB
// The one set of control makers of every window.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReloadingComboBox.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QCompleter>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qeb::ui {
namespace {

TEST(Controls, MakersNameTheirControls)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    QLineEdit *below = addBox(grid, 1, 0, QStringLiteral("txtOwner"), QStringLiteral("Owner"),
                              true, 2, QStringLiteral("lblOwner"));
    QLineEdit *beside = addRowBox(grid, 4, QStringLiteral("txtRemark"), QStringLiteral("Remark"));
    QPushButton *button = addButton(&window, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    auto *label = named(new QLabel(&window), QStringLiteral("Label1"));

    EXPECT_EQ(below->objectName(), "txtOwner");
    EXPECT_TRUE(below->isReadOnly());
    EXPECT_EQ(below->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // The caption stands above its box, in the box's columns.
    auto *caption = window.findChild<QLabel *>(QStringLiteral("lblOwner"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Owner");
    EXPECT_EQ(grid->itemAtPosition(2, 0)->widget(), caption);
    EXPECT_EQ(grid->itemAtPosition(3, 1)->widget(), below);

    EXPECT_FALSE(beside->isReadOnly());
    EXPECT_EQ(grid->itemAtPosition(4, 1)->widget(), beside);
    EXPECT_EQ(qobject_cast<QLabel *>(grid->itemAtPosition(4, 0)->widget())->text(), "Remark");

    EXPECT_EQ(button->objectName(), "cmdSave");
    // Enter in a text box must never press the last focused button.
    EXPECT_FALSE(button->autoDefault());
    EXPECT_EQ(label, window.findChild<QLabel *>(QStringLiteral("Label1")));
}

TEST(Controls, TypedComboKeepsTheTextAsTypedAndTellsWhetherItIsListed)
{
    QWidget window;
    QComboBox *combo = typedComboBox(&window, QStringLiteral("cmbSeizBy"));
    EXPECT_EQ(combo->objectName(), QStringLiteral("cmbSeizBy"));
    combo->addItems({QStringLiteral("A K DAS "), QStringLiteral("R BORA")});
    combo->setCurrentIndex(-1);
    window.show();
    combo->setFocus();
    QTest::keyClicks(combo, QStringLiteral("A K"));
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), QStringLiteral("A K")) << "no completion from the list";
    EXPECT_EQ(combo->count(), 2) << "a typed text is not added";

    const struct
    {
        const char *text;
        bool listed;
    } cases[] = {{"A K DAS", true}, {" R BORA  ", true}, {"r bora", false}, {"A K", false},
                 {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isListed(combo, QString::fromLatin1(c.text)), c.listed) << c.text;
}

TEST(Controls, DateBoxStartsBlankAndGroupsAreEnabledTogether)
{
    QWidget window;
    MaskedDateBox *box = dateBox(&window, QStringLiteral("DTPSeizureDt"));
    EXPECT_EQ(box->objectName(), QStringLiteral("DTPSeizureDt"));
    EXPECT_TRUE(box->isEmpty());
    EXPECT_GE(box->minimumWidth(),
              box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")));
    auto *other = new QLineEdit(&window);
    setEnabled({box, other}, false);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    setEnabled({box, other}, true);
    EXPECT_TRUE(box->isEnabled() && other->isEnabled());
}

TEST(Controls, AKeyOfOneControlRunsItsActionAndGoesNoFurther)
{
    QWidget window;
    auto *code = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    int lists = 0;
    onKey(code, Qt::Key_F2, [&lists] { ++lists; });
    onKey(code, Qt::Key_Backspace, {});
    code->setText(QStringLiteral("12"));
    QTest::keyClick(code, Qt::Key_F2);
    EXPECT_EQ(lists, 1);
    // An empty action swallows the key: Backspace deletes nothing.
    QTest::keyClick(code, Qt::Key_End);
    QTest::keyClick(code, Qt::Key_Backspace);
    EXPECT_EQ(code->text(), QStringLiteral("12"));
    // Other keys and other controls are left alone.
    QTest::keyClicks(code, QStringLiteral("3"));
    EXPECT_EQ(code->text(), QStringLiteral("123"));
    QTest::keyClick(other, Qt::Key_F2);
    EXPECT_EQ(lists, 1);
}

// Taking the focus from another control runs the action, whatever moved it; getting it back
// with the window (after a message box) or from a popup does not.
TEST(Controls, TakingTheFocusRunsTheBoxsAction)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    int runs = 0;
    onFocusIn(box, [&runs] { ++runs; });
    const struct
    {
        Qt::FocusReason reason;
        int runs;
    } cases[] = {
        {Qt::TabFocusReason, 1},          {Qt::BacktabFocusReason, 1},
        {Qt::MouseFocusReason, 1},        {Qt::OtherFocusReason, 1},
        {Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.reason));
        runs = 0;
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(box, &in);
        EXPECT_EQ(runs, c.runs);
    }
}

// A widget's moves, new sizes and layout requests run the action while its context lives;
// other events do not, and nothing runs once the context is gone.
TEST(Controls, AGeometryChangeRunsTheActionWhileItsContextLives)
{
    QWidget watched;
    auto context = std::make_unique<QObject>();
    int runs = 0;
    onGeometryChange(&watched, context.get(), [&runs] { ++runs; });
    for (QEvent::Type type : {QEvent::Move, QEvent::Resize, QEvent::LayoutRequest, QEvent::Show,
                              QEvent::FontChange}) {
        SCOPED_TRACE(int(type));
        runs = 0;
        QEvent event(type);
        QApplication::sendEvent(&watched, &event);
        EXPECT_EQ(runs, type == QEvent::Show || type == QEvent::FontChange ? 0 : 1);
    }
    context.reset();
    runs = 0;
    watched.resize(300, 200);
    QEvent layout(QEvent::LayoutRequest);
    QApplication::sendEvent(&watched, &layout);
    EXPECT_EQ(runs, 0);
}

// Every key that types a character runs the action and goes no further; Tab, Enter and the keys
// that type nothing keep their work.
TEST(Controls, ACharacterKeyOfOneControlRunsItsAction)
{
    QWidget window;
    auto *option = new QRadioButton(QStringLiteral("By number"), &window);
    int runs = 0;
    onCharacterKey(option, [&runs] { ++runs; });
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool runs;
    } keys[] = {
        {Qt::Key_D, Qt::NoModifier, true},        {Qt::Key_5, Qt::NoModifier, true},
        {Qt::Key_Space, Qt::NoModifier, true},    {Qt::Key_Escape, Qt::NoModifier, true},
        {Qt::Key_Backspace, Qt::NoModifier, true}, {Qt::Key_D, Qt::ShiftModifier, true},
        {Qt::Key_Tab, Qt::NoModifier, false},     {Qt::Key_Return, Qt::NoModifier, false},
        {Qt::Key_Enter, Qt::KeypadModifier, false}, {Qt::Key_Left, Qt::NoModifier, false},
        {Qt::Key_F2, Qt::NoModifier, false},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(int(k.key));
        const int before = runs;
        QTest::keyClick(option, k.key, k.modifiers);
        EXPECT_EQ(runs, before + (k.runs ? 1 : 0));
    }
    // The space bar went no further: the option was never chosen by it.
    EXPECT_FALSE(option->isChecked());
}

// The focus a control takes or gives up runs its action; the focus lent to its drop-down or to
// another window, or given back by them, does not.
TEST(Controls, TheFocusTakenOrGivenUpRunsItsAction)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    int in = 0;
    int out = 0;
    onFocusIn(box, [&in] { ++in; });
    onFocusOut(box, [&out] { ++out; });
    const struct
    {
        QEvent::Type type;
        Qt::FocusReason reason;
        int in, out;
    } events[] = {
        {QEvent::FocusIn, Qt::TabFocusReason, 1, 0},
        {QEvent::FocusIn, Qt::MouseFocusReason, 1, 0},
        {QEvent::FocusIn, Qt::OtherFocusReason, 1, 0},
        {QEvent::FocusIn, Qt::PopupFocusReason, 0, 0},
        {QEvent::FocusIn, Qt::ActiveWindowFocusReason, 0, 0},
        {QEvent::FocusOut, Qt::TabFocusReason, 0, 1},
        {QEvent::FocusOut, Qt::MouseFocusReason, 0, 1},
        {QEvent::FocusOut, Qt::PopupFocusReason, 0, 0},
        {QEvent::FocusOut, Qt::ActiveWindowFocusReason, 0, 0},
    };
    for (const auto &e : events) {
        SCOPED_TRACE(std::to_string(int(e.type)) + " " + std::to_string(int(e.reason)));
        in = out = 0;
        QFocusEvent event(e.type, e.reason);
        QApplication::sendEvent(box, &event);
        EXPECT_EQ(in, e.in);
        EXPECT_EQ(out, e.out);
    }
}

// A left double-click anywhere on a list's viewport runs the action, also where no entry is,
// and goes no further.
TEST(Controls, ADoubleClickRunsItsActionAndGoesNoFurther)
{
    QListWidget list;
    list.addItem(QStringLiteral("ENTRY"));
    list.resize(200, 200);
    int runs = 0;
    int itemClicks = 0;
    onDoubleClick(list.viewport(), [&runs] { ++runs; });
    QObject::connect(&list, &QListWidget::itemDoubleClicked, &list, [&itemClicks] { ++itemClicks; });
    ASSERT_TRUE(test::showActive(&list));
    const QPoint onEntry = list.visualItemRect(list.item(0)).center();
    test::doubleClickThroughWindow(list.viewport(), onEntry);
    test::doubleClickThroughWindow(list.viewport(), QPoint(100, 180));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(itemClicks, 0);
}

TEST(Controls, ReadOnlyStaysInTheTabOrderDisplayOnlyDoesNot)
{
    Form window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = named(new QLineEdit(&window), QStringLiteral("txtFirst"));
    auto *locked = named(new QLineEdit(&window), QStringLiteral("txtLocked"));
    auto *shown = named(new QLineEdit(&window), QStringLiteral("txtShown"));
    auto *last = named(new QLineEdit(&window), QStringLiteral("txtLast"));
    for (QLineEdit *box : {first, locked, shown, last})
        layout->addWidget(box);
    makeReadOnly(locked);
    makeDisplayOnly(shown);
    chainTabOrder({first, locked, shown, last});
    ASSERT_TRUE(test::showActive(&window));

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(test::focused(), locked);
    EXPECT_TRUE(locked->isReadOnly());
    QTest::keyClick(locked, Qt::Key_Tab);
    EXPECT_EQ(test::focused(), last);
    EXPECT_FALSE(shown->isEnabled());
}

TEST(Controls, ButtonFrameIsFrame2WithItsButtonsAtTheRight)
{
    QWidget window;
    QPushButton *save = addButton(&window, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    QPushButton *exit = addButton(&window, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    QFrame *frame = buttonFrame(&window, {save, exit});
    EXPECT_EQ(frame->objectName(), "Frame2");
    EXPECT_EQ(window.findChild<QFrame *>(QStringLiteral("Frame2")), frame);
    auto *row = qobject_cast<QHBoxLayout *>(frame->layout());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 3);
    EXPECT_NE(row->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(row->itemAt(1)->widget(), save);
    EXPECT_EQ(row->itemAt(2)->widget(), exit);
    EXPECT_EQ(save->parentWidget(), frame);
}

TEST(Controls, FitCapitalsWidensTheBoxToTheText)
{
    QLineEdit box;
    fitCapitals(&box, 30);
    EXPECT_GT(box.minimumWidth(),
              box.fontMetrics().horizontalAdvance(QString(30, QLatin1Char('N'))));
}

/// What Qt wrote as warnings while a test ran.
QStringList g_qtWarnings;

void keepQtWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_qtWarnings << text;
}

// An editable reloading box completes nothing; neither kind makes Qt complain as it is made, and
// each refills its list before it drops down.
TEST(Controls, ReloadingComboOpensQuietlyAndRefillsOnDropDown)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "not editable");
        g_qtWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepQtWarning);
        QWidget window;
        int reloads = 0;
        ReloadingComboBox *box = nullptr;
        box = new ReloadingComboBox(
            &window,
            [&] {
                ++reloads;
                box->clear();
                box->addItems({QStringLiteral("ONE"), QStringLiteral("TWO")});
            },
            editable);
        (new QVBoxLayout(&window))->addWidget(box);
        qInstallMessageHandler(previous);
        window.show();
        EXPECT_TRUE(g_qtWarnings.isEmpty()) << g_qtWarnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(box->isEditable(), editable);
        if (editable) {
            ASSERT_NE(box->lineEdit(), nullptr);
            EXPECT_EQ(box->lineEdit()->completer(), nullptr);
        }
        box->showPopup();
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(box->count(), 2);
        box->hidePopup();
    }
}

// A mouse event of the kinds asked for runs the action and still reaches the control; other
// kinds and other controls are left alone.
TEST(Controls, AMouseEventOfOneControlRunsItsActionAndGoesOn)
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("..."), &window);
    auto *other = new QPushButton(QStringLiteral("Exit"), &window);
    other->move(0, button->sizeHint().height() + 10);
    int presses = 0;
    int clicks = 0;
    onMouseEvent(button, {QEvent::MouseButtonPress}, [&presses] { ++presses; });
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    ASSERT_TRUE(test::showActive(&window));
    test::clickThroughWindow(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);
    test::pressThroughWindow(button, Qt::RightButton);
    test::releaseThroughWindow(button, Qt::RightButton);
    EXPECT_EQ(presses, 2);
    test::clickThroughWindow(other);
    EXPECT_EQ(presses, 2);
}

// A window that watches what is typed runs its action before the box takes the character, and
// the box still takes it (Backspace counts as typed); arrows and Enter are not watched.
TEST(Controls, ACharacterKeyIsSeenBeforeTheBoxTakesIt)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    QStringList seen;
    beforeCharacterKey(box, [box, &seen] { seen << box->text(); });
    QTest::keyClicks(box, QStringLiteral("ab"));
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("b"));
    EXPECT_EQ(seen, (QStringList{QString(), QStringLiteral("a"), QStringLiteral("ab")}));
}

// A key the action is given goes where the action passes it: to the box itself (which then takes
// it as typed, once), to another box (whose own key actions come first), or nowhere.
TEST(Controls, AKeyGoesWhereItsActionPassesIt)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    auto *next = new QLineEdit(&window);
    int nextActions = 0;
    onKeyEventWhere(
        box, [](const QKeyEvent &) { return true; },
        [box, next](const QKeyEvent &key) {
            if (key.text() == QStringLiteral("1"))
                passKeyTo(box, key);
            else if (key.text() == QStringLiteral("2"))
                passKeyTo(next, key);
        });
    onKey(next, Qt::Key_3, [&nextActions] { ++nextActions; });
    QTest::keyClicks(box, QStringLiteral("1239"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(next->text(), QStringLiteral("2"));
    // The "3" was passed nowhere: not even the other box's action saw it.
    EXPECT_EQ(nextActions, 0);
    QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    passKeyTo(next, three);
    EXPECT_EQ(nextActions, 1);
    EXPECT_EQ(next->text(), QStringLiteral("2"));
}

// A left click runs a link's action and goes no further; another button does nothing.
TEST(Controls, ALeftClickRunsTheLinksActionAndGoesNoFurther)
{
    QWidget window;
    auto *link = new QPushButton(QStringLiteral("Tax History"), &window);
    int runs = 0;
    int clicks = 0;
    onClick(link, [&runs] { ++runs; });
    QObject::connect(link, &QPushButton::clicked, [&clicks] { ++clicks; });
    ASSERT_TRUE(test::showActive(&window));
    test::clickThroughWindow(link);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clicks, 0);
    test::pressThroughWindow(link, Qt::RightButton);
    test::releaseThroughWindow(link, Qt::RightButton);
    EXPECT_EQ(runs, 1);
}

// An action that deletes its window (and the control with it) ends the event there, whether the
// helper swallows the event or lets it go on, and may still use what it captured.
TEST(Controls, AnActionThatDeletesItsWindowEndsTheEvent)
{
    using Action = std::function<void()>;
    const QPointF at(5, 5);
    const struct
    {
        const char *what;
        std::function<void(QWidget *, Action)> attach;
        std::function<QEvent *()> event;
    } cases[] = {
        {"focus in", [](QWidget *c, Action a) { onFocusIn(c, std::move(a)); },
         [] { return new QFocusEvent(QEvent::FocusIn, Qt::TabFocusReason); }},
        {"focus out", [](QWidget *c, Action a) { onFocusOut(c, std::move(a)); },
         [] { return new QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason); }},
        {"mouse press",
         [](QWidget *c, Action a) { onMouseEvent(c, {QEvent::MouseButtonPress}, std::move(a)); },
         [at] {
             return new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
         }},
        {"double-click", [](QWidget *c, Action a) { onDoubleClick(c, std::move(a)); },
         [at] {
             return new QMouseEvent(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
         }},
        {"key", [](QWidget *c, Action a) { onKey(c, Qt::Key_F2, std::move(a)); },
         [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto *window = new QWidget;
        auto *box = new QLineEdit(window);
        const QPointer<QLineEdit> alive(box);
        QString said;
        const QString closing = QStringLiteral("closed");
        c.attach(box, [window, &said, closing] {
            delete window;
            said = closing;
        });
        const std::unique_ptr<QEvent> event(c.event());
        QApplication::sendEvent(box, event.get());
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(said, closing);
    }
}

} // namespace
} // namespace qeb::ui
