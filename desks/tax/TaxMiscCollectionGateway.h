// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/AmountColumn.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The miscellaneous collection desk without its window: the fee heads, the rules for the
/// fees a head brings and the checks of Generate, and the receipt written in one
/// transaction with the cashier's receipt number.
class TaxMiscCollectionGateway
{
public:
    enum class Refusal {
        None,
        NoReference,
        NoAmount,
        InvalidFrom,
        FutureFrom,
        InvalidTo,
        ToBeforeFrom,
        FeeCounterClosed,
        TaxCounterClosed,
        NoBook,
        BadAmounts, ///< a receipt's amounts below 0, too large, or a total that is not their sum
        BadHead,    ///< a head not listed for the counter, or another head's number
        VehicleChanged, ///< the registration boxes no longer show the vehicle looked up
    };
    static QString message(Refusal refusal);

    /// The texts of the Generate check as the window holds them.
    struct Entry
    {
        QString counter;
        QString head;
        bool referenceRequired = true; ///< the reference box is enabled
        QString reference;
        QString amount;
        bool fromFilled = false;
        QDate from; ///< null when the From box holds no date
        bool toFilled = false;
        QDate to;
    };
    /// The first refusal of the entry's own checks (reference, amount, dates), or None.
    static Refusal checkEntry(const Entry &entry, const QDate &today);
    /// Leaving the To box: To earlier than From is refused.
    static bool toBeforeFrom(const Entry &entry);
    /// The checks of a period of valid dates (null when not given): From after @p today
    /// unless the head or counter takes it, To earlier than From.
    static Refusal periodRefusal(const QString &head, const QString &counter, const QDate &from,
                                 const QDate &to, const QDate &today);
    static QString toBeforeFromMessage()
    {
        return QStringLiteral("Tax From Date can't Exceed To Date. ! ");
    }

    /// The service fee a head brings: none for lamination and postal fees.
    static int serviceFee(const QString &head, int serviceCharge);
    /// The postal fee a head brings: 50 for "Postal Fee" only.
    static int postalFee(const QString &head);
    /// "Postal Fee" takes no amount of its own.
    static bool amountLocked(const QString &head);
    /// A From date after today is taken for these heads, and at the "FEES" counter.
    static bool futureFromAllowed(const QString &head, const QString &counter);
    /// The receipt's service line carries the postal fee for these heads.
    static bool printsPostalFee(const QString &head);
    /// Whether the registration boxes as shown still give @p key, the key their look-up
    /// formed (no boxes filled and no key, at the licence counter or after Clear, too).
    static bool vehicleShown(const QString &series, const QString &number, const QString &key);

    /// What Generate writes.
    struct Collection
    {
        QString counter;
        QString head;
        QString headNo; ///< the head's number as shown; a head shown with it asks for a reference
        QString regnKey; ///< as the look-up formed it, untrimmed; stored trimmed
        QString series;  ///< the registration boxes as shown, which must still give regnKey
        QString number;
        QString user;
        std::optional<double> amount; ///< none when the amount box is empty
        double fine = 0;
        double serviceFee = 0;
        double postalFee = 0;
        double total = 0;
        QDate from;
        QDate to;
        QString reference;
    };
    struct Receipt
    {
        Refusal refusal = Refusal::None;
        QString receiptNo; ///< BOOK_NO and the number without leading zeros
        bool bookClosed = false;
        QDateTime at;      ///< the server's time the receipt is stored at
    };

    explicit TaxMiscCollectionGateway(db::Connection &connection);

    /// The digits the amount and fine boxes take: those before the point of their columns.
    int amountDigits();
    /// The column of the receipt's total: what the amount, fine and fees add up to must fit.
    app::AmountColumn totalColumn();

    QStringList departments();
    QStringList heads(const QString &department);
    /// The head's number, empty when the head is unknown.
    QString headNumber(const QString &head);
    /// The owner's name of @p key (trimmed), empty when none.
    QString ownerName(const QString &key);
    /// CURRENT_NO of @p user's running book as stored; empty without one.
    QString currentNumber(const QString &user);

    /// Stores the receipt and takes the next number of the cashier's book in one
    /// transaction, which checks again what the window checked: the head, the reference of a
    /// head shown with its number, an amount given, the amounts (each 0 or more, held by its
    /// column, the total their sum), the period, the vehicle shown and both counters.
    Receipt generate(const Collection &collection);

private:
    /// Each part of @p collection 0 or more and held by its column, the total their sum.
    bool amountsHold(const Collection &collection);

    db::Connection &m_cnn;
};

} // namespace qeb::tax
