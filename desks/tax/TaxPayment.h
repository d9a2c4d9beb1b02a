// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/CounterSwitches.h"
#include "app/ReceiptBookService.h"

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

// What the paying transactions of the tax desks share: each check that allowed the payment
// runs again inside the transaction, under its lock, before the receipt is taken.

/// The tax counter may have been closed since the window checked it: false, with @p receipt
/// refused @p closed, unless it is open now.
template <typename Receipt>
bool taxCounterStillOpen(db::Connection &connection, Receipt &receipt,
                         decltype(Receipt::refusal) closed)
{
    if (app::CounterSwitches(connection).isOpen(app::CounterSwitch::Tax, app::OpenWhen::ExactlyY))
        return true;
    receipt.refusal = closed;
    return false;
}

/**
 * @brief The end of a tax desk's paying transaction, once every check has passed again under
 * its lock: the next receipt of @p user's running book. Its text and whether its book closed
 * with it go into @p receipt; without a running book @p receipt is refused `NoBook` and
 * nothing comes back, so the caller returns it and the transaction writes nothing.
 */
template <typename Receipt>
std::optional<app::IssuedReceipt> takeReceipt(db::Connection &connection, const QString &user,
                                              Receipt &receipt)
{
    std::optional<app::IssuedReceipt> issued = app::ReceiptBookService(connection).take(user);
    if (!issued) {
        receipt.refusal = decltype(receipt.refusal)::NoBook;
        return std::nullopt;
    }
    receipt.receiptNo = issued->receiptNo();
    receipt.bookClosed = issued->bookClosed;
    return issued;
}

/// The current number of @p user's running book as the desks show it; @p none without one.
QString runningBookNumber(db::Connection &connection, const QString &user, const QString &none);

} // namespace qeb::tax
