// SPDX-License-Identifier: LicenseRef-QEB
// Reads of the vehicle, owner, insurance and fee records.
#include "RegistrationFixture.h"

#include <functional>

using namespace qeb;

namespace {

// Checks the read methods for vehicles, owners, insurance and fees against the demo rows, plus a
// few rows that the tests insert. The first test runs a table of cases, each calling one read and
// comparing a single field over all returned rows. The second follows fee lines through the
// receipt, pending and per-vehicle reads, including a payment taken at another office. Both insert
// rows before they read, and the later steps of each test build on the changes made earlier in it.
class RegistrationReads : public test::RegistrationFixture
{
};

TEST_F(RegistrationReads, RecordReadsFindTheirRows)
{
    auto &r = reg();
    // Two fee lines of the temporary registration DR18T 0001; DR18T 0002's maker has no row.
    cnn().exec(QStringLiteral("INSERT INTO account (recp_no, recp_dt, a_reg_no, pur_cd, deal_cd, fees, fine)"
                              " VALUES ('RG180011', DATE '1997-10-01', 'DR18T 0001', 15, 'REGCASH1', 100, 0),"
                              " ('RG180011', DATE '1997-10-01', 'DR18T 0001', 99, 'REGCASH1', 40, 0),"
                              " ('RG180012', DATE '1997-10-01', 'DR18T 0002', 15, 'REGCASH1', 100, 0)"));
    // One read and what it must return. Comparing one field keeps a case short, while the length
    // of the list also checks the number of rows.
    struct Case
    {
        const char *name;
        // The read is stored as a function so that it runs inside the loop, where a failure is
        // reported under the name of its case.
        std::function<db::Recordset()> call;
        const char *field;
        QStringList values; ///< the field of every row, in order when the read orders
    };
    // The table fixes which argument counts when two are given. A chassis wins over a number:
    // DR18A 0005 with DR18CH01 finds DR18A 0001 and 0006. In getNewOwnerVeriFyDtls both must
    // match, so RG180001 with DR18A 0005 finds nothing, while in findFancy the receipt decides. No
    // argument gives no rows, not all rows. A list entry containing quotes is compared as one
    // value. DR18T 0002 has a fee line but no maker row, so its read with fee lines is empty.
    const Case cases[] = {
        {"owner by number", [&] { return r.getAllOwnerDetails(QStringLiteral("DR18A 0001")); }, "o_name", {"ARLO DR"}},
        {"owner by chassis", [&] { return r.getAllOwnerDetails({}, QStringLiteral("DR18CH01")); }, "regn_no",
         {"DR18A 0001", "DR18A 0006"}},
        {"chassis wins over number", [&] { return r.getAllOwnerDetails(QStringLiteral("DR18A 0005"), QStringLiteral("DR18CH01")); },
         "regn_no", {"DR18A 0001", "DR18A 0006"}},
        {"neither", [&] { return r.getAllOwnerDetails(); }, "regn_no", {}},
        {"owners of a list", [&] { return r.getOwnerMoreThanOne({"DR18A 0001", "DR18A 0005", "x' y"}); },
         "regn_no", {"DR18A 0001", "DR18A 0005"}},
        {"a number typed with quotes is one value", [&] { return r.getOwnerMoreThanOne({"DR18A 0001', 'DR18A 0005"}); },
         "regn_no", {}},
        {"other vehicles of a chassis", [&] { return r.CheckDuplicateChassis(QStringLiteral("DR18A 0001"), QStringLiteral("DR18CH01")); },
         "regn_no", {"DR18A 0006"}},
        {"every vehicle of a chassis", [&] { return r.CheckDuplicateChassis({}, QStringLiteral("DR18CH01")); },
         "regn_no", {"DR18A 0001", "DR18A 0006"}},
        {"record to complete", [&] { return r.getOwnerDetail(QStringLiteral("DR18A 0001")); }, "ClassDesc", {"3: MOTOR CAR"}},
        {"record completed", [&] { return r.getOwnerDetail(QStringLiteral("DR18A 0005")); }, "regn_no", {}},
        {"temporary with fee lines", [&] { return r.getTempOwnerDetails(QStringLiteral("DR18T 0001"), {}, true); },
         "pur_cd", {"15", "99"}},
        {"temporary whose maker is missing", [&] { return r.getTempOwnerDetails(QStringLiteral("DR18T 0002"), {}, true); },
         "pur_cd", {}},
        {"temporary by chassis", [&] { return r.getTempOwnerDetails(QStringLiteral("DR18T 0001"), QStringLiteral("DR18CH09")); },
         "tmp_regn_no", {"DR18T 0002"}},
        {"temporary by number", [&] { return r.getTempOwnerDetails(QStringLiteral("DR18T 0001")); }, "o_name", {"ARLO DR"}},
        {"applicant by chassis", [&] { return r.getTempOwnerFeeDetails({}, QStringLiteral("DR18CH09")); }, "appl_name", {"IDA DR"}},
        {"applicant by number", [&] { return r.getTempOwnerFeeDetails(QStringLiteral("DR18X 0009")); }, "appl_name", {"IDA DR"}},
        {"insurance", [&] { return r.getInsuranceDetails(QStringLiteral("DR18A 0001")); }, "InsCmpny", {"77: DR18 ASSURANCE"}},
        {"insurance of an unknown type", [&] { return r.getInsuranceDetails(QStringLiteral("DR18A 0005")); }, "Instyp", {}},
        {"past insurance", [&] { return r.getPastInsuranceDetails(QStringLiteral("DR18A 0005")); }, "Instyp", {"DR2: THIRD PARTY"}},
        {"dealer", [&] { return r.getOneDealerDetail(18); }, "dealer", {"DR18 MOTORS"}},
        {"other-state dealer", [&] { return r.getOsDealerDetail(QStringLiteral("DR18A 0001")); }, "dealer", {"DR18 MOTORS"}},
        {"import", [&] { return r.getImDealerDetail(QStringLiteral("DR18A 0005")); }, "country", {"ZZ"}},
        {"previous addresses", [&] { return r.getAllPrevAddress(QStringLiteral("DR18A 0005")); }, "regn_no",
         {"DR18A 0005", "DR18A 0005"}},
        {"previous owners", [&] { return r.getAllPrevOwnerDetails(QStringLiteral("DR18A 0005")); }, "regn_no",
         {"DR18A 0005", "DR18A 0005"}},
        {"previous owner of a receipt", [&] { return r.getAllPrevOwnerDetails(QStringLiteral("DR18A 0005"), QStringLiteral("RG180052")); },
         "o_name", {"HAL DR"}},
        {"vehicles of a user and day", [&] { return r.getAllVehicle(QStringLiteral("REGCASH1"), QStringLiteral("09-Oct-1997")); },
         "regn_no", {"DR18A 0001", "DR18A 0005"}},
        {"vehicles without arguments", [&] { return r.getAllVehicle(); }, "regn_no", {}},
        {"other state", [&] { return r.getOldStatVehNo(QStringLiteral("DR18A 0005")); }, "old_state", {"KL"}},
        {"replaced vehicle", [&] { return r.getVehReplDtl(QStringLiteral("DR18A 0005")); }, "old_regn_no", {"DR17  0005"}},
        {"noc", [&] { return r.getNocDetails(QStringLiteral("DR18A 0005")); }, "noc_no", {"N18"}},
        {"trailer", [&] { return r.getTrAxle(QStringLiteral("DR18A 0006")); }, "ul_wt", {"3000"}},
        {"axle", [&] { return r.getVehAxle(QStringLiteral("DR18A 0006")); }, "weight_raxle", {"8000"}},
        {"cancelled of a day", [&] { return r.getCancelledRcpt(QStringLiteral("18-Nov-1997")); }, "recp_no", {"RG180100"}},
        {"fee lines by purpose", [&] { return r.getFeeDetail(QStringLiteral("DR18A 0001")); }, "pur_cd", {"19", "20", "100"}},
        {"fee lines of a purpose", [&] { return r.getFeeDetail(QStringLiteral("DR18A 0001"), 20); }, "recp_no", {"RG180002"}},
        {"drafts of a receipt", [&] { return r.getFeeDraft(QStringLiteral("RG180002")); }, "draft_cd", {",18012,"}},
        {"new registration by vehicle", [&] { return r.getNewOwnerVeriFyDtls({}, QStringLiteral("DR18A 0001")); },
         "verified_flag", {"Y"}},
        {"new registration by both", [&] { return r.getNewOwnerVeriFyDtls(QStringLiteral("RG180005"), QStringLiteral("DR18A 0005")); },
         "verified_flag", {"H"}},
        {"new registration by receipt", [&] { return r.getNewOwnerVeriFyDtls(QStringLiteral("RG180005")); }, "pur_cd", {"19"}},
        {"new registration of another vehicle", [&] { return r.getNewOwnerVeriFyDtls(QStringLiteral("RG180001"), QStringLiteral("DR18A 0005")); },
         "pur_cd", {}},
        {"new registration of nothing", [&] { return r.getNewOwnerVeriFyDtls(); }, "pur_cd", {}},
        {"choice number of a vehicle", [&] { return r.findFancy({}, QStringLiteral("DR18A 0002")); }, "amount", {"5000"}},
        {"choice number of a receipt", [&] { return r.findFancy(QStringLiteral("RG180004"), QStringLiteral("DR18A 0001")); },
         "regn_no", {"DR18A 0002"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const db::Recordset rs = c.call();
        // Many cases expect no rows, and a failed query would also yield none. Checking that the
        // recordset is open keeps the two apart.
        ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
        QStringList got = column(rs, QString::fromLatin1(c.field));
        QStringList want = c.values;
        // The case name decides here: only names starting with "fee lines by" are compared in the
        // order returned. That order is 19, 20, 100, by number; sorting as text would put 100
        // first. Renaming that case would quietly sort both sides and lose the check.
        if (QString::fromLatin1(c.name).startsWith(QLatin1String("fee lines by")) == false) {
            got.sort();
            want.sort();
        }
        // Repeated values count: DR18A 0005 is expected twice where the vehicle has two earlier
        // addresses or owners.
        EXPECT_EQ(got, want);
    }

    // The joined texts of a record still to be completed: codes as stored, then descriptions.
    const db::Recordset owner = r.getOwnerDetail(QStringLiteral("DR18A 0001"));
    // Each description field joins the stored code and its master text with a colon and a blank,
    // so code 1 becomes "1: PETROL". Screens or callers that split the text depend on this form.
    EXPECT_EQ(owner.text(QStringLiteral("FuelDesc")), QStringLiteral("1: PETROL"));
    EXPECT_EQ(owner.text(QStringLiteral("ownercd")), QStringLiteral("1: INDIVIDUAL"));
    EXPECT_EQ(owner.text(QStringLiteral("dealercd")), QStringLiteral("18: DR18 MOTORS"));
    EXPECT_EQ(owner.text(QStringLiteral("regNoDesc")), QStringLiteral("N: NEW"));
    const db::Recordset insurance = r.getInsuranceDetails(QStringLiteral("DR18A 0001"));
    // The insurance code and its text are joined in the same way, while cn_no comes back as
    // stored.
    EXPECT_EQ(insurance.text(QStringLiteral("Instyp")), QStringLiteral("DR1: COMPREHENSIVE"));
    EXPECT_EQ(insurance.text(QStringLiteral("cn_no")), QStringLiteral("CN1801"));

    // A fuel without its master row hides the record to complete.
    cnn().exec(QStringLiteral("UPDATE owner SET fuel = '77' WHERE regn_no = 'DR18A 0001'"));
    // The answer is a count of 0, the same as for a completed record like DR18A 0005, so a caller
    // cannot tell a missing fuel row from a finished record.
    EXPECT_EQ(r.getOwnerDetail(QStringLiteral("DR18A 0001")).recordCount(), 0);
}

TEST_F(RegistrationReads, FeeLinesOfReceiptsAndVehicles)
{
    auto &r = reg();
    // Another office's receipt under the same number.
    cnn().exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_name, off_rcpt_no, off_rcpt_dt, off_rcpt_amt,"
                              " off_rcpt_fine, pur_cd, deal_cd) VALUES ('DR18A 0001', 'DTO NORTH GATE', 'RG180001',"
                              " DATE '1997-10-08', 40, 0, 99, 'REGCASH1')"));
    // Lines of this office and of another office under one receipt number.
    const db::Recordset receipt = r.getReceiptDetail(QStringLiteral("RG180001"));
    // The flag column must stay last, because the loop below reads values by position and expects
    // it at index 7.
    EXPECT_EQ(receipt.fieldNames().last(), QStringLiteral("OtherOffice"));
    QStringList kinds;
    // Joins the purpose at index 3 with the flag at index 7, so a purpose-99 line from another
    // office becomes "99Y". A change in the column order of the read would break this.
    for (const db::Recordset::Row &row : receipt.rows())
        kinds << row.value(3).toString() + row.value(7).toString();
    kinds.sort();
    // Two lines belong to this office and one to the other, all under receipt RG180001.
    EXPECT_EQ(kinds, (QStringList{"100N", "19N", "99Y"}));
    // The purpose filter reaches the other office's lines too, not only those in account.
    EXPECT_EQ(column(r.getReceiptDetail(QStringLiteral("RG180001"), 99), QStringLiteral("OtherOffice")), QStringList{"Y"});

    // Lines not yet used: RG180001's purpose-100 line, not its used purpose-19 line.
    QStringList pending;
    // The recordset is kept in a variable so that the rows stay valid while the loop goes through
    // them.
    const db::Recordset unused = r.getPendingReceipts();
    // The read covers all receipts, so the loop keeps only numbers starting with RG1800. Index 0
    // is the receipt and index 2 the purpose.
    for (const db::Recordset::Row &row : unused.rows())
        if (row.value(0).toString().startsWith(QLatin1String("RG1800")))
            pending << row.value(0).toString() + QLatin1Char('/') + row.value(2).toString();
    pending.sort();
    // (RG180004's purpose 60 has no transaction row, so the join leaves it out.)
    EXPECT_EQ(pending, (QStringList{"RG180001/100", "RG180001/99", "RG180002/20"}));
    // The purpose-19 lines of these receipts are used, so asking for that purpose leaves none of
    // them.
    EXPECT_TRUE(column(r.getPendingReceipts(19), QStringLiteral("recp_no")).filter(QStringLiteral("RG1800")).isEmpty());

    // Every payment of a vehicle: fitness as 11, a permit under its code, the same payment once.
    cnn().exec(QStringLiteral("INSERT INTO account SELECT * FROM account WHERE recp_no = 'RG180002'"));
    QStringList paid;
    // The previous insert copied the RG180002 line exactly, so the same payment is now stored
    // twice.
    const db::Recordset all = r.getAllFeeDetail(QStringLiteral("DR18A 0001"));
    // Joins the values at index 2 and index 5 as text, for example "20/0".
    for (const db::Recordset::Row &row : all.rows())
        paid << app::valueText(row.value(2)) + QLatin1Char('/') + app::valueText(row.value(5));
    paid.sort();
    // Purpose 20 appears once despite the doubled row, and the other office's purpose-99 payment
    // is not in this list. The sort is by text, which puts 100 before 11.
    EXPECT_EQ(paid, (QStringList{"100/0", "11/0", "19/0", "20/0", "901/70"}));
    // The choice-number fee line and its booking are the same payment.
    EXPECT_EQ(column(r.getAllFeeDetail(QStringLiteral("DR18A 0002")), QStringLiteral("pur_cd")), QStringList{"60"});
}

} // namespace
