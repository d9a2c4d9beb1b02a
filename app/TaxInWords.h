// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/**
 * @brief The total of a tax receipt in words, grouped in lakhs, thousands and hundreds.
 *
 * Not trimmed (callers trim): 12 gives " Twelve", 40 gives " Forty  ", 0 gives "Zero   ";
 * whole tens of thousands end in " thousand". A lakh count of 100 and more is spelt as a
 * number of lakhs (1,23,45,678 gives " One Hundred Twenty Three Lakh Forty Five Thousand
 * Six Hundred Seventy Eight"). A negative amount gives two blanks.
 */
QString taxInWords(double amount);

/// The word of 1 to 19 (@p n rounded to a whole number, a half to the even one; 19.5 and
/// above give an empty text), a single blank for 0, negatives and 20 and above.
QString taxUnitWord(double n);
/// The tens word of @p n / 10 for 20 to 99 (empty for 10 to 19), "And" otherwise.
QString taxTensWord(double n);

} // namespace qeb::app
