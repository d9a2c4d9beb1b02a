// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace qeb::ui {

/// Installs one @p Filter on the application, so that it sees the events of every widget of
/// every window; @p installed keeps it, and a second call does nothing. No application yet:
/// nothing to install on.
template <typename Filter>
void installOnApplication(QPointer<Filter> &installed)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = new Filter(application);
    application->installEventFilter(installed);
}

/// A filter for installOnApplication() that hands each @p Widget receiving an event of
/// @p Type to @p act, and lets the event go on.
template <typename Widget, QEvent::Type Type, void (*act)(Widget *)>
class WidgetEventFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == Type) {
            if (auto *widget = qobject_cast<Widget *>(watched))
                act(widget);
        }
        return false;
    }
};

} // namespace qeb::ui
