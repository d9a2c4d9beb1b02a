// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/**
 * @brief An amount in words, Indian grouping (Crore, Lakh, Thousand, Hundred), ending " Only".
 *
 * A fraction is read as the sub-unit: 1250.5 with "Paisa" gives "One Thousand Two Hundred
 * Fifty And Paisa Fifty Only"; 0 gives " Only". Throws std::out_of_range for a negative
 * amount, an integer part above 2147483647 or more than two decimals.
 */
QString amountToWords(double amount, const QString &subUnit);

/// The word of 0 to 20 ("Zero" for 0); throws std::out_of_range otherwise.
QString getUnitWord(int value);
/// The tens word of @p index = tens digit minus one (1 "Twenty" .. 8 "Ninety").
QString getTensWord(int index);
/// The group word of index 2 to 6: Hundred, Thousand, Lakh, Crore, Hundred.
QString getScaleWord(int index);
/// The words of 0 to 99 ("Twenty One", "Thirty", "Twelve").
QString getTwoDigitWords(int value);

} // namespace qeb::app
