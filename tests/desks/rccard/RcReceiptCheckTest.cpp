// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "platform/db/DbError.h"
#include "tests/desks/rccard/RcDeskFixture.h"

using namespace qeb::rccard;
using namespace qeb::rccard::test;

namespace {

// Runs the receipt check over the demo receipts and compares what it returns: a refusal number
// with message, title and focus, or the vehicle and purposes of a receipt that passes. Two
// parameter tables cover the refusals and the passes, each row choosing its receipt through a
// state number that demoReceipt turns into text. The remaining tests scan purpose codes without a
// database, or alter single rows first to reach cases the demo data does not hold.
struct RefusalCase
{
    const char *name;
    int state;
    // The refusal number the check must return; it also decides below whether the typed receipt is
    // appended to the message.
    int refusal;
    // The fixed part of the message, where a blank at the end counts. The typed receipt is not
    // included.
    const char *message;
    const char *title;
    bool focusToReceipt;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

// The window title expected for most refusals; two cases in the table expect QEB instead.
const char kApp[] = "Regional Dorum Pelorin";

class ReceiptCheckRefusals : public RcDeskFixture,
                             public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ReceiptCheckRefusals, RefusesWithItsMessage)
{
    const RefusalCase &c = GetParam();
    // Typed with blanks around it: the check trims, the quoting messages do not.
    const QString typed = QStringLiteral(" %1 ").arg(demoReceipt(c.state));
    RcReceiptCheckGateway check(m_cnn);
    const RcCheckResult result = check.check(typed);
    EXPECT_EQ(result.refusal, c.refusal);
    QString expected = QString::fromLatin1(c.message);
    // These three messages quote the receipt as typed and add one more blank. For state 13 the
    // text ends in "receipt-no. D00000014  ", with one blank before the receipt and two after it.
    if (c.refusal == 10 || c.refusal == 14 || c.refusal == 15)
        expected += typed + QLatin1Char(' ');
    EXPECT_EQ(result.message, expected);
    EXPECT_EQ(result.title, QString::fromLatin1(c.title));
    EXPECT_EQ(result.focusToReceipt, c.focusToReceipt);
    // A refused receipt must not hand over vehicle data, so a caller cannot go on to charge with
    // half a result.
    EXPECT_TRUE(result.regnNo.isEmpty());
    EXPECT_TRUE(result.maker.isEmpty());
}

// The state is not the refusal number: state 9 passes and is left out, and refusal 13 is reached
// both by an expired and by a missing clearance. The messages for 14 and 15 differ only in the
// blank at the end of the first, so take care when editing them.
INSTANTIATE_TEST_SUITE_P(
    DemoReceipts, ReceiptCheckRefusals,
    ::testing::Values(
        RefusalCase{"R1_waiting", 3, 1, "This RC-Book Is Waiting For Printing.", kApp, true},
        RefusalCase{"R2_printed", 4, 2, "This RC-Book Is Already Printed.", kApp, true},
        RefusalCase{"R3_fee_taken_even_cancelled", 5, 3,
                    "Fees Against This Govt Rcpt No Have Been Collected", "QEB", true},
        RefusalCase{"R4_excluded_lines_only", 6, 4, "There Is No Such Receipt No.", kApp, false},
        RefusalCase{"R5_no_rc_purpose", 7, 5, "This Govt. Receipt No. Is Not For RC Print.", kApp,
                    true},
        RefusalCase{"R6_no_approval", 8, 6, "There Is No Such Receipt No/Approval Not Done.", kApp,
                    true},
        RefusalCase{"R7_reassign_without_plates", 10, 7, "HSRP Data Not Exported To Vendor", kApp,
                    false},
        RefusalCase{"R8_back_plate_missing", 11, 8, "HSRP Fitness Pending.Wait For HSRP Fitnees",
                    "QEB", false},
        RefusalCase{"R9_approval_count", 12, 9, "Flow Is Pending ,Please Contact The Authority",
                    kApp, true},
        RefusalCase{"R10_approval_H", 13, 10, "HSRP fitness pending for this receipt-no.", kApp,
                    false},
        RefusalCase{"R11_not_approved", 14, 11,
                    "Not A Single  Transaction Approval, Not Approved!!!", kApp, true},
        RefusalCase{"R12_new_registration_not_approved", 15, 12,
                    "Flow Is Pending OR Terminited, Please Check It Out", kApp, true},
        RefusalCase{"R13_tax_expired", 16, 13, "Tax Not Cleared,Clear The Tax First.", kApp,
                    false},
        RefusalCase{"R13_no_clearance", 17, 13, "Tax Not Cleared,Clear The Tax First.", kApp,
                    false},
        RefusalCase{"R14_hsrp_pending_tax_quarterly", 18, 14,
                    "Hsrp fitness pending for this receipt-no ", kApp, false},
        RefusalCase{"R15_hsrp_pending_lifetime_tax", 19, 15,
                    "Hsrp fitness pending for this receipt-no", kApp, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A receipt that must pass, with the exact purpose text including its leading comma, and whether a
// financier must be found.
struct PassCase
{
    const char *name;
    int state;
    const char *purposes;
    bool financier;
};

void PrintTo(const PassCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReceiptCheckPasses : public RcDeskFixture, public ::testing::WithParamInterface<PassCase>
{
};

TEST_P(ReceiptCheckPasses, FillsTheVehicleAndThePurposes)
{
    const PassCase &c = GetParam();
    RcReceiptCheckGateway check(m_cnn);
    const RcCheckResult result = check.check(demoReceipt(c.state));
    ASSERT_TRUE(result.passed()) << result.message.toStdString();
    EXPECT_EQ(result.purposeText, QString::fromLatin1(c.purposes));
    EXPECT_EQ(result.regnNo, demoRegn(c.state));
    // Compared after trimming because regnTag may carry blanks, whereas regnNo must match exactly.
    EXPECT_EQ(result.regnTag.trimmed(), demoRegn(c.state));
    // The maker's name is looked up again here through the vehicle's maker code, so the expected
    // value does not come from the check itself.
    EXPECT_EQ(result.maker,
              scalarText("SELECT m_name FROM maker, owner WHERE m_code = maker AND regn_no = ?",
                         {result.regnNo}));
    EXPECT_FALSE(result.vehClass.isEmpty());
    EXPECT_EQ(!result.financier.isEmpty(), c.financier);
}

// Two rows mark limits: an approval of H passes when the vehicle is exempt from tax, and a
// clearance that ends today still counts as cleared.
INSTANTIATE_TEST_SUITE_P(
    DemoReceipts, ReceiptCheckPasses,
    ::testing::Values(PassCase{"renewal", 0, ",Renewal RC", false},
                      PassCase{"new_registration", 1, "New Registration", false},
                      PassCase{"transfer_hypothecated", 2, ",TO,HPT", true},
                      PassCase{"reassignment_without_tax_step", 9, ",Re-Reg", false},
                      PassCase{"new_registration_H_tax_exempted", 20, "New Registration", true},
                      PassCase{"tax_cleared_up_to_today", 21, ",Renewal RC", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PurposeScan, BuildsTheTextInLineOrder)
{
    // Codes 29 and 39 give the two names in line order, and the second 29 adds nothing.
    EXPECT_EQ(PurposeScan::of({29, 39, 29}).text, ",Duplicate RC,TO");
    // Code 19 replaces the whole text, whatever stands before or after it, and its name has no
    // leading comma.
    EXPECT_EQ(PurposeScan::of({39, 19, 9}).text, "New Registration");
    EXPECT_TRUE(PurposeScan::of({39, 19}).newRegistration);
    // Code 9 is not merged like 29: both lines appear in the text and both are counted in
    // reRegLines.
    const PurposeScan twoReReg = PurposeScan::of({9, 20, 9});
    EXPECT_EQ(twoReReg.text, ",Re-Reg,Renewal RC,Re-Reg");
    EXPECT_EQ(twoReReg.reRegLines, 2);
    EXPECT_TRUE(PurposeScan::of({11, 99}).text.isEmpty());
}

using ReceiptCheck = RcDeskFixture;

TEST_F(ReceiptCheck, HostileReceiptTextMatchesNothing)
{
    RcReceiptCheckGateway check(m_cnn);
    // The quotes must be taken as part of the receipt text. Were they read as SQL, the condition
    // would hold for every row; instead the answer is refusal 4, as for a receipt without usable
    // lines.
    EXPECT_EQ(check.check(QStringLiteral("X' OR '1'='1")).refusal, 4);
}

TEST_F(ReceiptCheck, QueuedRowStoredWithBlanksStillRefuses)
{
    // This receipt passes in the demo data, so refusal 1 can only come from the added row. It is
    // found only if the stored number is compared without its blanks.
    m_cnn.exec("INSERT INTO tpx_cardprint (rcpt_no, card_recpt_no) VALUES (?, 'X1')",
               {QStringLiteral("  ") + demoReceipt(0) + QStringLiteral(" ")});
    RcReceiptCheckGateway check(m_cnn);
    EXPECT_EQ(check.check(demoReceipt(0)).refusal, 1);
}

TEST_F(ReceiptCheck, MissingVehicleRecordIsAnError)
{
    // A receipt whose vehicle is gone is not one of the numbered refusals, so callers must be
    // ready for an exception as well as a refused result.
    m_cnn.exec("DELETE FROM owner WHERE regn_no = ?", {demoRegn(0)});
    RcReceiptCheckGateway check(m_cnn);
    EXPECT_THROW(check.check(demoReceipt(0)), qeb::db::DbError);
}

TEST_F(ReceiptCheck, OnlyAnExemptedOrMissingTaxOptionSkipsTheTax)
{
    // A new registration with an 'H' approval passes only when the tax is not asked for.
    const QString rcpt = demoReceipt(20);
    RcReceiptCheckGateway check(m_cnn);
    // Writes the option and runs the check again on the same receipt, so nothing but tax_opt
    // differs between the three answers.
    const auto withOption = [&](const QVariant &option) {
        m_cnn.exec("UPDATE owner SET tax_opt = ? WHERE regn_no = ?", {option, demoRegn(20)});
        return check.check(rcpt);
    };
    // The exemption is recognised in lower case too. NULL also skips the tax, but a single blank
    // counts as an option that is present, and the receipt is then refused.
    EXPECT_TRUE(withOption(QStringLiteral("e")).passed());
    EXPECT_TRUE(withOption(QVariant()).passed());
    EXPECT_FALSE(withOption(QStringLiteral(" ")).passed());
}

TEST_F(ReceiptCheck, ApprovalWalkPassesOverUnknownFlagsAndNeedsOneY)
{
    // Lines 20, 39 and 99 expect two approval rows.
    const QString rcpt = demoReceipt(12);
    // As delivered this receipt is refused with 9 because its approval rows are too few. The added
    // row makes up the count, and its N does not block the pass, since the other row still holds a
    // Y.
    m_cnn.exec("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag)"
               " VALUES (?, ?, 39, 'N')",
               {demoRegn(12), rcpt});
    RcReceiptCheckGateway check(m_cnn);
    EXPECT_TRUE(check.check(rcpt).passed());
    // Now no row holds a Y: the count is still right, so the check gets past refusal 9 and stops
    // at 11.
    m_cnn.exec("UPDATE verify_dtls SET verified_flag = 'R' WHERE rcpt_no = ? AND pur_cd = 20",
               {rcpt});
    EXPECT_EQ(check.check(rcpt).refusal, 11);
    // Another unknown flag in place of N changes nothing, so it is the missing Y that decides and
    // not the N.
    m_cnn.exec("UPDATE verify_dtls SET verified_flag = 'Q' WHERE rcpt_no = ? AND pur_cd = 39",
               {rcpt});
    EXPECT_EQ(check.check(rcpt).refusal, 11);
}

} // namespace
