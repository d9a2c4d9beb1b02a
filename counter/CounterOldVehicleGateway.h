// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The transport vehicles older than 15 years and their block: a complaint of
/// type 8 per vehicle, each written in its own transaction.
class CounterOldVehicleGateway
{
public:
    /// A vehicle to block, as selected.
    struct Vehicle
    {
        QVariant rtoCode;
        QString regnNo;
    };

    /// The complaint text of a block.
    static QString complaint();

    explicit CounterOldVehicleGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The last registration day of a vehicle at least 15 years and a day old on @p asOn
    /// (a 29 February 15 years back falls to the 28th).
    static QDate cutOff(const QDate &asOn);

    /// How many transport vehicles registered on or before cutOff(@p asOn) are not yet
    /// blocked on @p blockDate.
    qint64 count(const QDate &asOn, const QDate &blockDate);
    /// Those vehicles.
    QVector<Vehicle> select(const QDate &asOn, const QDate &blockDate);
    /// Blocks @p vehicle by @p user, dated the server's day, in a transaction of its own;
    /// throws DbError (nothing written) on failure. False, with nothing written, when the
    /// vehicle was blocked that day meanwhile (by another workstation).
    bool block(const Vehicle &vehicle, const QString &user);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
