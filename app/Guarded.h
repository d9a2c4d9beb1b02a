// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Messages.h"

#include <QString>

#include <exception>

namespace qeb::app {

/// The description of @p error as the operator reads it: a database error's message, any
/// other error's what() read as UTF-8.
QString errorText(const std::exception &error);

/// @p prefix, then errorText(): the prefix once, so a text that starts with the same label
/// ("Error: ..." under "ERROR : ") loses its own.
QString errorText(const QString &prefix, const std::exception &error);

/**
 * @brief Runs one event handler. An error it throws is shown as errorText(prefix, error) in
 * a box of @p kind under @p title, and the handler ends there.
 *
 * Every handler body of a window goes through it. A handler that writes keeps its
 * db::Transaction inside @p handler, so the rollback has happened before the box shows.
 * @return false when the handler ended on an error.
 */
template <typename Handler>
bool guarded(Handler &&handler, ui::MessageKind kind = ui::MessageKind::Critical,
             const QString &title = ui::kApplicationTitle, const QString &prefix = {})
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ui::Messages::show(kind, errorText(prefix, error), title);
    }
    return false;
}

/// Writes @p error to standard error as the failure of @p what: the reason of a failure the
/// operator is not shown.
void logFailure(const char *what, const std::exception &error);

/**
 * @brief Runs one handler whose window, as its description says, shows the fixed @p text
 * (not the error's own) in a box of @p kind under @p title when it fails. The error's reason
 * goes to standard error under @p what.
 * @return false when the handler ended on an error.
 */
template <typename Handler>
bool guardedAs(Handler &&handler, const char *what, const QString &text,
               ui::MessageKind kind = ui::MessageKind::Critical,
               const QString &title = ui::kApplicationTitle)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        logFailure(what, error);
        ui::Messages::show(kind, text, title);
    }
    return false;
}

/**
 * @brief Runs one handler whose window, as its description says, goes on without a word when
 * it fails: the handler ends there and the error's reason goes to standard error under
 * @p what, never into a box.
 * @return false when the handler ended on an error.
 */
template <typename Handler>
bool guardedQuietly(Handler &&handler, const char *what)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        logFailure(what, error);
    }
    return false;
}

} // namespace qeb::app
