// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/vehicle/VehicleTempRegistrationGateway.h"

namespace qeb::vehicle {

/// The printouts over the temporary registrations: the list of a period, the certificate of
/// one mark and a user's fee or tax receipts of a day.
class TempRegistrationReport
{
public:
    static report::Report list(const db::Recordset &rows, qint64 count, const QDate &from,
                               const QDate &to, const QString &officeHead);

    /// "Under the provisions ... valid until the 01st day of June     1994."
    static QString validityText(const QDate &validTo);
    /// The tax line (tax heads and dealer tax) and the registration fee line.
    static QString taxAndFeeText(double taxAmount, double dealerTax, const QString &taxReceipt,
                                 const QString &taxDate, double fee, const QString &feeReceipt,
                                 const QString &feeDate);
    static QString closingText(const QString &financier, const QString &authority,
                               const QDateTime &now);
    static report::Report certificate(const VehicleTempRegistrationGateway::Certificate &c,
                                      const QString &officeHead);

    /// The heading of both collection reports.
    struct Collection
    {
        QDate day;
        QString userTyped;     ///< as typed, blanks and all
        QString officeHead;
        QString dateText;
        QString timeText;
    };
    /// "CANCELLED RECEIPTS FOR USER " + user + " :" + the numbers; empty without any.
    static QString cancelledLine(const QString &user, const QStringList &receipts);
    static report::Report fees(const db::Recordset &rows, const QStringList &cancelled,
                               const Collection &h);
    static report::Report taxes(const db::Recordset &rows, const QStringList &cancelled,
                                const Collection &h);
};

} // namespace qeb::vehicle
