// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/print/VehicleParticularReport.h"

#include "app/NumberText.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

namespace vehicletext {

// Turns a gathered record into the particulars sheet by loading the stored layout and setting its
// captions by label name. The small text builders hold no state and take all they need as
// arguments, so they can be used without the sheet. The record's values are already formatted,
// which leaves joining, units and padding to be done here. A missing office heading stops the fill
// before a caption is set.
QString withKgs(const QString &value)
{
    return value.isEmpty() ? value : value + QStringLiteral(" kgs");
}

// Month "3" and year "2005" give "03/2005". A month of zero or below becomes two blanks, which
// keeps the slash in its place, while such a year adds nothing: "03/".
QString monthYear(const QString &month, const QString &year)
{
    const double m = app::leadingNumber(month);
    const double y = app::leadingNumber(year);
    const QString monthPart =
        m > 0 ? QStringLiteral("%1").arg(qRound64(m), 2, 10, QLatin1Char('0')) : QStringLiteral("  ");
    const QString yearPart =
        y > 0 ? QStringLiteral("%1").arg(qRound64(y), 4, 10, QLatin1Char('0')) : QString();
    return monthPart + QLatin1Char('/') + yearPart;
}

// The fixed words of all three lines stand even when no insurance row was found; just the values
// between them are then empty.
QString insuranceText(const VehicleRecord &v)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Insurance certificate/Cover Note No. ") + v.coverNoteNo + crlf
           + QStringLiteral("Valid from ") + v.insFrom + QStringLiteral(" to ") + v.insTo + crlf
           + QStringLiteral("Issued by ") + v.insCompany + QLatin1Char('.');
}

} // namespace vehicletext

using namespace vehicletext;

report::Report VehicleParticularReport::fill(const VehicleRecord &v, const QString &printDay)
{
    const QString crlf = QStringLiteral("\r\n");
    // Each fill starts from the layout's own captions.
    report::Report r = report::Report::fromResource(QStringLiteral("vehiclerecord"),
                                                    QStringLiteral("rptVehParticular"));
    if (v.head1.isNull())
        throw std::runtime_error("The office heading of the particulars is empty (Invalid use of Null).");
    // A NULL head2 turns into an empty text here, so the line then starts with " , "; head1 alone
    // is checked for NULL.
    const QString head2 = v.head2.toString() + QStringLiteral(" , ") + v.printDesc;
    r.setCaption(QStringLiteral("lblHead1"), v.head1.toString());
    r.setCaption(QStringLiteral("lblHead2"), head2);
    r.setCaption(QStringLiteral("lblHead22"), head2);
    r.setCaption(QStringLiteral("lblRegnNo"), v.regNo);
    r.setCaption(QStringLiteral("lblRegDate"), v.regnDate);
    r.setCaption(QStringLiteral("lblOtherRegnNo"), v.oldRegnNo);
    r.setCaption(QStringLiteral("lblOwnerName"), v.ownerName);
    r.setCaption(QStringLiteral("lblFatherHusName"), v.fatherName);
    r.setCaption(QStringLiteral("lblPrintDate"), printDay);
    // The parts are trimmed before the test because a NULL column arrives as a single blank, which
    // would otherwise add an empty line. With "Main Road", a blank second line, "Pune" and
    // "411001" the result is "Main Road" and, on the next line, "Pune - 411001".
    QString address = v.pAdd1;
    if (!v.pAdd2.trimmed().isEmpty())
        address += crlf + v.pAdd2;
    if (!v.pCity.trimmed().isEmpty())
        address += crlf + v.pCity;
    if (!v.pPincode.trimmed().isEmpty())
        address += QStringLiteral(" - ") + v.pPincode;
    r.setCaption(QStringLiteral("lblPadd"), address);
    r.setCaption(QStringLiteral("lblVhClass"), v.vhClassText);
    r.setCaption(QStringLiteral("lblMaker"), v.maker);
    r.setCaption(QStringLiteral("lblBdType"), v.bodyType);
    r.setCaption(QStringLiteral("lblMonthYear"), monthYear(v.manuMonth, v.manuYear));
    r.setCaption(QStringLiteral("lblNoCyl"), v.noCyl);
    r.setCaption(QStringLiteral("lblChassisNo"), v.chassisNo);
    r.setCaption(QStringLiteral("lblEngineNo"), v.engineNo);
    r.setCaption(QStringLiteral("lblHP"), v.hp);
    r.setCaption(QStringLiteral("lblSeatCap"), v.seatCap + QStringLiteral(" (including driver)"));
    r.setCaption(QStringLiteral("lblUnldWt"), withKgs(v.unldWt));
    r.setCaption(QStringLiteral("lblLdWt"), withKgs(v.ldWt));
    r.setCaption(QStringLiteral("lblRcValid"), v.fitDate);
    QString hypth = QStringLiteral("Note:- The vehicle above described is subject to ");
    // financerName is empty when no financier row was found, so kind, name and address are added
    // together or not at all.
    if (!v.financerName.isEmpty()) {
        hypth += v.hypthKind + QStringLiteral(" WITH ") + v.financerName + QStringLiteral(", ");
        hypth += v.finAdd1 + QStringLiteral(", ") + v.finAdd2 + QStringLiteral(", ") + v.finAdd3
                 + QLatin1Char('.');
    }
    r.setCaption(QStringLiteral("lblHypth"), hypth);
    r.setCaption(QStringLiteral("lblTaxPaidUpto"), v.taxUpto);
    r.setCaption(QStringLiteral("lblInsurance"), insuranceText(v));
    r.setCaption(QStringLiteral("lblToken"), v.taxRcptNo);
    // Blanks the label, which would otherwise show the caption stored in the layout.
    r.setCaption(QStringLiteral("lblFee"), QString());
    r.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    return r;
}

} // namespace qeb::vehiclerecord
