// SPDX-License-Identifier: LicenseRef-QEB
// Gathering a vehicle's record and printing its documents, over the demo vehicles DP20.
#include "tests/support/WindowFixture.h"

#include "vehiclerecord/print/RegistrationVehicleRecordGateway.h"
#include "vehiclerecord/print/printModule.h"
#include "platform/db/Connections.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportLayout.h"
#include "app/Globals.h"

#include <functional>

namespace qeb::test {
namespace {

using vehiclerecord::VehicleDocumentResult;
using vehiclerecord::VehicleRecord;
using vehiclerecord::RegistrationVehicleRecordGateway;

// Follows a registration number from the database to paper: the gateway gathers a VehicleRecord of
// ready texts, and printVehicleDocument turns a number, a print type and a purpose into a preview,
// a message or a silent refusal. The first two tests stop at the record and compare its texts
// exactly, blanks included; the last two print and read the outcome from m_messages and
// m_previews. Both lists keep growing within a test, so they are cleared before a check that
// counts or indexes the latest entries.
const QString kCar = QStringLiteral("DP20  0001");
// Both blanks belong to the number. The SQL of the edge cases spells 'DP20  0001' out by hand, so
// a change of the car's number has to be made there too.
const QString kTruck = QStringLiteral("DP20  0002");
const QString kCodeless = QStringLiteral("DP20  0003");

class VehicleDocumentTest : public WindowFixture
{
protected:
    // Uses EXPECT because ASSERT needs a function returning void: when the vehicle is not found,
    // the failure is recorded and the record is still returned, so the caller's own comparisons
    // may fail after it.
    VehicleRecord gather(const QString &regn)
    {
        VehicleRecord v;
        EXPECT_EQ(RegistrationVehicleRecordGateway(db::cnnMain()).gather(regn, "Particular", v),
                  RegistrationVehicleRecordGateway::Found::Record);
        return v;
    }
};

TEST_F(VehicleDocumentTest, GatheringTurnsEachColumnIntoItsText)
{
    const VehicleRecord car = gather(kCar);
    EXPECT_EQ(car.ownerName, QStringLiteral("P20 ANIMA RAJKHOWA"));
    EXPECT_EQ(car.vhClassText, QStringLiteral("P20 LIGHT MOTOR VEHICLE"));
    // The class is kept as a number beside its text because printing decides by it: a tax card is
    // refused for this 50 but not for the truck's 51.
    EXPECT_EQ(car.vhClass, 50);
    EXPECT_EQ(car.maker, QStringLiteral("P20 ZEPHYRA MOTORS"));
    EXPECT_EQ(car.fuel, QStringLiteral("DIESEL"));
    EXPECT_EQ(car.bodyType, QStringLiteral("CLOSED BODY"));
    EXPECT_EQ(car.regnType, QStringLiteral("N: NEW"));
    EXPECT_EQ(car.regnDate, QStringLiteral("10-May-2004"));
    EXPECT_EQ(car.taxOption, QStringLiteral("Quarterly"));
    // Joined so that one comparison covers three flags in order: air conditioning Yes, audio No,
    // video No.
    EXPECT_EQ(car.acFitted + car.audioFitted + car.videoFitted, QStringLiteral("YesNoNo"));
    EXPECT_EQ(car.dealerName, QStringLiteral("P20 KELMORE AUTOMOBILES"));
    EXPECT_EQ(car.axles.tyreFront, QStringLiteral("2x165/80R14"));
    // A missing weight is one blank, not an empty text. The certificate appends " kgs" to it and
    // so prints two blanks before the unit.
    EXPECT_EQ(car.axles.wtOther, QStringLiteral(" "));
    EXPECT_EQ(car.insCompany, QStringLiteral("UNITED"));
    EXPECT_EQ(car.hypthKind, QStringLiteral("HYPOTHECATION"));
    // The fee row of the smallest purpose; the last tax payment by receipt date.
    EXPECT_EQ(car.regnFee, QStringLiteral("Rs. 600/- "));
    EXPECT_EQ(car.regnFeeRcptNo, QStringLiteral("DPF00001"));
    // The amount text ends in a blank of its own. Together with the blank before "VIDE" it makes
    // the two blanks expected in the certificate's fee lines.
    EXPECT_EQ(car.choiceFee, QStringLiteral("Rs. 5000/- "));
    EXPECT_EQ(car.taxRcptNo, QStringLiteral("DPT00002"));
    EXPECT_EQ(car.taxUpto, QStringLiteral("30-Jun-2018"));
    // The heading is held as a QVariant, so it can also be null, which is different from an empty
    // text.
    EXPECT_EQ(car.head1.toString(), QStringLiteral("REGIONAL TRANSPORT OFFICE"));

    const VehicleRecord truck = gather(kTruck);
    EXPECT_EQ(truck.oldRegnNo, QStringLiteral("VL09 4411"));
    EXPECT_EQ(truck.trlrBodyType, QStringLiteral("OPEN"));
    EXPECT_EQ(truck.insCompany, QStringLiteral(" NEW DAWN ASSURANCE"));
    EXPECT_EQ(truck.hypthKind, QStringLiteral("HIRE PURCHASE"));
    EXPECT_EQ(truck.taxUpto, QStringLiteral("31-Mar-1998"));

    // No class, dealer, fuel or maker code: blank, not looked up; a blank body or
    // registration type is a text code and reads "Wrong Code".
    const VehicleRecord codeless = gather(kCodeless);
    EXPECT_EQ(codeless.vhClassText, QStringLiteral(" "));
    EXPECT_EQ(codeless.fuel, QStringLiteral(" "));
    EXPECT_EQ(codeless.maker, QStringLiteral(" "));
    // Empty here, where the class, fuel and maker give one blank. QString's == treats null and
    // empty alike, so either would pass.
    EXPECT_EQ(codeless.dealerName, QString());
    EXPECT_EQ(codeless.bodyType, QStringLiteral("Wrong Code"));
    EXPECT_EQ(codeless.regnDate, QStringLiteral(" "));
    EXPECT_EQ(codeless.insCompany, QStringLiteral(": CROWN INSURANCE"));
    EXPECT_EQ(codeless.hypthKind, QStringLiteral("LEASE AGREEMENT"));
    // Eleven blanks, the width of a date such as 30-Jun-2018, whereas the missing registration
    // date above is a single blank.
    EXPECT_EQ(codeless.taxUpto, QString(11, QLatin1Char(' ')));
    EXPECT_EQ(codeless.regnFee, QString());
}

TEST_F(VehicleDocumentTest, CodesAndTypesOfTheEdgeCases)
{
    // Each case changes the demo car and reads one gathered text.
    const struct
    {
        const char *what;
        // Split at every ';' before it is run, so no literal in it may hold a semicolon, and a
        // closing one would add an empty statement.
        const char *sql;
        // Returns its text by value, since the record it reads is a temporary that ends with the
        // comparison.
        std::function<QString(const VehicleRecord &)> read;
        // Blanks count: " " expects one blank and "" an empty text. The lien cases expect
        // "HIRE-PURCHASE" with a hyphen for a type in lower case or missing, while the truck's
        // stored type reads "HIRE PURCHASE".
        const char *expected;
    } cases[] = {
        {"tax option in lower case", "UPDATE owner SET tax_opt = 'q' WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.taxOption; }, "q"},
        {"no tax option: the payment is not consulted",
         "UPDATE owner SET tax_opt = NULL WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.taxOption; }, " "},
        {"empty tax option: the payment's mode", "UPDATE owner SET tax_opt = '' WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.taxOption; }, "Quarterly"},
        {"maker without a row", "UPDATE owner SET maker = '99' WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.maker; }, " Code"},
        {"class without a row", "UPDATE owner SET vh_class = '98' WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.vhClassText; }, "X"},
        {"body without a row", "UPDATE owner SET body_tp = 'ZZZ' WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.bodyType; }, "Wrong Code"},
        {"fuel without a row", "UPDATE owner SET fuel = '97' WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.fuel; }, "Wrong Code"},
        {"lien type in lower case", "UPDATE hypth SET hp_type = 'ht' WHERE h_reg_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.hypthKind; }, "HIRE-PURCHASE"},
        {"lien without a type", "UPDATE hypth SET hp_type = NULL WHERE h_reg_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.hypthKind; }, "HIRE-PURCHASE"},
        {"no lien", "DELETE FROM hypth WHERE h_reg_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.hypthKind + v.financerName; }, ""},
        {"no payment: the last road-tax clearance",
         "DELETE FROM rd_tax WHERE r_reg_no = 'DP20  0001';"
         "INSERT INTO tax_clear (regn_no, clear_to, pur_cd) VALUES ('DP20  0001', '2016-03-31', 58);"
         "INSERT INTO tax_clear (regn_no, clear_to, pur_cd) VALUES ('DP20  0001', '2017-03-31', 59)",
         [](const VehicleRecord &v) { return v.taxUpto + "/" + v.taxRcptNo; }, "31-Mar-2016/"},
        {"audio in lower case", "UPDATE owner SET ac_fitted = 'y' WHERE regn_no = 'DP20  0001'",
         [](const VehicleRecord &v) { return v.acFitted; }, "No"},
    };
    for (const auto &c : cases) {
        // gather() reads over this same connection, so it can see the case's changes although they
        // are not committed.
        db::Transaction tx(db::cnnMain());
        // The clearance case runs three statements: the payments go, then two clearances come in.
        // The expected date is 31-Mar-2016, of purpose 58, although the row of purpose 59 is a
        // year later, so the purpose counts before the date.
        for (const QString &sql : QString::fromLatin1(c.sql).split(';'))
            exec(sql);
        // A mismatch is reported under the case's name and the loop goes on, so the rollback below
        // still runs.
        EXPECT_EQ(c.read(gather(kCar)), QString::fromLatin1(c.expected)) << c.what;
        // Puts the car back as it was: each case states its change against the demo row, not
        // against the case before it.
        tx.rollback();
    }
}

TEST_F(VehicleDocumentTest, PrintTypesAndRefusals)
{
    // Unknown number: the message, nothing shown.
    EXPECT_EQ(vehiclerecord::printVehicleDocument("DP20  0099", "Particular", {}),
              VehicleDocumentResult::NoSuchNumber);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Registration Number"));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    // A tax card is only for classes above 50; class 51 gathers and prints nothing, as does
    // a type that differs in case.
    EXPECT_EQ(vehiclerecord::printVehicleDocument(kCar, "Tax Card", {}), VehicleDocumentResult::TaxCardRefused);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax Card is only for Transport Vehicle."));
    // Without this the count of zero below would still include the two messages already shown.
    m_messages.clear();
    EXPECT_EQ(vehiclerecord::printVehicleDocument(kTruck, "Tax Card", {}), VehicleDocumentResult::NotPrinted);
    EXPECT_EQ(vehiclerecord::printVehicleDocument(kCar, "rc", {}), VehicleDocumentResult::NotPrinted);
    // The type is compared as it stands: one blank at its end makes "Particular" unknown.
    EXPECT_EQ(vehiclerecord::printVehicleDocument(kCar, "Particular ", {}), VehicleDocumentResult::NotPrinted);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_TRUE(m_previews.empty());

    // A previous registration without its state cannot be printed: the error, nothing shown.
    exec("UPDATE other_stat_veh SET old_state = NULL WHERE new_regn_no = ?", {kTruck});
    EXPECT_EQ(vehiclerecord::printVehicleDocument(kTruck, "Particular", {}), VehicleDocumentResult::Failed);
    // A failure is told from an unknown number by the kind of message as well: Exclamation here,
    // Information there.
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Exclamation);
    EXPECT_TRUE(m_previews.empty());
}

// Walks the labels of the design instead of a list kept here, so a value label that is added to a
// layout but not filled makes the test fail.
TEST_F(VehicleDocumentTest, CertificateAndRegisterFillEveryValueLabel)
{
    const struct
    {
        // The type is what the caller asks for, the layout the resource it is printed on; RC and
        // Duplicate RC share one.
        const char *type, *layout;
    } printouts[] = {{"RC", "rptRCPrint"}, {"Duplicate RC", "rptRCPrint"}, {"Form-24", "rptForm24"}};
    for (const auto &p : printouts) {
        // Leaves this printout as the only preview, which the size check and index 0 rely on.
        m_previews.clear();
        ASSERT_EQ(vehiclerecord::printVehicleDocument(kTruck, p.type, {}), VehicleDocumentResult::Shown)
            << p.type;
        ASSERT_EQ(m_previews.size(), 1u);
        EXPECT_EQ(m_previews[0].mode, report::PreviewMode::ModalMaximized);
        const report::RenderedDocument &doc = m_previews[0].document;
        // Loaded afresh, so its captions are still those of the design and can serve as the "not
        // filled" text to compare with.
        const report::Report design = report::Report::fromResource("vehiclerecord", p.layout);
        int values = 0;
        for (const report::LayoutSection &section : design.layout().sections) {
            for (const report::LayoutElement &e : section.elements) {
                // Value labels are told by this prefix. The match is case-sensitive, so a fixed
                // caption named like "Label3" is passed over.
                if (!e.name.startsWith(QLatin1String("lbl")))
                    continue;
                ++values;
                const auto placed = doc.find(e.name);
                // Must stop the test here, because the next line dereferences the optional.
                ASSERT_TRUE(placed.has_value()) << e.name.toStdString();
                // Filled means different from the design's caption; a value that is rightly empty
                // passes as long as its caption is not.
                EXPECT_NE(placed->text, e.caption) << p.type << " " << e.name.toStdString();
            }
        }
        // Guards against a loop that matched too few labels. Adding or removing a value label
        // means changing 57 for the certificate or 54 for the register.
        EXPECT_EQ(values, QString::fromLatin1(p.layout) == QLatin1String("rptRCPrint") ? 57 : 54);
    }

    // The car's certificate: axles, lien, fees and choice number, the office heading.
    m_previews.clear();
    ASSERT_EQ(vehiclerecord::printVehicleDocument(kCar, "RC", "TO"), VehicleDocumentResult::Shown);
    const report::RenderedDocument &doc = m_previews.at(0).document;
    // Dereferences without a check, so it may be asked only for labels that are on the page.
    auto text = [&doc](const char *label) { return doc.find(QString::fromLatin1(label))->text; };
    EXPECT_EQ(doc.title, QStringLiteral("Registration Certificate"));
    EXPECT_EQ(text("lblPurpose"), QStringLiteral("(TO)"));
    // The office name comes from the application's globals, not from the record's own heading
    // lines.
    EXPECT_EQ(text("lblRTOName"), app::globals().strOfficeHead);
    EXPECT_EQ(text("lblVhFrontAxle"), QStringLiteral("2x165/80R14"));
    EXPECT_EQ(text("lblVhRearWt"), QStringLiteral("850 kgs"));
    EXPECT_EQ(text("lblVhOtherWt"), QStringLiteral("  kgs"));
    EXPECT_EQ(text("lblHypth"), QStringLiteral("HYPOTHECATION WITH P20 KELMORE CO-OP BANK, MAIN ROAD,"
                                               " PANBAZAR, KELMORE."));
    EXPECT_TRUE(text("lblTaxAdvFee").contains(
        QLatin1String("Quarterly TAX PAID Rs. 1500/-  VIDE CH.No. DPT00002 DATED 02-Apr-2018.")));
    EXPECT_TRUE(text("lblTaxAdvFee").contains(
        QLatin1String("Registration Fee Rs. 600/-  VIDE CH.No. DPF00001 DATED 09-May-2004.")));
    // endsWith also fixes the order: the choice number's fee closes the block, after the tax and
    // registration fee lines.
    EXPECT_TRUE(text("lblTaxAdvFee").endsWith(
        QLatin1String("Adv.Regn.Fee Rs. 5000/-  VIDE CH.No. DPC00001 DATED 01-May-2004.")));
    EXPECT_EQ(text("lblMonthYear"), QStringLiteral("03/2004"));
}

} // namespace
} // namespace qeb::test
