// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

namespace qeb::tax {

/// What the lifetime difference receipt shows, as the desk shows it.
struct TaxLifetimeReceiptValues
{
    QString challanNo;
    QDate receiptDate;
    QString regnNo;
    QString taxAmount;
    QString taxType; ///< "LIFETIME TAX ARREAR"
    QString serviceCharge;
    QString penalty;
};

/// The lifetime difference receipt rptLifetimeTax. Every fill starts from the layout's stored
/// captions.
class TaxLifetimeReceiptPrinter
{
public:
    /// The total printed: the three amounts read as numbers, not rounded.
    static double total(const TaxLifetimeReceiptValues &values);
    static report::Report fill(const TaxLifetimeReceiptValues &values, const QString &officeHead);
};

} // namespace qeb::tax
