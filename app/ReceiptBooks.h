// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::app {

/**
 * @brief Finds the logged-on user's running receipt book (status R, not used up) and puts
 * its next receipt number (book number and current number) in strCurrentRcptNo.
 *
 * When several books qualify the one with the lowest serial is used, so every workstation
 * agrees which book is in use. Without a usable book the operator is told to contact the
 * authority and intNoReceipt becomes 1. Throws DbError when the books cannot be read.
 */
void getRcReceiptNo();
/// The same for the licence side's books, in their form with a blank between book and number
/// (ReceiptText::Form::LicenceSpaced).
void getDlReceiptNo();

/// The user's registration-card fees of the server's day, cancelled receipts left out, into
/// strCardFeeDayTotal ("0.00" when there are none). Throws DbError.
void getCardFeeDayTotal();

} // namespace qeb::app
