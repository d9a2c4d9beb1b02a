// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Guarded.h"

#include <exception>

namespace qeb::app {

/// Writes "@p where: " and errorText(@p error) to standard error.
void logFailure(const char *where, const std::exception &error);

/**
 * @brief Runs a handler whose failure the window goes past without a box (advice that is not
 * given, a step button that disables itself): an error it throws is written to standard error
 * with @p where and its reason, never swallowed in silence.
 * @return false when the handler ended on an error.
 */
template <typename Handler>
bool logged(Handler &&handler, const char *where)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        logFailure(where, error);
    }
    return false;
}

} // namespace qeb::app
