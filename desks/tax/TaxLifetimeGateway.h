// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace qeb::db {
class Connection;
class Recordset;
}

namespace qeb::tax {

/// The statements of the lifetime tax difference desk and of its cancellation: the
/// look-up of a two-wheeler with its rate and penalty, the collection in one transaction
/// with the cashier's receipt number, and the cancellation of one receipt.
class TaxLifetimeGateway
{
public:
    enum class Refusal {
        None,
        CounterClosed,  ///< at the look-up
        NoVehicle,
        NotTwoWheeler,
        AlreadyPaid,    ///< a receipt of either mode, or a lifetime clearance
        NotCleared,     ///< no clearance at all: the look-up ends without a word
        NoRate,
        CounterNotOpened, ///< at the save
        NoBook,
        NotFound,       ///< cancellation: no such receipt
        NotLifetime,    ///< cancellation: an additional-tax receipt
        SharedNumber,   ///< cancellation: more than one receipt carries the number
        FiguresChanged, ///< at the save: not the vehicle or the figures the look-up gives now
        BadServiceFee,  ///< at the save: not a whole amount of 0 or more the receipt holds
    };

    static QString message(Refusal refusal);

    /// Oracle's months between two moments: whole months when both days of the month
    /// agree or both are the last of their month, otherwise the remainder in days and
    /// time of day counted over 31.
    static double monthsBetween(const QDateTime &later, const QDateTime &earlier);
    /// The vehicle's age in years as the rate band reads it.
    static double ageYears(const QDate &registered, const QDateTime &now);
    /// Days from 1 April 2005 to @p now, rounded with a half to the even day.
    static qint64 penaltyDays(const QDateTime &now);
    /// The penalty on @p amount at @p now: none up to 15 days, a quarter of the rounded
    /// amount up to 45, a half up to 75, the amount itself beyond.
    static double penalty(double amount, const QDateTime &now);

    /// A vehicle as the desk shows it.
    struct Vehicle
    {
        Refusal refusal = Refusal::None;
        QString key;
        QString ownerName;
        QDate registered;
        QDate clearTo;
        QString vehicleClass;
        double cubicCapacity = 0;
        QDateTime now; ///< the server's clock at the look-up
        double age = 0;
        double amount = 0;
        double penalty = 0;
    };

    /// What the cashier collects.
    struct Collection
    {
        QString key;
        QString ownerName;
        QDate registered;
        double amount = 0;
        double penalty = 0;
        double serviceFee = 40;
        QString user;
    };

    struct Receipt
    {
        Refusal refusal = Refusal::None;
        QString receiptNo; ///< BOOK_NO and the number in the book's width
        QDate day;         ///< the server's day inside the transaction, which the row carries
        bool bookClosed = false;
    };

    /// A receipt found for cancelling.
    struct Found
    {
        Refusal refusal = Refusal::NotFound;
        QString receiptNo;
        QString regNo;
        QString name;
        QDate receiptDay;
        QDate periodFrom;
        QDate periodTo;
        QVariant amount;
        QVariant penalty;
        QVariant serviceFee;
        QString user;
    };

    explicit TaxLifetimeGateway(db::Connection &connection);

    /// The look-up of the vehicle @p key (already padded and trimmed).
    Vehicle lookUp(const QString &key);
    /// Records the receipt, sets the vehicle's tax option to lifetime and takes the next
    /// number of the cashier's book, in one transaction dated by the server's day inside it
    /// (a look-up before midnight and a save after it give today's receipt). Inside it, under
    /// the vehicle's lock, the tax counter must still be open, the vehicle must still pass
    /// every check of the look-up (refused with the look-up's own refusal) and the owner,
    /// registration day, amount and penalty must be what the look-up gives now.
    Receipt collect(const Collection &collection);

    /// The receipt @p typed (trimmed), accepted when it is a lifetime one.
    Found find(const QString &typed);
    /// Copies the lifetime receipt @p receiptNo into the cancelled receipts and deletes
    /// it, in one transaction; NotFound when it is no longer there.
    Refusal cancel(const QString &receiptNo, const QString &user);

    /// The next number of @p user's running book as stored, "0" without one.
    QString nextReceiptNumber(const QString &user);

private:
    /// The vehicle's checks and figures at the server's clock, the counter aside: the
    /// look-up's, and the collection's again under the vehicle's lock.
    Vehicle examine(const QString &key);

    db::Connection &m_cnn;
};

} // namespace qeb::tax
