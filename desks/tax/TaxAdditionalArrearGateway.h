// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The statements of the additional tax arrear desk: the check of a listed vehicle and
/// the collection in one transaction with the cashier's receipt number.
class TaxAdditionalArrearGateway
{
public:
    enum class Refusal {
        None,
        NoVehicle,
        BlackListed,
        NotDue,
        AlreadyPaid,
        CounterClosed,
        NoBook,
        BadAmounts, ///< not the figures the check computes (the window never sends these)
    };

    static QString message(Refusal refusal);
    /// Whether the desk shows @p refusal with the critical icon (else information).
    static bool isCritical(Refusal refusal);

    /// The fixed arrear period.
    static QDate periodFrom() { return QDate(2003, 1, 1); }
    static QDate periodTo() { return QDate(2003, 9, 15); }
    /// Days of the period over 30, rounded up.
    static int months();
    static constexpr int kMonthlyRate = 85;

    struct Vehicle
    {
        Refusal refusal = Refusal::None;
        QString regNo;
        QString complaint; ///< the open complaint of a black-listed vehicle
        QDate validTo;     ///< largest clearance; null without one
        int months = 0;
        int amount = 0;
        int penalty = 0;
        int serviceFee = 0;
        int total = 0;
    };

    struct Collection
    {
        QString regNo;
        double amount = 0;
        double penalty = 0;
        double serviceFee = 40;
        QString user;
        double total() const { return amount + penalty + serviceFee; }
    };

    struct Receipt
    {
        Refusal refusal = Refusal::None;
        QString receiptNo; ///< BOOK_NO and the number as stored
        bool bookClosed = false;
        QString complaint; ///< the open complaint of a vehicle refused BlackListed
        QDate day;         ///< the server's day the receipt is stored under
    };

    explicit TaxAdditionalArrearGateway(db::Connection &connection);

    /// The checks of a typed registration number (trimmed), in one trip.
    Vehicle check(const QString &typed, int serviceCharge);
    /// Marks every listed row of the vehicle paid, records the receipt and takes the next
    /// number of the cashier's book, in one transaction; the vehicle must still have an
    /// unpaid listed row inside it.
    Receipt collect(const Collection &collection);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
