// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Guarded.h"
#include "platform/ui/Messages.h"

#include <exception>

namespace qeb::dlcard {

using app::errorText;

/// Runs an event handler; any error is shown with its description
/// (critical icon, @p title, after @p prefix) and false comes back.
template <typename Handler>
bool guarded(Handler &&handler, const QString &title = ui::kApplicationTitle,
             const QString &prefix = {})
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ui::Messages::critical(prefix + errorText(error), title);
        return false;
    }
}

} // namespace qeb::dlcard
