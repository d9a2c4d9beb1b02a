// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QLineEdit;

namespace qeb::vehicle {

/// Which texts of eight characters a typed date box reads as ddmmyyyy.
enum class EightCharacters {
    Any,        ///< every text of eight characters ("5.3.1994" stays as typed)
    DigitsOnly, ///< eight digits; "1/2/2009" is read as any other date text
};

/**
 * @brief What a plain date box of the vehicle queries does as it is left: a blank box is left
 * alone; eight characters (as @p eight says) read as ddmmyyyy show as dd/mm/yyyy when they
 * make a date and stay as typed otherwise; any other date shows as dd/mm/yyyy. A text that
 * is no date is refused with "Invalid Date." (title "QEB") and emptied; false then.
 */
bool tidyTypedDate(QLineEdit *box, EightCharacters eight);

} // namespace qeb::vehicle
