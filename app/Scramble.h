// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QChar>
#include <QString>

namespace qeb::app {

/// The character that closes each group of a stored setting.
inline constexpr QChar kScrambleSeparator = QLatin1Char('|');

/**
 * @brief The stored form of one setting: a random group, one group per character from the
 * last to the first (its code in decimal and one random digit), a random group; each group
 * closed by the separator. An empty text gets one extra separator between the random groups.
 * Letter case is kept (server names and passwords are case-sensitive).
 */
QString scrambleSetting(const QString &text);

/// The text of a stored form; damaged groups are skipped, an empty form gives an empty text.
QString unscrambleSetting(const QString &stored);

/// Whether @p stored has the form scrambleSetting() writes: groups of digits, each closed by
/// the separator, a random one first and last (a text typed in plain is not).
bool isScrambledForm(const QString &stored);

} // namespace qeb::app
