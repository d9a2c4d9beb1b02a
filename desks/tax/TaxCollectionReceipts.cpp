// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxCollectionReceipts.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"
#include "desks/tax/TaxMiscCollectionGateway.h"

namespace qeb::tax::receipts {

namespace {

// Builds three kinds of tax receipt, each loaded from its own layout and returned as a new report.
// Amounts arrive as text: most are printed as they stand, and app::leadingNumber turns them into
// numbers only where a total is needed. lifetime and additional get their totals from
// lifetimeTotal and additionalTotal and print them through totalLine, while misc prints the total
// it is handed. No database connection is taken, so the values must be complete before the call.
QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

/// The total line: the figure, then the words on the next line.
QString totalLine(double total)
{
    // The words are trimmed so that exactly one blank stands on each side of them, before "Only"
    // and after "(in words)".
    return blanks(29) + app::plainNumber(total) + QStringLiteral("/-\n(in words) ")
           + app::taxInWords(total).trimmed() + QStringLiteral(" Only");
}


} // namespace

double lifetimeTotal(const LifetimeValues &v)
{
    // The sum keeps its fraction: texts read as 100.5, 20 and 5.25 give 125.75.
    return app::leadingNumber(v.taxAmount) + app::leadingNumber(v.serviceCharge)
           + app::leadingNumber(v.penalty);
}

report::Report lifetime(const LifetimeValues &v, const QString &officeHead)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptLifetimeTax"));
    const QString day = app::toDayText(v.receiptDate);
    r.setCaption(QStringLiteral("lblChallanNo"), v.challanNo);
    r.setCaption(QStringLiteral("lblChallanDt"), blanks(10) + day);
    r.setCaption(QStringLiteral("lblRegnNo"), blanks(10) + v.regnNo);
    r.setCaption(QStringLiteral("lblVehNo"), blanks(10) + v.regnNo);
    // This layout shows the tax type under lblExpire, while additional() puts the tax period under
    // the same caption name.
    r.setCaption(QStringLiteral("lblExpire"), v.taxType);
    r.setCaption(QStringLiteral("lblTokenNo"),
                 blanks(10) + v.challanNo + QStringLiteral("\n Dtd.") + day);
    r.setCaption(QStringLiteral("lblTaxAmt"), v.taxAmount);
    r.setCaption(QStringLiteral("Pnlty"), v.penalty);
    r.setCaption(QStringLiteral("lblServiceCharge"), v.serviceCharge);
    r.setCaption(QStringLiteral("lblTotAmt"), totalLine(lifetimeTotal(v)));
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    r.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
    return r;
}

double additionalTotal(const AdditionalValues &v)
{
    // The sum is rounded once, not each part: 10.4 and 10.4 make 20.8 and give 21, where rounding
    // the parts first would give 20.
    return app::roundHalfEven(app::leadingNumber(v.taxAmount)
                              + app::leadingNumber(v.serviceCharge));
}

report::Report additional(const AdditionalValues &v, const QString &officeHead,
                          const QDate &today)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptTaxAddArrear"));
    const QString day = app::toDayText(v.receiptDate);
    const QString from = app::toDayText(v.taxFrom);
    const QString to = app::toDayText(v.taxTo);
    r.setCaption(QStringLiteral("lblChallanNo"), v.challanNo);
    r.setCaption(QStringLiteral("lblChallanDt"), blanks(10) + day);
    r.setCaption(QStringLiteral("lblRegnNo"), blanks(10) + v.regnNo);
    r.setCaption(QStringLiteral("lblVehNo"), blanks(10) + v.regnNo);
    // The period is printed twice, here with its From and To labels and again in lblTaxPeriod as
    // bare dates, so both captions must use the same two texts.
    r.setCaption(QStringLiteral("lblExpire"),
                 QStringLiteral("From :") + from + blanks(20) + QStringLiteral("To:") + to
                     + QStringLiteral("\n"));
    r.setCaption(QStringLiteral("lblTokenNo"),
                 blanks(10) + v.challanNo + QStringLiteral("\n Dtd.") + day);
    r.setCaption(QStringLiteral("lblReprintDate"), app::toDayText(today));
    r.setCaption(QStringLiteral("lblTaxPeriod"),
                 blanks(30) + from + blanks(20) + to + QStringLiteral("\n"));
    r.setCaption(QStringLiteral("lblTaxAmt"), v.taxAmount);
    // Set to empty on purpose, since the layout's stored caption would otherwise stay on the
    // receipt.
    r.setCaption(QStringLiteral("Label2"), QString());
    r.setCaption(QStringLiteral("lblServiceCharge"), v.serviceCharge);
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    // The tax and service amounts above print as given while this total is rounded: 100.4 and 10.2
    // stand above a total of 111.
    r.setCaption(QStringLiteral("lblTotAmt"), totalLine(additionalTotal(v)));
    r.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
    return r;
}

report::Report misc(const MiscValues &v, const QString &officeHead, const QDate &day,
                    const QString &time)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptTAXreceipt"));
    r.setCaption(QStringLiteral("Label7"), v.reference.trimmed());
    r.setCaption(QStringLiteral("lblAmount"), QStringLiteral(" Amount :: Rs. ") + v.amount);
    r.setCaption(QStringLiteral("lblRegNo"), v.regnKey);
    r.setCaption(QStringLiteral("lblNm"), v.ownerName);
    r.setCaption(QStringLiteral("lblRcptNo"), v.receiptNo);
    // Only outer blanks are trimmed, so a date box left empty prints its "__/__/____" mask here.
    r.setCaption(QStringLiteral("Label3"),
                 v.head.trimmed() + QStringLiteral("  From :  ") + v.fromText.trimmed()
                     + QStringLiteral("   To : ") + v.toText.trimmed());
    r.setCaption(QStringLiteral("lblRcptDate"), app::toDayText(day));
    r.setCaption(QStringLiteral("lblRcptTime"), time);
    r.setCaption(QStringLiteral("Label4"), QStringLiteral(" Fine     :: Rs. ") + v.fine);
    QString service = QStringLiteral(" Service Fees:: Rs. ") + v.serviceFee;
    // The postal fee shares the caption of the service fee and appears only for the heads that
    // printsPostalFee accepts. The total below is not adjusted for this choice; it comes from the
    // desk as it is.
    if (TaxMiscCollectionGateway::printsPostalFee(v.head))
        service += QStringLiteral("  Postal Fees:: Rs. ") + v.postalFee;
    r.setCaption(QStringLiteral("Label6"), service);
    // Unlike the amount and the fees, which are copied as text, the total is read as a number and
    // written again in the plain number format.
    r.setCaption(QStringLiteral("Label5"),
                 QStringLiteral(" Total :: Rs. ") + app::plainNumber(app::leadingNumber(v.total)));
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    r.bindPrintStub(QStringLiteral("TAX"), QStringLiteral("Print TAX ARREAR TOKEN"));
    return r;
}

} // namespace qeb::tax::receipts
