// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxCollectionReceipts.h"

#include "app/NumberText.h"
#include "app/RecordsetHelpers.h"
#include "app/TaxInWords.h"
#include "desks/tax/MiscCollectionGateway.h"

namespace qeb::tax::receipts {

namespace {

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

/// The total line: the figure, then the words on the next line.
QString totalLine(double total)
{
    return blanks(29) + app::plainNumber(total) + QStringLiteral("/-\n(in words) ")
           + app::taxInWords(total).trimmed() + QStringLiteral(" Only");
}

const QString kSection = QStringLiteral("Section1");

} // namespace

double lifetimeTotal(const LifetimeValues &v)
{
    return app::leadingNumber(v.taxAmount) + app::leadingNumber(v.serviceCharge)
           + app::leadingNumber(v.penalty);
}

report::Report lifetime(const LifetimeValues &v, const QString &officeHead)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptLifetimeTax"));
    const QString day = app::toDayText(v.receiptDate);
    r.setCaption(kSection, QStringLiteral("lblChallanNo"), v.challanNo);
    r.setCaption(kSection, QStringLiteral("lblChallanDt"), blanks(10) + day);
    r.setCaption(kSection, QStringLiteral("lblRegnNo"), blanks(10) + v.regnNo);
    r.setCaption(kSection, QStringLiteral("lblVehNo"), blanks(10) + v.regnNo);
    r.setCaption(kSection, QStringLiteral("lblExpire"), v.taxType);
    r.setCaption(kSection, QStringLiteral("lblTokenNo"),
                 blanks(10) + v.challanNo + QStringLiteral("\n Dtd.") + day);
    r.setCaption(kSection, QStringLiteral("lblTaxAmt"), v.taxAmount);
    r.setCaption(kSection, QStringLiteral("Pnlty"), v.penalty);
    r.setCaption(kSection, QStringLiteral("lblServiceCharge"), v.serviceCharge);
    r.setCaption(kSection, QStringLiteral("lblTotAmt"), totalLine(lifetimeTotal(v)));
    r.setCaption(kSection, QStringLiteral("lblRTOName"), officeHead);
    r.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
    return r;
}

double additionalTotal(const AdditionalValues &v)
{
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
    r.setCaption(kSection, QStringLiteral("lblChallanNo"), v.challanNo);
    r.setCaption(kSection, QStringLiteral("lblChallanDt"), blanks(10) + day);
    r.setCaption(kSection, QStringLiteral("lblRegnNo"), blanks(10) + v.regnNo);
    r.setCaption(kSection, QStringLiteral("lblVehNo"), blanks(10) + v.regnNo);
    r.setCaption(kSection, QStringLiteral("lblExpire"),
                 QStringLiteral("From :") + from + blanks(20) + QStringLiteral("To:") + to
                     + QStringLiteral("\n"));
    r.setCaption(kSection, QStringLiteral("lblTokenNo"),
                 blanks(10) + v.challanNo + QStringLiteral("\n Dtd.") + day);
    r.setCaption(kSection, QStringLiteral("lblReprintDate"), app::toDayText(today));
    r.setCaption(kSection, QStringLiteral("lblTaxPeriod"),
                 blanks(30) + from + blanks(20) + to + QStringLiteral("\n"));
    r.setCaption(kSection, QStringLiteral("lblTaxAmt"), v.taxAmount);
    r.setCaption(kSection, QStringLiteral("Label2"), QString());
    r.setCaption(kSection, QStringLiteral("lblServiceCharge"), v.serviceCharge);
    r.setCaption(kSection, QStringLiteral("lblRTOName"), officeHead);
    r.setCaption(kSection, QStringLiteral("lblTotAmt"), totalLine(additionalTotal(v)));
    r.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
    return r;
}

report::Report misc(const MiscValues &v, const QString &officeHead, const QDate &day,
                    const QString &time)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptTAXreceipt"));
    r.setCaption(kSection, QStringLiteral("Label7"), v.reference.trimmed());
    r.setCaption(kSection, QStringLiteral("lblAmount"), QStringLiteral(" Amount :: Rs. ") + v.amount);
    r.setCaption(kSection, QStringLiteral("lblRegNo"), v.regnKey);
    r.setCaption(kSection, QStringLiteral("lblNm"), v.ownerName);
    r.setCaption(kSection, QStringLiteral("lblRcptNo"), v.receiptNo);
    r.setCaption(kSection, QStringLiteral("Label3"),
                 v.head.trimmed() + QStringLiteral("  From :  ") + v.fromText.trimmed()
                     + QStringLiteral("   To : ") + v.toText.trimmed());
    r.setCaption(kSection, QStringLiteral("lblRcptDate"), app::toDayText(day));
    r.setCaption(kSection, QStringLiteral("lblRcptTime"), time);
    r.setCaption(kSection, QStringLiteral("Label4"), QStringLiteral(" Fine     :: Rs. ") + v.fine);
    QString service = QStringLiteral(" Service Fees:: Rs. ") + v.serviceFee;
    if (MiscCollectionGateway::printsPostalFee(v.head))
        service += QStringLiteral("  Postal Fees:: Rs. ") + v.postalFee;
    r.setCaption(kSection, QStringLiteral("Label6"), service);
    r.setCaption(kSection, QStringLiteral("Label5"),
                 QStringLiteral(" Total :: Rs. ") + app::plainNumber(app::leadingNumber(v.total)));
    r.setCaption(kSection, QStringLiteral("lblRTOName"), officeHead);
    r.bindPrintStub(QStringLiteral("TAX"), QStringLiteral("Print TAX ARREAR TOKEN"));
    return r;
}

} // namespace qeb::tax::receipts
