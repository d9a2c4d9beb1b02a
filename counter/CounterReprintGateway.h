// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The statements of the RC reprint permission: the receipt of a vehicle's
/// latest print, and the release of a receipt's print rows with their log.
class CounterReprintGateway
{
public:
    explicit CounterReprintGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The receipt of the latest print of @p regnNo (compared trimmed); empty when the
    /// vehicle has no print.
    QString lastPrintReceipt(const QString &regnNo);

    /**
     * @brief Allows the reprint of @p receipt (compared trimmed): every print row of the
     * receipt is logged in tpx_rc_reprint as allowed by @p user today and deleted, in one
     * transaction that locks them first. Throws DbError (nothing written) on failure.
     * @return how many print rows were released; 0 when the receipt has none (left meanwhile).
     */
    int allow(const QString &receipt, const QString &user);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
