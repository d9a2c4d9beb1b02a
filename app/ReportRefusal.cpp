// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReportRefusal.h"

#include <QWidget>

namespace qeb::app {

// Turns a refusal into an exception, whose what() text is taken from the message before the
// refusal is moved, and shows a refusal as a message box, then a focus change.
ReportRefused::ReportRefused(ReportRefusal refusal)
    : std::runtime_error(refusal.message.toStdString())
    , m_refusal(std::move(refusal))
{
}

void showRefusal(QWidget *window, const ReportRefusal &refusal)
{
    ui::Messages::show(refusal.kind, refusal.message, refusal.title);
    if (refusal.focus.isEmpty() || !window)
        return;
    QWidget *control = window->findChild<QWidget *>(refusal.focus);
    if (!control)
        return;
    control->setFocus();
}

} // namespace qeb::app
