// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/FormControls.h"

#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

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

/// The filter of onKey() and onCharacterKey(): the keys of one control that @p matches.
class KeyAction : public QObject
{
public:
    KeyAction(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
              std::function<void()> action)
        : QObject(control)
        , m_matches(std::move(matches))
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !m_matches(*static_cast<QKeyEvent *>(event)))
            return QObject::eventFilter(watched, event);
        if (m_action)
            m_action();
        return true;
    }

private:
    std::function<bool(const QKeyEvent &)> m_matches;
    std::function<void()> m_action;
};

} // namespace

void onKeyWhere(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
                std::function<void()> action)
{
    new KeyAction(control, std::move(matches), std::move(action));
}

void onKey(QWidget *control, int key, std::function<void()> action)
{
    onKeyWhere(
        control, [key](const QKeyEvent &event) { return event.key() == key; }, std::move(action));
}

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
            if (typesCharacter(&event))
                action();
            return false;
        },
        {});
}

namespace {

/// The filter of onClick().
class ClickAction : public QObject
{
public:
    ClickAction(QWidget *control, std::function<void()> action)
        : QObject(control)
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void onClick(QWidget *control, std::function<void()> action)
{
    new ClickAction(control, std::move(action));
}

} // namespace qeb::ui
