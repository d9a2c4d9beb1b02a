// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QLineEdit;

namespace qeb::app {

/// How a receipt box shows the letters a to z, as its window's description gives it.
enum class ReceiptLetters {
    AsTyped,  ///< as typed
    Capitals, ///< as capitals (a box of upper-case entry)
};

/**
 * @brief @p box takes a receipt number: printable ASCII alone, what a receipt text holds
 * (ReceiptText::refusedCharacter). A blank of another kind typed, pasted or set by code (a
 * tab, a no-break space pasted from a spreadsheet or a web page) becomes a plain blank; a text
 * holding any other character (a letter beyond A to Z, a mark of another script, a control
 * character) is not taken, and the box says which, as every box says it (ui::tellRefused).
 * Its length limit stays. Replaces any validator of the box.
 */
void makeReceiptBox(QLineEdit *box, ReceiptLetters letters = ReceiptLetters::AsTyped);

} // namespace qeb::app
