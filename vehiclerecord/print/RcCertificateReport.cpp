// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/print/RcCertificateReport.h"

#include "app/NumberText.h"
#include "vehiclerecord/print/VehicleParticularReport.h"

#include <utility>

namespace qeb::vehiclerecord {

namespace {

using namespace vehicletext;

// Fills two report pages from one VehicleRecord: the registration certificate and the Form 24
// register sheet. Each page loads its own layout, takes the shared captions from fillCommon(), and
// then sets the captions that are its own or worded differently. The small text builders join
// record fields into address, tax and sale lines, which both pages reuse. Nothing is read from the
// database or kept between calls, so a page shows just what the record and the arguments hold.
const QString kCrlf = QStringLiteral("\r\n");

QString permanentAddress(const VehicleRecord &v)
{
    // The line breaks and the dash are fixed, so an empty part leaves its line blank and the lines
    // below keep their places.
    return v.pAdd1 + kCrlf + v.pAdd2 + kCrlf + v.pCity + QStringLiteral(" - ") + v.pPincode;
}

QString presentAddress(const VehicleRecord &v)
{
    return v.add1 + kCrlf + v.add2 + kCrlf + v.city + QStringLiteral(" - ") + v.pincode;
}

QString dealer(const VehicleRecord &v)
{
    return v.dealerName + kCrlf + v.dealerAdd1 + kCrlf + v.dealerAdd2;
}

QString cubicCapacity(const VehicleRecord &v)
{
    // An empty capacity stays empty, so the page never shows a lone "CC".
    return v.cubicCap.isEmpty() ? v.cubicCap : v.cubicCap + QStringLiteral(" CC");
}

QString taxLine(const VehicleRecord &v)
{
    // The text ends with two line breaks, which leaves a blank line before the fee particulars
    // that the certificate appends to it.
    return v.taxOption + QStringLiteral(" TAX PAID ") + v.taxAmount + QStringLiteral(" VIDE CH.No. ")
           + v.taxRcptNo + QStringLiteral(" DATED ") + v.taxRcptDate + QLatin1Char('.') + kCrlf
           + kCrlf;
}

/// "Sale Amount" line of a vehicle below class 51, else nothing.
QString saleLine(const VehicleRecord &v)
{
    // Class 50 still gets the line and class 51 does not. The empty text carries no line break
    // either, so the tax line moves up without a gap.
    if (v.vhClass >= 51)
        return {};
    return QStringLiteral("Sale Amount Rs.") + v.saleAmt + QStringLiteral("/-") + kCrlf;
}

/// The captions lbl<prefix>FrontAxle ... lbl<prefix>TandemWt of @p a.
void fillAxles(report::Report &r, const QString &prefix, const Axles &a)
{
    // Each entry pairs the end of a caption name with its text: with the prefix "Trlr", "RearWt"
    // sets lblTrlrRearWt from wtRear. The names must match the layout's captions; tyres go in as
    // stored, and weights pass through withKgs().
    const std::pair<const char *, QString> captions[] = {
        {"FrontAxle", a.tyreFront},      {"RearAxle", a.tyreRear},
        {"OtherAxle", a.tyreOther},      {"TandemAxle", a.tyreTandem},
        {"FrontWt", withKgs(a.wtFront)}, {"RearWt", withKgs(a.wtRear)},
        {"OtherWt", withKgs(a.wtOther)}, {"TandemWt", withKgs(a.wtTandem)}};
    for (const auto &[name, text] : captions)
        r.setCaption(QStringLiteral("lbl") + prefix + QLatin1String(name), text);
}

/// The captions both pages share.
void fillCommon(report::Report &r, const VehicleRecord &v)
{
    r.setCaption(QStringLiteral("lblRegnNo"), v.regNo);
    r.setCaption(QStringLiteral("lblOwnerName"), v.ownerName);
    r.setCaption(QStringLiteral("lblFatherName"), v.fatherName);
    r.setCaption(QStringLiteral("lblPadd"), permanentAddress(v));
    r.setCaption(QStringLiteral("lblTadd"), presentAddress(v));
    r.setCaption(QStringLiteral("lblVhClass"), v.vhClassText);
    // Drops the first three characters of the registration type; a text of three characters or
    // fewer prints as empty.
    r.setCaption(QStringLiteral("lblRegnType"), v.regnType.mid(3));
    r.setCaption(QStringLiteral("lblMaker"), v.maker);
    r.setCaption(QStringLiteral("lblDealer"), dealer(v));
    r.setCaption(QStringLiteral("lblBdType"), v.bodyType);
    r.setCaption(QStringLiteral("lblMonthYear"), monthYear(v.manuMonth, v.manuYear));
    r.setCaption(QStringLiteral("lblNoCyl"), v.noCyl);
    r.setCaption(QStringLiteral("lblChassisNo"), v.chassisNo);
    r.setCaption(QStringLiteral("lblEngineNo"), v.engineNo);
    r.setCaption(QStringLiteral("lblFuel"), v.fuel);
    r.setCaption(QStringLiteral("lblHP"), v.hp);
    r.setCaption(QStringLiteral("lblCC"), cubicCapacity(v));
    r.setCaption(QStringLiteral("lblModel"), v.model);
    r.setCaption(QStringLiteral("lblWheelbase"), v.wheelbase);
    r.setCaption(QStringLiteral("lblSeatCap"), v.seatCap + QStringLiteral(" (including driver)"));
    r.setCaption(QStringLiteral("lblUnldWt"), withKgs(v.unldWt));
    r.setCaption(QStringLiteral("lblColor"), v.color);
    r.setCaption(QStringLiteral("lblLdWt"), withKgs(v.ldWt));
    fillAxles(r, QStringLiteral("Vh"), v.axles);
}

} // namespace

report::Report RcCertificateReport::certificate(const VehicleRecord &v, const QString &printType,
                                                const QString &purpose, const QString &officeHead)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("vehiclerecord"), QStringLiteral("rptRCPrint"));
    fillCommon(r, v);
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    // A given purpose wins and is printed in brackets. Without one, only the exact print type
    // "Duplicate RC" is shown, without brackets; any other print type leaves the line empty.
    QString purposeLine;
    if (!purpose.isEmpty())
        purposeLine = QLatin1Char('(') + purpose + QLatin1Char(')');
    else if (printType == QLatin1String("Duplicate RC"))
        purposeLine = printType;
    r.setCaption(QStringLiteral("lblPurpose"), purposeLine);
    r.setCaption(QStringLiteral("lblOtherRegnNo"), v.oldRegnNo);
    r.setCaption(QStringLiteral("lblGarageAdd"), v.garageAdd);
    r.setCaption(QStringLiteral("lblAC"), v.acFitted);
    r.setCaption(QStringLiteral("lblAudio"), v.audioFitted);
    r.setCaption(QStringLiteral("lblVideo"), v.videoFitted);
    // Set to an empty text on purpose, as the record's value is not used for it here.
    r.setCaption(QStringLiteral("lblPollutionNorms"), QString());
    // The model appears twice on this page: fillCommon() has already set lblModel.
    r.setCaption(QStringLiteral("lblModel1"), v.model);
    r.setCaption(QStringLiteral("lblTrlrBodyType"), v.trlrBodyType);
    r.setCaption(QStringLiteral("lblTrlrUnldWt"), withKgs(v.trlrUnldWt));
    fillAxles(r, QStringLiteral("Trlr"), v.trlrAxles);
    r.setCaption(QStringLiteral("lblRcValid"), v.fitDate);
    r.setCaption(QStringLiteral("lblTaxPaidUpto"), v.taxUpto);
    QString hypth;
    // The financer's name decides whether the line appears at all; without it the kind and address
    // are left out too, even when they are filled.
    if (!v.financerName.isEmpty()) {
        hypth = v.hypthKind + QStringLiteral(" WITH ") + v.financerName + QStringLiteral(", ")
                + v.finAdd1 + QStringLiteral(", ") + v.finAdd2 + QStringLiteral(", ") + v.finAdd3
                + QLatin1Char('.');
    }
    r.setCaption(QStringLiteral("lblHypth"), hypth);
    // The order of the parts is the printed order: sale line, tax line, then the fee heading,
    // which stands even when neither fee below is present.
    QString particulars = QStringLiteral("Taxation Particulars:") + kCrlf + saleLine(v) + taxLine(v)
                          + QStringLiteral("Fee Particulars:") + kCrlf;
    // An empty fee text leaves out the whole sentence, so its receipt number and date never print
    // alone.
    if (!v.regnFee.isEmpty()) {
        particulars += QStringLiteral("Registration Fee ") + v.regnFee + QStringLiteral(" VIDE CH.No. ")
                       + v.regnFeeRcptNo + QStringLiteral(" DATED ") + v.regnFeeRcptDate
                       + QLatin1Char('.') + kCrlf;
    }
    if (!v.choiceFee.isEmpty()) {
        particulars += QStringLiteral("Adv.Regn.Fee ") + v.choiceFee + QStringLiteral(" VIDE CH.No. ")
                       + v.choiceRcptNo + QStringLiteral(" DATED ") + v.choiceRcptDate
                       + QLatin1Char('.');
    }
    r.setCaption(QStringLiteral("lblTaxAdvFee"), particulars);
    // The same registration date goes into all three date captions.
    for (const char *date : {"lblDate1", "lblDate2", "lblDate3"})
        r.setCaption(QString::fromLatin1(date), v.regnDate);
    r.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    return r;
}

report::Report RcCertificateReport::register24(const VehicleRecord &v)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("vehiclerecord"), QStringLiteral("rptForm24"));
    fillCommon(r, v);
    r.setCaption(QStringLiteral("lblForm23"),
                 QStringLiteral("GOVERNMENT OF VELMORA") + kCrlf + QStringLiteral("TRANSPORT DEPARTMENT")
                     + kCrlf
                     + QStringLiteral("Register of Motor Vehicles, Registered under the Central "
                                      "Motor Vehicle Act 1998 and Tax Payment Particulars"));
    r.setCaption(QStringLiteral("lblDate1"), v.regnDate);
    r.setCaption(QStringLiteral("lblTrlrBodyType1"), v.trlrBodyType);
    r.setCaption(QStringLiteral("lblTrlrUnldWt1"), withKgs(v.trlrUnldWt));
    const Axles &t = v.trlrAxles;
    // The trailer's four axle values share one caption here, marked F, R, O and T for front, rear,
    // other and tandem, whereas the certificate gives each its own caption through fillAxles().
    r.setCaption(QStringLiteral("lblTrlrAxle1"),
                 QStringLiteral("F: ") + t.tyreFront + QStringLiteral(" R: ") + t.tyreRear
                     + QStringLiteral(" O: ") + t.tyreOther + QStringLiteral(" T: ") + t.tyreTandem);
    r.setCaption(QStringLiteral("lblTrlrAxleWt1"),
                 QStringLiteral("F: ") + withKgs(t.wtFront) + QStringLiteral(" R: ") + withKgs(t.wtRear)
                     + QStringLiteral(" O: ") + withKgs(t.wtOther) + QStringLiteral(" T: ")
                     + withKgs(t.wtTandem));
    // The record's one trailer fills the first set of captions, so the second and third sets are
    // cleared.
    for (const char *empty : {"lblTrlrBodyType2", "lblTrlrUnldWt2", "lblTrlrAxle2", "lblTrlrAxleWt2",
                              "lblTrlrBodyType3", "lblTrlrUnldWt3", "lblTrlrAxle3", "lblTrlrAxleWt3"})
        r.setCaption(QString::fromLatin1(empty), QString());
    r.setCaption(QStringLiteral("lblInsurance"), insuranceText(v));
    // The certificate puts only the end date in this caption; the register words the whole period,
    // from the registration date to the same end date.
    r.setCaption(QStringLiteral("lblRcValid"), QStringLiteral("Validity of registration from ")
                                                   + v.regnDate + QStringLiteral(" to ") + v.fitDate
                                                   + QLatin1Char('.'));
    r.setCaption(QStringLiteral("lblOtherRTO"), v.oldRegAuthority + QStringLiteral(", ") + v.oldState);
    r.setCaption(QStringLiteral("lblOtherRegnNo"), v.oldRegnNo);
    QString hypth;
    if (!v.financerName.isEmpty()) {
        // Unlike the certificate's single run of text, the address starts on a new line after the
        // name.
        hypth = v.hypthKind + QStringLiteral(" WITH ") + v.financerName + QLatin1Char(',') + kCrlf
                + v.finAdd1 + QStringLiteral(", ") + v.finAdd2 + QStringLiteral(", ") + v.finAdd3
                + QLatin1Char('.');
    }
    r.setCaption(QStringLiteral("lblHypth"), hypth);
    r.setCaption(QStringLiteral("lblTaxAdvFee"),
                 QStringLiteral("Taxation Particulars:") + kCrlf + saleLine(v) + taxLine(v));
    // The heading is always printed. A registration fee adds its line and a blank one, which sets
    // it apart from the choice mark fee when both are there.
    QString fees = QStringLiteral("Registration Fee") + kCrlf;
    if (!v.regnFee.isEmpty()) {
        fees += v.regnFee + QLatin1Char(' ') + v.regnFeeRcptNo + QLatin1Char(' ') + v.regnFeeRcptDate
                + kCrlf + kCrlf;
    }
    if (!v.choiceFee.isEmpty()) {
        fees += QStringLiteral("Choice Registration Mark Fee") + kCrlf + v.choiceFee + QLatin1Char(' ')
                + v.choiceRcptNo + QLatin1Char(' ') + v.choiceRcptDate;
    }
    r.setCaption(QStringLiteral("lblRegnFee"), fees);
    // The split matches saleLine(): classes up to 50 show a sale amount and leave this caption
    // empty, while class 51 and above show the date here and no sale amount.
    r.setCaption(QStringLiteral("lblFcValid"), v.vhClass <= 50 ? QString() : v.fitDate);
    // The number is used only for the test; the caption shows the stored text unchanged, and an
    // area that is not above zero prints nothing.
    r.setCaption(QStringLiteral("lblFloorArea"),
                 app::leadingNumber(v.floorArea) > 0 ? v.floorArea : QString());
    r.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    return r;
}

} // namespace qeb::vehiclerecord
