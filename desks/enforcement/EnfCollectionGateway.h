// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookService.h"
#include "desks/enforcement/EnfCase.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The collection desk's payment: the case marked paid under the next number
/// of the cashier's receipt book, both in one transaction.
class EnfCollectionGateway
{
public:
    enum class Outcome {
        Paid,
        NotCollectable, ///< not found, not approved, or paid meanwhile
        Changed,        ///< still collectable, but changed since the desk showed it
        NoBook,         ///< the cashier has no running receipt book
        CounterClosed,  ///< the fee counter is not open
    };

    struct Payment
    {
        Outcome outcome = Outcome::NotCollectable;
        QString receiptNo;  ///< the book number and the number in the book's width, when paid
        bool bookClosed = false;
        EnfCase paidCase;   ///< the case as stored by the payment
    };

    explicit EnfCollectionGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The number the cashier's next receipt takes (CURRENT_NO of the running
    /// book, trimmed); empty without a running book.
    QString currentNumber(const QString &user);
    /// True when @p user has a running book to number from.
    bool hasRunningBook(const QString &user);

    /**
     * @brief Takes the payment of case @p enfNo of vehicle @p regnNo: locks
     * @p user's running book, marks the case paid under its number (only while
     * the case is approved, unpaid and without a receipt) and advances the book.
     * With @p shownVersion (EnfCase::rowVersion of the case the cashier was
     * shown), a case changed since then is refused as Changed: the money taken
     * is the total shown, and the receipt prints the case as stored.
     * Nothing is kept unless the outcome is Paid.
     */
    Payment collect(const QString &enfNo, const QString &regnNo, const QString &user,
                    const QString &shownVersion = {});

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
