// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

/// Amounts in words. Two rules, because two kinds of printout spell them differently:
/// amountToWords() for the reports and statements (crores and a sub-unit, ending " Only"),
/// taxInWords() for the tax receipts and tokens (lakhs at most, untrimmed, as those receipts
/// have always printed them). A new printout takes the rule of its kind.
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
/// The words of 0 to 99 ("Twenty One", "Thirty", "Tweleve", as the receipts spell it).
QString getTwoDigitWords(int value);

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
