// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxMiscReceiptPrinter.h"

#include "app/DayText.h"
#include "app/NumberText.h"
#include "desks/tax/TaxMiscCollectionGateway.h"

namespace qeb::tax {

// Fills the receipt layout from the desk's boxes, which arrive as text, and returns the report for
// the caller to print. Most values go into their captions as given, with only the reference, the
// head and the two date texts trimmed. The gateway decides whether the head shows a postal fee, so
// that rule is kept in one place.
report::Report TaxMiscReceiptPrinter::fill(const TaxMiscReceiptValues &v, const QString &officeHead,
                                           const QDate &day, const QString &time)
{
    // The layout is loaded anew on each call, so no caption of an earlier receipt can remain.
    report::Report r =
        report::Report::fromResource(QStringLiteral("tax"), QStringLiteral("rptTAXreceipt"));
    r.setCaption(QStringLiteral("Label7"), v.reference.trimmed());
    r.setCaption(QStringLiteral("lblAmount"), QStringLiteral(" Amount :: Rs. ") + v.amount);
    r.setCaption(QStringLiteral("lblRegNo"), v.regnKey);
    r.setCaption(QStringLiteral("lblNm"), v.ownerName);
    r.setCaption(QStringLiteral("lblRcptNo"), v.receiptNo);
    r.setCaption(QStringLiteral("Label3"),
                 v.head.trimmed() + QStringLiteral("  From :  ") + v.fromText.trimmed()
                     + QStringLiteral("   To : ") + v.toText.trimmed());
    r.setCaption(QStringLiteral("lblRcptDate"), app::toDayText(day));
    r.setCaption(QStringLiteral("lblRcptTime"), time);
    r.setCaption(QStringLiteral("Label4"), QStringLiteral(" Fine     :: Rs. ") + v.fine);
    // The service fee is printed for every head; the postal fee joins the same caption only where
    // printsPostalFee says so.
    QString service = QStringLiteral(" Service Fees:: Rs. ") + v.serviceFee;
    if (TaxMiscCollectionGateway::printsPostalFee(v.head))
        service += QStringLiteral("  Postal Fees:: Rs. ") + v.postalFee;
    r.setCaption(QStringLiteral("Label6"), service);
    // Unlike the other amounts, the total is read as a number and written out again, so its text
    // may differ from the box.
    r.setCaption(QStringLiteral("Label5"),
                 QStringLiteral(" Total :: Rs. ") + app::plainNumber(app::leadingNumber(v.total)));
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    r.bindPrintStub(QStringLiteral("TAX"), QStringLiteral("Print TAX ARREAR TOKEN"));
    return r;
}

} // namespace qeb::tax
