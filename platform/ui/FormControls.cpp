// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/FormControls.h"

#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QKeyEvent>

namespace qeb::ui {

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

void setEnabled(const QList<QWidget *> &widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

namespace {

/// The filter of onKey(): one key of one control.
class KeyAction : public QObject
{
public:
    KeyAction(QWidget *control, int key, std::function<void()> action)
        : QObject(control)
        , m_key(key)
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress
            || static_cast<QKeyEvent *>(event)->key() != m_key)
            return QObject::eventFilter(watched, event);
        if (m_action)
            m_action();
        return true;
    }

private:
    int m_key;
    std::function<void()> m_action;
};

} // namespace

void onKey(QWidget *control, int key, std::function<void()> action)
{
    new KeyAction(control, key, std::move(action));
}

} // namespace qeb::ui
