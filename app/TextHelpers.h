// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <exception>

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

/// A version number (0001 0002 0003 as one number) as "major.minor.revision": "100020003"
/// gives "1.2.3", "3" gives "0.0.3".
QString formatVersion(const QString &versionText);

/**
 * @brief Records @p newVersion as the newest program run against the database: updates the
 * one row of tpx_kord_version, or inserts it when the table is empty, with the server's time.
 * @return "success"; on failure the error is shown and the result is empty.
 */
QString registerVersion(const QString &newVersion, const QString &currentVersion);

} // namespace qeb::app
