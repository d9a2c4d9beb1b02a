// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/MessageSink.h"
#include "platform/ui/Messages.h"

#include <QString>

#include <stdexcept>

class QWidget;

namespace qeb::app {

/**
 * @brief A check that failed: the message box to show (text, icon, title) and the control
 * that gets the focus after it, by its objectName (empty: the focus stays where it is).
 *
 * The one refusal value of the program: report windows, desks and their check functions
 * return or throw it, and showRefusal() shows it.
 */
struct ReportRefusal
{
    QString message;
    QString focus = {};
    ui::MessageKind kind = ui::MessageKind::Information;
    QString title = QString(ui::kApplicationTitle);

    bool operator==(const ReportRefusal &) const = default;
};

/// A refusal raised inside a step; the report window shows it as a check's refusal.
class ReportRefused : public std::runtime_error
{
public:
    explicit ReportRefused(ReportRefusal refusal);
    const ReportRefusal &refusal() const & { return m_refusal; }
    ReportRefusal refusal() const && { return m_refusal; }

private:
    ReportRefusal m_refusal;
};

/**
 * @brief Shows @p refusal's box, then gives the focus to its control among @p window's
 * children. A name the window does not hold leaves the focus
 * where it is.
 */
void showRefusal(QWidget *window, const ReportRefusal &refusal);

} // namespace qeb::app
