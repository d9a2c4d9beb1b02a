// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

namespace qeb::tax {

/// The boxes of the miscellaneous desk as they stand, for its receipt.
struct TaxMiscReceiptValues
{
    QString reference;
    QString amount;
    QString regnKey; ///< untrimmed; empty at the "LIC" counter
    QString ownerName;
    QString receiptNo;
    QString head;
    QString fromText; ///< the date boxes as shown, "__/__/____" when empty
    QString toText;
    QString fine;
    QString serviceFee;
    QString postalFee;
    QString total;
};

/// The miscellaneous desk's receipt rptTAXreceipt. Every fill starts from the layout's stored
/// captions.
class TaxMiscReceiptPrinter
{
public:
    /// The receipt stored on @p day at @p time.
    static report::Report fill(const TaxMiscReceiptValues &values, const QString &officeHead,
                               const QDate &day, const QString &time);
};

} // namespace qeb::tax
