// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/FormEventFilter.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace qeb::ui::Internal {

namespace {
QPointer<FormEventFilter> s_filter;
int s_modalShown = 0;
} // namespace

FormEventFilter::FormEventFilter(QObject *parent)
    : QObject(parent)
{
}

void FormEventFilter::attach(Form *form)
{
    if (!s_filter) {
        s_filter = new FormEventFilter(qApp);
        qApp->installEventFilter(s_filter);
    }
    s_filter->m_forms.append(form);
}

void FormEventFilter::detach(Form *form)
{
    if (s_filter)
        s_filter->m_forms.removeAll(form);
}

int FormEventFilter::modalWindowsShown()
{
    return s_modalShown;
}

Form *FormEventFilter::formOfWidget(QObject *watched) const
{
    if (!watched->isWidgetType())
        return nullptr;
    auto *form = qobject_cast<Form *>(static_cast<QWidget *>(watched)->window());
    return form && m_forms.contains(form) ? form : nullptr;
}

Form *FormEventFilter::formOfWindow(QObject *watched) const
{
    if (!watched->isWindowType())
        return nullptr;
    for (Form *form : m_forms) {
        if (form->windowHandle() == watched)
            return form;
    }
    return nullptr;
}

bool FormEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A modal window takes the input while it is up: the press or key that led to it is
        // lost to the control it was meant for.
        if (watched->isWidgetType() && !event->spontaneous()) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && widget->isModal())
                ++s_modalShown;
        }
        break;
    case QEvent::KeyPress:
        if (Form *form = formOfWidget(watched))
            return form->handleKeyPress(static_cast<QWidget *>(watched),
                                        static_cast<QKeyEvent *>(event));
        break;
    case QEvent::Shortcut:
        if (Form *form = formOfWidget(watched))
            return form->handleShortcut(static_cast<QWidget *>(watched));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Caught at the window: by the time a widget gets the press, Qt has already moved
        // the focus to it.
        if (Form *form = formOfWindow(watched))
            return form->handleWindowMousePress(static_cast<QMouseEvent *>(event));
        if (Form *form = formOfWidget(watched))
            return form->handleWidgetMousePress(static_cast<QWidget *>(watched),
                                                static_cast<QMouseEvent *>(event));
        break;
    case QEvent::FocusIn:
        if (Form *form = formOfWidget(watched))
            return form->handleFocusIn(static_cast<QWidget *>(watched),
                                       static_cast<QFocusEvent *>(event));
        break;
    case QEvent::WindowActivate:
        // Focus moved by code while the window was inactive sent no focus events.
        if (Form *form = formOfWidget(watched); form && form == watched)
            form->handleActivation();
        break;
    case QEvent::FocusOut:
        if (Form *form = formOfWidget(watched))
            form->handleFocusOut(static_cast<QWidget *>(watched),
                                 static_cast<QFocusEvent *>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qeb::ui::Internal
