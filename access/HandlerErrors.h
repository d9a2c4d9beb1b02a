// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Messages.h"

#include <QString>

#include <exception>

namespace qeb::access {

/**
 * @brief Runs one event handler; an error it raises is shown as its text in a box of
 * @p kind under @p title, and the handler ends there.
 * @return false when the handler ended on an error.
 */
template<typename Handler>
bool runHandler(Handler &&handler, ui::MessageKind kind = ui::MessageKind::Critical,
                const QString &title = ui::kApplicationTitle)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ui::Messages::show(kind, QString::fromUtf8(error.what()), title);
    }
    return false;
}

} // namespace qeb::access
