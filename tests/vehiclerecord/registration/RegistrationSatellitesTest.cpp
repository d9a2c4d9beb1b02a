// SPDX-License-Identifier: LicenseRef-QEB
// The satellite tables of a vehicle record.
#include "RegistrationFixture.h"

#include "app/Guarded.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

using namespace qeb;

namespace satellites {
namespace {

// Checks how updateOwnerSatellites spreads one OwnerSatellites record over the side tables of a
// vehicle, such as insurance, axles, trailers and hypothecation. A test takes the record from
// blank(), fills the groups it is about, writes it with save() and reads the rows back with of().
// All tests use the one vehicle number below, so rows from an earlier save remain unless they are
// deleted or replaced. The groups are lists read by position, which makes the order of their
// elements part of what is tested.
const QString kVeh = QStringLiteral("DR18S 0001");

class RegistrationSatellites : public test::RegistrationFixture
{
protected:
    /// A record with every group present and empty: it writes nothing but clears the kit.
    static vehiclerecord::OwnerSatellites blank()
    {
        // The groups come back with their full number of elements, each empty. Tests rely on this
        // when they set a single element by index, such as comVehOtherData[5].
        vehiclerecord::OwnerSatellites s = emptySatellites();
        s.regnNo = kVeh;
        s.regnDt = QDate(2024, 4, 1);
        s.dealCd = QStringLiteral("CLERK1");
        s.opDt = QDate(2024, 4, 2);
        s.vhClass = 7;
        s.taxOpt = QStringLiteral("Q");
        // Under code N no hypothecation is written, even if the record lists one.
        s.hypoCd = QStringLiteral("N");
        return s;
    }

    /// Writes the record in a transaction of its own; the error text, or empty.
    QString save(const vehiclerecord::OwnerSatellites &s)
    {
        try {
            // If the write throws, commit() is not reached and the transaction ends with the
            // block, undoing whatever was already written.
            db::Transaction tx(cnn());
            reg().updateOwnerSatellites(s);
            tx.commit();
            return {};
        } catch (const std::exception &e) {
            // The error becomes a return value, so a test can require an empty text for success or
            // look for a phrase in a refusal.
            return app::errorText(e);
        }
    }

    QStringList of(const QString &select, const QString &table, const QString &key = QStringLiteral("regn_no"))
    {
        // Columns, table and key become part of the statement text; only the vehicle number is
        // bound. concat_ws drops nulls, so a null column makes the text one part shorter, and an
        // expected value may have fewer parts than the select list.
        return rows(QStringLiteral("SELECT concat_ws('|', %1) FROM %2 WHERE %3 = ? ORDER BY 1").arg(select, table, key),
                    {kVeh});
    }
};

// One group of particulars and the row it must produce.
struct StepCase
{
    const char *name;
    // Changes a fresh blank record, so each case contains only its own group.
    std::function<void(vehiclerecord::OwnerSatellites &)> fill;
    QString select;
    QString table;
    // The column that holds the vehicle number; it differs for other_stat_veh, veh_conversion and
    // hypth.
    QString key;
    // An empty list means that the step must write no row for these particulars.
    QStringList expected;
};

TEST_F(RegistrationSatellites, EachStepWritesItsRowFromItsParticulars)
{
    const QString rk = QStringLiteral("regn_no");
    // Some cases pin when a step is skipped: an ex-army voucher without its date and a temporary
    // number without its address write nothing. In the commercial case the sixth element is not
    // stored in trail, which the select shows as "-".
    const std::vector<StepCase> cases = {
        {"insurance", [](auto &s) { s.insData = {"IC1", "2", "01/04/2024", "31/03/2025", "CN77"}; },
         "co_cd, ins_ty, to_char(ins_fr, 'DD-MM-YYYY'), to_char(ins_to, 'DD-MM-YYYY'), cn_no", "vehins", rk,
         {"IC1|2|01-04-2024|31-03-2025|CN77"}},
        {"ex-army", [](auto &s) { s.exArmyData = {"V9", "05/01/2020", "DEPOT"}; },
         "voucher_no, to_char(vouch_dt, 'DD-MM-YYYY'), place", "ex_army_veh", rk, {"V9|05-01-2020|DEPOT"}},
        {"ex-army without its date", [](auto &s) { s.exArmyData = {"V9", "", "DEPOT"}; }, "voucher_no",
         "ex_army_veh", rk, {}},
        {"import", [](auto &s) { s.impVehData = {"44", "SHIPCO", "PORT", "F-1", "2019"}; },
         "contry_code, dealer, place, foreign_regno, manu_year", "import_veh", rk, {"44|SHIPCO|PORT|F-1|2019"}},
        {"temporary registration",
         [](auto &s) {
             // Twelve elements by position: the authority, three address lines, state, number and
             // date, then the dealer with three address lines and the end of validity.
             s.tmpRgnData = {"AUTH", "A1", "A2", "A3", "DV", "TMP5", "10/03/2024", "DEALER", "D1", "D2", "D3",
                             "10/04/2024"};
         },
         "regn_auth, add1, add3, stcode, tmp_regn_no, to_char(tmp_regn_dt, 'DD-MM-YYYY'), dealer, dadd3,"
         " to_char(tmp_regn_valid, 'DD-MM-YYYY')",
         "tmp_regn_dtl", rk, {"AUTH|A1|A3|DV|TMP5|10-03-2024|DEALER|D3|10-04-2024"}},
        {"temporary number without its address",
         [](auto &s) { s.tmpRgnData = {"AUTH", "", "", "", "", "TMP5", "", "", "", "", "", ""}; }, "tmp_regn_no",
         "tmp_regn_dtl", rk, {}},
        {"other state",
         [](auto &s) { s.otherStateData = {"OLD1", "01/02/2024", "AUTH", "OS", "NOC1", "15/01/2024", "NC", "CF"}; },
         "old_regn_no, to_char(entry_dt, 'DD-MM-YYYY'), old_rgst_auth, old_state, noc_no,"
         " to_char(noc_dt, 'DD-MM-YYYY'), ncrb_ref, confirm_ref, deal_cd, to_char(op_dt, 'DD-MM-YYYY')",
         "other_stat_veh", "new_regn_no", {"OLD1|01-02-2024|AUTH|OS|NOC1|15-01-2024|NC|CF|CLERK1|02-04-2024"}},
        {"axles with weights read as their leading number",
         [](auto &s) {
             s.axleTyre = {"2", "4", "", ""};
             // Blanks inside a weight are dropped and reading stops at the first other character:
             // "12a" gives 12, "1 300" gives 1300 and "x" gives 0.
             s.axleWt = {"1200", "12a", "1 300", "x"};
         },
         "atyre_faxle, atyre_raxle, weight_faxle, weight_raxle, weight_oaxle, weight_taxle", "axle", rk,
         {"2|4|1200|12|1300|0"}},
        {"retro-fitted kit",
         [](auto &s) {
             // The clerk code expected in the row is not in this list; it comes from the record's
             // dealCd.
             s.retrofittingDtl = {"K1", "CNG", "KITCO", "WS", "L1", "CY1", "03/03/2024", "BS4", "AP1", "04/03/2024"};
         },
         "kit_srno, kit_type, cyl_srno, to_char(install_dt, 'DD-MM-YYYY'), approval_no, deal_cd", "retrofitting_dtl",
         rk, {"K1|CNG|CY1|03-03-2024|AP1|CLERK1"}},
        {"two trailers",
         [](auto &s) {
             // Each item is one text of twelve fields, separated by a closing and an opening angle
             // bracket. "200 kg" is read as 200 and an empty weight as 0. In the second trailer
             // the empty tyre field is stored as null, so its expected text has eight parts
             // instead of nine.
             s.trailers = {"500><1500><OPEN><TC1><1><2><3><4><100><200 kg><><9",
                           "600><1600><BOX><TC2><><><><><><><><"};
         },
         "ul_wt, ld_wt, bd_type, chasi_no, atyre_faxle, weight_faxle, weight_raxle, weight_oaxle, weight_taxle",
         "trailer", rk, {"500|1500|OPEN|TC1|1|100|200|0|9", "600|1600|BOX|TC2|0|0|0|0"}},
        {"side trailer of a class 104 vehicle",
         [](auto &s) {
             // The class decides whether the sixth commercial element is used as a linked trailer:
             // class 104 writes it.
             s.vhClass = 104;
             s.comVehOtherData[5] = QStringLiteral("DR18S 0002");
         },
         "link_regn_no, deal_cd", "side_trailer", rk, {"DR18S 0002|CLERK1"}},
        {"no side trailer for class 105",
         [](auto &s) {
             // The same number under class 105 must leave side_trailer empty.
             s.vhClass = 105;
             s.comVehOtherData[5] = QStringLiteral("DR18S 0002");
         },
         "link_regn_no", "side_trailer", rk, {}},
        {"commercial particulars",
         [](auto &s) { s.comVehOtherData = {"PVT", "250000", "555", "3", "2", "IGNORED"}; },
         "owner_ctg, income, tele_no, qualf, axle, coalesce(trail, '-')", "comveh", rk, {"PVT|250000|555|3|2|-"}},
        {"hypothecation of a record that declares one",
         [](auto &s) {
             // Code Y is needed for the item to be written; the case after next passes the same
             // item under N and expects no row. The item's empty fourth field is the second
             // address line, so TOWN lands in fn_ad3.
             s.hypoCd = QStringLiteral("Y");
             s.hypothecations = {"H><BANK ONE><MAIN ST><><TOWN><01/04/2024><RG180001"};
         },
         "hp_type, fncr_nm, fn_ad1, fn_ad3, to_char(h_frdt, 'DD-MM-YYYY'), rcpt_no", "hypth", "h_reg_no",
         {"H|BANK ONE|MAIN ST|TOWN|01-04-2024|RG180001"}},
        {"no hypothecation under code N",
         [](auto &s) { s.hypothecations = {"H><BANK ONE><MAIN ST><><TOWN><01/04/2024><RG180001"}; }, "fncr_nm",
         "hypth", "h_reg_no", {}},
        {"replacement",
         [](auto &s) { s.rplData = {"DR18S 0009", "20/03/2024", "PR1", "19/03/2024", "RTO"}; },
         "old_regn_no, to_char(conv_dt, 'DD-MM-YYYY'), perm_ref_no, to_char(perm_dt, 'DD-MM-YYYY'), perm_by",
         "veh_conversion", "new_regn_no", {"DR18S 0009|20-03-2024|PR1|19-03-2024|RTO"}},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The records carry no markers, so a save does not replace existing policies or
        // financiers. Clearing the tables first keeps each case to the rows it wrote itself.
        for (const char *table : {"vehins", "ex_army_veh", "import_veh", "tmp_regn_dtl", "axle", "retrofitting_dtl",
                                  "trailer", "side_trailer", "comveh"})
            cnn().exec(QStringLiteral("DELETE FROM %1 WHERE regn_no = ?").arg(QLatin1String(table)), {kVeh});
        cnn().exec(QStringLiteral("DELETE FROM other_stat_veh WHERE new_regn_no = ?"), {kVeh});
        cnn().exec(QStringLiteral("DELETE FROM veh_conversion WHERE new_regn_no = ?"), {kVeh});
        cnn().exec(QStringLiteral("DELETE FROM hypth WHERE h_reg_no = ?"), {kVeh});
        vehiclerecord::OwnerSatellites s = blank();
        c.fill(s);
        // Stops at the first save that fails, and the error text appears in the failure message.
        ASSERT_EQ(save(s), QString());
        EXPECT_EQ(of(c.select, c.table, c.key), c.expected);
    }
}

TEST_F(RegistrationSatellites, MarkersDecideWhichRowsAreReplaced)
{
    // The first save lays down one policy, one kit and one financier for the two later saves to
    // act on.
    vehiclerecord::OwnerSatellites s = blank();
    s.insData = {"IC1", "1", "01/04/2024", "31/03/2025", "CN1"};
    s.retrofittingDtl[0] = QStringLiteral("K1");
    s.hypoCd = QStringLiteral("Y");
    s.hypothecations = {"H><BANK ONE><MAIN ST><><><01/04/2024><R1"};
    ASSERT_EQ(save(s), QString());

    // No marker: a further policy beside the first; the kit goes whatever the markers say.
    vehiclerecord::OwnerSatellites again = blank();
    // Without a marker the policy is added, so IC1 and IC2 stand side by side.
    again.insData = {"IC2", "1", "01/04/2024", "31/03/2025", "CN2"};
    ASSERT_EQ(save(again), QString());
    EXPECT_EQ(of(QStringLiteral("co_cd"), QStringLiteral("vehins")), (QStringList{"IC1", "IC2"}));
    // The second record has an empty kit, and that alone removes K1.
    EXPECT_EQ(of(QStringLiteral("kit_srno"), QStringLiteral("retrofitting_dtl")), QStringList());
    EXPECT_EQ(of(QStringLiteral("fncr_nm"), QStringLiteral("hypth"), QStringLiteral("h_reg_no")),
              QStringList{"BANK ONE"});

    // Marked and empty: the vehicle is left without policies and, under code N, financiers.
    vehiclerecord::OwnerSatellites cleared = blank();
    // The markers are names between bars in one text: blnFoundIns clears the policies and
    // blnFoundHp the financiers before anything new is written.
    cleared.found = QStringLiteral("|blnFoundIns||blnFoundHp|");
    // hypoCd is still N in this record, so the marker removes BANK ONE while BANK TWO is not
    // written.
    cleared.hypothecations = {"H><BANK TWO><MAIN ST><><><01/04/2024><R2"};
    ASSERT_EQ(save(cleared), QString());
    EXPECT_EQ(of(QStringLiteral("co_cd"), QStringLiteral("vehins")), QStringList());
    EXPECT_EQ(of(QStringLiteral("fncr_nm"), QStringLiteral("hypth"), QStringLiteral("h_reg_no")), QStringList());
}

TEST_F(RegistrationSatellites, SideTrailerIsInsertedThenUpdated)
{
    vehiclerecord::OwnerSatellites s = blank();
    // Class 119 takes a side trailer just as class 104 does.
    s.vhClass = 119;
    s.comVehOtherData[5] = QStringLiteral("DR18S 0002");
    ASSERT_EQ(save(s), QString());
    s.comVehOtherData[5] = QStringLiteral("DR18S 0003");
    s.dealCd = QStringLiteral("CLERK2");
    ASSERT_EQ(save(s), QString());
    // Still one row, now with the second link and the second clerk. The save needed no marker to
    // replace it.
    EXPECT_EQ(of(QStringLiteral("link_regn_no, deal_cd"), QStringLiteral("side_trailer")),
              QStringList{"DR18S 0003|CLERK2"});
}

TEST_F(RegistrationSatellites, BacklogRecordWritesCertificateClearanceAndSurrender)
{
    vehiclerecord::OwnerSatellites s = blank();
    // A backlog record reads elements up to index 15, so the list is made longer than the one
    // blank() supplies.
    s.otherStateData = QStringList(16, QString());
    s.otherStateData[8] = QStringLiteral("NOC8");
    // Index 12 is the end of the clearance period and index 14 its start, so the later date comes
    // first in the list.
    s.otherStateData[12] = QStringLiteral("31/03/2025");
    s.otherStateData[13] = QStringLiteral("TCR1");
    s.otherStateData[14] = QStringLiteral("01/04/2024");
    s.otherStateData[15] = QStringLiteral("05/04/2024");

    // Another mode reads none of the backlog elements.
    s.fromForm = QStringLiteral("New Owner");
    // All the backlog elements are filled, yet under "New Owner" they are ignored without an
    // error.
    ASSERT_EQ(save(s), QString());
    EXPECT_EQ(of(QStringLiteral("regn_no"), QStringLiteral("tax_clear")), QStringList());
    EXPECT_EQ(of(QStringLiteral("regn_no"), QStringLiteral("rc_surr")), QStringList());

    // This exact text switches on the three backlog steps.
    s.fromForm = QStringLiteral("Owner Backlog");
    ASSERT_EQ(save(s), QString());
    // A certificate number without its date writes no certificate.
    EXPECT_EQ(of(QStringLiteral("noc_no"), QStringLiteral("noc")), QStringList());
    // tax_opt Q comes from blank(), while the purpose code 58 is not in the record and is supplied
    // by the write.
    EXPECT_EQ(of(QStringLiteral("to_char(clear_fr, 'DD-MM-YYYY'), to_char(clear_to, 'DD-MM-YYYY'), tcr_no, tax_opt,"
                                " pur_cd"),
                 QStringLiteral("tax_clear")),
              QStringList{"01-04-2024|31-03-2025|TCR1|Q|58"});
    EXPECT_EQ(of(QStringLiteral("to_char(surr_dt, 'DD-MM-YYYY'), rc"), QStringLiteral("rc_surr")),
              QStringList{"05-04-2024|1"});
}

TEST_F(RegistrationSatellites, AFaultyRecordWritesNothing)
{
    // A way to spoil a good record, and a phrase the error text must contain.
    struct Refusal
    {
        const char *name;
        std::function<void(vehiclerecord::OwnerSatellites &)> spoil;
        QString text;
    };
    // "nan" is tested because number parsers commonly accept it as a floating-point value, yet it
    // must be refused as an income. The short axle group has three weights, so element 3, counted
    // from 0, is missing.
    const std::vector<Refusal> refusals = {
        {"non-numeric insurance type", [](auto &s) { s.insData[1] = QStringLiteral("ONE"); }, "is not a number"},
        {"empty income", [](auto &s) { s.comVehOtherData = {"PVT", "", "", "1", "", ""}; }, "is not a number"},
        {"income read as not-a-number", [](auto &s) { s.comVehOtherData = {"PVT", "nan", "", "1", "", ""}; },
         "is not a number"},
        {"trailer item of 11 fields",
         [](auto &s) { s.trailers = {"500><1500><OPEN><TC1><><><><><><><"}; }, "has 11 fields instead of 12"},
        {"short axle group", [](auto &s) { s.axleWt = {"1", "2", "3"}; }, "no element 3"},
        {"backlog record of 8 other-state elements",
         [](auto &s) { s.fromForm = QStringLiteral("Owner Backlog"); }, "no element 9"},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        vehiclerecord::OwnerSatellites s = blank();
        // With this marker a save replaces the vehicle's policies. A faulty save that stopped
        // halfway without being undone would therefore lose IC1.
        s.found = QStringLiteral("|blnFoundIns|");
        s.insData = {"IC1", "1", "01/04/2024", "31/03/2025", "CN1"};
        s.retrofittingDtl[0] = QStringLiteral("K1");
        // The good record is saved first, so there is something for the faulty one to damage.
        ASSERT_EQ(save(s), QString());
        // The same record is spoiled, so its marker, policy and kit are still in place.
        r.spoil(s);
        const QString answer = save(s);
        EXPECT_TRUE(answer.contains(r.text)) << answer.toStdString();
        // Exactly one IC1 shows that the policy was neither removed nor written a second time.
        EXPECT_EQ(of(QStringLiteral("co_cd"), QStringLiteral("vehins")), QStringList{"IC1"});
        // Every save clears the kit, so finding K1 shows that this step was undone or never
        // reached.
        EXPECT_EQ(of(QStringLiteral("kit_srno"), QStringLiteral("retrofitting_dtl")), QStringList{"K1"});
    }
}

} // namespace
} // namespace satellites
