// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// The vehicle and its latest tax clearance, as the refund entry shows them.
struct RefundVehicle
{
    QDate clearFrom; ///< null when the clearance has no start
    QDate clearTo;
    QString ownerName;
};

/// One refund order as the clerk typed it; the period is the one the look-up showed.
struct RefundOrder
{
    QString regnKey;
    QDate taxFrom; ///< null when the period box is empty: the save is refused
    QDate taxTo;
    QString orderNo;
    QDate orderDate;
    QString orderBy;
    QString amount; ///< as typed; refused unless it is an amount above 0 the table stores as typed
    QString user;
    QString stateCode;
    int rtoCode = 0;
};

/// The refunds ordered by an authority: the look-up, the save and the rows of the report.
class RoadTaxRefundGateway
{
public:
    /// Why a refund is not stored.
    enum class Refusal {
        None,
        BadAmount,    ///< not an amount above 0 that REFUND_AMT stores as typed
        FutureOrder,  ///< an order dated after the server's today
        AlreadySaved, ///< this order is stored for the vehicle already
    };
    /// The text of @p refusal; the amount's names the limits of its column.
    QString message(Refusal refusal);

    explicit RoadTaxRefundGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The characters the amount box takes: the digits of REFUND_AMT and its point.
    int amountLength();

    /// The owner and the clearance with the latest end of @p regnKey; nothing when the
    /// vehicle has no owner row or no clearance.
    std::optional<RefundVehicle> lookUp(const QString &regnKey);
    /// Stores the refund and the vehicle's "Tax Refunded" complaint in one transaction, both
    /// dated the server's today, unless it is refused; any error leaves neither and is
    /// thrown, an empty tax period or order date too (whatever the table's columns allow). The checks (the amount, the order's day, the order stored already) run inside
    /// the transaction, under a lock on the vehicle, so one order saved from two
    /// workstations is stored once.
    Refusal save(const RefundOrder &order);

    /// The refunds entered from @p from to @p to (whole days), as the report lists them.
    db::Recordset refundsEnteredBetween(const QDate &from, const QDate &to);
    /// The refunds of the number stored exactly as @p regnNo.
    db::Recordset refundsOf(const QString &regnNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::taxreports
