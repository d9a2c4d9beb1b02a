// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::ui {

/**
 * @brief Every label of the program shows its text as it stands: a value read from the
 * database or typed by the operator (an owner's name holding "<h1>", say) is never drawn as
 * markup.
 *
 * A label left at Qt's automatic text format is made plain text before it is first shown,
 * in every window, message box, preview and status bar alike. A window that wants markup in a
 * fixed caption of its own says so with setTextFormat(Qt::RichText), which is kept.
 *
 * Installed on the application as it is made; calling it again does nothing.
 */
void keepLabelsPlain();

} // namespace qeb::ui
