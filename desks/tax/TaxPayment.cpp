// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxPayment.h"

namespace qeb::tax {

// Looks up the running receipt book under the trimmed user name and returns its current number, or
// none without one.
QString runningBookNumber(db::Connection &connection, const QString &user, const QString &none)
{
    const std::optional<app::ReceiptBook> book =
        app::ReceiptBookService(connection).runningBook(user.trimmed());
    return book ? book->currentNumber() : none;
}

} // namespace qeb::tax
