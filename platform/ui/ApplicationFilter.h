// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QCoreApplication>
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

} // namespace qeb::ui
