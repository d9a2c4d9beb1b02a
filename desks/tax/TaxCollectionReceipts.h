// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

namespace qeb::tax {

/// The receipts of the lifetime-difference, additional-arrear and miscellaneous desks,
/// filled from what the desk shows. Each fill starts from the layout's stored captions.
namespace receipts {

/// rptLifetimeTax. The total is the three amounts read as numbers, not rounded.
struct LifetimeValues
{
    QString challanNo;
    QDate receiptDate;
    QString regnNo;
    QString taxAmount;
    QString taxType; ///< "LIFETIME TAX ARREAR"
    QString serviceCharge;
    QString penalty;
};
double lifetimeTotal(const LifetimeValues &values);
report::Report lifetime(const LifetimeValues &values, const QString &officeHead);

/// rptTaxAddArrear. The total is the amount and the service charge rounded to a whole
/// number; @p today goes beside the (blank) reprint caption.
struct AdditionalValues
{
    QString challanNo;
    QDate receiptDate;
    QString regnNo;
    QDate taxFrom;
    QDate taxTo;
    QString taxAmount;
    QString serviceCharge;
};
double additionalTotal(const AdditionalValues &values);
report::Report additional(const AdditionalValues &values, const QString &officeHead,
                          const QDate &today);

/// rptTAXreceipt: the boxes of the miscellaneous desk as they stand.
struct MiscValues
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
report::Report misc(const MiscValues &values, const QString &officeHead, const QDate &day,
                    const QString &time);

} // namespace receipts
} // namespace qeb::tax
