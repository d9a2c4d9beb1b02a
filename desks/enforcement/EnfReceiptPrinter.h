// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::report {
class Report;
}

namespace qeb::enforcement {

/// What the collection desk shows of the case it collected, as the receipt
/// prints it.
struct EnfReceiptCaptions
{
    QString receiptNo;
    QString enfNo;
    QString regnNo;
    QString ownerName;
    QString taxAmt, taxFrom, taxTo;
    QString penalty;
    QString feeAmt, onAccount, feeFrom, feeTo;
    QString fine;
    QString serviceFee;
    QString total;
    QString seizureDate;
    QString officeHead;
    QString date; ///< today on the server, dd-MMM-yyyy
    QString time; ///< the server's time of day, hh:mm AM
    QString cashier;
};

/// The enforcement receipt rptEnfCollection.
class EnfReceiptPrinter
{
public:
    /// The receipt with every label set from @p captions, bound to one row.
    static report::Report fill(const EnfReceiptCaptions &captions);
};

} // namespace qeb::enforcement
