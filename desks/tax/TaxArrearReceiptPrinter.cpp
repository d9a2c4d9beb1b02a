// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxArrearReceiptPrinter.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"

namespace qeb::tax {

namespace {

QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace

double TaxArrearReceiptPrinter::total(const TaxArrearReceiptValues &values)
{
    return app::roundHalfEven(app::leadingNumber(values.taxAmount)
                              + app::leadingNumber(values.serviceCharge));
}

report::Report TaxArrearReceiptPrinter::fill(const TaxArrearReceiptValues &values,
                                             const QString &officeHead, const QDate &today,
                                             bool reprinted)
{
    report::Report receipt =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptTaxRcptPrint"));
    const QString receiptDay = app::toDayText(values.receiptDate);
    const QString from = app::toDayText(values.taxFrom);
    const QString to = app::toDayText(values.taxTo);
    const double sum = total(values);

    receipt.setCaption(QStringLiteral("lblChallanNo"), values.challanNo);
    receipt.setCaption(QStringLiteral("lblChallanDt"), spaces(10) + receiptDay);
    receipt.setCaption(QStringLiteral("lblRegnNo"), spaces(10) + values.regnNo);
    receipt.setCaption(QStringLiteral("lblVehNo"), spaces(10) + values.regnNo);
    receipt.setCaption(QStringLiteral("lblExpire"),
                       QStringLiteral("From :") + from + spaces(20) + QStringLiteral("To:") + to
                           + QLatin1Char('\n'));
    receipt.setCaption(QStringLiteral("lblTokenNo"),
                       spaces(10) + values.challanNo + QStringLiteral("\n Dtd.") + receiptDay);
    receipt.setCaption(QStringLiteral("lblReprintDt"), app::toDayText(today));
    receipt.setCaption(QStringLiteral("lblTaxPeriod"),
                       spaces(30) + from + spaces(20) + to + QLatin1Char('\n'));
    receipt.setCaption(QStringLiteral("lblTaxAmt"), values.taxAmount);
    // The desk's own receipt prints the day without its reprint caption.
    if (!reprinted)
        receipt.setCaption(QStringLiteral("Label2"), QString());
    receipt.setCaption(QStringLiteral("lblServiceCharge"), values.serviceCharge);
    receipt.setCaption(QStringLiteral("lblTotAmt"),
                       spaces(29) + app::plainNumber(sum) + QStringLiteral("/-\n(in words) ")
                           + app::taxInWords(sum).trimmed() + QStringLiteral(" Only"));
    receipt.setCaption(QStringLiteral("lblRTOName"), officeHead);
    receipt.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
    return receipt;
}

} // namespace qeb::tax
