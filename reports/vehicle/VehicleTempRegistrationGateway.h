// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"

#include <QDate>

#include <optional>

namespace qeb::vehicle {

/// The temporary-registration system's tables (schema rto), read only. Every day given counts
/// whole, also for rows stamped with a time of day.
class VehicleTempRegistrationGateway
{
public:
    /// Registrations receipted from @p from to @p to, by receipt date and mark.
    static db::Recordset receipted(db::Connection &cnn, const QDate &from, const QDate &to);
    static qint64 receiptedCount(db::Connection &cnn, const QDate &from, const QDate &to);
    /// The marks receipted on @p day, in the order the table returns them.
    static QStringList marks(db::Connection &cnn, const QDate &day);

    /// What the certificate of a mark prints.
    struct Certificate
    {
        db::Recordset row;        ///< the registration with its code descriptions
        double dealerTax = 0;     ///< 0 without a dealer-tax row
        QString feeReceipt;       ///< the first registration fee ('NR') the database returns
        QString feeDate;          ///< dd/mm/yyyy
        double fee = 0;
        QString head2;            ///< of the heading row 1; empty without one
    };
    /// Nothing when the mark has no registration with all its code rows, or no fee receipt.
    static std::optional<Certificate> certificate(db::Connection &cnn, const QString &mark);

    /// A user's fee receipts of a day with their total, and the cancelled receipt numbers, as
    /// the database returns them.
    static db::Recordset feeReceipts(db::Connection &cnn, const QDate &day, const QString &user);
    static QStringList cancelledFees(db::Connection &cnn, const QDate &day, const QString &user);
    /// A user's tax receipts of a day (dealer tax joined by receipt), and the cancelled ones,
    /// as the database returns them.
    static db::Recordset taxReceipts(db::Connection &cnn, const QDate &day, const QString &user);
    static QStringList cancelledTaxes(db::Connection &cnn, const QDate &day, const QString &user);
};

} // namespace qeb::vehicle
