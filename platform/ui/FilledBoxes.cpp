// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/FilledBoxes.h"

#include "platform/ui/ApplicationFilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace qeb::ui {

namespace {

constexpr char kWatchedProperty[] = "qebShowsFilledStart";
/// Set on a box while a key pressed in it is handled, whatever the text becomes meanwhile.
constexpr char kTypingProperty[] = "qebTyping";

/// The operator is at work in @p box: it takes typing and is its window's focus control, or the
/// combo box it edits is.
bool atWork(const QLineEdit *box)
{
    if (box->isReadOnly())
        return false;
    const QWidget *focus = box->window()->focusWidget();
    return focus
           && (focus == box
               || (focus == box->parentWidget() && qobject_cast<const QComboBox *>(focus)));
}

void showStart(QLineEdit *box)
{
    // A text the operator types (or edits) stays as the typing leaves it.
    if (box->property(kTypingProperty).isValid() || box->isModified() || atWork(box))
        return;
    if (box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

/// The watched box that a key sent to @p receiver types into, if any.
QLineEdit *typedBox(QObject *receiver)
{
    auto *box = qobject_cast<QLineEdit *>(receiver);
    if (auto *combo = qobject_cast<QComboBox *>(receiver))
        box = combo->lineEdit();
    return box && box->property(kWatchedProperty).isValid() ? box : nullptr;
}

/// Sees each widget as it is polished, which happens once, before it is first shown, and each
/// key on its way to a box.
class FilledBoxFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
            if (QLineEdit *box = typedBox(watched)) {
                box->setProperty(kTypingProperty, true);
                QTimer::singleShot(0, box, [box] { box->setProperty(kTypingProperty, {}); });
            }
            return false;
        }
        if (event->type() != QEvent::Polish)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box || box->property(kWatchedProperty).isValid()
            || qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            return false;
        box->setProperty(kWatchedProperty, true);
        // A text set before the box first shows, and every one set later.
        showStart(box);
        QObject::connect(box, &QLineEdit::textChanged, box, [box] { showStart(box); });
        return false;
    }
};

QPointer<FilledBoxFilter> s_filledBoxes;

} // namespace

void showFilledTextsFromTheStart()
{
    installOnApplication(s_filledBoxes);
}

// As the application is made, before the first window of any program that links the
// windows' base (whose constructor calls it as well).
Q_COREAPP_STARTUP_FUNCTION(showFilledTextsFromTheStart)

} // namespace qeb::ui
