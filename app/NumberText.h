// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ValueText.h"

#include <QString>

/// How the desks read, write and round the numbers they show; plainNumber() (ValueText.h)
/// writes them.
namespace qeb::app {

/**
 * @brief The number a text starts with, as the desks read amounts typed or shown in a box.
 *
 * Blanks are skipped anywhere; then an optional sign, digits and at most one decimal point.
 * Reading stops at the first other character: "37.5/-" gives 37.5, " 1 200" gives 1200,
 * "12A" gives 12, "", "." and "Rs 5" give 0.
 */
double leadingNumber(const QString &text);

/// True when @p text is one or more of the digits 0 to 9 and nothing else (no blank, sign or
/// point), as a box that takes digits only lets a clerk type it.
bool isAsciiDigits(const QString &text);

/// @p value rounded to a whole number, a half going to the even neighbour: 77.5 gives 78,
/// 76.5 gives 76, -2.5 gives -2; 77.4 gives 77.
double roundHalfEven(double value);

/**
 * @brief A shown amount turned into the whole number a printout states: blanks around it are
 * ignored and a half goes to the even neighbour (1250.50 gives 1250, 1251.50 gives 1252).
 *
 * An empty or non-numeric text throws "Type mismatch", a number outside 32 bits "Overflow",
 * so a handler shows the failure instead of printing a made-up figure.
 */
qint32 wholeNumber(const QString &text);

} // namespace qeb::app
