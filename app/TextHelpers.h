// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/// Leading blanks removed, then @p fill put in front (whole, repeatedly) until the text has
/// @p length characters; a longer text is returned as it is, never cut.
QString padLeft(int length, const QString &text, const QString &fill);

/// The text shown when a key is swallowed by filterKeyAscii.
inline constexpr int kKeySwallowed = 0;

/**
 * @brief Filters a typed key. Mode "I": digits pass, every other key (Backspace too) gives 0.
 * Mode "U": '%' and '\'' give 0, a to z become capitals, the rest passes. Other modes pass.
 */
int filterKeyAscii(const QString &boxText, int keyCode, const QString &mode);

} // namespace qeb::app
