// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxLifetimeReceiptPrinter.h"

#include "app/NumberText.h"
#include "desks/tax/TaxChallanLines.h"

namespace qeb::tax {

// Fills the lifetime tax receipt layout from values that arrive as text, and works out the total
// line by reading the tax, service charge and penalty back as numbers.
double TaxLifetimeReceiptPrinter::total(const TaxLifetimeReceiptValues &values)
{
    return app::leadingNumber(values.taxAmount) + app::leadingNumber(values.serviceCharge)
           + app::leadingNumber(values.penalty);
}

report::Report TaxLifetimeReceiptPrinter::fill(const TaxLifetimeReceiptValues &values,
                                               const QString &officeHead)
{
    report::Report receipt =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptLifetimeTax"));
    setChallanLines(receipt, values.challanNo, values.receiptDate, values.regnNo, total(values),
                    officeHead);
    // These captions take the given text unchanged, so the receipt keeps its formatting; only the
    // total is computed, for example 665 from "500", "40" and "125".
    receipt.setCaption(QStringLiteral("lblExpire"), values.taxType);
    receipt.setCaption(QStringLiteral("lblTaxAmt"), values.taxAmount);
    receipt.setCaption(QStringLiteral("Pnlty"), values.penalty);
    receipt.setCaption(QStringLiteral("lblServiceCharge"), values.serviceCharge);
    return receipt;
}

} // namespace qeb::tax
