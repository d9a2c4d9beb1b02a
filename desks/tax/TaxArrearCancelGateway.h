// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// Withdraws the payment recorded on an arrear case: keeps a copy of its
/// receipt among the cancelled ones, returns the case to unpaid and puts the
/// vehicle's arrear complaint in force again, all in one transaction.
class TaxArrearCancelGateway
{
public:
    enum class Outcome {
        Cancelled,
        NoRecord, ///< not paid under that number any more, or its number is already cancelled
        CounterClosed, ///< the tax counter was closed after the window opened
    };

    static QString message(Outcome outcome);

    explicit TaxArrearCancelGateway(db::Connection &connection);

    /// Cancels receipt @p receiptNo of the case of @p typedRegNo (the copy keeps
    /// the number as typed); nothing changes unless the case is still paid under
    /// that number and the number is not among the cancelled ones yet.
    Outcome cancel(const QString &typedRegNo, const QString &receiptNo, const QString &user);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
