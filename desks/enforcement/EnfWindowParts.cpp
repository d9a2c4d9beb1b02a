// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfWindowParts.h"

#include "app/Guarded.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connections.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qeb::enforcement {

// Small building blocks shared by the enforcement windows: key handling, enabling, focus, date
// boxes and editable combos. They work on widgets the caller hands in, or create them under the
// caller's parent, and keep no state between calls. Controls are found again by object name, which
// is why the two make functions set one.
void useEnforcementKeys(ui::Form *form)
{
    form->setEscapeCloses(false);
}

void enableAll(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

void showOfficerCategory(const QString &name, const std::function<void(const QString &)> &show)
{
    app::guarded(
        [&] {
            // With no matching officer show is not called, so the caller's display keeps what it
            // had.
            if (const auto category = EnfLookupGateway(db::cnnMain()).officerCategory(name))
                show(*category);
        },
        ui::MessageKind::Plain);
}

void focusControl(QWidget *window, const QString &name, bool selectAll)
{
    if (name.isEmpty())
        return;
    // The search goes through nested children too; an unknown name leaves the focus alone.
    QWidget *control = window->findChild<QWidget *>(name);
    if (!control)
        return;
    control->setFocus();
    if (!selectAll)
        return;
    // Other controls, a combo box among them, get the focus without a selection.
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        box->home(false);
        box->end(true);
    }
}

ui::MaskedDateBox *makeDateBox(QWidget *parent, const QString &name)
{
    auto *box = new ui::MaskedDateBox(parent);
    box->setObjectName(name);
    box->setMaxLength(10);
    box->clear();
    return box;
}

void showDate(ui::MaskedDateBox *box, const QDate &date)
{
    box->setDate(date);
}

// The widget becomes the parent, so the hook is destroyed with it and the caller need not keep the
// pointer.
KeyHook::KeyHook(QWidget *widget, int key, std::function<void()> action)
    : QObject(widget)
    , m_key(key)
    , m_action(std::move(action))
{
    widget->installEventFilter(this);
}

bool KeyHook::eventFilter(QObject *, QEvent *event)
{
    // Modifiers are not looked at, and a held key runs the action again at each repeat.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key) {
        m_action();
        return true;
    }
    return false;
}

QComboBox *makeEditableCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Must come before setCompleter, which needs the line edit that an editable combo has.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion from the list.
    combo->setCompleter(nullptr);
    return combo;
}

bool isListed(const QComboBox *combo, const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).trimmed() == wanted)
            return true;
    }
    return false;
}

} // namespace qeb::enforcement
