// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxArrearReceiptPrinter.h"

#include "app/DayText.h"
#include "app/NumberText.h"
#include "desks/tax/TaxChallanLines.h"

namespace qeb::tax {

namespace {

/// @p layout with the values of an arrear receipt; @p today goes into @p reprintDay.
report::Report arrearReceipt(const QString &layout, const QString &reprintDay,
                             const TaxArrearReceiptValues &values, const QString &officeHead,
                             const QDate &today)
{
    // Loaded from the resource for each receipt, so captions blanked for one print do not carry
    // over to the next.
    report::Report receipt = report::Report::fromResource(QStringLiteral("tax"), layout);
    const QString from = app::toDayText(values.taxFrom);
    const QString to = app::toDayText(values.taxTo);
    // The total is worked out from the same two texts that are printed below, so the sum and its
    // parts come from one source.
    setChallanLines(receipt, values.challanNo, values.receiptDate, values.regnNo,
                    TaxArrearReceiptPrinter::total(values), officeHead);
    receipt.setCaption(QStringLiteral("lblExpire"),
                       QStringLiteral("From :") + from + challanBlanks(20) + QStringLiteral("To:")
                           + to + QLatin1Char('\n'));
    // The two layouts name this label differently, which is why its name comes in as a parameter.
    receipt.setCaption(reprintDay, app::toDayText(today));
    receipt.setCaption(QStringLiteral("lblTaxPeriod"),
                       challanBlanks(30) + from + challanBlanks(20) + to + QLatin1Char('\n'));
    receipt.setCaption(QStringLiteral("lblTaxAmt"), values.taxAmount);
    receipt.setCaption(QStringLiteral("lblServiceCharge"), values.serviceCharge);
    return receipt;
}

} // namespace

double TaxArrearReceiptPrinter::total(const TaxArrearReceiptValues &values)
{
    // An amount of 112.50 with a charge of 10 makes 122.5 and prints as 122, while 113.50 with 10
    // makes 123.5 and prints as 124. Only the sum is rounded; the two parts are printed as they
    // were shown.
    return app::roundHalfEven(app::leadingNumber(values.taxAmount)
                              + app::leadingNumber(values.serviceCharge));
}

report::Report TaxArrearReceiptPrinter::fill(const TaxArrearReceiptValues &values,
                                             const QString &officeHead, const QDate &today,
                                             bool reprinted)
{
    report::Report receipt = arrearReceipt(QStringLiteral("rptTaxRcptPrint"),
                                           QStringLiteral("lblReprintDt"), values, officeHead,
                                           today);
    // The desk's own receipt prints the day without its reprint caption.
    if (!reprinted)
        receipt.setCaption(QStringLiteral("Label2"), QString());
    // A reprint gets here with Label2 untouched, so the layout's own caption stays beside the day.
    return receipt;
}

report::Report TaxArrearReceiptPrinter::fillAdditional(const TaxArrearReceiptValues &values,
                                                       const QString &officeHead,
                                                       const QDate &today)
{
    report::Report receipt = arrearReceipt(QStringLiteral("rptTaxAddArrear"),
                                           QStringLiteral("lblReprintDate"), values, officeHead,
                                           today);
    // Blanked without a condition, as this receipt has no reprint form and takes no flag for one.
    receipt.setCaption(QStringLiteral("Label2"), QString());
    return receipt;
}

} // namespace qeb::tax
