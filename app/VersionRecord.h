// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

/// The program's version record in tpx_kord_version, as the logon's version check reads and
/// writes it.
namespace qeb::app {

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
