// SPDX-License-Identifier: LicenseRef-QEB
// Registration number allotment, blocked and choice numbers.
#include "RegistrationFixture.h"

#include "platform/db/Transaction.h"

using namespace qeb;

namespace {

// Tests how registration numbers are allotted from the series rows in up_mast, how numbers are
// blocked or booked by choice, and how a vehicle moves from one number to another. Each test
// writes rows through the fixture's connection, calls the object returned by reg(), and reads the
// tables back with count() or rows(). Rows made here use categories starting with N and numbers
// starting with NX, so that clean() can remove them without touching the demo rows. Several
// expectations rest on those demo rows, such as the AL series and the DR18A numbers, so a change
// to the demo data can fail these tests.
class RegistrationNumbers : public test::RegistrationFixture
{
protected:
    /// Removes what a case wrote: series N*, numbers NX*, bare blocked numbers.
    void clean()
    {
        // Only categories starting with N go. A row under TM survives this, which is why the
        // allotment loop removes its own TM row by hand.
        cnn().exec(QStringLiteral("DELETE FROM up_mast WHERE cat LIKE 'N%'"));
        cnn().exec(QStringLiteral("DELETE FROM owner WHERE regn_no LIKE 'NX%'"));
        cnn().exec(QStringLiteral("DELETE FROM temp_owner WHERE tmp_regn_no LIKE 'NX%'"));
        cnn().exec(QStringLiteral("DELETE FROM fancy_register WHERE regn_no LIKE 'NX%'"));
        // The regular expression catches blocked numbers stored without series letters, such as
        // 0786, which the NX pattern would miss. One left behind would count as blocked in every
        // series of the following cases.
        cnn().exec(QStringLiteral("DELETE FROM block_veh WHERE regn_no LIKE 'NX%' OR regn_no ~ '^[0-9]'"));
    }
    // Adds a series whose letters are fixed as NX18. In the numbers offered, alpha is padded to
    // two places and num to four digits: alpha K with num 7 gives "NX18K 0007", and alpha KA with
    // num 787 gives "NX18KA0787".
    void series(const QString &cat, const QString &alpha, int num)
    {
        cnn().exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES (?, 'NX18', ?, ?)"),
                   {cat, alpha, num});
    }
    // Marks a number as taken by putting a bare row in the given table, with no other column
    // filled.
    void take(const char *table, const QString &number)
    {
        // temp_owner keeps its number under another column name than the other tables used here.
        // Table and column names cannot be bound as parameters, so they are put into the statement
        // text, while the number itself is bound.
        const QString column = QLatin1String(table) == QLatin1String("temp_owner") ? QStringLiteral("tmp_regn_no")
                                                                                  : QStringLiteral("regn_no");
        cnn().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(table), column), {number});
    }
};

TEST_F(RegistrationNumbers, AllotmentWalksPastTakenNumbers)
{
    struct Taken
    {
        const char *table;
        const char *number;
    };
    // One allotment: the series as it stands, the numbers already held, the number that must be
    // offered, and where the series must stand afterwards.
    struct Case
    {
        const char *name;
        const char *category;
        const char *alpha;
        // The first number tried, not the last one used: with 7 and nothing taken, 0007 itself is
        // offered.
        int num;
        std::vector<Taken> taken;
        // An empty text here stands for "no number" and is turned into nullopt before the
        // comparison.
        const char *expected;
        int numAfter; ///< -1: the category has no row
    };
    // With num 7, 0007 owned and 0008 booked, the walk stops at 0009 and leaves num at 9. A number
    // held in two tables still costs one step, from 0007 to 0008. If 9999 is taken, num becomes
    // 10000 and stays there; from then on only blocked numbers are offered, either of the same
    // series or bare ones completed with its letters, so 0001 becomes "NX18K 0001". In the case of
    // the passed turn, 0005 is owned and the short "NX18K 05" is not offered, which leaves the
    // bare 0007.
    const Case cases[] = {
        {"no series", "NONE", "", 0, {}, "", -1},
        {"nothing taken", "N1", "", 7, {}, "NX18  0007", 7},
        {"owned, booked, free", "N1", "", 7, {{"owner", "NX18  0007"}, {"fancy_register", "NX18  0008"}}, "NX18  0009", 9},
        {"booked and blocked counts once", "N1", "K", 7,
         {{"fancy_register", "NX18K 0007"}, {"block_veh", "NX18K 0007"}}, "NX18K 0008", 8},
        {"a bare blocked number in every series", "N1", "KA", 786, {{"block_veh", "0786"}}, "NX18KA0787", 787},
        {"temporary numbers count only temporary registrations", "TM", "", 3,
         {{"owner", "NX18  0003"}, {"fancy_register", "NX18  0003"}, {"block_veh", "NX18  0003"}}, "NX18  0003", 3},
        {"temporary registration holds it", "TM", "", 3, {{"temp_owner", "NX18  0003"}}, "NX18  0004", 4},
        {"used up at 9999: a bare blocked number", "N1", "K", 9999, {{"owner", "NX18K 9999"}, {"block_veh", "0001"}},
         "NX18K 0001", 10000},
        {"used up: blocked numbers of other series only", "N1", "K", 10000, {{"block_veh", "NX19K 0001"}}, "", 10000},
        {"used up: a taken blocked number passes the turn", "N1", "K", 10000,
         {{"block_veh", "NX18K 0005"}, {"block_veh", "NX18K 05"}, {"owner", "NX18K 0005"}, {"block_veh", "0007"}},
         "NX18K 0007", 10000},
        {"used up: every blocked number taken", "N1", "K", 10000,
         {{"block_veh", "NX18K 0005"}, {"fancy_register", "NX18K 0005"}}, "", 10000},
    };
    // The cases share one database, so each begins with clean(); otherwise the numbers taken in
    // one case would push the next one further along.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clean();
        // The literal category TM matters: under it, only temp_owner rows make a number taken, so
        // the case cannot use a category of its own. An existing TM row is therefore renamed to
        // "TM-" while the case inserts its own.
        const bool temporary = QLatin1String(c.category) == QLatin1String("TM");
        if (temporary)
            cnn().exec(QStringLiteral("UPDATE up_mast SET cat = 'TM-' WHERE cat = 'TM'"));
        // With numAfter at -1 no series row is written, so category NONE has nothing to allot
        // from.
        if (c.numAfter >= 0)
            series(QString::fromLatin1(c.category), QString::fromLatin1(c.alpha), c.num);
        for (const Taken &t : c.taken)
            take(t.table, QString::fromLatin1(t.number));
        // No free number is nothing, not an empty text.
        const std::optional<QString> expected =
            *c.expected ? std::optional<QString>(QString::fromLatin1(c.expected)) : std::nullopt;
        // The first call may move the series forward, so the stored num is checked after it and
        // not before.
        EXPECT_EQ(reg().getVehicleNumber(QString::fromLatin1(c.category)), expected);
        if (c.numAfter >= 0) {
            // The number reached is stored: after 0007 and 0008 are found taken, the row holds 9,
            // not 7 and not 10.
            EXPECT_EQ(count(QStringLiteral("SELECT num FROM up_mast WHERE cat = ?"), {QString::fromLatin1(c.category)}),
                      c.numAfter);
            // Offered, not consumed: asked again before a record holds it, the same number.
            EXPECT_EQ(reg().getVehicleNumber(QString::fromLatin1(c.category)), expected);
        }
        if (temporary)
        {
            // The order matters. The case's own TM row must be deleted before the parked row gets
            // its name back, or the delete would remove both.
            cnn().exec(QStringLiteral("DELETE FROM up_mast WHERE cat = 'TM'"));
            cnn().exec(QStringLiteral("UPDATE up_mast SET cat = 'TM' WHERE cat = 'TM-'"));
        }
    }
    // The last case leaves an N1 series behind, and the next step inserts N1 again with other
    // values.
    clean();

    // A used-up series without its letters offers the blocked numbers of six blanks.
    series(QStringLiteral("N1"), QStringLiteral("K"), 10000);
    // Only seri is emptied. The alpha K stays in the row, yet the number expected below begins
    // with six blanks and shows no K.
    cnn().exec(QStringLiteral("UPDATE up_mast SET seri = NULL WHERE cat = 'N1'"));
    take("block_veh", QStringLiteral("      0005"));
    EXPECT_EQ(reg().getVehicleNumber(QStringLiteral("N1")), QStringLiteral("      0005"));
    clean();

    // The general series of the demo: 0001 owned, 0002 booked, 0003 blocked.
    EXPECT_TRUE(reg().getVchNo());
    // getVchNo moves the stored number itself: with 0001 to 0003 taken, the AL row ends at 4. The
    // call on the next line then offers 0004 without having to walk.
    EXPECT_EQ(count(QStringLiteral("SELECT num FROM up_mast WHERE cat = 'AL'")), 4);
    EXPECT_EQ(reg().getVehicleNumber(QStringLiteral("AL")), QStringLiteral("DR18A 0004"));

    // The series the class's tax parameters name for today.
    cnn().exec(QStringLiteral("INSERT INTO tax_slab_vch_parm (vch_class, eff_fm, eff_upto, vch_series) VALUES"
                              " (61, current_date - 10, current_date + 10, 'PV18'),"
                              " (62, current_date - 10, current_date + 10, NULL),"
                              " (63, current_date - 30, current_date - 1, 'PV18')"));
    // Class 61 has a period that includes today and names PV18, so it gets that series' number.
    EXPECT_EQ(reg().getLastRunningNo(61), QStringLiteral("DR18P 0001"));
    // The three classes without a number differ in their cause: 62 has a current row with no
    // series, 63 has a row that ended yesterday, and 64 has no row. The caller sees nullopt for
    // each and cannot tell them apart.
    EXPECT_EQ(reg().getLastRunningNo(62), std::nullopt);
    EXPECT_EQ(reg().getLastRunningNo(63), std::nullopt);
    EXPECT_EQ(reg().getLastRunningNo(64), std::nullopt);
}

TEST_F(RegistrationNumbers, BlockedAndChoiceNumbers)
{
    auto &r = reg();
    EXPECT_EQ(r.getSeriesDetails(QStringLiteral("DR18")).recordCount(), 3);
    // The expected count is read from the table instead of being written down, so the check does
    // not depend on how many blocked numbers the demo data holds.
    const qint64 blocked = count(QStringLiteral("SELECT count(*) FROM block_veh"));
    EXPECT_EQ(r.getAllBlockVeh().recordCount(), blocked);
    // Without a list, the read returns every blocked number. With a list, it returns only the rows
    // for the numbers named.
    EXPECT_EQ(r.getBlockVehDetl().recordCount(), blocked);
    EXPECT_EQ(r.getBlockVehDetl({"DR18A 0003", "DV01  0786"}).recordCount(), 2);
    EXPECT_EQ(r.getBlockVehDetl({"DR18A 0003"}).recordCount(), 1);
    // A number is a value, however it is typed: quotes and commas are part of it.
    EXPECT_EQ(r.getBlockVehDetl({"DR18A 0003', 'DV01  0786"}).recordCount(), 0);

    // One number, the list ignored; or the list's numbers 0 to the count, both included. The
    // row is written in the table's column order, whatever the vehicle system calls them.
    cnn().exec(QStringLiteral("ALTER TABLE block_veh RENAME COLUMN block_by TO blk_usr"));
    // With both columns renamed, an insert that named block_by or block_dt would fail. The
    // successful writes below therefore show that the values go in by position.
    cnn().exec(QStringLiteral("ALTER TABLE block_veh RENAME COLUMN block_dt TO blk_dt"));
    // With a single number given, the count of 0 and the list play no part: "NX18  0009" must not
    // appear among the rows read back below.
    EXPECT_TRUE(test::doneWith(r.updateBlockVeh(QStringLiteral("NX18  0001"), QStringLiteral("CLERK1"),
                                                QStringLiteral("05/06/2024"), 0, {"NX18  0009"})));
    // The count is the last index, not a length: 2 takes elements 0, 1 and 2, which are the
    // numbers 0002, 0003 and 0004.
    EXPECT_TRUE(test::doneWith(r.updateBlockVeh({}, QStringLiteral("CLERK1"), QStringLiteral("05/06/2024"), 2,
                                                {"NX18  0002", "NX18  0003", "NX18  0004"})));
    // Count 2 needs three numbers, but the list has two. The call does not succeed, and neither
    // 0005 nor 0006 appears in the next read, so the two numbers that were present are not written
    // either.
    EXPECT_FALSE(r.updateBlockVeh({}, QStringLiteral("CLERK1"), QStringLiteral("05/06/2024"), 2, {"NX18  0005", "NX18  0006"})
                     .done());
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', regn_no, blk_usr, to_char(blk_dt, 'DD-MM-YYYY'))"
                                  " FROM block_veh WHERE regn_no LIKE 'NX%' ORDER BY 1")),
              (QStringList{"NX18  0001|CLERK1|05-06-2024", "NX18  0002|CLERK1|05-06-2024",
                           "NX18  0003|CLERK1|05-06-2024", "NX18  0004|CLERK1|05-06-2024"}));

    // Choice numbers.
    cnn().exec(QStringLiteral("INSERT INTO fancy_register (regn_no, recp_no) VALUES ('DR18A 0002', 'RG189999')"));
    // A booked number is answered with the number itself, and one that is not booked with nullopt.
    EXPECT_EQ(r.chkFancy(QStringLiteral("DR18A 0002")), QStringLiteral("DR18A 0002"));
    EXPECT_EQ(r.chkFancy(QStringLiteral("DR18A 0009")), std::nullopt);

    // Reads the booking and its fee lines in one list, where account rows begin with "fee". The
    // number is bound twice, once for each half of the union. concat_ws leaves out nulls, so a
    // missing value would shorten the text instead of leaving a gap.
    const auto booking = [&](const QString &number) {
        return rows(QStringLiteral("SELECT concat_ws('|', regn_no, app_auth, to_char(dt_of_app, 'DD-MM-YYYY'), file_no,"
                                   " recp_no, to_char(recp_dt, 'DD-MM-YYYY'), name, amount, deal_cd,"
                                   " to_char(op_dt, 'DD-MM-YYYY')) FROM fancy_register WHERE regn_no = ?"
                                   " UNION ALL SELECT concat_ws('|', 'fee', recp_no, to_char(recp_dt, 'DD-MM-YYYY'),"
                                   " deal_cd, fees, fine, pur_cd) FROM account WHERE a_reg_no = ?"),
                    {number, number});
    };
    // With a receipt of its own: the booking alone.
    QString receipt = QStringLiteral("RG180500");
    // The receipt and its day are variables, not literals, because the call hands values back
    // through them when it draws a receipt itself.
    QString receiptDay = QStringLiteral("01/06/2024");
    EXPECT_TRUE(test::doneWith(r.UpdateAdvNoFee(QStringLiteral("NX18  0777"), QStringLiteral("RTO"),
                                                QStringLiteral("02/06/2024"), QStringLiteral("F-1"), receipt,
                                                receiptDay, QStringLiteral("NX OWNER"), 5000,
                                                QStringLiteral("REGCASH1"), QStringLiteral("03/06/2024")),
                               QStringLiteral("RG180500")));
    // One row only: with a receipt supplied, no line is added to account for this number.
    EXPECT_EQ(booking(QStringLiteral("NX18  0777")),
              QStringList{"NX18  0777|RTO|02-06-2024|F-1|RG180500|01-06-2024|NX OWNER|5000.00|REGCASH1|03-06-2024"});
    // Without: a receipt drawn, its fee line, both handed back.
    receipt.clear();
    // The empty receipt is what makes the call draw one.
    receiptDay.clear();
    EXPECT_TRUE(test::doneWith(r.UpdateAdvNoFee(QStringLiteral("NX18  0778"), QStringLiteral("RTO"),
                                                QStringLiteral("02/06/2024"), QStringLiteral("F-2"), receipt,
                                                receiptDay, QStringLiteral("NX OWNER"), 3000,
                                                QStringLiteral("REGCASH1"), QStringLiteral("03/06/2024")),
                               QStringLiteral("DRB1001")));
    EXPECT_EQ(receipt, QStringLiteral("DRB1001"));
    // The day of a drawn receipt is the operation day passed last, 03/06/2024, and not the
    // application day, 02/06/2024.
    EXPECT_EQ(receiptDay, QStringLiteral("03/06/2024"));
    // The whole amount of 3000 goes into the fee line, with a fine of 0 and purpose code 60. The
    // booking carries the same receipt number and day as that line.
    EXPECT_EQ(booking(QStringLiteral("NX18  0778")),
              (QStringList{"NX18  0778|RTO|02-06-2024|F-2|DRB1001|03-06-2024|NX OWNER|3000.00|REGCASH1|03-06-2024",
                           "fee|DRB1001|03-06-2024|REGCASH1|3000.00|0.00|60"}));
    // No book for the operator and no common book: the failure text, nothing written.
    cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE user_id = '-All-'"));
    // The receipt still holds DRB1001 from the previous call. It has to be empty again, or no new
    // number would be asked for and the refusal could not occur.
    receipt.clear();
    EXPECT_TRUE(test::refusedAs(r.UpdateAdvNoFee(QStringLiteral("NX18  0780"), {}, {}, {}, receipt, receiptDay, {},
                                                 100, QStringLiteral("NOBODY9"), QStringLiteral("03/06/2024")),
                                vehiclerecord::Refusal::NoReceiptNumber, QStringLiteral("Error: NoBook")));
    // After a refusal the variable holds the error text, so a caller must look at the outcome and
    // not take a filled receipt for a valid one.
    EXPECT_EQ(receipt, QStringLiteral("Error: NoBook"));
    EXPECT_TRUE(booking(QStringLiteral("NX18  0780")).isEmpty());
}

// The list of tables a number move carries is pinned by the schema, not restated: every table
// with a column that holds a registration number either moves with the vehicle or is one
// that keeps the number it was written under (history, cancellations, the desks' own rows).
TEST_F(RegistrationNumbers, EveryTableKeyedByTheNumberMovesOrKeepsItOnPurpose)
{
    // A new table with one of the column names searched below fails this test until it is entered
    // either here or in numberedTables(). That forces a decision on whether its rows follow the
    // vehicle.
    const QStringList kept{
        "account_cancel", "add_hist", "ard_taxpaid", "block_veh", "challan", "dup_certificate",
        "fancy_register", "fitness_fee_cancel", "goods_pmtfee", "hsrp_upload", "noc",
        "owner_noc", "pmt_print", "pmtfee_cancel", "rc_cancel", "rc_print", "rc_surr",
        "rc_surr_hist", "rd_tax_cancel", "rd_taxpaid", "re_assign", "rec_req_owner",
        "retrofitting_dtl", "smart_card_update", "tax_balance", "tax_owner", "tax_welfare",
        "temp_owner_fee", "tpx_cardowner", "tpx_cardprint", "tpx_cumm_print", "tpx_enfocancel",
        "tpx_enforcement_receipt_cancel", "tpx_enforcement_trans", "tpx_rc_delivery",
        "tpx_sale_intimation", "tpx_tax_refund", "veh_alter_hist", "veh_black_list",
        "veh_cmpnd_fee", "veh_conv", "verify_ca", "vt_owner_hsrp"};
    QStringList moved;
    for (const auto &[table, column] : numberedTables())
        moved << QStringLiteral("%1.%2").arg(QLatin1String(table), QLatin1String(column));
    // Only these seven column names are searched. A number kept under another name, such as
    // tmp_regn_no or old_regn_no, is not noticed by this check.
    QStringList numbered = rows(QStringLiteral(
        "SELECT table_name || '.' || column_name FROM information_schema.columns"
        " WHERE table_schema = 'public' AND column_name IN ('regn_no', 'a_reg_no', 'h_reg_no',"
        " 'f_reg_no', 'r_reg_no', 'new_regn_no', 'veh_no') ORDER BY 1"));
    // The filter goes by table, not by column: every matching column of a kept table is dropped,
    // new_regn_no of re_assign among them.
    numbered.removeIf([&kept](const QString &entry) {
        return kept.contains(entry.section(QLatin1Char('.'), 0, 0));
    });
    moved.sort();
    // The comparison works in both directions. It fails for a schema column that no list mentions,
    // and also for a listed table or column that the schema does not have.
    EXPECT_EQ(moved, numbered);
}

TEST_F(RegistrationNumbers, ReassignmentMovesTheVehicleEverywhere)
{
    // One row of the vehicle DR18A 0007 in each table that follows it, and in two that keep the
    // old number.
    const auto &moved = numberedTables();
    placeEverywhere(QStringLiteral("DR18A 0007"));
    cnn().exec(QStringLiteral("INSERT INTO noc (regn_no) VALUES ('DR18A 0007')"));
    cnn().exec(QStringLiteral("INSERT INTO fancy_register (regn_no) VALUES ('DR18A 0007')"));
    // A fixed old date makes it visible later whether a move has changed the registration date.
    cnn().exec(QStringLiteral("UPDATE owner SET regn_dt = DATE '2001-01-01' WHERE regn_no = 'DR18A 0007'"));
    // The series stands at 1 and 0001 is owned, so the next free number is certain to be "NX18R
    // 0002". The constraint below needs to know it in advance.
    series(QStringLiteral("N1"), QStringLiteral("R"), 1);
    take("owner", QStringLiteral("NX18R 0001"));
    const auto where = [&](const QString &number) { return tablesHolding(number); };
    const QStringList everywhere = where(QStringLiteral("DR18A 0007"));
    // Makes sure that every table which should follow the vehicle really holds a row. Without
    // this, a table left empty from the start would pass the later comparisons unnoticed.
    ASSERT_EQ(everywhere.size(), qsizetype(moved.size()));

    // A failure in the middle (the earlier owners' table refuses the new number) undoes it all.
    cnn().exec(QStringLiteral("ALTER TABLE p_owner ADD CONSTRAINT t_fail CHECK (regn_no <> 'NX18R 0002')"));
    // The category is given as "n1" and still finds the series N1. The name of the broken
    // constraint must show up in the failure text, which proves that this step failed and not an
    // earlier one.
    EXPECT_TRUE(test::failedWith(reg().reAssignNumber(QStringLiteral("DR18A 0007"), QStringLiteral("n1"),
                                                      QStringLiteral("RG180601"), QStringLiteral("CLERK1"),
                                                      QStringLiteral("05/06/2024"), QStringLiteral("LOST PLATE")),
                                 QStringLiteral("t_fail")));
    EXPECT_EQ(where(QStringLiteral("DR18A 0007")), everywhere);
    // The reassignment record belongs to the same unit of work as the moves, so it must be gone
    // too.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM re_assign WHERE old_regn_no = 'DR18A 0007'")), 0);
    // The retry is offered "NX18R 0002" again, because a number no record holds is not used up.
    // With the constraint still in place it would fail in the same way.
    cnn().exec(QStringLiteral("ALTER TABLE p_owner DROP CONSTRAINT t_fail"));

    EXPECT_TRUE(test::doneWith(reg().reAssignNumber(QStringLiteral("DR18A 0007"), QStringLiteral("n1"),
                                                    QStringLiteral("RG180601"), QStringLiteral("CLERK1"),
                                                    QStringLiteral("05/06/2024"), QStringLiteral("LOST PLATE")),
                               QStringLiteral("NX18R 0002")));
    EXPECT_EQ(where(QStringLiteral("NX18R 0002")), everywhere);
    EXPECT_TRUE(where(QStringLiteral("DR18A 0007")).isEmpty());
    // noc and fancy_register are among the kept tables, so their rows stay under the old number.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM noc WHERE regn_no = 'DR18A 0007'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fancy_register WHERE regn_no = 'DR18A 0007'")), 1);
    // The day 05/06/2024 is read day first and stored as 5 June.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', old_regn_no, new_regn_no, deal_cd, to_char(op_dt, 'DD-MM-YYYY'),"
                                  " reason, rcpt_no) FROM re_assign WHERE old_regn_no = 'DR18A 0007'")),
              QStringList{"DR18A 0007|NX18R 0002|CLERK1|05-06-2024|LOST PLATE|RG180601"});
    // The registration date stays with a reassignment, and is set by a move that names one.
    EXPECT_EQ(rows(QStringLiteral("SELECT to_char(regn_dt, 'DD-MM-YYYY') FROM owner WHERE regn_no = 'NX18R 0002'")),
              QStringList{"01-01-2001"});
    {
        // ChangeRegNo takes the new number first and the old one second. Here the test opens and
        // commits the transaction around it, whereas reAssignNumber is called without one.
        db::Transaction tx(cnn());
        reg().ChangeRegNo(QStringLiteral("NX18R 0003"), QStringLiteral("NX18R 0002"), QStringLiteral("07/06/2024"));
        tx.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT to_char(regn_dt, 'DD-MM-YYYY') FROM owner WHERE regn_no = 'NX18R 0003'")),
              QStringList{"07-06-2024"});

    // Refusals that write nothing: no such vehicle, no free number.
    EXPECT_TRUE(test::refusedAs(reg().reAssignNumber(QStringLiteral("DR18A 9999"), QStringLiteral("N1"), {},
                                                     QStringLiteral("CLERK1"), QStringLiteral("05/06/2024"), {}),
                                vehiclerecord::Refusal::NotFound, QStringLiteral("Error: No vehicle DR18A 9999 to reassign.")));
    // This vehicle exists, so the refusal comes from category NONE, which has no series to draw
    // from.
    EXPECT_TRUE(test::refusedAs(reg().reAssignNumber(QStringLiteral("NX18R 0003"), QStringLiteral("NONE"), {},
                                                     QStringLiteral("CLERK1"), QStringLiteral("05/06/2024"), {}),
                                vehiclerecord::Refusal::NoVehicleNumber,
                                QStringLiteral("Error: Not able to get Vehicle No")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM re_assign WHERE old_regn_no IN ('DR18A 9999', 'NX18R 0003')")), 0);
}

} // namespace
