// SPDX-License-Identifier: LicenseRef-QEB
// The particulars sheet, the certificate and the register filled from a record, without a
// database.
#include "vehiclerecord/print/RcCertificateReport.h"
#include "vehiclerecord/print/VehicleParticularReport.h"

#include <gtest/gtest.h>

namespace qeb::test {
namespace {

using vehiclerecord::RcCertificateReport;
using vehiclerecord::VehicleParticularReport;
using vehiclerecord::VehicleRecord;
namespace vt = vehiclerecord::vehicletext;

// Fills the particulars sheet, the certificate and the register from a record built by hand and
// reads the rendered labels back by name. car() supplies the base record; each test takes its own
// copy, changes the fields it is about, fills a report and renders it. A record changed after a
// fill needs a new fill, which is why the tests assign the report again. Expected texts are mostly
// compared whole, so blanks and line breaks are part of what is checked.
const QString kCrlf = QStringLiteral("\r\n");

/// A car of class 50 with a financier and both fees.
VehicleRecord car()
{
    VehicleRecord v;
    v.regNo = "DP20  0001";
    v.saleAmt = "450000";
    v.ownerName = "OWNER";
    v.pAdd1 = "HOUSE 12";
    v.pAdd2 = "LANE";
    v.pCity = "DARANG";
    v.pPincode = "784125";
    v.add1 = "FLAT 4";
    // One blank, not empty. The certificate keeps it as a line of its own in the temporary
    // address, while the particulars sheet drops a blank second line of the permanent one.
    v.add2 = " ";
    v.city = "KELMORE";
    v.pincode = "781005";
    v.taxOption = "Quarterly";
    v.seatCap = "5";
    v.unldWt = "1200";
    v.ldWt = " ";
    v.regnDate = "10-May-2004";
    v.fitDate = "09-May-2019";
    v.vhClass = 50;
    // Code, colon, blank, text: the certificate cuts the first three characters and prints "NEW".
    v.regnType = "N: NEW";
    v.cubicCap = "1500";
    // Not padded on purpose of the check: the printouts have to make "03/2004" of "3" and "2004".
    v.manuMonth = "3";
    v.manuYear = "2004";
    v.hypthKind = "HYPOTHECATION";
    v.financerName = "BANK";
    v.finAdd1 = "A1";
    v.finAdd2 = "A2";
    v.finAdd3 = "A3";
    // Ends in a blank, as do the other two amounts; the expected fee and tax lines therefore show
    // two blanks after "/-".
    v.regnFee = "Rs. 600/- ";
    v.regnFeeRcptNo = "DPF00001";
    v.regnFeeRcptDate = "09-May-2004";
    v.choiceFee = "Rs. 5000/- ";
    v.choiceRcptNo = "DPC00001";
    v.choiceRcptDate = "01-May-2004";
    v.taxAmount = "Rs. 1500/- ";
    v.taxRcptNo = "DPT00002";
    v.taxRcptDate = "02-Apr-2018";
    v.taxUpto = "30-Jun-2018";
    v.head1 = QStringLiteral("REGIONAL TRANSPORT OFFICE");
    v.head2 = QStringLiteral("KELMORE");
    v.printDesc = "DROVANIA";
    v.floorArea = "0";
    return v;
}

QString caption(const report::Report &r, const char *label)
{
    // The rendered document is a temporary that ends with this statement, so the text is handed
    // back by value. The label must exist, as the result of find() is not checked.
    return r.render().find(QString::fromLatin1(label))->text;
}

TEST(VehicleReportTest, BuiltTextsOfBothPrintouts)
{
    const struct
    {
        // The month is read as a number and padded to two places: "3.6" is rounded to 4 and gives
        // "04", and "1 2" loses its blank and gives "12". A blank or empty month leaves two blanks
        // before the slash, while a blank year leaves nothing after it.
        const char *month, *year, *expected;
    } dates[] = {{"3", "2004", "03/2004"}, {" ", "2009", "  /2009"}, {"12", " ", "12/"},
                 {"", "", "  /"}, {"3.6", "2004", "04/2004"}, {"1 2", "20 04", "12/2004"}};
    for (const auto &d : dates)
        EXPECT_EQ(vt::monthYear(d.month, d.year), QString::fromLatin1(d.expected)) << d.month;
    EXPECT_EQ(vt::withKgs("1200"), QStringLiteral("1200 kgs"));
    // One blank counts as a value and still gets the unit, giving two blanks before "kgs"; only
    // the empty text below stays without it.
    EXPECT_EQ(vt::withKgs(" "), QStringLiteral("  kgs"));
    EXPECT_EQ(vt::withKgs(""), QString());
}

TEST(VehicleReportTest, ParticularsSheet)
{
    VehicleRecord v = car();
    v.pAdd2 = " "; // blank second line: left out
    // The print date is passed in as text, so the expected sheet does not depend on the day the
    // test runs.
    report::Report r = VehicleParticularReport::fill(v, "14-Dec-2026");
    const report::RenderedDocument doc = r.render();
    auto text = [&doc](const char *label) { return doc.find(QString::fromLatin1(label))->text; };
    EXPECT_EQ(text("lblHead2"), QStringLiteral("KELMORE , DROVANIA"));
    EXPECT_EQ(text("lblHead22"), text("lblHead2"));
    // The blank second line vanishes together with its line break, and town and pin code share the
    // last line, joined by " - ".
    EXPECT_EQ(text("lblPadd"), QStringLiteral("HOUSE 12") + kCrlf + QStringLiteral("DARANG - 784125"));
    EXPECT_EQ(text("lblMonthYear"), QStringLiteral("03/2004"));
    EXPECT_EQ(text("lblSeatCap"), QStringLiteral("5 (including driver)"));
    EXPECT_EQ(text("lblUnldWt"), QStringLiteral("1200 kgs"));
    EXPECT_EQ(text("lblLdWt"), QStringLiteral("  kgs"));
    EXPECT_EQ(text("lblHypth"), QStringLiteral("Note:- The vehicle above described is subject to "
                                               "HYPOTHECATION WITH BANK, A1, A2, A3."));
    // Stays empty although car() carries both a registration fee and a choice fee.
    EXPECT_EQ(text("lblFee"), QString());
    EXPECT_EQ(text("lblPrintDate"), QStringLiteral("14-Dec-2026"));

    // The financier's name decides: without it the note breaks off after "subject to ", even
    // though the lien's kind and the address lines are still set.
    v.financerName.clear();
    // With all three blank, neither a line break nor a lone " - " may follow the first line.
    v.pAdd2 = v.pCity = v.pPincode = " ";
    r = VehicleParticularReport::fill(v, "14-Dec-2026");
    EXPECT_EQ(caption(r, "lblHypth"), QStringLiteral("Note:- The vehicle above described is subject to "));
    EXPECT_EQ(caption(r, "lblPadd"), QStringLiteral("HOUSE 12"));

    // A heading without its first line cannot head the sheet.
    v.head1 = QVariant();
    EXPECT_ANY_THROW(VehicleParticularReport::fill(v, "14-Dec-2026"));
}

// Every value stands beside its caption and ":" as the layout places them, however many lines
// the permanent address takes.
TEST(VehicleReportTest, ParticularsValuesStayBesideTheirCaptionsWhateverTheAddress)
{
    // Listed from top to bottom as on the sheet. The overlap check compares each row with the one
    // before it, so a new row has to go in at its place.
    const struct
    {
        // A null text leaves the value unchecked here; the address is checked by its number of
        // lines instead.
        const char *caption, *colon, *value, *text;
    } rows[] = {
        {"Label3", "Label27", "lblRegnNo", "DP20  0001"},
        {"Label6", "Label28", "lblRegDate", "10-May-2004"},
        {"Label10", "Label31", "lblOwnerName", "OWNER"},
        {"Label12", "Label39", "lblPadd", nullptr},
        {"Label13", "Label33", "lblVhClass", "LIGHT MOTOR VEHICLE"},
        {"Label14", "Label34", "lblMaker", "ZEPHYRA MOTORS"},
        {"Label15", "Label35", "lblBdType", "SALOON"},
        {"Label16", "Label36", "lblMonthYear", "03/2004"},
        {"Label5", "Label37", "lblNoCyl", "4"},
        {"Label4", "Label40", "lblChassisNo", "CH12345"},
        {"Label17", "Label41", "lblEngineNo", "EN98765"},
        {"Label19", "Label42", "lblHP", "8.5"},
        {"Label21", "Label43", "lblSeatCap", "5 (including driver)"},
        {"Label22", "Label44", "lblUnldWt", "1200 kgs"},
        {"Label23", "Label45", "lblLdWt", "1800 kgs"},
        {"Label24", "Label46", "lblRcValid", "09-May-2019"},
        {"Label25", "Label47", "lblTaxPaidUpto", "30-Jun-2018"},
        {"Label26", "Label48", "lblToken", "DPT00002"},
    };
    const struct
    {
        const char *what, *add2, *city;
        // car() keeps the pin code 784125 in all three cases, so the single line of the first
        // shows that a blank town leaves no line for the pin code either.
        int lines;
    } addresses[] = {{"one line", " ", " ", 1}, {"two lines", " ", "DARANG", 2},
                     {"three lines", "LANE 4, WARD 7", "DARANG", 3}};
    for (const auto &a : addresses) {
        SCOPED_TRACE(a.what);
        VehicleRecord v = car();
        v.pAdd2 = a.add2;
        v.pCity = a.city;
        v.vhClassText = "LIGHT MOTOR VEHICLE";
        v.maker = "ZEPHYRA MOTORS";
        v.bodyType = "SALOON";
        v.noCyl = "4";
        v.chassisNo = "CH12345";
        v.engineNo = "EN98765";
        v.hp = "8.5";
        v.ldWt = "1800";
        const report::Report r = VehicleParticularReport::fill(v, "14-Dec-2026");
        const report::RenderedDocument doc = r.render();
        EXPECT_EQ(doc.pageCount, 1);
        const QString address = doc.find(QStringLiteral("lblPadd"))->text;
        // The third case splits into "HOUSE 12", "LANE 4, WARD 7" and "DARANG - 784125"; the comma
        // inside the second line does not divide it.
        EXPECT_EQ(address.split(kCrlf).size(), a.lines) << address.toStdString();
        // Looks up where the filled report's layout puts an element, to compare with where the
        // page puts it. Searches the first section only, which has to hold all the names in the
        // rows.
        auto laidTop = [&r](const char *name) {
            for (const report::LayoutElement &e : r.layout().sections.front().elements) {
                if (e.name == QLatin1String(name))
                    return e.top;
            }
            ADD_FAILURE() << name << " is not in the layout";
            // A lambda with a result cannot use ASSERT, so the failure is recorded and 0 is
            // returned to let the comparison go on.
            return 0;
        };
        // The lowest edge reached so far, carried from row to row.
        int lastBottom = 0;
        for (const auto &row : rows) {
            SCOPED_TRACE(row.value);
            const auto caption = doc.find(QString::fromLatin1(row.caption));
            const auto colon = doc.find(QString::fromLatin1(row.colon));
            const auto value = doc.find(QString::fromLatin1(row.value));
            // All three are dereferenced below, so a missing one ends the test here.
            ASSERT_TRUE(caption && colon && value);
            // Where the layout puts the value and the ":" against the caption, the page does.
            EXPECT_EQ(value->top() - caption->top(), laidTop(row.value) - laidTop(row.caption));
            // Compares distances, not positions, because a longer address may push the later rows
            // down. If the layout had a caption at 1000 and its colon at 1010, both could move,
            // but the 10 between them must remain.
            EXPECT_EQ(colon->top() - caption->top(), laidTop(row.colon) - laidTop(row.caption));
            // No row starts inside the one above it (the address takes the room it needs).
            EXPECT_GE(std::min(caption->top(), value->top()), lastBottom);
            // Takes the lower of the two edges: a value of several lines, such as the address, can
            // reach below its caption, and the next row must clear both.
            lastBottom = std::max(caption->top() + caption->height(), value->top() + value->height());
            if (row.text) {
                EXPECT_EQ(value->text, QString::fromLatin1(row.text));
            }
        }
        // The blocks under the rows and the foot keep their order below the last row.
        EXPECT_GE(doc.find(QStringLiteral("lblInsurance"))->top(), lastBottom);
        EXPECT_GT(doc.find(QStringLiteral("lblDate2"))->top(), doc.find(QStringLiteral("Label29"))->top());
    }
}

TEST(VehicleReportTest, CertificateLines)
{
    VehicleRecord v = car();
    // The purpose line by print type and purpose.
    const struct
    {
        // A purpose is printed in brackets and takes the place of the type, so "Duplicate RC" with
        // LOST reads "(LOST)". Without a purpose only the duplicate is named; a plain RC leaves
        // the line empty.
        const char *type, *purpose, *expected;
    } purposes[] = {{"RC", "", ""},
                    {"Duplicate RC", "", "Duplicate RC"},
                    {"RC", "TO", "(TO)"},
                    {"Duplicate RC", "LOST", "(LOST)"}};
    for (const auto &p : purposes)
        EXPECT_EQ(caption(RcCertificateReport::certificate(v, p.type, p.purpose, "RTO"), "lblPurpose"),
                  QString::fromLatin1(p.expected))
            << p.type << "/" << p.purpose;

    report::Report r = RcCertificateReport::certificate(v, "RC", {}, "RTO KELMORE");
    const report::RenderedDocument doc = r.render();
    auto text = [&doc](const char *label) { return doc.find(QString::fromLatin1(label))->text; };
    EXPECT_EQ(text("lblRTOName"), QStringLiteral("RTO KELMORE"));
    EXPECT_EQ(text("lblRegnType"), QStringLiteral("NEW"));
    EXPECT_EQ(text("lblCC"), QStringLiteral("1500 CC"));
    // Three lines, the middle one a single blank: unlike the particulars sheet, the certificate
    // does not close the gap.
    EXPECT_EQ(text("lblTadd"), QStringLiteral("FLAT 4") + kCrlf + " " + kCrlf + "KELMORE - 781005");
    EXPECT_EQ(text("lblHypth"), QStringLiteral("HYPOTHECATION WITH BANK, A1, A2, A3."));
    EXPECT_EQ(text("lblPollutionNorms"), QString());
    // Compared whole to fix the order: sale amount, tax, an empty line, then the fees under their
    // own heading.
    EXPECT_EQ(text("lblTaxAdvFee"),
              "Taxation Particulars:" + kCrlf + "Sale Amount Rs.450000/-" + kCrlf
                  + "Quarterly TAX PAID Rs. 1500/-  VIDE CH.No. DPT00002 DATED 02-Apr-2018." + kCrlf
                  + kCrlf + "Fee Particulars:" + kCrlf
                  + "Registration Fee Rs. 600/-  VIDE CH.No. DPF00001 DATED 09-May-2004." + kCrlf
                  + "Adv.Regn.Fee Rs. 5000/-  VIDE CH.No. DPC00001 DATED 01-May-2004.");
    for (const char *date : {"lblDate1", "lblDate2", "lblDate3"})
        EXPECT_EQ(text(date), QStringLiteral("10-May-2004"));

    // Class 51 without a tax payment, fee or choice number: no sale line, the tax line empty
    // between its words, the fee heading alone.
    v.vhClass = 51;
    // Emptied together because the tax line is built from all four. What remains is its fixed
    // words, with two blanks wherever a value stood between them.
    v.taxAmount = v.taxRcptNo = v.taxRcptDate = v.taxOption = QString();
    v.regnFee.clear();
    v.choiceFee.clear();
    v.regnType = "Wrong Code";
    v.cubicCap.clear();
    v.seatCap.clear();
    r = RcCertificateReport::certificate(v, "RC", {}, "RTO");
    EXPECT_EQ(caption(r, "lblTaxAdvFee"), "Taxation Particulars:" + kCrlf
                                              + " TAX PAID  VIDE CH.No.  DATED ." + kCrlf + kCrlf
                                              + "Fee Particulars:" + kCrlf);
    // The cut of three characters is made without looking for a code, so "Wrong Code" loses "Wro".
    EXPECT_EQ(caption(r, "lblRegnType"), QStringLiteral("ng Code"));
    EXPECT_EQ(caption(r, "lblCC"), QString());
    // An empty seat capacity keeps its suffix, whereas an empty cubic capacity prints nothing, not
    // even "CC".
    EXPECT_EQ(caption(r, "lblSeatCap"), QStringLiteral(" (including driver)"));
    // The same vehicle twice gives the same page.
    EXPECT_EQ(RcCertificateReport::certificate(v, "RC", {}, "RTO").render().items.size(),
              r.render().items.size());
    EXPECT_EQ(RcCertificateReport::certificate(v, "RC", {}, "RTO").render().texts(1),
              r.render().texts(1));
}

TEST(VehicleReportTest, RegisterLines)
{
    VehicleRecord v = car();
    v.trlrAxles.tyreFront = "2";
    v.trlrAxles.wtFront = "3000";
    // One blank, while the other two weights stay empty, so that the line below shows both cases
    // side by side.
    v.trlrAxles.wtRear = " ";
    v.oldRegAuthority = "RTO NORTH";
    v.oldState = "VL";
    report::Report r = RcCertificateReport::register24(v);
    const report::RenderedDocument doc = r.render();
    auto text = [&doc](const char *label) { return doc.find(QString::fromLatin1(label))->text; };
    EXPECT_EQ(text("lblTrlrAxle1"), QStringLiteral("F: 2 R:  O:  T: "));
    // The blank rear weight becomes "  kgs", which after "R: " makes three blanks; the empty O and
    // T weights get no unit at all.
    EXPECT_EQ(text("lblTrlrAxleWt1"), QStringLiteral("F: 3000 kgs R:   kgs O:  T: "));
    // The register breaks the line after the financier, where the certificate runs on in one line.
    EXPECT_EQ(text("lblHypth"), "HYPOTHECATION WITH BANK," + kCrlf + "A1, A2, A3.");
    // The period runs from the registration date to the fitness date of the record.
    EXPECT_EQ(text("lblRcValid"), QStringLiteral("Validity of registration from 10-May-2004 to 09-May-2019."));
    EXPECT_EQ(text("lblOtherRTO"), QStringLiteral("RTO NORTH, VL"));
    EXPECT_EQ(text("lblFcValid"), QString()); // class 50
    EXPECT_EQ(text("lblFloorArea"), QString());
    // Amount, receipt number and date follow each other without the certificate's "VIDE CH.No."
    // and "DATED"; an empty line parts the two fees.
    EXPECT_EQ(text("lblRegnFee"), "Registration Fee" + kCrlf + "Rs. 600/-  DPF00001 09-May-2004" + kCrlf
                                      + kCrlf + "Choice Registration Mark Fee" + kCrlf
                                      + "Rs. 5000/-  DPC00001 01-May-2004");
    EXPECT_TRUE(text("lblTaxAdvFee").contains("Sale Amount Rs.450000/-"));

    v.vhClass = 51;
    v.floorArea = "18.5";
    v.choiceFee.clear();
    r = RcCertificateReport::register24(v);
    // The same fitness date that ends the registration period above; class 50 left this label
    // empty, class 51 fills it.
    EXPECT_EQ(caption(r, "lblFcValid"), QStringLiteral("09-May-2019"));
    EXPECT_EQ(caption(r, "lblFloorArea"), QStringLiteral("18.5"));
    EXPECT_FALSE(caption(r, "lblTaxAdvFee").contains("Sale Amount"));
    // Without a choice fee its heading goes as well, not just the amount.
    EXPECT_FALSE(caption(r, "lblRegnFee").contains("Choice"));
}

} // namespace
} // namespace qeb::test
