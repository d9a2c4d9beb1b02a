// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/vehiclerecord/checks/ChecksFixture.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "vehiclerecord/checks/clsCheck.h"

#include <functional>

namespace qeb::test {
namespace {

using vehiclerecord::clsCheck;

// Adds nothing to ChecksFixture; it only gives these tests their own suite name. The tests insert
// rows beside the demo data and then question clsCheck, so an expected value with no insert of its
// own, such as CHP2000001, comes from the demo rows.
class RecordChecksTest : public ChecksFixture
{
};

// All rows are in place before the first question and one clsCheck object answers the whole table,
// so the cases share their rows: a new row for one vehicle can change the answer of another case
// about it.
TEST_F(RecordChecksTest, EachCheckAnswersFromItsTable)
{
    // The two blanks belong to the key: the series is padded to six characters and four digits
    // follow.
    const QString v1 = QStringLiteral("DP20  0001"), v2 = QStringLiteral("DP20  0002"),
                  v3 = QStringLiteral("DP20  0003"), v4 = QStringLiteral("DP20  0004");
    insert("noc", {{"regn_no", v2}});
    // The three vehicles differ in one column each. DP20  0001 has neither cont_trans nor rcpt_dt
    // and counts as open; DP20  0002 has the challan transferred and DP20  0003 has the
    // compounding receipt dated, and either one is enough for a no.
    insert("challan", {{"veh_no", v1}});
    insert("veh_cmpnd_fee", {{"veh_no", v1}});
    insert("challan", {{"veh_no", v2}, {"cont_trans", "TRF1"}});
    insert("veh_cmpnd_fee", {{"veh_no", v2}});
    insert("challan", {{"veh_no", v3}});
    insert("veh_cmpnd_fee", {{"veh_no", v3}, {"rcpt_dt", QDate(2020, 1, 1)}});
    // The additional-tax cases turn on this end date: asked for 30-Mar-2016 the answer is yes, for
    // 31-Mar-2016 no, so the last day itself does not count. chkTaxClear differs and still says
    // yes on its last day.
    insert("atax_clear", {{"regn_no", v2}, {"clear_to", QDate(2016, 3, 31)}, {"pur_cd", 59}});
    // Counted from today so that the cover is still running whenever the test is run. The 2001 row
    // goes in after it, so neither the row inserted last nor just any lapsed row may decide; the
    // latest ins_to does.
    insert("vehins", {{"regn_no", v4}, {"ins_to", QDate::currentDate().addDays(100)}});
    insert("vehins", {{"regn_no", v4}, {"ins_to", QDate(2001, 1, 1)}});
    insert("rc_surr", {{"regn_no", v3}});
    insert("rc_cancel", {{"regn_no", v3}});
    // PV1 is approved for DP20  0001 and PV2 refused for DP20  0002. Asking with DP20  0001 and
    // PV2 together must give no, although the registration alone gives yes: once a receipt is
    // given, the registration is not used.
    insert("verify_dtls", {{"rcpt_no", "PV1"}, {"regn_no", v1}, {"pur_cd", 20}, {"verified_flag", "Y"}});
    insert("verify_dtls", {{"rcpt_no", "PV2"}, {"regn_no", v2}, {"pur_cd", 20}, {"verified_flag", "N"}});
    insert("re_assign", {{"new_regn_no", v3}, {"rcpt_no", "PR1"}});

    clsCheck check;
    const struct
    {
        const char *what;
        // The lambdas hold check and the vehicle numbers by reference and run only in the loop
        // below, so they must not outlive this test body.
        std::function<bool()> ask;
        // Yes is not always the good answer: for fitness and insurance it means lapsed. No is also
        // the answer for a vehicle without a row, such as DP20  0099, so it does not prove a valid
        // paper. Slashed dates are read day first: 01/04/2016 is 1 April, a day past the
        // clearance; read as 4 January it would be covered.
        bool expected;
    } cases[] = {
        {"certificate on record", [&] { return check.ChkNoc(v2); }, true},
        {"no certificate", [&] { return check.ChkNoc(v1); }, false},
        {"open challan, unpaid compounding", [&] { return check.chkChallan(v1); }, true},
        {"challan transferred", [&] { return check.chkChallan(v2); }, false},
        {"compounding paid", [&] { return check.chkChallan(v3); }, false},
        {"clearance ends on the day", [&] { return check.chkTaxClear(v2, "31-Mar-2016"); }, true},
        {"clearance ended the day before", [&] { return check.chkTaxClear(v2, "01/04/2016"); }, false},
        {"no date", [&] { return check.chkTaxClear(v2, "31/02/2016"); }, false},
        {"additional ends on the day", [&] { return check.chkAddTaxClear(v2, "31-Mar-2016"); }, false},
        {"additional ends after", [&] { return check.chkAddTaxClear(v2, "30-Mar-2016"); }, true},
        {"fitness ended before", [&] { return check.chkFitnessValidity(v1, "10-May-2019"); }, true},
        {"fitness ends on the day", [&] { return check.chkFitnessValidity(v1, "09-May-2019"); }, false},
        {"no owner row", [&] { return check.chkFitnessValidity("DP20  0099", "10-May-2019"); }, false},
        {"insurance lapsed", [&] { return check.chkVehicleInsurance(v1); }, true},
        {"latest cover runs", [&] { return check.chkVehicleInsurance(v4); }, false},
        {"no cover at all", [&] { return check.chkVehicleInsurance("DP20  0099"); }, false},
        {"surrendered", [&] { return check.chkRCSurrendered(v3); }, true},
        {"not surrendered", [&] { return check.chkRCSurrendered(v1); }, false},
        {"cancelled", [&] { return check.chkRCCancelled(v3); }, true},
        {"not cancelled", [&] { return check.chkRCCancelled(v2); }, false},
        {"approved by receipt", [&] { return check.chkApRegNo({}, "PV1", 20); }, true},
        {"receipt wins over registration", [&] { return check.chkApRegNo(v1, "PV2", 20); }, false},
        {"approved by registration", [&] { return check.chkApRegNo(v1, {}, 20); }, true},
        {"other purpose", [&] { return check.chkApRegNo(v1, {}, 19); }, false},
        {"neither number", [&] { return check.chkApRegNo(); }, false},
        {"re-assigned", [&] { return check.chkReAssignNo(v3); }, true},
        {"re-assigned by that receipt", [&] { return check.chkReAssignNo(v3, "PR1"); }, true},
        {"re-assigned by another receipt", [&] { return check.chkReAssignNo(v3, "PR2"); }, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.ask(), c.expected) << c.what;
    // A question asked after another never gets the earlier answer.
    EXPECT_TRUE(check.chkApRegNo(v1, {}, 20));
    EXPECT_FALSE(check.chkApRegNo());
}

// Both checks answer with text. chkBlackList joins the complaints still open and gives an empty
// string for none, while reCheckAccount returns an optional holding the name of the purpose that
// used the receipt.
TEST_F(RecordChecksTest, BlackListAndUsedFeesAreTexts)
{
    const QString v = QStringLiteral("DP20  0001");
    clsCheck check;
    // The action_dt closes this complaint, so its text stays out of all three answers below.
    insert("veh_black_list", {{"regn_no", v}, {"complain", "DEALT WITH"},
                              {"complain_dt", QDate(2020, 1, 1)}, {"action_dt", QDate(2020, 2, 1)}});
    EXPECT_EQ(check.chkBlackList(v), QString());
    insert("veh_black_list", {{"regn_no", v}, {"complain", "NO PERMIT"}, {"complain_dt", QDate(2020, 3, 1)}});
    EXPECT_EQ(check.chkBlackList(v), QStringLiteral(" NO PERMIT"));
    // With two open complaints each text keeps its leading blank, and a carriage return, line feed
    // and tab stand between them.
    insert("veh_black_list", {{"regn_no", v}, {"complain", "OVERLOAD"}, {"complain_dt", QDate(2020, 4, 1)}});
    EXPECT_EQ(check.chkBlackList(v), QStringLiteral(" NO PERMIT\r\n\t OVERLOAD"));

    // A used fee line whose purpose has no name: the result is no value at all, not an empty name.
    insert("account", {{"recp_no", "PU000001"}, {"pur_cd", 777}, {"flag", "1"}});
    const struct
    {
        const char *receipt;
        // Null stands for an optional without a value, which is a different answer from an empty
        // text.
        const char *expected;
    } fees[] = {{"DPF00001", "NEW REGISTRATION"}, // used by the service of its purpose
                {"DPH00003", nullptr},           // not used yet
                {"PU000001", nullptr},           // used by a purpose without a name
                {"PU999999", nullptr}};
    for (const auto &f : fees) {
        const std::optional<QString> used = check.reCheckAccount(f.receipt);
        EXPECT_EQ(used.has_value(), f.expected != nullptr) << f.receipt;
        if (f.expected) {
            // value_or keeps a missing value an ordinary failed comparison, because the EXPECT
            // above does not stop the test.
            EXPECT_EQ(used.value_or(QString()), QString::fromLatin1(f.expected)) << f.receipt;
        }
    }
}

// These checks return recordsets. A question that finds nothing must still give an open, empty
// one, so that a caller can test isEmpty without a special case.
TEST_F(RecordChecksTest, ReceiptAndPermitListings)
{
    const QString v = QStringLiteral("DP20  0002");
    // The DUP fees are stored without a used mark and the REN and NEW fees with "Y"; each is found
    // in that state.
    insert("pmtfee", {{"recp_no", "PQ1"}, {"veh_no", v}, {"paction", "DUP"}});
    insert("pmtfee", {{"recp_no", "PQ2"}, {"veh_no", v}, {"paction", "REN"}, {"used", "Y"}});
    insert("pmtfee", {{"recp_no", "PQ3"}, {"veh_no", v}, {"paction", "NEW"}, {"used", "Y"}});
    insert("goods_pmtfee", {{"recp_no", "PG1"}, {"veh_no", v}, {"paction", "DUP"}});
    insert("goods_pmtfee", {{"recp_no", "PG2"}, {"veh_no", v}, {"paction", "REN"}, {"used", "Y"}});
    clsCheck check;
    const struct
    {
        // The code picks the table: "P" reads pmtfee and "G" reads goods_pmtfee. Any other code
        // tried here, the lower-case "p" included, finds nothing. A null receipt means an empty
        // result is expected.
        const char *code, *action, *receipt;
    } permits[] = {{"P", "DUP", "PQ1"}, {"P", "REN", "PQ2"}, {"P", "NEW", "PQ3"},
                   {"G", "DUP", "PG1"}, {"G", "REN", "PG2"}, {"G", "NEW", nullptr},
                   {"X", "DUP", nullptr}, {"p", "DUP", nullptr}};
    for (const auto &p : permits) {
        // The action goes before the code here, the reverse of the struct's order. Both are texts,
        // so a swap would still compile.
        db::Recordset rs = check.checkPermitFee(v, p.action, p.code);
        ASSERT_TRUE(rs.isOpen()) << p.code << p.action;
        if (!p.receipt) {
            EXPECT_TRUE(rs.isEmpty()) << p.code << p.action;
            continue;
        }
        ASSERT_EQ(rs.recordCount(), 1) << p.code << p.action;
        EXPECT_EQ(rs.text("recp_no"), QString::fromLatin1(p.receipt));
    }

    // A receipt's lines across the tables: a fee line, a tax line of the same number.
    insert("rd_tax", {{"recp_no", "DPF00001"}, {"r_reg_no", "DP20  0001"}, {"pur_cd", 58},
                      {"tax_amt", 900}});
    // Two lines are expected: the demo fee line of 600 for purpose 19, and the tax line of 900 for
    // purpose 58 just added.
    db::Recordset all = check.checkAllFee(QStringLiteral("DPF00001"));
    ASSERT_EQ(all.recordCount(), 2);
    // The tables name their columns differently, r_reg_no and tax_amt in rd_tax for example, but
    // the result brings them under one set of names, in this order.
    EXPECT_EQ(all.fieldNames().join(','),
              QStringLiteral("recp_no,regn_no,recp_dt,pur_cd,fees,fine,ac_type,flag"));
    QStringList lines;
    for (all.moveFirst(); !all.eof(); all.moveNext())
        lines << all.text("pur_cd") + '/' + all.text("fees") + '/' + all.text("ac_type") + '/'
                     + all.text("flag");
    // Sorted here so that the comparison does not depend on the order in which the lines arrive.
    lines.sort();
    EXPECT_EQ(lines, QStringList({"19/600/R/1", "58/900/R/0"}));
    db::Recordset none = check.checkAllFee(QStringLiteral("NO SUCH"));
    EXPECT_TRUE(none.isOpen());
    EXPECT_TRUE(none.isEmpty());

    // Three lines of one receipt and purpose that differ only in verified_flag; one of them is
    // left out by its flag, so two come back.
    insert("verify_dtls", {{"rcpt_no", "PV3"}, {"pur_cd", 20}, {"verified_flag", "N"}});
    insert("verify_dtls", {{"rcpt_no", "PV3"}, {"pur_cd", 20}});
    insert("verify_dtls", {{"rcpt_no", "PV3"}, {"pur_cd", 20}, {"verified_flag", "Y"}});
    EXPECT_EQ(check.chkRcptDet("PV3", 20).recordCount(), 2);
}

TEST_F(RecordChecksTest, LookupsDescribeAReceiptLine)
{
    clsCheck check;
    // The sortable receipt number, in C++ and as the statement writes it in SQL.
    const struct
    {
        // Digits at the end are filled with zeros to twenty places behind the letters, so AB123
        // becomes AB, seventeen zeros and 123; as plain text AB9 would sort after AB10. A number
        // that does not end in digits, or has more than twenty of them, passes unchanged.
        const char *in, *out;
    } numbers[] = {{"AB123", "AB00000000000000000123"},
                   {"  CB020042 ", "CB00000000000000020042"},
                   {"12", "00000000000000000012"},
                   {"NODIGITS", "NODIGITS"},
                   {"AB12C", "AB12C"},
                   {"X123456789012345678901", "X123456789012345678901"}};
    for (const auto &n : numbers) {
        // A variable and not a literal, because getFullRcptNo also trims its argument in place: "
        // CB020042 " is "CB020042" afterwards.
        QString typed = QString::fromLatin1(n.in);
        EXPECT_EQ(check.getFullRcptNo(typed), QString::fromLatin1(n.out)) << n.in;
        EXPECT_EQ(typed, QString::fromLatin1(n.in).trimmed());
    }

    // This number is also in owner, whose name must win. The chassis is left out, so asking for it
    // by receipt PTR1 gives an empty text.
    insert("temp_owner", {{"tmp_regn_no", "DP20  0001"}, {"rcpt_no", "PTR1"}, {"o_name", "TEMP ONE"}});
    insert("temp_owner", {{"tmp_regn_no", "DP20T 0007"}, {"rcpt_no", "PTR2"}, {"o_name", "TEMP SEVEN"},
                          {"chasi_no", "CHT7"}});
    insert("temp_owner_fee", {{"regn_no", "DP20F 0001"}, {"appl_name", "FEE APPLICANT"}});
    insert("dl_temp", {{"recp_no", "PDL1"}, {"namefirst", "LEARNER"}});
    insert("tax_owner", {{"regn_no", "DP20X 0001"}, {"o_name", "TAXED"}, {"chasi_no", "CHX1"},
                         {"vh_class", "7"}});
    const struct
    {
        // The option picks what is returned: empty for the name, "C" for the chassis, "V" for the
        // vehicle class. Without a registration number the receipt is the key: an empty option
        // gives the licence applicant's name, "T" the temporary owner's chassis, and "V" nothing.
        // A null column reads as empty text.
        const char *regn, *opt, *rcpt, *expected;
    } names[] = {{"DP20  0001", "", "", "P20 ANIMA RAJKHOWA"}, // owner before temporary
                 {"DP20  0001", "C", "", "CHP2000001"},
                 {"DP20  0001", "V", "", "50"},
                 {"DP20  0003", "V", "", ""}, // null class
                 {"DP20  0005", "", "", "P20 FEE APPLICANT"},
                 {"DP20F 0001", "C", "", ""}, // null chassis of the fee applicant
                 {"DP20T 0007", "", "", "TEMP SEVEN"},
                 {"DP20T 0007", "C", "", "CHT7"},
                 {"DP20  0099", "", "", ""},
                 {"", "", "PDL1", "LEARNER"},
                 {"", "T", "PTR2", "CHT7"},
                 {"", "T", "PTR1", ""},
                 {"", "V", "PTR2", ""}};
    for (const auto &n : names)
        EXPECT_EQ(check.getOName(n.regn, n.opt, n.rcpt), QString::fromLatin1(n.expected))
            << n.regn << "/" << n.opt << "/" << n.rcpt;
    EXPECT_EQ(check.getTaxOName("DP20X 0001"), QStringLiteral("TAXED"));
    EXPECT_EQ(check.getTaxOName("DP20X 0001", "C"), QStringLiteral("CHX1"));
    EXPECT_EQ(check.getTaxOName("DP20X 0001", "V"), QStringLiteral("7"));
    EXPECT_EQ(check.getTaxOName("DP20X 0002"), QString());

    insert("trans", {{"trcd", 901}, {"trabbrv", "LL"}});
    insert("dl_vhclass_mast", {{"cl_code", 902}, {"cl_abbrv", "LMV"}});
    EXPECT_EQ(check.getDlFeeDesc(901), QStringLiteral("LL"));
    // A code without a row gives an empty text.
    EXPECT_EQ(check.getDlFeeDesc(903), QString());
    EXPECT_EQ(check.getDlVhClDesc(902), QStringLiteral("LMV"));

    cnn().exec("UPDATE rd_taxpaid SET surcharge = 12.5 WHERE recp_no = 'PT00000002'");
    EXPECT_DOUBLE_EQ(check.getTaxSurcharge("PT00000002"), 12.5);
    EXPECT_DOUBLE_EQ(check.getTaxSurcharge("PT00000003"), 0); // empty surcharge
    cnn().exec("UPDATE rd_taxpaid SET surcharge = NULL WHERE recp_no = 'PT00000003'");
    EXPECT_DOUBLE_EQ(check.getTaxSurcharge("PT00000003"), 0);
    // An unknown receipt reads as 0 too, so the result alone cannot tell it from a receipt without
    // a surcharge.
    EXPECT_DOUBLE_EQ(check.getTaxSurcharge("NO SUCH"), 0);

    insert("tax_clear", {{"regn_no", "DP20  0002"}, {"clear_to", QDate(2016, 3, 31)},
                         {"op_dt", QDate(2016, 1, 5)}, {"pur_cd", 58}});
    // Ends a year before the other, so it must not be returned: only rows with the greatest
    // clear_to count, and the demo clearance of 2 April 2015 ties with the row above.
    insert("tax_clear", {{"regn_no", "DP20  0002"}, {"clear_to", QDate(2015, 3, 31)},
                         {"op_dt", QDate(2014, 1, 5)}, {"pur_cd", 58}});
    db::Recordset op = check.getTaxOpDate("DP20  0002");
    ASSERT_EQ(op.recordCount(), 2); // both clearances reaching furthest
    for (op.moveFirst(); !op.eof(); op.moveNext())
        EXPECT_TRUE(op.date("op_dt") == QDate(2016, 1, 5) || op.date("op_dt") == QDate(2015, 4, 2));

    // New registration approved: the number; otherwise the chassis.
    insert("verify_dtls", {{"regn_no", "DP20  0001"}, {"pur_cd", 19}, {"verified_flag", "Y"}});
    // A refused approval counts like none: this vehicle and DP20  0004, which gets no approval row
    // here, are both answered with the chassis number.
    insert("verify_dtls", {{"regn_no", "DP20  0002"}, {"pur_cd", 19}, {"verified_flag", "N"}});
    EXPECT_EQ(check.getRegnOrChassisNo("DP20  0001"), QStringLiteral("DP20  0001"));
    EXPECT_EQ(check.getRegnOrChassisNo("DP20  0002"), QStringLiteral("CHP2000002"));
    EXPECT_EQ(check.getRegnOrChassisNo("DP20  0004"), QStringLiteral("CHP2000004"));
}

// The licence system writes the licence-fee rows and nothing here does: its preparation
// leaves every one of them for the day total to count.
TEST_F(RecordChecksTest, PrepareDlLeavesTheLicenceSystemsRows)
{
    // Four positions around the day asked for: late on the day itself, the day after, the day
    // before, and the same day under another cashier. All four must survive.
    insert("dl_fee_data", {{"recp_no", "L1"}, {"deal_cd", "P20DL"}, {"recp_dt", QDateTime(QDate(2020, 5, 4), QTime(23, 30))}});
    insert("dl_fee_data", {{"recp_no", "L2"}, {"deal_cd", "P20DL"}, {"recp_dt", QDate(2020, 5, 5)}});
    insert("dl_fee_data", {{"recp_no", "L3"}, {"deal_cd", "P20DL"}, {"recp_dt", QDate(2020, 5, 3)}});
    insert("dl_fee_data", {{"recp_no", "L4"}, {"deal_cd", "P20OTHER"}, {"recp_dt", QDate(2020, 5, 4)}});
    // Both dates are 4 May 2020, written in the two accepted forms, so the call covers a single
    // day.
    clsCheck().PrepareDL("P20DL", "04-May-2020", "04/05/2020");
    // The underscore matches exactly one character, which keeps the list to two-character numbers
    // like those inserted here; the ORDER BY inside string_agg fixes the order of the text.
    EXPECT_EQ(scalar("SELECT string_agg(recp_no, ',' ORDER BY recp_no) FROM dl_fee_data"
                     " WHERE recp_no LIKE 'L_'").toString(),
              QStringLiteral("L1,L2,L3,L4"));
}

} // namespace
} // namespace qeb::test
