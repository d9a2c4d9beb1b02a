// SPDX-License-Identifier: LicenseRef-QEB
// Temporary registration.
#include "RegistrationFixture.h"

using namespace qeb;

namespace {

// The SQL literals in SetUp and the refusal text expected in EntryAndVerification spell this
// number out again, so changing it here alone would leave the seeded fees belonging to another
// vehicle.
const QString kTemp = QStringLiteral("DR18T 0009");

// Seeds one temporary registration with its fee lines and folds the long updateTempRegn call into
// two short helpers, entry and decision. A test then changes a few arguments and compares
// snapshots taken with state(). The counter, requisition and trailer tests run on the same fixture
// but don't touch the seeded vehicle.
class RegistrationTemporary : public test::RegistrationFixture
{
protected:
    // The base SetUp runs first, and the inserts then add to what it prepared through the
    // connection it supplies.
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A temporary registration as its fee posting leaves it, with its fee lines.
        cnn().exec(QStringLiteral("INSERT INTO temp_owner (tmp_regn_no, chasi_no, o_name) VALUES (?, 'TCH9', 'TEMP ONE')"),
                   {kTemp});
        // Both tables get a line for purpose 15 and one for purpose 99, but under different
        // receipts. An entry for RG180501 is expected to flag both account lines and, in
        // oth_off_payment, just the purpose 15 line. The OT1 line for purpose 99 is the control
        // that must stay unflagged.
        cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES"
                                  " ('RG180501', 'DR18T 0009', 15, 100), ('RG180501', 'DR18T 0009', 99, 40)"));
        cnn().exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_rcpt_no, pur_cd, off_rcpt_amt) VALUES"
                                  " ('DR18T 0009', 'OT1', 15, 50), ('DR18T 0009', 'OT1', 99, 40)"));
    }

    // Saves the particulars under receipt RG180501. Name, financiers and user are the parts that
    // vary, so two saves with the same user differ just in what the test passes. The false near
    // the end of the call marks it as an entry; decision passes true in that place.
    vehiclerecord::Outcome entry(const QStringList &financiers, const QString &user = QStringLiteral("CLERK1"),
                  const QString &name = QStringLiteral("TEMP OWNER"))
    {
        return reg().updateTempRegn(kTemp, QStringLiteral("RG180501"), name, 3, QStringLiteral("MILL ROAD"), {},
                                    QStringLiteral("KELMORE"), 7, QStringLiteral("ABC ONE"), 18,
                                    QStringLiteral("TCH9"), QStringLiteral("TEN9"), QStringLiteral("DV"),
                                    QStringLiteral("KL"), QStringLiteral("TO KELMARK"), 2024, 5,
                                    QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), financiers, user,
                                    QStringLiteral("02/05/2024"), false);
    }
    // Uses the same updateTempRegn call with true in the place where entry has false, followed by
    // the flag and the remark. The particulars are passed empty because a decision concerns the
    // verification step. The receipt is a parameter so that a test can name one that has no step.
    vehiclerecord::Outcome decision(const QString &user, const QString &flag, const QString &receipt = QStringLiteral("RG180501"))
    {
        return reg().updateTempRegn(kTemp, receipt, {}, 0, {}, {}, {}, 0, {}, 0, {}, {}, {}, {}, {}, 0, 0, {}, {}, {},
                                    user, QStringLiteral("03/05/2024"), true, flag, QStringLiteral("CHECKED"));
    }
    /// Everything an entry or a decision writes, as texts.
    QStringList state()
    {
        // The order of the blocks matters: the owner row comes first, and EntryAndVerification
        // reads it with first(). The other rows are found by their leading word, such as "step" or
        // "financier".
        QStringList all;
        // concat_ws skips NULLs, so a missing value would silently shorten the text. Columns where
        // the NULL itself matters are wrapped in coalesce and show "-". verified_by and
        // reason_verify are left bare, which is why an undecided step reads "step|RG180501|-" and
        // a decided one has two more parts.
        all << rows(QStringLiteral("SELECT concat_ws('|', o_name, add1, add3, vh_class, maker, maker_model, dealer_cd,"
                                   " eng_no, state_cd, rto_to, purpose, manu_yr, manu_mon, to_char(pur_dt, 'DD-MM-YYYY'),"
                                   " to_char(val_upto, 'DD-MM-YYYY'), deal_cd, to_char(op_dt, 'DD-MM-YYYY'))"
                                   " FROM temp_owner WHERE tmp_regn_no = ?"),
                    {kTemp})
            << rows(QStringLiteral("SELECT concat_ws('|', 'financier', hp_type, fncr_nm, fn_ad1, coalesce(fn_ad2, '-'),"
                                   " fn_ad3, coalesce(to_char(h_frdt, 'DD-MM-YYYY'), '-'), deal_cd, rcpt_no)"
                                   " FROM hypth WHERE h_reg_no = ? ORDER BY fncr_nm"),
                    {kTemp})
            << rows(QStringLiteral("SELECT concat_ws('|', 'step', rcpt_no, coalesce(verified_flag, '-'), verified_by,"
                                   " reason_verify) FROM verify_dtls WHERE regn_no = ?"),
                    {kTemp})
            << rows(QStringLiteral("SELECT 'fee ' || recp_no || '/' || pur_cd || '/' || coalesce(flag, '-') FROM account"
                                   " WHERE a_reg_no = ? UNION ALL SELECT 'other ' || off_rcpt_no || '/' || pur_cd || '/'"
                                   " || coalesce(flag, '-') FROM oth_off_payment WHERE veh_no = ? ORDER BY 1"),
                    {kTemp, kTemp});
        return all;
    }
};

TEST_F(RegistrationTemporary, EntryAndVerification)
{
    // Fields are separated by "><": type, name, three address lines, date, receipt. The first item
    // has an empty second address line and an eighth field, which is ignored. The second has a
    // date that is no date, which an entry tolerates: it is stored as NULL and the financier is
    // kept.
    const QStringList financiers{QStringLiteral("HP><NORTH BANK><MAIN ROAD><><KELMORE><01/05/2024><RG180501><extra"),
                                 QStringLiteral("HP><APEX FINANCE><HILL ROAD><WARD 2><DARANG><someday><RG180501")};
    EXPECT_TRUE(test::doneWith(entry(financiers)));
    const QStringList first = state();
    // The expected list is wrapped in parentheses because the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces. APEX precedes NORTH although it was
    // passed second, since state() sorts financiers by name. "WARD 2" survives, while the empty
    // address line and "someday" both show as "-".
    EXPECT_EQ(first,
              (QStringList{"TEMP OWNER|MILL ROAD|KELMORE|3|7|ABC ONE|18|TEN9|DV|KL|TO KELMARK|2024|5|01-05-2024|31-05-2024|CLERK1|02-05-2024",
                           "financier|HP|APEX FINANCE|HILL ROAD|WARD 2|DARANG|-|CLERK1|RG180501",
                           "financier|HP|NORTH BANK|MAIN ROAD|-|KELMORE|01-05-2024|CLERK1|RG180501",
                           "step|RG180501|-",
                           "fee RG180501/15/1", "fee RG180501/99/1", "other OT1/15/1", "other OT1/99/-"}));

    // A second save replaces particulars and financiers and opens no second step.
    cnn().exec(QStringLiteral("UPDATE account SET flag = NULL WHERE recp_no = 'RG180501' AND pur_cd = 99"));
    // The flag on the purpose 99 fee was cleared just before this save. If a second save flagged
    // fees again, the line would come back as "fee RG180501/99/1"; the check below expects it to
    // stay "-".
    EXPECT_TRUE(test::doneWith(entry({}, QStringLiteral("CLERK1"), QStringLiteral("TEMP OWNER TWO"))));
    const QStringList second = state();
    EXPECT_TRUE(second.first().startsWith(QLatin1String("TEMP OWNER TWO|")));
    EXPECT_TRUE(second.filter(QStringLiteral("financier")).isEmpty());
    // Comparing with a one-element list also catches a duplicate step, which a plain contains()
    // would miss.
    EXPECT_EQ(second.filter(QStringLiteral("step")), QStringList{"step|RG180501|-"});
    EXPECT_TRUE(second.contains(QStringLiteral("fee RG180501/99/-")));

    // A financier of six fields fails the whole entry.
    const QStringList before = state();
    // HP, SHORT, A, B, C and the date make six fields, so the receipt is missing. The call also
    // carries the default name TEMP OWNER, while the stored one is TEMP OWNER TWO. An unchanged
    // state therefore shows that the owner particulars were not kept either.
    const vehiclerecord::Outcome shortItem = entry({QStringLiteral("HP><SHORT><A><B><C><01/05/2024")});
    EXPECT_EQ(shortItem.refusal, vehiclerecord::Refusal::Failed);
    EXPECT_TRUE(shortItem.detail.startsWith(QLatin1String("Error : "))) << shortItem.detail.toStdString();
    EXPECT_EQ(state(), before);

    // Decisions: not on a missing step; the entering user may decide too; then recorded.
    EXPECT_TRUE(test::refusedAs(decision(QStringLiteral("CLERK2"), QStringLiteral("Y"), QStringLiteral("RG180599")),
                                vehiclerecord::Refusal::NotFound,
                                QStringLiteral("Error : No verification step for receipt RG180599, vehicle DR18T 0009, purpose 15.")));
    EXPECT_EQ(state(), before);
    // CLERK1 is also the user who made the entries above, so this covers a user deciding on their
    // own entry.
    EXPECT_TRUE(test::doneWith(decision(QStringLiteral("CLERK1"), QStringLiteral("N"))));
    EXPECT_EQ(state().filter(QStringLiteral("step")), QStringList{"step|RG180501|N|CLERK1|CHECKED"});
    // A second decision replaces flag and user in the same row; the filter still finds a single
    // step.
    EXPECT_TRUE(test::doneWith(decision(QStringLiteral("CLERK2"), QStringLiteral("Y"))));
    EXPECT_EQ(state().filter(QStringLiteral("step")), QStringList{"step|RG180501|Y|CLERK2|CHECKED"});
    // A later decision overwrites an approval too: nothing was applied that it would undo.
    EXPECT_TRUE(test::doneWith(decision(QStringLiteral("CLERK3"), QStringLiteral("N"))));
    EXPECT_EQ(state().filter(QStringLiteral("step")), QStringList{"step|RG180501|N|CLERK3|CHECKED"});
    // The lookup goes by chassis number. After two saves and three decisions there is still one
    // record for TCH9, so none of them added a second.
    EXPECT_EQ(reg().chkTmpRegn(QStringLiteral("TCH9")).recordCount(), 1);
}

TEST_F(RegistrationTemporary, NumbersFromBothCounters)
{
    // The default call counts in temp_mast, and passing true draws from a separate series. The
    // count of 8 checked after both calls shows that the second left temp_mast alone.
    EXPECT_EQ(reg().getTempVehNo(), QStringLiteral("DVT01A0008"));
    EXPECT_EQ(reg().getTempVehNo(true), QStringLiteral("RR10000042"));
    EXPECT_EQ(count(QStringLiteral("SELECT num FROM temp_mast")), 8);
    cnn().exec(QStringLiteral("UPDATE temp_mast SET num = 12344"));
    // The counter is advanced first and the new value is returned: 12344 gives 12345. Small
    // numbers are padded to four digits, as in 0008, and a fifth digit is neither cut off nor
    // refused.
    EXPECT_EQ(reg().getTempVehNo(), QStringLiteral("DVT01A12345"));
    cnn().exec(QStringLiteral("DELETE FROM temp_mast"));
    cnn().exec(QStringLiteral("DELETE FROM running_no_mast"));
    // With the counter rows gone there is nothing to advance, and the result is nullopt, not a
    // number starting from zero.
    EXPECT_EQ(reg().getTempVehNo(), std::nullopt);
    EXPECT_EQ(reg().getTempVehNo(true), std::nullopt);
}

TEST_F(RegistrationTemporary, RecordRequisitions)
{
    auto &r = reg();
    // Keeps everything but vehicle, category and horsepower fixed. Horsepower is passed as text,
    // which lets a test send a value that the numeric column cannot take.
    const auto file = [&](const QString &vehicle, const QString &category, const QString &hp = QStringLiteral("74.5")) {
        return r.updateRecReqNewRegn(vehicle, 2024, 5, QStringLiteral("SAL"), hp, QStringLiteral("01/05/2024"),
                                     QStringLiteral("RQCH1"), QStringLiteral("N"), QStringLiteral("02/05/2024"),
                                     QStringLiteral("01/05/2039"), 650000, 1, 3, QStringLiteral("REQ OWNER"), 5, 0, 1500,
                                     1100, QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("CLERK1"),
                                     QStringLiteral("P"), QStringLiteral("20/04/2024"), 7, QStringLiteral("ABC ONE"), 1,
                                     {}, category);
    };
    // Selects by the chassis number that all requisitions in this test share, so its size is the
    // number of requisitions filed so far. The coalesce calls keep a NULL visible, where concat_ws
    // would drop it and shift the fields after it.
    const auto filed = [&] {
        return rows(QStringLiteral("SELECT concat_ws('|', coalesce(regn_no, '<null>'), to_char(regn_dt, 'DD-MM-YYYY'), o_name,"
                                   " owner_cd, vh_class, hp, sale_amt, coalesce(tax_opt, '<null>'), maker, fuel)"
                                   " FROM rec_req_owner WHERE chasi_no = 'RQCH1' ORDER BY 1"));
    };
    // The second argument of doneWith is the application number handed back. Two filings in
    // category A take 1042 and 1043, and a requisition without a vehicle number is still filed,
    // with regn_no NULL.
    EXPECT_TRUE(test::doneWith(file({}, QStringLiteral("A")), QStringLiteral("AR1042")));
    EXPECT_TRUE(test::doneWith(file(QStringLiteral("DR18R 0001"), QStringLiteral("A")), QStringLiteral("AR1043")));
    EXPECT_EQ(filed(), (QStringList{"<null>|02-05-2024|REQ OWNER|1|3|74.50|650000.00|<null>|7|1",
                                    "DR18R 0001|02-05-2024|REQ OWNER|1|3|74.50|650000.00|<null>|7|1"}));
    // No category, or a failing row: nothing written, the counter as it was.
    EXPECT_TRUE(test::refusedAs(file({}, {}), vehiclerecord::Refusal::NoApplicationNumber, QString()));
    // "fast" is no number, so the row fails although the category is valid. The counter must still
    // read 43, its value after AR1043, so that the next good filing leaves no gap in the numbers.
    const vehiclerecord::Outcome failed = file({}, QStringLiteral("A"), QStringLiteral("fast"));
    EXPECT_EQ(failed.refusal, vehiclerecord::Refusal::Failed);
    // The prefix here is "Error:" without a space before the colon, unlike the "Error : " of
    // updateTempRegn. The checks compare these texts literally, so the two forms can't be swapped.
    EXPECT_TRUE(failed.detail.startsWith(QLatin1String("Error:"))) << failed.detail.toStdString();
    EXPECT_EQ(filed().size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT running_num FROM running_no_mast WHERE catg = 'A'")), 43);
    // A registration date that is no date files nothing, where it would have filed none.
    const vehiclerecord::Outcome undated = r.updateRecReqNewRegn(
        {}, 2024, 5, QStringLiteral("SAL"), QStringLiteral("74.5"), QStringLiteral("01/05/2024"),
        QStringLiteral("RQCH1"), QStringLiteral("N"), QStringLiteral("31/02/2024"),
        QStringLiteral("01/05/2039"), 650000, 1, 3, QStringLiteral("REQ OWNER"), 5, 0, 1500, 1100,
        QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("CLERK1"), QStringLiteral("P"),
        QStringLiteral("20/04/2024"), 7, QStringLiteral("ABC ONE"), 1, {}, QStringLiteral("A"));
    // The call is written out in full because the file helper fixes the registration date.
    // Everything else is valid, category included, so 31 February is the sole cause of the
    // failure.
    EXPECT_EQ(undated.refusal, vehiclerecord::Refusal::Failed);
    EXPECT_EQ(filed().size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT running_num FROM running_no_mast WHERE catg = 'A'")), 43);
    EXPECT_EQ(r.getNewApplNo(QStringLiteral("Z")), std::nullopt);

    // The owner record is filled once it has the father's or husband's name.
    cnn().exec(QStringLiteral("INSERT INTO owner (regn_no, f_name, add1) VALUES ('DR18R 0002', NULL, 'ROAD')"));
    // DR18R 0002 has an owner row with an address but a NULL f_name, and counts as not filled.
    // DR18R 0009 gets no row in this test and gives the same false, so the result doesn't tell a
    // missing owner from an incomplete one.
    EXPECT_TRUE(r.chkFilledOwnerDetails(QStringLiteral("DR18A 0005")));
    EXPECT_FALSE(r.chkFilledOwnerDetails(QStringLiteral("DR18R 0002")));
    EXPECT_FALSE(r.chkFilledOwnerDetails(QStringLiteral("DR18R 0009")));
}

TEST_F(RegistrationTemporary, TrailerRegistration)
{
    // This must be a reference: the OstrTrl fields set below are read by updateNewTrailer from the
    // object itself, and they keep their values from one call to the next.
    vehiclerecord::clsRegistration &r = reg();
    // The last digit of the number goes into the chassis number, so DR18L 0001 gets TRCH-1 and
    // each trailer has its own. feeCode1 goes with the amount 500, and feeCode3 with 300 and a
    // fine of 5. The weights are passed laden first, 9000 then 3000, while the query below lists
    // the unladen weight first.
    const auto trailer = [&](const QString &number, bool otherState, bool ownHypth, int feeCode1, int feeCode3,
                             const QString &user = QStringLiteral("REGCASH1"),
                             const QString &receiptDay = QStringLiteral("10/06/2024")) {
        return r.updateNewTrailer(otherState, ownHypth, number, QStringLiteral("DR18A 0006"), 2024, 4,
                                  receiptDay, QStringLiteral("TRCH-") + number.right(1), QStringLiteral("N"),
                                  QStringLiteral("09/06/2025"), 104, 0, 9000, 3000, QStringLiteral("Y"), user, 500,
                                  feeCode1, QStringLiteral("C"), 10, QStringLiteral("DRB"), 0, {}, 0, 0, 300, feeCode3,
                                  5, 0, 0, 0, 0, 0, 0, 7);
    };
    // Reads the four tables a trailer registration can write to, in a fixed order. An empty list
    // thus means that none of them has a row for the number, which is what the refusals below rely
    // on.
    const auto written = [&](const QString &number) {
        QStringList all;
        all << rows(QStringLiteral("SELECT concat_ws('|', regn_no, to_char(regn_dt, 'DD-MM-YYYY'), link_regn_no, chasi_no,"
                                   " vh_class, unld_wt, ld_wt, maker, body_tp, hypo_cd, pvt_com, deal_cd)"
                                   " FROM side_trailer WHERE regn_no = ?"),
                    {number})
            << rows(QStringLiteral("SELECT concat_ws('|', 'other state', old_regn_no, noc_no, old_state, deal_cd)"
                                   " FROM other_stat_veh WHERE new_regn_no = ?"),
                    {number})
            << rows(QStringLiteral("SELECT concat_ws('|', 'financier', fncr_nm, fn_ad1, coalesce(fn_ad2, '<null>'),"
                                   " coalesce(fn_ad3, '<null>'), to_char(h_frdt, 'DD-MM-YYYY')) FROM hypth WHERE h_reg_no = ?"),
                    {number})
            << rows(QStringLiteral("SELECT concat_ws('|', 'fee', recp_no, pur_cd, fees, fine) FROM account WHERE a_reg_no = ?"
                                   " ORDER BY pur_cd"),
                    {number});
        return all;
    };
    // These values stand in for arguments: the other-state group is written when otherState is
    // true, the financier group when ownHypth is true. They must be set before the call.
    r.OstrTrlOOldRegNo = QStringLiteral("KL07 1234");
    r.OstrTrlONOCNo = QStringLiteral("NOC-T");
    r.OstrTrlOOldStateCode = QStringLiteral("KL");
    r.OstrTrlHypthFncrName = QStringLiteral("NORTH BANK");
    r.OstrTrlHypthAdd1 = QStringLiteral("MAIN ROAD");
    r.OstrTrlHypthAdd2 = QStringLiteral("X");
    r.OstrTrlHypthAdd3 = QStringLiteral("KELMORE");
    r.OstrTrlHypthDt = QStringLiteral("01/06/2024");
    // Only fee code 3 counts; a second address line of one character drops the third line too.
    EXPECT_TRUE(test::doneWith(trailer(QStringLiteral("DR18L 0001"), true, true, 0, 95)));
    // There is one fee line, for code 95 with 300.00 and a fine of 5.00, because fee code 1 was 0.
    // The second address line "X" is stored as NULL, and KELMORE goes with it although it is a
    // usable line.
    EXPECT_EQ(written(QStringLiteral("DR18L 0001")),
              (QStringList{"DR18L 0001|10-06-2024|DR18A 0006|TRCH-1|104|3000|9000|7|DRB|Y|C|REGCASH1",
                           "other state|KL07 1234|NOC-T|KL|REGCASH1",
                           "financier|NORTH BANK|MAIN ROAD|<null>|<null>|01-06-2024",
                           "fee|DRB1001|95|300.00|5.00"}));
    // The fields stay set for the next call; without the flags they are not written. Every fee
    // code 0: no fee line, yet the receipt number is taken.
    EXPECT_TRUE(test::doneWith(trailer(QStringLiteral("DR18L 0002"), false, false, 0, 0)));
    // One row means the trailer itself and nothing else: no other-state row, no financier and no
    // fee.
    EXPECT_EQ(written(QStringLiteral("DR18L 0002")).size(), 1);
    // current_no holds the next number to hand out. The first trailer took 1001 and the second
    // 1002, which leaves 1003.
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'DRB'")), 1003);
    // The chassis number belongs to DR18L 0001 and the registration number to DR18L 0002. The
    // answer is the latter, so a given registration number takes precedence over the chassis. With
    // neither argument the result is empty, not a list of all trailers.
    EXPECT_EQ(column(r.getAllTrailerDetails(QStringLiteral("TRCH-1"), QStringLiteral("DR18L 0002")), QStringLiteral("regn_no")),
              QStringList{"DR18L 0002"});
    EXPECT_EQ(column(r.getAllTrailerDetails(QStringLiteral("TRCH-1")), QStringLiteral("regn_no")), QStringList{"DR18L 0001"});
    EXPECT_EQ(r.getAllTrailerDetails().recordCount(), 0);

    // Refusals that write nothing: a receipt date that is no date (its fee lines would have
    // none), a financier without a first address line, no receipt book.
    EXPECT_FALSE(test::doneWith(trailer(QStringLiteral("DR18L 0003"), false, false, 95, 0,
                                        QStringLiteral("REGCASH1"), QStringLiteral("31/02/2024"))));
    EXPECT_TRUE(written(QStringLiteral("DR18L 0003")).isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'DRB'")), 1003);
    // A single character counts as a missing address line, just as "X" did for the second line.
    // The field matters here because ownHypth is true.
    r.OstrTrlHypthAdd1 = QStringLiteral("M");
    EXPECT_TRUE(test::refusedAs(trailer(QStringLiteral("DR18L 0003"), false, true, 95, 0), vehiclerecord::Refusal::Invalid,
                                QStringLiteral("Error:The financier's first address line is missing.")));
    // NOBODY is left without a usable receipt book once the shared '-All-' one has expired. This
    // step comes last because the change would stay in force for any call after it.
    cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE user_id = '-All-'"));
    EXPECT_TRUE(test::refusedAs(trailer(QStringLiteral("DR18L 0003"), false, false, 95, 0, QStringLiteral("NOBODY")),
                                vehiclerecord::Refusal::NoReceiptNumber, QStringLiteral("Error: NoBook")));
    EXPECT_TRUE(written(QStringLiteral("DR18L 0003")).isEmpty());
    // Still 1003 after all three refusals, so none of them used up a receipt number.
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'DRB'")), 1003);
}

// A trailer's fitness, entry, NOC or financier date is empty (stored empty) or a date: any
// other text fails the registration with nothing written and no receipt number taken.
TEST_F(RegistrationTemporary, TrailerDatesThatAreNoDatesAreRefused)
{
    // The three date fields are left unset here, and each case below fills one of them at most.
    // The name and first address line are needed because the trailer helper passes ownHypth as
    // true, and a missing address line would be refused before the dates could be tested.
    vehiclerecord::clsRegistration &r = reg();
    r.OstrTrlOOldRegNo = QStringLiteral("KL07 1234");
    r.OstrTrlHypthFncrName = QStringLiteral("NORTH BANK");
    r.OstrTrlHypthAdd1 = QStringLiteral("MAIN ROAD");
    // Both flags are true so that one call writes a trailer, an other-state row, a financier and a
    // fee. All four dates under test are then in play.
    const auto trailer = [&](const QString &number, const QString &fitness) {
        return r.updateNewTrailer(true, true, number, QStringLiteral("DR18A 0006"), 2024, 4,
                                  QStringLiteral("10/06/2024"), QStringLiteral("TRCH-D"), QStringLiteral("N"),
                                  fitness, 104, 0, 9000, 3000, QStringLiteral("Y"), QStringLiteral("REGCASH1"),
                                  500, 95, QStringLiteral("C"), 10, QStringLiteral("DRB"));
    };
    // Shows just the dates and the receipt number, with "-" for NULL. The rows are sorted as text,
    // which gives the order fee, financier, other state, trailer. The number is bound four times,
    // once for each placeholder.
    const auto written = [&](const QString &number) {
        return rows(QStringLiteral("SELECT 'trailer ' || coalesce(to_char(fit_dt, 'DD-MM-YYYY'), '-')"
                                   " FROM side_trailer WHERE regn_no = ?"
                                   " UNION ALL SELECT concat_ws(' ', 'other state',"
                                   " coalesce(to_char(entry_dt, 'DD-MM-YYYY'), '-'),"
                                   " coalesce(to_char(noc_dt, 'DD-MM-YYYY'), '-'))"
                                   " FROM other_stat_veh WHERE new_regn_no = ?"
                                   " UNION ALL SELECT 'financier ' || coalesce(to_char(h_frdt, 'DD-MM-YYYY'), '-')"
                                   " FROM hypth WHERE h_reg_no = ?"
                                   " UNION ALL SELECT 'fee ' || recp_no FROM account WHERE a_reg_no = ? ORDER BY 1"),
                    {number, number, number, number});
    };
    // Three of the dates are fields of the registration object, so the table holds pointers to
    // them. The fitness date is an argument of updateNewTrailer and has no field to point to.
    const struct
    {
        const char *what;
        QString *field; // nullptr: the fitness date
    } cases[] = {
        {"fitness date", nullptr},
        {"entry date", &r.OstrTrlOVehEntryDt},
        {"NOC date", &r.OstrTrlONOCIssDt},
        {"financier's date", &r.OstrTrlHypthDt},
    };
    for (const auto &c : cases) {
        // The refusal text is the same for every case, so the trace is what names the date at
        // fault when a check fails.
        SCOPED_TRACE(c.what);
        if (c.field)
            *c.field = QStringLiteral("31/02/2024");
        // Exactly one date is wrong in each round: the fitness argument is empty whenever a field
        // carries the bad value.
        const vehiclerecord::Outcome refused =
            trailer(QStringLiteral("DR18L 0007"), c.field ? QString() : QStringLiteral("31/02/2024"));
        EXPECT_EQ(refused.refusal, vehiclerecord::Refusal::Failed);
        EXPECT_EQ(refused.detail, QStringLiteral("Error:31/02/2024 is not a date."));
        EXPECT_TRUE(written(QStringLiteral("DR18L 0007")).isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'DRB'")), 1001);
        // Without this reset the bad value would stay in the object. The next round would then be
        // refused because of the old field, with the same message, and would pass without testing
        // its own date.
        if (c.field)
            c.field->clear();
    }
    // The receipt date dates the trailer and its fees: an empty one is refused.
    for (const QString &receiptDay : {QString(), QStringLiteral("  ")}) {
        // An empty or blank receipt date is refused as Invalid with a message of its own, whereas
        // a text that is no date is Failed. The call is written out because the trailer helper
        // fixes the receipt date. Both flags are false, so the OstrTrl fields play no part.
        EXPECT_TRUE(test::refusedAs(r.updateNewTrailer(false, false, QStringLiteral("DR18L 0007"), QStringLiteral("DR18A 0006"),
                                                       2024, 4, receiptDay, QStringLiteral("TRCH-D"), QStringLiteral("N"), {},
                                                       104, 0, 9000, 3000, QStringLiteral("N"), QStringLiteral("REGCASH1"),
                                                       500, 95, QStringLiteral("C"), 10, QStringLiteral("DRB")),
                                    vehiclerecord::Refusal::Invalid, QStringLiteral("Error:The receipt date is empty.")));
        EXPECT_TRUE(written(QStringLiteral("DR18L 0007")).isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'DRB'")), 1001);
    }
    // Empty dates are stored empty; dates as dates.
    EXPECT_TRUE(test::doneWith(trailer(QStringLiteral("DR18L 0007"), {})));
    // The number refused in every round above is now accepted, and it gets DRB1001, the first
    // receipt of the book.
    EXPECT_EQ(written(QStringLiteral("DR18L 0007")),
              (QStringList{"fee DRB1001", "financier -", "other state - -", "trailer -"}));
    r.OstrTrlOVehEntryDt = QStringLiteral("01/06/2024");
    r.OstrTrlONOCIssDt = QStringLiteral("02/06/2024");
    r.OstrTrlHypthDt = QStringLiteral("03/06/2024");
    EXPECT_TRUE(test::doneWith(trailer(QStringLiteral("DR18L 0008"), QStringLiteral("09/06/2025"))));
    // Day comes before month, so 02/06/2024 is stored as 2 June. Three different days show that
    // entry, NOC and financier dates each reach their own column.
    EXPECT_EQ(written(QStringLiteral("DR18L 0008")),
              (QStringList{"fee DRB1002", "financier 03-06-2024", "other state 01-06-2024 02-06-2024",
                           "trailer 09-06-2025"}));
}

} // namespace
