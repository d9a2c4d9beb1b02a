// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxWindowKeys.h"

#include "platform/ui/Form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace qeb::tax {

namespace {

/// Esc anywhere in the window takes the focus to one control.
class EscapeToControl : public QObject
{
public:
    EscapeToControl(ui::Form *form, QWidget *target)
        : QObject(form)
        , m_target(target)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                if (event->type() == QEvent::KeyPress && m_target)
                    m_target->setFocus(Qt::ShortcutFocusReason);
                event->accept();
                return true;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_target;
};

} // namespace

void useDeskKeys(ui::Form *form)
{
    form->setEnterMovesFocus(true);
    form->setEscapeCloses(true);
    form->setFocusHighlight(false);
}

void useReportKeys(ui::Form *form, QWidget *exitButton)
{
    form->setEnterMovesFocus(true);
    form->setFocusHighlight(false);
    form->setEscapeCloses(false);
    auto *filter = new EscapeToControl(form, exitButton);
    form->installEventFilter(filter);
    for (QWidget *child : form->findChildren<QWidget *>())
        child->installEventFilter(filter);
}

} // namespace qeb::tax
