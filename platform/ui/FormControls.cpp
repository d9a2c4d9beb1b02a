// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/FormControls.h"

#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace qeb::ui {

// The limit of 10 characters and the width sample 00/00/0000 agree (two digits, a slash, two
// digits, a slash, four digits), so a longer date format has to change both.
MaskedDateBox *dateBox(QWidget *parent, const QString &name)
{
    auto *box = new MaskedDateBox(parent);
    box->setObjectName(name);
    box->setMaxLength(10);
    box->clear();
    keepWideEnoughFor(box, QStringLiteral("00/00/0000"));
    return box;
}

QComboBox *typedComboBox(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Has to come before setCompleter(): making the combo editable creates its line edit with a
    // default completer, and a completer can only be set or removed while that line edit exists.
    combo->setEditable(true);
    // Without this, Enter in the edit field would add the typed text to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion from the list.
    combo->setCompleter(nullptr);
    return combo;
}

// Compares with the outer spaces removed on both sides, but case-sensitively: " AB " finds an item
// "AB ", while "ab" does not. The first of several equal items wins, blank text finds a blank
// item, and no match gives -1, which QComboBox also uses for no selection.
int listedIndex(const QComboBox *combo, const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).trimmed() == wanted)
            return i;
    }
    return -1;
}

bool isListed(const QComboBox *combo, const QString &text)
{
    return listedIndex(combo, text) >= 0;
}

// The list must hold no null pointers, as each entry is used unchecked.
void setEnabled(const QList<QWidget *> &widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

namespace {

/// The filter of onKey(), onCharacterKey() and onKeyEventWhere(): the keys of one control
/// that @p matches; a key its action passes back to the control goes through.
class KeyAction : public QObject
{
public:
    // The control is the parent and deletes the filter with itself, so callers keep no pointer to
    // it. Several filters may sit on one control; Qt asks the one installed last first, and a key
    // it takes never reaches the earlier ones.
    KeyAction(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
              std::function<void(const QKeyEvent &)> action)
        : QObject(control)
        , m_matches(std::move(matches))
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While the action runs, m_acting lets keys through untested. That is how passKeyTo()
        // called from the action reaches the control instead of starting the same action again.
        if (m_acting || event->type() != QEvent::KeyPress
            || !m_matches(*static_cast<QKeyEvent *>(event)))
            return QObject::eventFilter(watched, event);
        // The action may close the window and with it this filter: touch nothing of it after.
        const QPointer<KeyAction> self(this);
        m_acting = true;
        // Runs a copy, because deleting the filter destroys m_action, and a function must not be
        // destroyed while it is executing. With an empty action the matching key is still
        // swallowed.
        if (const std::function<void(const QKeyEvent &)> action = m_action)
            action(*static_cast<QKeyEvent *>(event));
        if (self)
            m_acting = false;
        return true;
    }

private:
    std::function<bool(const QKeyEvent &)> m_matches;
    std::function<void(const QKeyEvent &)> m_action;
    bool m_acting = false;
};

} // namespace

void onKeyWhere(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
                std::function<void()> action)
{
    std::function<void(const QKeyEvent &)> run;
    // An empty action stays empty here; wrapped in the lambda it would look callable to the filter
    // and throw when called.
    if (action)
        run = [action = std::move(action)](const QKeyEvent &) { action(); };
    new KeyAction(control, std::move(matches), std::move(run));
}

void onKey(QWidget *control, int key, std::function<void()> action)
{
    onKeyWhere(
        control, [key](const QKeyEvent &event) { return event.key() == key; }, std::move(action));
}

// Tab and Enter carry a control character as their text, so the text test alone would take them
// and block moving on from the control; they are excluded by key. Arrow and function keys have no
// text and pass through.
void onCharacterKey(QWidget *control, std::function<void()> action)
{
    onKeyWhere(
        control,
        [](const QKeyEvent &event) {
            switch (event.key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return false;
            default:
                return !event.text().isEmpty();
            }
        },
        std::move(action));
}

void beforeCharacterKey(QWidget *control, std::function<void()> action)
{
    // Asked as each key arrives and never taken: the key goes on to the control.
    onKeyWhere(
        control,
        [action = std::move(action)](const QKeyEvent &event) {
            // The action runs inside the test, so it sees the control before the key has changed
            // its content. The test then answers false, which is why the filter itself is given no
            // action.
            if (typesCharacter(&event))
                action();
            return false;
        },
        {});
}

void onKeyEventWhere(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
                     std::function<void(const QKeyEvent &)> action)
{
    new KeyAction(control, std::move(matches), std::move(action));
}

// Sends a copy at once, through the control's event filters again. Called from the action of a
// KeyAction on the same control, it gets past that filter by its m_acting flag; any other filter
// there treats the copy as a new key.
void passKeyTo(QWidget *control, const QKeyEvent &key)
{
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                   ushort(key.count()));
    QCoreApplication::sendEvent(control, &copy);
}

namespace {

/// The filter of onFocusIn(), onFocusOut(), onDoubleClick(), onClick() and onMouseEvent(): the events of one
/// control that @p matches run the action and are let through or swallowed.
class EventAction : public QObject
{
public:
    EventAction(QWidget *control, std::function<bool(const QEvent &)> matches,
                std::function<void()> action, bool swallows)
        : QObject(control)
        , m_matches(std::move(matches))
        , m_action(std::move(action))
        , m_swallows(swallows)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_matches(*event))
            return QObject::eventFilter(watched, event);
        // The action may delete the control and with it this filter: what is needed after it
        // is kept here, and an event whose control is gone goes no further.
        const QPointer<QObject> control(watched);
        const bool swallows = m_swallows;
        if (const std::function<void()> action = m_action)
            action();
        return swallows || !control;
    }

private:
    std::function<bool(const QEvent &)> m_matches;
    std::function<void()> m_action;
    bool m_swallows;
};

// Opening or closing a popup, such as a context menu, and switching between windows do not count
// as entering or leaving the control. Focus moved by Tab, a click or code does.
std::function<bool(const QEvent &)> focusChange(QEvent::Type type)
{
    return [type](const QEvent &event) {
        if (event.type() != type)
            return false;
        const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
        return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    };
}

} // namespace

void onFocusIn(QWidget *control, std::function<void()> action)
{
    new EventAction(control, focusChange(QEvent::FocusIn), std::move(action), false);
}

void onFocusOut(QWidget *control, std::function<void()> action)
{
    new EventAction(control, focusChange(QEvent::FocusOut), std::move(action), false);
}

// The second press is swallowed, so the widget's own double-click handling, such as selecting a
// word in a text box, does not happen. The first press and release still reach it.
void onDoubleClick(QWidget *widget, std::function<void()> action)
{
    new EventAction(
        widget,
        [](const QEvent &event) {
            return event.type() == QEvent::MouseButtonDblClick
                   && static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
        },
        std::move(action), true);
}

// Acts on the release and swallows it, so a push button given this action would not emit clicked()
// for the mouse. A double click runs the action twice, since each of its presses ends in a
// release.
void onClick(QWidget *control, std::function<void()> action)
{
    new EventAction(
        control,
        [](const QEvent &event) {
            return event.type() == QEvent::MouseButtonRelease
                   && static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
        },
        std::move(action), true);
}

void onMouseEvent(QWidget *control, std::initializer_list<QEvent::Type> types,
                  std::function<void()> action)
{
    new EventAction(
        control,
        [types = QList<QEvent::Type>(types)](const QEvent &event) {
            // The types are held in a QList because the array behind an initializer_list is gone
            // once the call to onMouseEvent() ends, long before the first event arrives.
            return types.contains(event.type());
        },
        std::move(action), false);
}

namespace {

/// The filter of onGeometryChange().
class GeometryAction : public QObject
{
public:
    // Belongs to the context, not to the watched widget, so the action stops when the context is
    // destroyed and may use it until then.
    GeometryAction(QWidget *watched, QObject *context, std::function<void()> action)
        : QObject(context)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            // Move and Resize arrive after the geometry has changed, so the action reads the new
            // values. If it moves or resizes the watched widget itself, it is entered again and
            // must settle on a geometry that no longer changes.
            m_action();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void onGeometryChange(QWidget *watched, QObject *context, std::function<void()> action)
{
    new GeometryAction(watched, context, std::move(action));
}

void selectAllOnFocusIn(QLineEdit *box)
{
    onFocusIn(box, [box] {
        box->selectAll();
        // A click places the cursor after the focus came in, undoing the selection.
        QTimer::singleShot(0, box, [box] {
            // By the time the timer fires the focus may have moved on, and selecting then would
            // leave a selection in a box that is no longer in use. Giving the box as context drops
            // the call if the box is deleted first.
            if (box->hasFocus())
                box->selectAll();
        });
    });
}

} // namespace qeb::ui
