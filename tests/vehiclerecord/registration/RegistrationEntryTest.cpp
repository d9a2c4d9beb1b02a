// SPDX-License-Identifier: LicenseRef-QEB
// The entry of a whole vehicle record in its three modes, and the verification that settles a
// new registration's number.
#include "RegistrationFixture.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

using namespace qeb;
using vehiclerecord::Outcome;
using vehiclerecord::Refusal;

namespace entry {
namespace {

// The marks and snapshot queries and several expected texts spell this number out, so a change
// here has to be made there too.
const QString kVeh = QStringLiteral("DR18E 0001");
const QString kClerk = QStringLiteral("REGCLERK");

// The tests drive updateOwnerDet through save() and read the tables back through ownerRow() and
// steps(), which join a row into one text so that it is compared as a whole. The found flags of a
// record choose between updating the owner row, which must then exist, and inserting it; the mode
// chooses what is written beside it. A test that needs an existing row first saves with empty
// flags.
class RegistrationEntry : public test::RegistrationFixture
{
protected:
    /// A record of kVeh with every satellite group present and empty.
    static vehiclerecord::OwnerSatellites record(const QString &found, const QString &mode)
    {
        // The size is 16 for the exact text "Owner Backlog" and 8 for any other mode, the empty
        // one included.
        vehiclerecord::OwnerSatellites s = emptySatellites(mode == QLatin1String("Owner Backlog") ? 16 : 8);
        s.regnNo = kVeh;
        s.regnDt = QDate(2024, 4, 1);
        s.dealCd = kClerk;
        s.opDt = QDate(2024, 4, 2);
        s.found = found;
        s.fromForm = mode;
        return s;
    }

    Outcome save(const QString &mode, const QString &found = QStringLiteral("|blnFoundOwner|"),
                 const QString &name = QStringLiteral("REC OWNER"), const QString &receipt = QStringLiteral("RG180801"),
                 const QString &reason = {})
    {
        return reg().updateOwnerDet(receipt, owner(name), record(found, mode), reason);
    }

    // concat_ws leaves out NULL arguments, which would shift the later fields, so columns that may
    // be NULL are coalesced to '-'. In "REC OWNER|1|-|3|80.00|12|14" the '-' is a NULL owner_sr,
    // followed by class 3, hp 80.00, seat_cap 12 and stand_cap 14.
    QStringList ownerRow()
    {
        return rows(QStringLiteral("SELECT concat_ws('|', o_name, coalesce(owner_cd, '-'), coalesce(owner_sr::text, '-'),"
                                   " vh_class, hp, seat_cap, stand_cap, sale_amt, pan_no, coalesce(floor_area::text, '-'),"
                                   " to_char(fit_dt, 'DD-MM-YYYY'), deal_cd, to_char(op_dt, 'DD-MM-YYYY'),"
                                   " coalesce(rcpt_no, '-'), garage_add) FROM owner WHERE regn_no = ?"),
                    {kVeh});
    }

    // The fields are receipt, purpose, flag, signer, day and reason, with '-' for NULL. A step
    // still waiting for its decision thus reads "RG180801|19|-|-|-|-", and a vehicle without steps
    // gives an empty list.
    QStringList steps(const QString &number)
    {
        return rows(QStringLiteral("SELECT concat_ws('|', rcpt_no, pur_cd, coalesce(verified_flag, '-'),"
                                   " coalesce(verified_by, '-'), coalesce(to_char(verified_on, 'DD-MM-YYYY'), '-'),"
                                   " coalesce(reason_verify, '-')) FROM verify_dtls WHERE regn_no = ? ORDER BY 1"),
                    {number});
    }
};

// Empty found flags outweigh the mode: although it is Owner Admin, the receipt RG180801 passed by
// save() gives way to BACKLOG, nothing is archived and the undated fitness row stays undated.
TEST_F(RegistrationEntry, NewRecordIsInsertedUnderBacklogWhateverTheMode)
{
    cnn().exec(QStringLiteral("INSERT INTO fitness_info (f_reg_no) VALUES (?)"), {kVeh});
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("Owner Admin"), QString())));
    EXPECT_EQ(ownerRow(),
              QStringList{"REC OWNER|1|-|3|80.00|12|14|12500.00|0|-|09-04-2039|REGCLERK|02-04-2024|BACKLOG|GARAGE"});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner_admin WHERE regn_no = ?"), {kVeh}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_info WHERE f_reg_no = ? AND fit_valid_to IS NOT NULL"),
                    {kVeh}),
              0);

    // An update keeps the number and the receipt and writes every other column.
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("any other"), QStringLiteral("|blnFoundOwner|"), QStringLiteral("RENAMED"))));
    EXPECT_EQ(ownerRow(),
              QStringList{"RENAMED|1|-|3|80.00|12|14|12500.00|0|-|09-04-2039|REGCLERK|02-04-2024|BACKLOG|GARAGE"});
}

// Follows one vehicle through the New Owner mode. The first save marks fees and opens the step,
// saves made before the step is signed leave both alone, and once it is signed a save first copies
// the old owner row to verify_owner, at most once for each signing day. The parts build on one
// another's rows, so their order matters.
TEST_F(RegistrationEntry, NewOwnerOpensTheStepOnceAndArchivesASignedRecordOnceADay)
{
    ASSERT_TRUE(test::doneWith(save(QString(), QString())));
    // Four lines that tell the marking rule apart: the vehicle's purpose 19 is to be marked,
    // purpose 39 is not, purpose 99 is marked already, and the last line shares receipt RG180803
    // but belongs to DR18E 0002, so it must stay unmarked.
    cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, flag) VALUES"
                              " ('RG180801', ?, 19, 300, NULL), ('RG180802', ?, 39, 100, NULL), ('RG180803', ?, 99, 40, '1'),"
                              " ('RG180803', 'DR18E 0002', 19, 300, NULL)"),
               {kVeh, kVeh, kVeh});
    cnn().exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_rcpt_no, pur_cd) VALUES (?, 'OT1', 19), (?, 'OT2', 20)"),
               {kVeh, kVeh});
    // The account half selects by the DR18E prefix, not by the vehicle, so that a mark set on the
    // other vehicle's line would show too.
    const auto marks = [&] {
        return rows(QStringLiteral("SELECT concat_ws('|', recp_no, pur_cd, coalesce(flag, '-')) FROM account"
                                   " WHERE a_reg_no LIKE 'DR18E%' UNION ALL"
                                   " SELECT concat_ws('|', off_rcpt_no, pur_cd, coalesce(flag, '-')) FROM oth_off_payment"
                                   " WHERE veh_no = 'DR18E 0001' ORDER BY 1"));
    };

    // The first save uses the vehicle's fees but a transfer's and opens the step.
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("New Owner"))));
    EXPECT_EQ(steps(kVeh), QStringList{"RG180801|19|-|-|-|-"});
    const QStringList marked{"OT1|19|1", "OT2|20|-", "RG180801|19|1", "RG180802|39|-", "RG180803|19|-", "RG180803|99|1"};
    EXPECT_EQ(marks(), marked);

    // Later saves write only the record; a mode in other case is no mode.
    cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES ('RG180804', ?, 100, 20)"), {kVeh});
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("New Owner"))));
    // The receipt differs from the first save's, so a step opened by this save would stand out as
    // RG180899.
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("new owner"), QStringLiteral("|blnFoundOwner|"), QStringLiteral("REC OWNER"),
                   QStringLiteral("RG180899"))));
    EXPECT_EQ(steps(kVeh), QStringList{"RG180801|19|-|-|-|-"});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account WHERE recp_no = 'RG180804' AND flag IS NULL")), 1);
    // The step is open but unsigned, and an unsigned record is not archived.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM verify_owner WHERE regn_no = ?"), {kVeh}), 0);

    // Signed on 10 Jan 2015 and saved three times: the record as signed is kept once. The
    // archive is filled by position: after the record, its columns are the vehicle system's.
    cnn().exec(QStringLiteral("ALTER TABLE verify_owner RENAME COLUMN pur_cd TO vo_pur"));
    // An insert that named a renamed column would fail. verified_on keeps its name because the
    // query at the end of the test reads it.
    cnn().exec(QStringLiteral("ALTER TABLE verify_owner RENAME COLUMN verified_by TO vo_by"));
    cnn().exec(QStringLiteral("ALTER TABLE verify_owner RENAME COLUMN reason_verify TO vo_remark"));
    // The flag is 'N': a refusal with its signer and day is enough for the next save to archive
    // the record.
    cnn().exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = 'N', verified_by = 'CLERK1',"
                              " verified_on = DATE '2015-01-10', reason_verify = 'RECHECK' WHERE regn_no = ?"),
               {kVeh});
    // The archive takes the row as it stood before the save. SECOND therefore archives REC OWNER,
    // while THIRD and FOURTH find an archive for 10 January 2015 and add none.
    for (const char *name : {"SECOND", "THIRD", "FOURTH"})
        ASSERT_TRUE(test::doneWith(save(QStringLiteral("New Owner"), QStringLiteral("|blnFoundOwner|"), QString::fromLatin1(name))));
    // Signed again the next day: the record of that day is kept too.
    cnn().exec(QStringLiteral("UPDATE verify_dtls SET verified_on = DATE '2015-01-11', reason_verify = NULL WHERE regn_no = ?"),
               {kVeh});
    // The signing day now differs from the archived one, so the row is copied again. The name it
    // holds at that moment is FOURTH, not FIFTH.
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("New Owner"), QStringLiteral("|blnFoundOwner|"), QStringLiteral("FIFTH"))));
    // The first three columns come from the owner row and the rest from the step, so values
    // shifted by a position would show up here.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', o_name, chasi_no, seat_cap, vo_pur, vo_by,"
                                  " to_char(verified_on, 'DD-MM-YYYY'), coalesce(vo_remark, '-')) FROM verify_owner"
                                  " WHERE regn_no = ? ORDER BY verified_on"),
                   {kVeh}),
              (QStringList{"REC OWNER|ECH1|12|19|CLERK1|10-01-2015|RECHECK", "FOURTH|ECH1|12|19|CLERK1|11-01-2015|-"}));
    EXPECT_EQ(marks(), marked + QStringList{"RG180804|100|-"});
}

// An Owner Admin save of an existing record keeps the old row in owner_admin with the reason
// given, writes the new values and carries the fitness date over to fitness_info. Two saves in a
// row give two archive rows, without the once-a-day limit of the New Owner archive.
TEST_F(RegistrationEntry, OwnerAdminArchivesTheRowWithItsReasonAndSetsTheFitness)
{
    ASSERT_TRUE(test::doneWith(save(QString(), QString(), QStringLiteral("BEFORE"))));
    // One row has a date and one has none, which shows that an old date is overwritten as well as
    // a missing one filled. The row of DR18E 0002 must keep its NULL.
    cnn().exec(QStringLiteral("INSERT INTO fitness_info (f_reg_no, fit_valid_to) VALUES (?, DATE '2020-01-01'), (?, NULL),"
                              " ('DR18E 0002', NULL)"),
               {kVeh, kVeh});
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("Owner Admin"), QStringLiteral("|blnFoundOwner|"), QStringLiteral("AFTER"), QString(),
                   QStringLiteral("WRONG NAME"))));
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("Owner Admin"), QStringLiteral("|blnFoundOwner|"), QStringLiteral("AGAIN"))));
    // Both rows hold the name from before their save, so AGAIN is missing here. Descending order
    // puts BEFORE ahead of AFTER, which is also the order of the saves.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', o_name, chasi_no, rcpt_no, coalesce(reason, '-')) FROM owner_admin"
                                  " WHERE regn_no = ? ORDER BY o_name DESC"),
                   {kVeh}),
              (QStringList{"BEFORE|ECH1|BACKLOG|WRONG NAME", "AFTER|ECH1|BACKLOG|-"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', f_reg_no, coalesce(to_char(fit_valid_to, 'DD-MM-YYYY'), '-'))"
                                  " FROM fitness_info WHERE f_reg_no LIKE 'DR18E%' ORDER BY 1")),
              (QStringList{"DR18E 0001|09-04-2039", "DR18E 0001|09-04-2039", "DR18E 0002|-"}));
    EXPECT_EQ(ownerRow().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("AGAIN"));
}

// An Owner Backlog save signs the waiting step of purpose 999 as approved and removes its request
// from temp_aprove. Request and step are both filed under the vehicle number in place of a receipt
// number.
TEST_F(RegistrationEntry, BacklogRecordClosesItsRequest)
{
    ASSERT_TRUE(test::doneWith(save(QString(), QString())));
    // Without a pending request nothing is created.
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("Owner Backlog"))));
    EXPECT_EQ(steps(kVeh), QStringList());

    // The second request has the same number but purpose 20, and has to survive the save.
    cnn().exec(QStringLiteral("INSERT INTO temp_aprove (recp_no, pur_cd, deal_cd) VALUES (?, 999, 'CLERK1'), (?, 20, 'CLERK1')"),
               {kVeh, kVeh});
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES (?, ?, 999)"), {kVeh, kVeh});
    ASSERT_TRUE(test::doneWith(save(QStringLiteral("Owner Backlog"))));
    // Signer and day are the record's dealCd and opDt, not the clerk of the request.
    EXPECT_EQ(steps(kVeh), QStringList{"DR18E 0001|999|Y|REGCLERK|02-04-2024|-"});
    EXPECT_EQ(rows(QStringLiteral("SELECT pur_cd::text FROM temp_aprove WHERE recp_no = ?"), {kVeh}), QStringList{"20"});
}

// One updateOwnerDet call writes the owner row and its satellite tables, which stand or fall
// together. The first call leaves rows in side_trailer, hypth and vehins; the second carries a new
// name and a faulty trailer item, and nothing of it may remain.
TEST_F(RegistrationEntry, SatellitesTakeTheOwnerRowsClassAndHypothecationInTheSameTransaction)
{
    QStringList particulars = owner();
    // Element 13 is the vehicle class, the VH_CLASS of the refusal texts further down.
    particulars[13] = QStringLiteral("104");
    particulars[31] = QStringLiteral("Y");
    vehiclerecord::OwnerSatellites s = record(QString(), QString());
    s.comVehOtherData[5] = QStringLiteral("DR18E 0009");
    // Fields are separated by "><", so this item has seven, the fourth and fifth empty. The second
    // is the name expected in hypth.
    s.hypothecations = {QStringLiteral("H><BANK ONE><MAIN ST><><><01/04/2024><RG180801")};
    s.insData = {QStringLiteral("77"), QStringLiteral("1"), QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025"),
                 QStringLiteral("CN9")};
    ASSERT_TRUE(test::doneWith(reg().updateOwnerDet(QString(), particulars, s)));
    EXPECT_EQ(rows(QStringLiteral("SELECT link_regn_no FROM side_trailer WHERE regn_no = ?"), {kVeh}),
              QStringList{"DR18E 0009"});
    EXPECT_EQ(rows(QStringLiteral("SELECT fncr_nm FROM hypth WHERE h_reg_no = ?"), {kVeh}), QStringList{"BANK ONE"});

    // A satellite fault undoes the owner row's change with it.
    s.found = QStringLiteral("|blnFoundOwner||blnFoundIns|");
    s.trailers = {QStringLiteral("500><1500")};
    particulars[0] = QStringLiteral("CHANGED");
    EXPECT_EQ((reg().updateOwnerDet(QString(), particulars, s)).detail, QStringLiteral("A trailer item has 2 fields instead of 12."));
    EXPECT_EQ(ownerRow().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("REC OWNER"));
    // The failed call carried CN9 as well, so this catches a row that was deleted or doubled, not
    // one with a changed value.
    EXPECT_EQ(rows(QStringLiteral("SELECT cn_no FROM vehins WHERE regn_no = ?"), {kVeh}), QStringList{"CN9"});
}

// Archiving by position works only while both archives start with the columns of owner in the same
// order. A column added to owner therefore has to go into both of them ahead of their own four, or
// values would land under the wrong names or not fit at all.
TEST_F(RegistrationEntry, ArchivesBeginWithTheOwnerColumnsInTheirOrder)
{
    const auto columns = [&](const QString &table) {
        return rows(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema()"
                                   " AND table_name = ? ORDER BY ordinal_position"),
                    {table});
    };
    const QStringList owner = columns(QStringLiteral("owner"));
    // A table that is not found gives an empty list, which would make the comparisons below
    // meaningless, so the test stops unless owner has at least 57 columns.
    ASSERT_GT(owner.size(), 56);
    EXPECT_EQ(columns(QStringLiteral("owner_admin")),
              owner + QStringList({"reason", "change_by", "change_on", "changed_data"}));
    EXPECT_EQ(columns(QStringLiteral("verify_owner")),
              owner + QStringList({"pur_cd", "verified_by", "verified_on", "reason_verify"}));
}

// ---- Verification of the entered record ---------------------------------------------------------

const QString kProvisional = QStringLiteral("0124101010");
const QString kReceipt = QStringLiteral("RG180901");

// SetUp() gives class 61 a number series and enters one vehicle under a provisional number;
// decide() then passes the verdict on its step to updateOwnerDetVerify. An approval may move the
// vehicle to a number from the series, so the tests look under both the old and the new number.
class RegistrationEntryVerify : public RegistrationEntry
{
protected:
    void SetUp() override
    {
        RegistrationEntry::SetUp();
        // Class 61 numbers from the series VR18 (DR18V), whose 0001 is held by the demo.
        cnn().exec(QStringLiteral("INSERT INTO tax_slab_vch_parm (vch_class, eff_fm, eff_upto, vch_series) VALUES"
                                  " (61, DATE '2000-04-01', DATE '2099-03-31', 'VR18'),"
                                  " (63, DATE '2000-04-01', DATE '2099-03-31', NULL),"
                                  " (64, DATE '2000-04-01', DATE '2001-03-31', 'VR18')"));
        // num holds the last number given out: from 1, the first approval allots DR18V 0002 and
        // leaves 2.
        cnn().exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES ('VR18', 'DR18', 'V', 1)"));
        enter(kProvisional);
    }

    /// A car of class 61 entered by REGCLERK under @p number, its step of kReceipt pending, a
    /// row of it in every table that keys a vehicle by number.
    void enter(const QString &number)
    {
        // This has to come first, because the two updates below only shape the owner and
        // verify_dtls rows it puts in place.
        placeEverywhere(number);
        // The date lies in the past so that the approval test can see it replaced by the current
        // day.
        cnn().exec(QStringLiteral("UPDATE owner SET regn_type = 'N', vh_class = '61', deal_cd = ?, regn_dt = DATE '2024-01-10'"
                                  " WHERE regn_no = ?"),
                   {kClerk, number});
        cnn().exec(QStringLiteral("UPDATE verify_dtls SET rcpt_no = ?, pur_cd = 19 WHERE regn_no = ?"), {kReceipt, number});
    }

    Outcome decide(bool pass, const QString &user = QStringLiteral("CLERK1"), const QString &reason = {},
                   const QString &number = kProvisional)
    {
        // The reason goes before the user here, the reverse of decide(). Both are texts, so the
        // compiler would not notice a swap.
        return reg().updateOwnerDetVerify(number, kReceipt, pass, reason, user, QStringLiteral("05/02/2024"));
    }
};

// Both decisions act on the same step: a refusal leaves it open, and the later approval overwrites
// the flag, signer and reason in the same row.
TEST_F(RegistrationEntryVerify, ApprovalAllotsTheClassNumberAndMovesTheVehicleEverywhere)
{
    // A refusal first, by the clerk who entered the record (who may decide it): the step only.
    EXPECT_TRUE(test::doneWith(decide(false, kClerk)));
    EXPECT_EQ(steps(kProvisional), QStringList{"RG180901|19|N|REGCLERK|05-02-2024|-"});

    EXPECT_TRUE(test::doneWith(decide(true, QStringLiteral("CLERK1"), QStringLiteral("CHECKED")), QStringLiteral("DR18V 0002")));
    // The new number is in every numbered table and the old one in none, so the rows were moved
    // and not copied.
    EXPECT_EQ(tablesHolding(QStringLiteral("DR18V 0002")).size(), qsizetype(numberedTables().size()));
    EXPECT_EQ(tablesHolding(kProvisional), QStringList());
    EXPECT_EQ(steps(QStringLiteral("DR18V 0002")), QStringList{"RG180901|19|Y|CLERK1|05-02-2024|CHECKED"});
    // The registration date becomes the day of the run, neither the decision's 05/02/2024 nor the
    // entered 10 January 2024.
    EXPECT_EQ(scalar(QStringLiteral("SELECT regn_dt::date FROM owner WHERE regn_no = 'DR18V 0002'")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(count(QStringLiteral("SELECT num FROM up_mast WHERE cat = 'VR18'")), 2);
}

// An approval that gives no new number still succeeds and signs the step. The lower-case 'o' is
// the counterpart that does move, as the registration type is compared with the capital letter
// exactly.
TEST_F(RegistrationEntryVerify, ApprovalKeepsTheNumberItWasEnteredUnder)
{
    struct Case
    {
        const char *name;
        QString change;
        QString result;
    };
    // Class 63 has parameters with a NULL series, class 64 has some that ended on 31 March 2001,
    // and class 65 has none. The series is not reset between cases, so a second case that took a
    // number would get DR18V 0003.
    const std::vector<Case> cases = {
        {"booked choice number", QStringLiteral("INSERT INTO fancy_register (regn_no) VALUES (?)"),
         QStringLiteral("0124101010")},
        {"registered in another state", QStringLiteral("UPDATE owner SET regn_type = 'O' WHERE regn_no = ?"),
         QStringLiteral("0124101010")},
        {"type o in lower case takes the series", QStringLiteral("UPDATE owner SET regn_type = 'o' WHERE regn_no = ?"),
         QStringLiteral("DR18V 0002")},
        {"class without a series", QStringLiteral("UPDATE owner SET vh_class = '63' WHERE regn_no = ?"),
         QStringLiteral("0124101010")},
        {"class whose series is not in force", QStringLiteral("UPDATE owner SET vh_class = '64' WHERE regn_no = ?"),
         QStringLiteral("0124101010")},
        {"class without parameters", QStringLiteral("UPDATE owner SET vh_class = '65' WHERE regn_no = ?"),
         QStringLiteral("0124101010")},
        {"no owner row", QStringLiteral("DELETE FROM owner WHERE regn_no = ?"), QStringLiteral("0124101010")},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case its own vehicle, 0124101011 on.
        const QString entered = QStringLiteral("01241010%1").arg(++i + 10);
        enter(entered);
        cnn().exec(c.change, {entered});
        // Where the number is kept, the table says 0124101010 and the case's own number is put in:
        // the second case expects 0124101012. DR18V 0002 passes unchanged.
        const QString number = QString(c.result).replace(kProvisional, entered);
        EXPECT_TRUE(test::doneWith(decide(true, QStringLiteral("CLERK1"), {}, entered), number));
        EXPECT_EQ(steps(number), QStringList{"RG180901|19|Y|CLERK1|05-02-2024|-"});
        // The entered number has to vanish from the tables exactly when a new one was given.
        EXPECT_EQ(tablesHolding(entered).isEmpty(), number != entered);
    }
}

TEST_F(RegistrationEntryVerify, NoNumberOrAnyErrorLeavesTheProvisionalNumberEverywhere)
{
    // The series back at 1 shows that a number drawn before the failure was returned together with
    // the moved rows.
    const auto untouched = [&] {
        EXPECT_EQ(tablesHolding(kProvisional).size(), qsizetype(numberedTables().size()));
        EXPECT_EQ(steps(kProvisional), QStringList{"RG180901|19|-|-|-|-"});
        EXPECT_EQ(count(QStringLiteral("SELECT num FROM up_mast WHERE cat = 'VR18'")), 1);
    };
    // The series is used up with nothing blocked to offer.
    cnn().exec(QStringLiteral("UPDATE up_mast SET num = 10000 WHERE cat = 'VR18'"));
    cnn().exec(QStringLiteral("DELETE FROM block_veh"));
    EXPECT_TRUE(test::refusedAs(decide(true), Refusal::NoVehicleNumber, QStringLiteral("Error: Not able to get Vehicle No")));
    // untouched() does not fit here, as it expects 1; the used-up series has to stay at 10000 and
    // not move past it.
    EXPECT_EQ(count(QStringLiteral("SELECT num FROM up_mast WHERE cat = 'VR18'")), 10000);
    cnn().exec(QStringLiteral("UPDATE up_mast SET num = 1 WHERE cat = 'VR18'"));

    // A table refusing the new number in the middle of the move.
    cnn().exec(QStringLiteral("ALTER TABLE p_owner ADD CONSTRAINT t_fail CHECK (regn_no <> 'DR18V 0002')"));
    // p_owner refuses the very number the approval allots, so the move breaks off part way and the
    // database error, which names the constraint, comes back in the outcome.
    EXPECT_TRUE(test::failedWith(decide(true), QStringLiteral("t_fail")));
    untouched();
    cnn().exec(QStringLiteral("ALTER TABLE p_owner DROP CONSTRAINT t_fail"));

    // A class that is no number.
    cnn().exec(QStringLiteral("UPDATE owner SET vh_class = 'X' WHERE regn_no = ?"), {kProvisional});
    // A class that is no number is refused, unlike class 65 above, which is a number without
    // parameters and leaves the vehicle as entered.
    EXPECT_TRUE(test::refusedAs(decide(true), Refusal::Invalid,
                                QStringLiteral("Error: The vehicle 0124101010 has no class to take its number from.")));
    untouched();
}

// Each case must be turned down with its own refusal and text. All are compared with one snapshot
// taken before the loop, so a leftover row would also fail the cases after it.
TEST_F(RegistrationEntryVerify, RefusalsWriteNothing)
{
    cnn().exec(QStringLiteral("INSERT INTO owner (regn_no, o_name, deal_cd) VALUES ('DR18E 0005', 'DONE', 'REGCLERK')"));
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag, verified_by)"
                              " VALUES ('DR18E 0005', 'RG180905', 19, 'Y', 'CLERK1')"));
    struct Case
    {
        const char *name;
        // A callable, so that the call runs inside the loop and not while the table is built.
        std::function<Outcome()> call;
        Refusal refusal;
        QString result;
    };
    QStringList shortOwner = owner();
    // The full list ends at element 50, so dropping the last one makes 50 the element reported
    // missing.
    shortOwner.removeLast();
    QStringList notANumber = owner();
    // The text has to be a number as a whole; the leading 3 is not taken.
    notANumber[13] = QStringLiteral("3A");
    QStringList tooLarge = owner();
    tooLarge[18] = QStringLiteral("40000");
    QStringList emptyNumber = owner();
    emptyNumber[36] = QString();
    // The cases on the particulars pass empty flags, so they would insert DR18E 0001 if let
    // through. The missing-owner case passes the found flag for a vehicle without a row and must
    // not fall back to an insert.
    const std::vector<Case> cases = {
        {"missing step",
         [&] { return reg().updateOwnerDetVerify(kProvisional, QStringLiteral("RG189999"), true, {}, QStringLiteral("CLERK1"), {}); },
         Refusal::NotFound, QStringLiteral("Error: No verification step for receipt RG189999, vehicle 0124101010, purpose 19.")},
        // Approving again would allot the vehicle another number; so would an approval after a
        // refusal written over the first one.
        {"step already approved, approved again",
         [&] {
             return reg().updateOwnerDetVerify(QStringLiteral("DR18E 0005"), QStringLiteral("RG180905"), true, {},
                                               QStringLiteral("CLERK1"), {});
         },
         Refusal::AlreadyApproved,
         QStringLiteral("Error: The step for receipt RG180905, vehicle DR18E 0005, purpose 19 is already approved.")},
        {"step already approved, refused",
         [&] {
             return reg().updateOwnerDetVerify(QStringLiteral("DR18E 0005"), QStringLiteral("RG180905"), false,
                                               QStringLiteral("LATE"), QStringLiteral("CLERK2"), {});
         },
         Refusal::AlreadyApproved,
         QStringLiteral("Error: The step for receipt RG180905, vehicle DR18E 0005, purpose 19 is already approved.")},
        {"missing owner",
         [&] { return reg().updateOwnerDet(kReceipt, owner(), record(QStringLiteral("|blnFoundOwner|"), QStringLiteral("New Owner"))); },
         Refusal::NotFound, QStringLiteral("Error: No vehicle DR18E 0001 to update.")},
        {"non-numeric element", [&] { return reg().updateOwnerDet({}, notANumber, record({}, {})); },
         Refusal::Invalid, QStringLiteral("The owner's VH_CLASS (element 13), \"3A\", is not a number.")},
        {"empty number element", [&] { return reg().updateOwnerDet({}, emptyNumber, record({}, {})); },
         Refusal::Invalid, QStringLiteral("The owner's SALE_AMT (element 36), \"\", is not a number.")},
        {"number out of range", [&] { return reg().updateOwnerDet({}, tooLarge, record({}, {})); },
         Refusal::Invalid, QStringLiteral("The owner's SEAT_CAP (element 18), \"40000\", is too large.")},
        {"missing element", [&] { return reg().updateOwnerDet({}, shortOwner, record({}, {})); },
         Refusal::Invalid, QStringLiteral("The owner particulars have no element 50.")},
    };
    // The prefix 'owner ' keeps owner rows apart from steps in the joined list. DR18V 0002 is
    // looked up too, since an approval that went through could move a vehicle there.
    const auto snapshot = [&] {
        return rows(QStringLiteral("SELECT concat_ws('|', regn_no, rcpt_no, coalesce(verified_flag, '-')) FROM verify_dtls"
                                   " WHERE regn_no IN ('0124101010', 'DR18E 0001', 'DR18E 0005', 'DR18V 0002')"
                                   " UNION ALL SELECT 'owner ' || regn_no FROM owner WHERE regn_no IN ('0124101010',"
                                   " 'DR18E 0001', 'DR18E 0005', 'DR18V 0002') ORDER BY 1"));
    };
    const QStringList before = snapshot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(test::refusedAs(c.call(), c.refusal, c.result));
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace
} // namespace entry
