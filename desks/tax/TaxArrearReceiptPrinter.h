// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

namespace qeb::tax {

/// What an arrear tax receipt (of the arrear or the additional arrear desk) shows.
struct TaxArrearReceiptValues
{
    QString challanNo;  ///< the receipt number as printed
    QDate receiptDate;
    QString regnNo;
    QDate taxFrom;
    QDate taxTo;
    QString taxAmount;  ///< as shown at the desk (plain decimal text)
    QString serviceCharge;
};

/// The arrear tax receipts: rptTaxRcptPrint, filled for the desk's print or for a reprint,
/// and the additional arrear desk's rptTaxAddArrear. Every fill starts from the layout's
/// stored captions.
class TaxArrearReceiptPrinter
{
public:
    /// The total printed: tax amount and service charge, rounded to a whole
    /// number with a half to the even one.
    static double total(const TaxArrearReceiptValues &values);

    /// The filled receipt. A reprint keeps the caption "Tax Receipt Reprinted On :"
    /// beside @p today; the desk's own print leaves that caption blank.
    static report::Report fill(const TaxArrearReceiptValues &values, const QString &officeHead,
                               const QDate &today, bool reprinted);

    /// The additional arrear receipt: the same lines on its own layout, @p today beside the
    /// (blank) reprint caption.
    static report::Report fillAdditional(const TaxArrearReceiptValues &values,
                                         const QString &officeHead, const QDate &today);
};

} // namespace qeb::tax
