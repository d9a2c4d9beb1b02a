// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/Form.h"

#include "platform/ui/FilledBoxes.h"
#include "platform/ui/FormEventFilter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PlainLabels.h"
#include "platform/ui/Refusals.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/WholeHeadings.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace qeb::ui {

namespace {

// Holds a box's own background while it wears the focus colour.
constexpr char kPlainBaseProperty[] = "qebPlainBase";

// The text box behind a focus receiver: a line edit or an editable combo box's editor.
// Spin boxes and date editors keep their own look.
QLineEdit *textBoxOf(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->lineEdit();
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (edit && qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
        return nullptr;
    return edit;
}

void setBase(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

void paintFocused(QWidget *widget, const QColor &colour)
{
    if (!widget->property(kPlainBaseProperty).isValid())
        widget->setProperty(kPlainBaseProperty, widget->palette().color(QPalette::Base));
    setBase(widget, colour);
}

void paintPlain(QWidget *widget)
{
    const QVariant plain = widget->property(kPlainBaseProperty);
    if (!plain.isValid())
        return;
    setBase(widget, plain.value<QColor>());
    widget->setProperty(kPlainBaseProperty, QVariant());
}

// The other widgets painted with a text box: the combo box around an editor.
QWidget *frameOf(QLineEdit *edit)
{
    return qobject_cast<QComboBox *>(edit->parentWidget());
}

// The list that drops down from a combo box takes the box's colours; it keeps the box's own,
// so only the box that has the focus looks focused.
void keepListPlain(QWidget *frame)
{
    auto *combo = qobject_cast<QComboBox *>(frame);
    const QVariant plain = combo ? combo->property(kPlainBaseProperty) : QVariant();
    if (!plain.isValid())
        return;
    QAbstractItemView *list = combo->view();
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, plain.value<QColor>());
    list->setPalette(palette);
}

bool isFocusReturning(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// What a check or a handler has put in front of the operator so far: its messages and every
// other modal window it opened (a pop-up of details, a pick list). Either took the press or
// the key that ran it.
int interruptionsSoFar()
{
    return Messages::shownCount() + Internal::FormEventFilter::modalWindowsShown();
}

} // namespace

Form::Form(QWidget *parent)
    : QDialog(parent)
    , m_focusColour(defaultFocusColour())
{
    Internal::FormEventFilter::attach(this);
    keepLabelsPlain();
    showFilledTextsFromTheStart();
    sayWhatPastesLeaveOut();
    showHeadingsWhole();
}

Form::~Form()
{
    // Hiding the dialog below moves the application's focus; a window's handler of that
    // signal must not run once the window's own part is destroyed.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    Internal::FormEventFilter::detach(this);
}

QColor Form::defaultFocusColour()
{
    return QColor(0xC0, 0xFF, 0xC0);
}

void Form::setFocusHighlight(bool on)
{
    m_focusHighlight = on;
    syncHighlight();
}

void Form::setFocusColour(const QColor &colour)
{
    m_focusColour = colour;
    if (QLineEdit *painted = m_paintedBox) {
        // Repainted in the new colour below.
        m_paintedBox = nullptr;
        paintPlain(painted);
        if (QWidget *frame = frameOf(painted))
            paintPlain(frame);
    }
    syncHighlight();
}

void Form::setFocusStyle(QWidget *box, FocusStyle style)
{
    for (BoxStyle &entry : m_boxStyles) {
        if (entry.box == box) {
            entry.style = style;
            syncHighlight();
            return;
        }
    }
    m_boxStyles.push_back({box, style});
    syncHighlight();
}

bool Form::highlights(QWidget *focus) const
{
    for (const BoxStyle &entry : m_boxStyles) {
        if (entry.box && (entry.box == focus || entry.box->isAncestorOf(focus)))
            return entry.style == FocusStyle::Highlighted
                   || entry.style == FocusStyle::HighlightedSelected;
    }
    return m_focusHighlight;
}

bool Form::hasOwnStyle(QWidget *focus) const
{
    for (const BoxStyle &entry : m_boxStyles) {
        if (entry.box && (entry.box == focus || entry.box->isAncestorOf(focus)))
            return true;
    }
    return false;
}

bool Form::selectsOnFocus(QWidget *focus) const
{
    for (const BoxStyle &entry : m_boxStyles) {
        if (entry.box && (entry.box == focus || entry.box->isAncestorOf(focus)))
            return entry.style == FocusStyle::Selected
                   || entry.style == FocusStyle::HighlightedSelected;
    }
    return focusSelectsText();
}

void Form::setMenuCaption(const QString &caption)
{
    m_menuCaption = caption;
    setWindowTitle(caption);
}

void Form::addLeaveCheck(QWidget *box, LeaveCheck check)
{
    Q_ASSERT(box && check);
    removeLeaveCheck(box);
    m_leaveChecks.push_back({box, std::move(check)});
}

void Form::removeLeaveCheck(QWidget *box)
{
    std::erase_if(m_leaveChecks, [box](const BoxCheck &c) { return c.box == box || !c.box; });
}

void Form::setSkipsLeaveChecks(QWidget *control, bool skips)
{
    setSkips(control, nullptr, true, skips);
}

void Form::setSkipsLeaveCheckOf(QWidget *box, QWidget *control, bool skips)
{
    setSkips(control, box, false, skips);
}

void Form::setSkips(QWidget *control, QWidget *box, bool allBoxes, bool skips)
{
    // A box gone takes its own entries with it; it never turns one into an entry for all.
    std::erase_if(m_skipChecks, [&](const SkipCheck &s) {
        return !s.control || (!s.allBoxes && !s.box)
               || (s.control == control && s.allBoxes == allBoxes && s.box == box);
    });
    if (skips)
        m_skipChecks.push_back({control, box, allBoxes});
}

void Form::setClicksActAfterCheckOf(QWidget *box, bool on)
{
    std::erase_if(m_clickingBoxes,
                  [box](const ClickingBox &c) { return c.box == box || !c.box; });
    m_clickingBoxes.push_back({box, on});
}

bool Form::clicksActAfterCheckOf(QWidget *box) const
{
    for (const ClickingBox &c : m_clickingBoxes) {
        if (c.box == box)
            return c.acts;
    }
    return m_clicksActAfterChecks;
}

void Form::setEnterMovesOnWhen(QWidget *box, std::function<bool()> test)
{
    std::erase_if(m_enterTests, [box](const EnterTest &t) { return t.box == box || !t.box; });
    if (test)
        m_enterTests.push_back({box, std::move(test)});
}

bool Form::enterMayMoveOn(QWidget *focus) const
{
    for (const EnterTest &t : m_enterTests) {
        QWidget *box = t.box;
        if (box && (box == focus || box->isAncestorOf(focus) || box->focusProxy() == focus))
            return t.test();
    }
    return true;
}

void Form::tabFrom(QWidget *control)
{
    const QPointer<QWidget> from(control);
    if (!from || currentFocus() != from)
        return;
    if (mayLeave(nullptr) && currentFocus() == from) {
        const QScopedValueRollback entering(m_enterRunning, true);
        focusNextChild();
    }
}

bool Form::focusNextPrevChild(bool next)
{
    // Qt marks a window whose focus the keyboard moved, so that the style draws the focus
    // frame, only while it handles a Tab key itself; Enter that moves on as Tab does (here or
    // in a window's handler of it) is marked the same. A control disabled or hidden under the
    // focus moves it on too, unmarked.
    if (m_enterRunning)
        setAttribute(Qt::WA_KeyboardFocusChange);
    return QDialog::focusNextPrevChild(next);
}

QWidget *Form::currentFocus() const
{
    // The window's own focus child, also while a message box has the application focus.
    return focusWidget();
}

QWidget *Form::checkedBoxOf(QWidget *focus) const
{
    if (!focus)
        return nullptr;
    for (const BoxCheck &c : m_leaveChecks) {
        QWidget *box = c.box;
        if (box && (box == focus || box->isAncestorOf(focus) || box->focusProxy() == focus))
            return box;
    }
    return nullptr;
}

Form::LeaveCheck Form::checkOf(QWidget *box) const
{
    for (const BoxCheck &c : m_leaveChecks) {
        if (c.box == box)
            return c.check;
    }
    return {};
}

bool Form::skipsChecks(QWidget *target, QWidget *box) const
{
    for (QWidget *w = target; w && w != this; w = w->parentWidget()) {
        for (const SkipCheck &s : m_skipChecks) {
            if (s.control == w && (s.allBoxes || s.box == box))
                return true;
        }
    }
    return false;
}

void Form::selectRefusedText(QWidget *box) const
{
    // A box whose own look leaves its text unselected keeps it so: what the operator types
    // next goes on after what the check refused.
    if (hasOwnStyle(box) && !selectsOnFocus(box))
        return;
    selectBoxText(box);
}

void Form::selectBoxText(QWidget *box) const
{
    if (QLineEdit *edit = textBoxOf(box))
        selectText(edit);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(box))
        spin->selectAll();
}

void Form::selectText(QLineEdit *edit) const
{
    if (m_selectsTrimmed)
        selectTrimmedText(edit);
    else
        edit->selectAll();
}

bool Form::mayLeave(QWidget *target)
{
    if (m_checkRunning)
        return true;
    QWidget *box = checkedBoxOf(currentFocus());
    if (!box)
        return true;
    if (target && (target == box || box->isAncestorOf(target) || skipsChecks(target, box)))
        return true;
    return runCheck(box);
}

bool Form::runCheck(QWidget *box)
{
    QWidget *focus = currentFocus();
    // A copy: the check may replace or remove itself.
    const LeaveCheck check = checkOf(box);
    if (!check)
        return true;
    bool passed = false;
    m_checkRunning = true;
    try {
        passed = check();
    } catch (const std::exception &error) {
        Messages::critical(QString::fromUtf8(error.what()));
    }
    m_checkRunning = false;

    if (!passed && currentFocus() == focus)
        selectRefusedText(box);
    return passed;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // QDialog would close on Esc by itself.
    if (event->key() == Qt::Key_Escape && (!m_escapeCloses || m_escapeFocus || m_escapeClick)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::handleKeyPress(QWidget *receiver, QKeyEvent *event)
{
    // The focused control, also when the key reaches a part of it (a combo box's editor) or a
    // parent it was passed on to; a key sent to another control (by a test, say) is its own.
    QWidget *focus = currentFocus();
    if (!focus || !(focus == receiver || focus->isAncestorOf(receiver)
                    || receiver->isAncestorOf(focus)))
        focus = receiver;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;

    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        const QPointer<QWidget> from(focus);
        const bool handled = handleEnter(focus);
        markKeyboardMove(from);
        return handled;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        return handleEscape();

    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab)
        && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!checkedBoxOf(focus))
            return false;
        const QPointer<QWidget> from(focus);
        if (!mayLeave(nullptr))
            return true;
        // A check that moved the focus itself swallows the Tab.
        markKeyboardMove(from);
        return currentFocus() != focus;
    }
    return false;
}

void Form::markKeyboardMove(const QPointer<QWidget> &from)
{
    // A handler or a leave check that moved the focus while a key was handled moved it for
    // the keyboard: the control it went to is drawn with the focus mark, as after Tab.
    QWidget *now = currentFocus();
    if (!now || now == from.data() || !isVisible())
        return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    now->update();
}

bool Form::handleEnter(QWidget *focus)
{
    const QScopedValueRollback entering(m_enterRunning, true);
    if (auto *button = qobject_cast<QPushButton *>(focus);
        button && m_enterClicksFocusedButton) {
        if (!button->isEnabled())
            return true;
        const QPointer<QPushButton> pressed(button);
        button->click();
        if (m_enterMovesOnAfterClick && pressed && isVisible() && currentFocus() == pressed)
            focusNextChild();
        return true;
    }
    if (qobject_cast<QPlainTextEdit *>(focus) || qobject_cast<QTextEdit *>(focus))
        return false;

    const int shownBefore = interruptionsSoFar();
    const QPointer<QWidget> guard(focus);
    emit enterPressed(focus);
    // A handler that moved the focus itself has decided where it goes.
    if (!guard || currentFocus() != focus || !isVisible())
        return true;
    if (!m_enterMovesFocus || !enterMayMoveOn(focus))
        return true;
    const bool handlerSpoke = interruptionsSoFar() != shownBefore;
    if (!mayLeave(nullptr) || currentFocus() != focus)
        return true;
    // A check that let the box go only told what it found; a handler of the key that spoke
    // refused it: the operator corrects the box before going on.
    if (handlerSpoke) {
        if (QWidget *box = checkedBoxOf(focus))
            selectRefusedText(box);
        else
            selectRefusedText(focus);
        return true;
    }
    focusNextChild();
    return true;
}

bool Form::handleEscape()
{
    if (QWidget *target = m_escapeFocus) {
        QWidget *box = checkedBoxOf(currentFocus());
        const bool leaving = box && target != box && !box->isAncestorOf(target);
        if (leaving && !m_checkRunning && !runCheck(box))
            return true;
        target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (QAbstractButton *button = m_escapeClick) {
        if (button->isEnabled())
            button->click();
        return true;
    }
    if (!m_escapeCloses)
        return false;
    close();
    return true;
}

bool Form::handleShortcut(QWidget *receiver)
{
    QWidget *box = checkedBoxOf(currentFocus());
    if (!box)
        return false;
    QWidget *target = receiver;
    if (auto *label = qobject_cast<QLabel *>(receiver); label && label->buddy())
        target = label->buddy();
    const QPointer<QWidget> pressed(receiver);
    if (mayLeave(target))
        return false;
    // A button whose box's check holds no click back acts by its key as by a click.
    return !(pressed && qobject_cast<QAbstractButton *>(pressed.data())
             && clicksActAfterCheckOf(box));
}

bool Form::handleWindowMousePress(QMouseEvent *event)
{
    // The same press (and the double-click that may follow it) reaches the clicked widget
    // next, with the same time stamp; it is one attempt, decided here.
    if (event->timestamp() != 0 && event->timestamp() == m_lastPressTimestamp)
        return m_lastPressSwallowed;
    m_lastPressTimestamp = event->timestamp();
    m_mouseLeftBox = nullptr;
    m_lastPressSwallowed = false;
    if (m_checkRunning || !checkedBoxOf(currentFocus()))
        return false;
    m_lastPressSwallowed = handleClick(childAt(event->position().toPoint()));
    return m_lastPressSwallowed;
}

bool Form::handleWidgetMousePress(QWidget *receiver, QMouseEvent *event)
{
    const QPointer<QWidget> left = std::exchange(m_mouseLeftBox, nullptr);
    if (event->timestamp() != 0 && event->timestamp() == m_lastPressTimestamp)
        return m_lastPressSwallowed;
    m_lastPressTimestamp = event->timestamp();
    m_lastPressSwallowed = false;
    if (m_checkRunning)
        return false;
    if (left && checkOf(left) && !skipsChecks(receiver, left)) {
        // A press sent straight to a widget (not through its window) has already moved the
        // focus: check now and, when refused, put the focus back.
        const int shownBefore = interruptionsSoFar();
        const QPointer<QWidget> aimed(receiver);
        const bool passed = runCheck(left);
        const bool spoke = interruptionsSoFar() != shownBefore;
        if (passed && !spoke)
            return false;
        if (!passed && left && currentFocus() != left) {
            left->setFocus(Qt::OtherFocusReason);
            selectRefusedText(left);
        }
        m_lastPressSwallowed = true;
        if (left && clicksActAfterCheckOf(left))
            actAfterCheck(aimed, passed, nullptr);
        return true;
    }
    if (!checkedBoxOf(currentFocus()))
        return false;
    m_lastPressSwallowed = handleClick(receiver);
    return m_lastPressSwallowed;
}

bool Form::handleClick(QWidget *hit)
{
    // The control that would take the focus or react to the click, as Qt looks for it.
    QWidget *target = nullptr;
    for (QWidget *w = hit; w && w != this; w = w->parentWidget()) {
        if (!w->isEnabled())
            return false;
        if (qobject_cast<QAbstractButton *>(w) || (w->focusPolicy() & Qt::ClickFocus)) {
            target = w;
            break;
        }
    }
    if (!target)
        return false;

    const int shownBefore = interruptionsSoFar();
    QWidget *const before = currentFocus();
    const QPointer<QWidget> box(checkedBoxOf(before));
    const QPointer<QWidget> aimed(target);
    const bool passed = mayLeave(target);
    const bool spoke = interruptionsSoFar() != shownBefore;
    if (passed && !spoke)
        return false;
    if (box && clicksActAfterCheckOf(box)) {
        actAfterCheck(aimed, passed, before);
        return true;
    }
    if (!passed)
        return true;
    // After a message box the press would reach the control with its release lost (a button
    // left pressed): the click is not delivered. The check let the box go, so the focus goes
    // on to the control clicked, whose next click acts, unless the check put it elsewhere.
    if (handFocusAfterCheck(aimed, before)) {
        // An option button that takes the focus is chosen, its click handling run; one already
        // chosen only takes the focus (the click itself went to the message).
        auto *option = qobject_cast<QRadioButton *>(aimed.data());
        if (option && currentFocus() == option && !option->isChecked())
            option->click();
    }
    return true;
}

bool Form::handFocusAfterCheck(QWidget *control, QWidget *focusBefore)
{
    if (!control || currentFocus() != focusBefore || !control->isEnabled()
        || !control->isVisible() || !(control->focusPolicy() & Qt::ClickFocus))
        return false;
    control->setFocus(Qt::MouseFocusReason);
    // The box was left here, through its check: the press that follows is not a new leave.
    m_mouseLeftBox = nullptr;
    return true;
}

void Form::actAfterCheck(QWidget *control, bool passed, QWidget *focusBefore)
{
    // The press itself is not delivered: after a message box its release is lost, and a
    // refused check holds the press's focus change. The click is made here instead.
    const QPointer<QWidget> aimed(control);
    if (!aimed || !aimed->isEnabled() || !aimed->isVisible() || !isVisible())
        return;
    if (passed && focusBefore)
        handFocusAfterCheck(aimed, focusBefore);
    if (auto *button = qobject_cast<QAbstractButton *>(aimed.data()))
        button->click();
}

void Form::syncHighlight()
{
    QWidget *focus = currentFocus();
    QLineEdit *wanted = focus && highlights(focus) ? textBoxOf(focus) : nullptr;
    if (wanted == m_paintedBox)
        return;
    if (QLineEdit *painted = m_paintedBox) {
        paintPlain(painted);
        if (QWidget *frame = frameOf(painted))
            paintPlain(frame);
    }
    m_paintedBox = wanted;
    if (wanted) {
        paintFocused(wanted, m_focusColour);
        if (QWidget *frame = frameOf(wanted)) {
            paintFocused(frame, m_focusColour);
            keepListPlain(frame);
        }
    }
}

bool Form::handleFocusIn(QWidget *receiver, QFocusEvent *event)
{
    // The focus this form hands a box itself, on its way to the box's own filters.
    if (m_deliveringFocusIn)
        return false;
    syncHighlight();
    if (isFocusReturning(event->reason()))
        return false;
    QLineEdit *edit = textBoxOf(receiver);
    if (!edit)
        return false;
    const bool selects = selectsOnFocus(receiver);
    // A box with a style of its own keeps to it also on Tab, where a text box would select.
    if (!selects && !hasOwnStyle(receiver)
        && (!highlights(receiver) || event->reason() == Qt::MouseFocusReason))
        return false;
    if (!selects || (hasOwnStyle(receiver) && event->reason() != Qt::MouseFocusReason)) {
        // A text box decides its selection itself on Tab (all of it, or none in a masked
        // box): let it take the focus first, through its own event filters too (a window's
        // action on taking the focus), then select as this box is meant to.
        {
            const QScopedValueRollback delivering(m_deliveringFocusIn, true);
            QCoreApplication::sendEvent(receiver, event);
        }
        if (selects)
            selectText(edit);
        else
            edit->deselect();
        return true;
    }
    selectText(edit);
    if (event->reason() == Qt::MouseFocusReason) {
        // The click that gave the focus places the cursor after this; select once it is done.
        QTimer::singleShot(0, edit, [this, edit] {
            if (edit->hasFocus() || (frameOf(edit) && frameOf(edit)->hasFocus()))
                selectText(edit);
        });
    }
    return false;
}

void Form::handleFocusOut(QWidget *receiver, QFocusEvent *event)
{
    if (event->reason() == Qt::MouseFocusReason && !m_checkRunning)
        m_mouseLeftBox = checkedBoxOf(receiver);
    syncHighlight();
}

void Form::handleActivation()
{
    syncHighlight();
}

QSize Form::leastOpeningSize() const
{
    const int width =
        m_describedWidth > 0 ? WindowRegistry::twipsToPixels(m_describedWidth, logicalDpiX()) : 0;
    const int height =
        m_describedHeight > 0 ? WindowRegistry::twipsToPixels(m_describedHeight, logicalDpiY())
                              : 0;
    return {std::max(width, titleBarWidth(windowTitle())), height};
}

void Form::growToLeastSize()
{
    if (isMaximized() || isFullScreen())
        return;
    const QSize least = leastOpeningSize();
    if (width() >= least.width() && height() >= least.height())
        return;
    // A window whose layout fixes its size stays fixed, at the larger size.
    auto *column = qobject_cast<QBoxLayout *>(layout());
    if (column && column->sizeConstraint() == QLayout::SetFixedSize
        && (column->direction() == QBoxLayout::TopToBottom
            || column->direction() == QBoxLayout::BottomToTop)) {
        const QMargins margins = column->contentsMargins();
        if (width() < least.width())
            column->addStrut(least.width() - margins.left() - margins.right());
        if (height() < least.height()) {
            // Its rows stay together, centred in the height given.
            const int extra = least.height() - height();
            column->setContentsMargins(margins.left(), margins.top() + extra / 2,
                                       margins.right(), margins.bottom() + extra - extra / 2);
        }
        column->activate();
        return;
    }
    resize(std::min(std::max(width(), least.width()), maximumWidth()),
           std::min(std::max(height(), least.height()), maximumHeight()));
}

void Form::showEvent(QShowEvent *event)
{
    // Before the dialog places itself, so that it is centred at the width it opens with.
    if (!event->spontaneous())
        growToLeastSize();
    QDialog::showEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    // A caption given while the window is open (its menu item chosen again).
    if (event->type() == QEvent::WindowTitleChange && isVisible())
        growToLeastSize();
    QDialog::changeEvent(event);
}

} // namespace qeb::ui
