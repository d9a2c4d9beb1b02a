// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The statements of the sale intimation: the registered owner, the earlier
/// intimations of a vehicle and the new one. Registration numbers are compared
/// exactly as typed.
class CounterSaleGateway
{
public:
    /// One reported sale.
    struct Intimation
    {
        QString regnNo;    ///< as typed
        QString ownerName; ///< as shown
        QString buyer;     ///< as typed; may be empty
        QDate saleDate;
        QDate intimationDate;
        QString user;
    };

    explicit CounterSaleGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The registered owner's name, nullopt when no vehicle has @p regnNo.
    std::optional<QString> ownerName(const QString &regnNo);
    bool isRegistered(const QString &regnNo);
    /// How many intimations of @p regnNo are recorded.
    qint64 intimationCount(const QString &regnNo);
    /// Records @p intimation, dated the server's day; throws DbError (nothing written).
    void record(const Intimation &intimation);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
