// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::ui {

/**
 * @brief The width a window needs for a window manager to show @p title whole in its title
 * bar: the text in the title-bar font, bold as title bars draw it, and room for the window's
 * icon, its buttons and the margins around the text. 0 for an empty title.
 */
int titleBarWidth(const QString &title);

} // namespace qeb::ui
