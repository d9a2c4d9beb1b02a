// SPDX-License-Identifier: LicenseRef-QEB
// Cancellation of a fee receipt.
#include "RegistrationFixture.h"

#include "vehiclerecord/tax/ClsTaxSlab.h"

using namespace qeb;
using vehiclerecord::Outcome;
using vehiclerecord::Refusal;

namespace cancel {
namespace {

// Cancels fee receipts against a seeded database and checks which rows move to the cancel tables,
// which are deleted and which stay. SetUp writes three receipts, state() turns the affected tables
// into labelled text rows, and cancel() passes a fixed day and canceller; a test typically takes a
// snapshot, cancels and compares. The expected rows depend on the seeded numbers and on the RC01
// vehicle prefix that state() filters by, so seed and expectations must change together. Two tests
// post their tax through ClsTaxSlab first, so that the receipts have the form the tax engine gives
// them.
const QString kDay = QStringLiteral("10-Jun-2024");

/// Receipts RGC00001 (fees, fitness, permit, periods, draft 700012; no tax), RGC00002 (a fee
/// line with road tax of the day) and RGC00003 (a new registration with a choice number).
class RegistrationCancel : public test::RegistrationFixture
{
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // The permit and fitness fee copies are filled by position: after the fee's columns,
        // the reason and the day stand in columns the vehicle system names (the permit's day
        // is CAN_DT, which the cash statements read).
        for (const char *rename : {"pmtfee_cancel RENAME COLUMN reason TO p_reason",
                                   "fitness_fee_cancel RENAME COLUMN reason TO f_reason",
                                   "fitness_fee_cancel RENAME COLUMN can_dt TO f_cancel_dt"})
            cnn().exec(QStringLiteral("ALTER TABLE %1").arg(QLatin1String(rename)));
        // Flag '1' marks a fee line as used. RGC00001 has an open line of 200 and a used line of
        // 40, so its cancellation must split the receipt, while RGC00002 has nothing but a used
        // line, which its tax part has to take.
        cnn().exec(QStringLiteral(
            "INSERT INTO account (recp_no, recp_dt, a_reg_no, pur_cd, deal_cd, fees, fine, flag) VALUES"
            " ('RGC00001', DATE '2024-06-10', 'RC01  0001', 20, 'REGCASH1', 200, 0, NULL),"
            " ('RGC00001', DATE '2024-06-10', 'RC01  0001', 99, 'REGCASH1', 40, 0, '1'),"
            " ('RGC00002', DATE '2024-06-10', 'RC01  0001', 99, 'REGCASH1', 40, 0, '1'),"
            " ('RGC00003', DATE '2024-06-10', 'RC01  0002', 19, 'REGCASH1', 300, 0, NULL)"));
        cnn().exec(QStringLiteral(
            "INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd, flag) VALUES"
            " ('RGC00001', DATE '2024-06-10', 'RC01  0001', 400, 0, 'REGCASH1', NULL),"
            " ('RGC00001', DATE '2024-06-10', 'RC01  0001', 100, 0, 'REGCASH1', '1')"));
        // Here the used mark is 'Y' in the column used, not '1' in flag: the line of 700 is open
        // and the line of 300 is used.
        cnn().exec(QStringLiteral(
            "INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd, pcode, used) VALUES"
            " ('RGC00001', DATE '2024-06-10', 'RC01  0001', 70, 700, 0, 'REGCASH1', 901, NULL),"
            " ('RGC00001', DATE '2024-06-10', 'RC01  0001', 71, 300, 0, 'REGCASH1', 912, 'Y')"));
        // The period belongs to purpose 99, whose fee line is used and stays, yet the first test
        // expects the period to go with the receipt.
        cnn().exec(QStringLiteral(
            "INSERT INTO account_fee_period (recp_no, pur_cd, from_date, to_date, regn_no) VALUES"
            " ('RGC00001', 99, DATE '2024-06-10', DATE '2025-06-09', 'RC01  0001')"));
        // Both neighbours contain the digits 700012: 7000120 begins with them and 1700012 ends
        // with them. A cancellation that looked for the code as part of a longer text would take
        // these drafts too.
        cnn().exec(QStringLiteral(
            "INSERT INTO tax_draft (draft_cd, flag, draft_num, dated, amount, bank_code, branch_name, received_dt,"
            " status, deal_cd) VALUES"
            " (700012, 'D', 'RC-D12', DATE '2024-06-08', 150, 'B1', 'MAIN', DATE '2024-06-10', 'N', 'REGCASH1'),"
            " (7000120, 'D', 'RC-D120', DATE '2024-06-08', 150, 'B1', 'MAIN', DATE '2024-06-10', 'N', 'REGCASH1'),"
            " (1700012, 'Q', 'RC-D112', DATE '2024-06-08', 150, 'B1', 'MAIN', DATE '2024-06-10', 'N', 'REGCASH1')"));
        // The draft code is stored as a list with a comma before and after it, so that ,700012,
        // can be matched whole.
        cnn().exec(QStringLiteral("INSERT INTO reg_draft (veh_no, rcpt_no, payment_mode, draft_cd, cash_amt)"
                                  " VALUES ('RC01  0001', 'RGC00001', 'D', ',700012,', 90)"));
        cnn().exec(QStringLiteral(
            "INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode, draft_cash)"
            " VALUES ('RGC00002', DATE '2024-06-10', 58, 1200, 0, 'REGCASH1', 'RC01  0001', 'Y', 'C')"));
        cnn().exec(QStringLiteral("INSERT INTO rd_taxpaid (recp_no, tax, regn_no, pur_cd) VALUES"
                                  " ('RGC00002', 1200, 'RC01  0001', '58')"));
        cnn().exec(QStringLiteral("INSERT INTO tax_clear (regn_no, tcr_no, pur_cd, clear_fr, clear_to) VALUES"
                                  " ('RC01  0001', 'RGC00002', 58, DATE '2024-04-01', DATE '2025-03-31')"));
        cnn().exec(QStringLiteral(
            "INSERT INTO owner (regn_no, regn_dt, o_name, vh_class, chasi_no, deal_cd, op_dt)"
            " VALUES ('RC01  0002', DATE '2024-06-10', 'RC NEW OWNER', '3', 'RCCH02', 'REGCASH1', DATE '2024-06-10')"));
        cnn().exec(QStringLiteral("INSERT INTO other_stat_veh (new_regn_no, old_regn_no) VALUES ('RC01  0002', 'KL02 1')"));
        // Two bookings of one vehicle under different receipts: cancelling RGC00003 must delete by
        // receipt as well as by vehicle, or the booking of RGC00009 would be lost.
        cnn().exec(QStringLiteral("INSERT INTO fancy_register (regn_no, recp_no, recp_dt, amount) VALUES"
                                  " ('RC01  0002', 'RGC00003', DATE '2024-06-10', 5000),"
                                  " ('RC01  0002', 'RGC00009', DATE '2024-06-01', 1000)"));
    }

    /// Every row the cancellations can touch, as texts.
    QStringList state()
    {
        QStringList all;
        // The table's name goes in front of the row, so one flat list can be compared as a whole
        // and still be filtered by table. concat_ws leaves out NULLs, so an open fee line ends at
        // its amount, as in account|RGC00001|20|200.00, while the used one reads
        // account|RGC00001|99|40.00|1.
        const auto add = [&](const QString &name, const QString &sql) {
            for (const QString &row : rows(sql))
                all << name + QLatin1Char('|') + row;
        };
        add(QStringLiteral("account"), QStringLiteral("SELECT concat_ws('|', recp_no, pur_cd, fees, flag) FROM account"
                                                      " WHERE a_reg_no LIKE 'RC01%' ORDER BY 1"));
        add(QStringLiteral("account_cancel"),
            QStringLiteral("SELECT concat_ws('|', recp_no, a_reg_no, pur_cd, fees, fine, deal_cd, flag, reason,"
                           " to_char(can_dt, 'DD-MM-YYYY'), to_char(recp_dt, 'DD-MM-YYYY')) FROM account_cancel"
                           " WHERE a_reg_no LIKE 'RC01%' ORDER BY 1"));
        add(QStringLiteral("fitness"), QStringLiteral("SELECT concat_ws('|', recp_no, fees, flag) FROM fitness_fee"
                                                      " WHERE f_reg_no LIKE 'RC01%' ORDER BY 1"));
        add(QStringLiteral("fitness_cancel"),
            QStringLiteral("SELECT concat_ws('|', recp_no, f_reg_no, fees, f_reason, to_char(f_cancel_dt, 'DD-MM-YYYY'))"
                           " FROM fitness_fee_cancel WHERE f_reg_no LIKE 'RC01%' ORDER BY 1"));
        add(QStringLiteral("permit"), QStringLiteral("SELECT concat_ws('|', recp_no, amount, used) FROM pmtfee"
                                                     " WHERE veh_no LIKE 'RC01%' ORDER BY 1"));
        add(QStringLiteral("permit_cancel"),
            QStringLiteral("SELECT concat_ws('|', recp_no, veh_no, amount, pcode, p_reason, to_char(can_dt, 'DD-MM-YYYY'))"
                           " FROM pmtfee_cancel WHERE veh_no LIKE 'RC01%' ORDER BY 1"));
        add(QStringLiteral("period"), QStringLiteral("SELECT recp_no FROM account_fee_period WHERE regn_no LIKE 'RC01%'"));
        // Drafts are picked by the prefix of draft_num instead of by vehicle, so a test that posts
        // its own draft must number it RC- to have it seen here, as RC-D50 is.
        add(QStringLiteral("draft"), QStringLiteral("SELECT draft_cd::text FROM tax_draft WHERE draft_num LIKE 'RC-%' ORDER BY 1"));
        add(QStringLiteral("draft_cancel"),
            QStringLiteral("SELECT concat_ws('|', draft_cd, flag, draft_num, amount, deal_cd, cancel_cd,"
                           " to_char(cancel_dt, 'DD-MM-YYYY')) FROM tax_draft_cancel WHERE draft_num LIKE 'RC-%'"));
        add(QStringLiteral("paid_by"), QStringLiteral("SELECT rcpt_no FROM reg_draft WHERE veh_no LIKE 'RC01%'"));
        add(QStringLiteral("rd_tax"), QStringLiteral("SELECT recp_no FROM rd_tax WHERE r_reg_no LIKE 'RC01%'"));
        add(QStringLiteral("rd_tax_cancel"),
            QStringLiteral("SELECT concat_ws('|', recp_no, reason) FROM rd_tax_cancel WHERE r_reg_no LIKE 'RC01%'"));
        add(QStringLiteral("tax_clear"), QStringLiteral("SELECT tcr_no FROM tax_clear WHERE regn_no LIKE 'RC01%'"));
        add(QStringLiteral("owner"), QStringLiteral("SELECT regn_no FROM owner WHERE regn_no LIKE 'RC01%'"));
        add(QStringLiteral("owner_admin"),
            QStringLiteral("SELECT concat_ws('|', regn_no, o_name, chasi_no, reason) FROM owner_admin WHERE regn_no LIKE 'RC01%'"));
        add(QStringLiteral("other_state"), QStringLiteral("SELECT new_regn_no FROM other_stat_veh WHERE new_regn_no LIKE 'RC01%'"));
        add(QStringLiteral("fancy"), QStringLiteral("SELECT recp_no FROM fancy_register WHERE regn_no LIKE 'RC01%' ORDER BY 1"));
        return all;
    }

    // CANC1 is the canceller's code that the draft copy stores in cancel_cd, and one of the
    // failure cases relies on it. With newRegn and fancy left false, the owner row and the choice
    // number are expected to stay.
    Outcome cancel(const QString &receipt, const QString &vehicle, const QString &reason, bool newRegn = false,
                   bool fancy = false)
    {
        return reg().cancelReceipt(receipt, vehicle, reason, newRegn, fancy, kDay, QStringLiteral("CANC1"));
    }
};

// The difference is checked in both directions, rows that came and rows that went, so an
// unexpected copy, a lost used line or a neighbouring draft taken by mistake would show up in one
// of the two lists.
TEST_F(RegistrationCancel, UnusedLinesMoveAndUsedLinesStay)
{
    const QStringList before = state();
    EXPECT_TRUE(test::doneWith(cancel(QStringLiteral("RGC00001"), QStringLiteral("RC01  0001"), QStringLiteral("WRONG ENTRY"))));
    QStringList changed = state();
    // removeOne takes away one equal row for one earlier row, so a row that is now stored twice
    // still remains in the difference.
    for (const QString &row : before)
        changed.removeOne(row);
    changed.sort();
    EXPECT_EQ(changed,
              (QStringList{"account_cancel|RGC00001|RC01  0001|20|200.00|0.00|REGCASH1|WRONG ENTRY|10-06-2024|10-06-2024",
                           "draft_cancel|700012|D|RC-D12|150.00|REGCASH1|CANC1|10-06-2024",
                           "fitness_cancel|RGC00001|RC01  0001|400.00|WRONG ENTRY|10-06-2024",
                           "permit_cancel|RGC00001|RC01  0001|700.00|901|WRONG ENTRY|10-06-2024"}));
    QStringList gone = before;
    for (const QString &row : state())
        gone.removeOne(row);
    gone.sort();
    // The reg_draft link, the used lines and the drafts 7000120 and 1700012 are absent from this
    // list, which means that they are still stored.
    EXPECT_EQ(gone, (QStringList{"account|RGC00001|20|200.00", "draft|700012", "fitness|RGC00001|400.00",
                                 "period|RGC00001", "permit|RGC00001|700.00"}));
}

TEST_F(RegistrationCancel, TaxNewVehicleAndChoiceNumber)
{
    // The tax part goes through the engine, which also takes the used fee line of its receipt.
    EXPECT_TRUE(test::doneWith(cancel(QStringLiteral("RGC00002"), QStringLiteral("RC01  0001"), QStringLiteral("TAX WRONG"))));
    const QStringList afterTax = state();
    // The bar after the table name keeps the pattern from matching rd_tax_cancel, where the copy
    // of this receipt is expected.
    EXPECT_TRUE(afterTax.filter(QRegularExpression(QStringLiteral("^(rd_tax|tax_clear)\\|RGC00002"))).isEmpty());
    EXPECT_EQ(afterTax.filter(QStringLiteral("rd_tax_cancel|")), QStringList{"rd_tax_cancel|RGC00002|TAX WRONG"});
    EXPECT_TRUE(afterTax.filter(QStringLiteral("account|RGC00002")).isEmpty());
    // The line was flagged as used, and for RGC00001 such a line stays; here it moves because the
    // receipt's tax is cancelled with it.
    EXPECT_EQ(afterTax.filter(QStringLiteral("account_cancel|RGC00002")).size(), 1);

    // A new registration's receipt takes the vehicle away and frees its choice number.
    EXPECT_TRUE(test::doneWith(cancel(QStringLiteral("RGC00003"), QStringLiteral("RC01  0002"), QStringLiteral("NEW WRONG"), true, true)));
    const QStringList after = state();
    EXPECT_TRUE(after.filter(QStringLiteral("owner|")).filter(QRegularExpression(QStringLiteral("^owner\\|"))).isEmpty());
    // The copy carries the fixed reason Receipt Cancel, not the typed NEW WRONG.
    EXPECT_EQ(after.filter(QStringLiteral("owner_admin|")), QStringList{"owner_admin|RC01  0002|RC NEW OWNER|RCCH02|Receipt Cancel"});
    EXPECT_TRUE(after.filter(QStringLiteral("other_state|")).isEmpty());
    EXPECT_EQ(after.filter(QStringLiteral("fancy|")), QStringList{"fancy|RGC00009"});

    // Without the flags the vehicle and its bookings stay.
    cnn().exec(QStringLiteral("INSERT INTO owner (regn_no, o_name) VALUES ('RC01  0003', 'KEEP')"));
    // This booking is the one row the test writes for RGC00004, with no fee line, and the
    // cancellation is still expected to be done rather than refused as not found.
    cnn().exec(QStringLiteral("INSERT INTO fancy_register (regn_no, recp_no) VALUES ('RC01  0003', 'RGC00004')"));
    EXPECT_TRUE(test::doneWith(cancel(QStringLiteral("RGC00004"), QStringLiteral("RC01  0003"), QStringLiteral("NOTHING"))));
    EXPECT_EQ(state().filter(QRegularExpression(QStringLiteral("^(owner|fancy)\\|"))),
              (QStringList{"owner|RC01  0003", "fancy|RGC00004", "fancy|RGC00009"}));
}

// The cases pass both flags, so the owner row is at stake together with the fee and tax rows. The
// unchanged state shows that a cancellation is undone as one piece.
TEST_F(RegistrationCancel, AnErrorAtAnyStepLeavesEverythingAsItWas)
{
    // A refusal by the database at a chosen step, after earlier steps have written.
    struct Case
    {
        const char *name;
        const char *constraint;
        const char *receipt;
    };
    // The fitness and tax cases fail on the reason FAIL, the draft case on the canceller CANC1.
    // The constraints share the name t_fail, so one expected text and one drop statement serve all
    // three.
    const Case cases[] = {
        {"fitness copy", "ALTER TABLE fitness_fee_cancel ADD CONSTRAINT t_fail CHECK (f_reason <> 'FAIL')", "RGC00001"},
        {"draft copy", "ALTER TABLE tax_draft_cancel ADD CONSTRAINT t_fail CHECK (cancel_cd <> 'CANC1')", "RGC00001"},
        {"engine's tax copy", "ALTER TABLE rd_tax_cancel ADD CONSTRAINT t_fail CHECK (reason <> 'FAIL')", "RGC00002"},
    };
    const QStringList before = state();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cnn().exec(QString::fromLatin1(c.constraint));
        // The seeded owner row is that of RC01  0002, so this vehicle is passed although both
        // receipts belong to RC01  0001; the newRegn part then has a row it could wrongly remove.
        EXPECT_TRUE(test::failedWith(cancel(QString::fromLatin1(c.receipt), QStringLiteral("RC01  0002"),
                                            QStringLiteral("FAIL"), true, true),
                                     QStringLiteral("t_fail")));
        EXPECT_EQ(state(), before);
        // Split at spaces, the statement gives ALTER as part 0, TABLE as part 1 and the table name
        // as part 2.
        const QString table = QString::fromLatin1(c.constraint).section(QLatin1Char(' '), 2, 2);
        // Without the drop, the constraint of an earlier case could refuse a later one: the draft
        // case also passes the reason FAIL, which the fitness copy would still reject.
        cnn().exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT t_fail").arg(table));
    }
    // A day that is no date cancels nothing.
    EXPECT_FALSE(reg().cancelReceipt(QStringLiteral("RGC00001"), {}, QStringLiteral("X"), false, false,
                                     QStringLiteral("31/02/2024"), QStringLiteral("CANC1"))
                     .done());
    EXPECT_EQ(state(), before);
}

TEST_F(RegistrationCancel, AReceiptIsCancelledOnceAndOneNeverWrittenIsRefused)
{
    ASSERT_TRUE(test::doneWith(cancel(QStringLiteral("RGC00001"), QStringLiteral("RC01  0001"), QStringLiteral("FIRST"))));
    const QStringList once = state();
    // Its used lines stay behind, yet nothing of it is cancelled twice.
    EXPECT_TRUE(test::refusedAs(cancel(QStringLiteral("RGC00001"), QStringLiteral("RC01  0001"), QStringLiteral("AGAIN")),
                                Refusal::AlreadyCancelled, QStringLiteral("The receipt RGC00001 is cancelled already.")));
    EXPECT_EQ(state(), once);
    // A new registration's receipt cancelled twice leaves the vehicle as the first cancel did.
    ASSERT_TRUE(test::doneWith(cancel(QStringLiteral("RGC00003"), QStringLiteral("RC01  0002"), QStringLiteral("FIRST"), true)));
    // The same number is given to a new owner after the first cancellation. A second cancellation
    // with newRegn set would take this row away if the receipt were not recognised as cancelled.
    cnn().exec(QStringLiteral("INSERT INTO owner (regn_no, o_name) VALUES ('RC01  0002', 'SECOND OWNER')"));
    const QStringList twice = state();
    EXPECT_EQ(cancel(QStringLiteral("RGC00003"), QStringLiteral("RC01  0002"), QStringLiteral("AGAIN"), true).refusal,
              Refusal::AlreadyCancelled);
    EXPECT_EQ(state(), twice);

    // RC01  0002 has an owner row again at this point, so the unchanged state also shows that an
    // unknown receipt does not take the vehicle away despite newRegn.
    EXPECT_TRUE(test::refusedAs(cancel(QStringLiteral("RGC09999"), QStringLiteral("RC01  0002"), QStringLiteral("NONE"), true),
                                Refusal::NotFound, QStringLiteral("There is no receipt RGC09999.")));
    EXPECT_EQ(state(), twice);
}

// Placed between quotes in a list, O','TV1 would read as two receipts, O and TV1, and the
// cancellation would reach the other vehicle's tax. The test expects one receipt whose number
// happens to contain quotes and a comma.
TEST_F(RegistrationCancel, AReceiptNumberIsAValueHoweverItWasTyped)
{
    // Another office's receipt typed as O','TV1 is posted for one vehicle; the office's own
    // receipt TV1 of another vehicle, with its tax and clearance, is posted beside it.
    vehiclerecord::ClsTaxSlab engine(cnn());
    QString day = kDay;
    const QString line = QStringLiteral("=>58=>Y=>01-Apr-2024=>31-Mar-2025=>0=>600=>0=>0=>0=>0=>False=>0=>0=>0");
    // The last argument describes the other office's receipt with >?< between its fields; the
    // second field, O','TV1, becomes the receipt number that is cancelled below.
    ASSERT_TRUE(engine.UpdateRoadTax({QStringLiteral("RC01  0008") + line}, day, QStringLiteral("REGCASH1"),
                                     QStringLiteral("O"), {}, QStringLiteral("DTO WEST>?<O','TV1>?<10-Jun-2024>?<600"))
                    .done());
    cnn().exec(QStringLiteral("INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode,"
                              " draft_cash) VALUES ('TV1', DATE '2024-06-10', 58, 900, 0, 'REGCASH1', 'RC01  0009', 'Y', 'C')"));
    cnn().exec(QStringLiteral("INSERT INTO tax_clear (regn_no, tcr_no, pur_cd, clear_fr, clear_to) VALUES"
                              " ('RC01  0009', 'TV1', 58, DATE '2024-04-01', DATE '2025-03-31')"));
    const auto receipts = [&](const char *table, const char *column) {
        // A quote is doubled inside an SQL literal, so 'O'',''TV1' stands for the number O','TV1.
        // The whole number and both of its halves are searched for, and the result shows which of
        // them are left.
        return rows(QStringLiteral("SELECT %2 FROM %1 WHERE %2 IN ('TV1', 'O', 'O'',''TV1') ORDER BY 1")
                        .arg(QLatin1String(table), QLatin1String(column)));
    };

    EXPECT_TRUE(test::doneWith(cancel(QStringLiteral("O','TV1"), QStringLiteral("RC01  0008"), QStringLiteral("TYPED"))));
    EXPECT_EQ(receipts("rd_tax", "recp_no"), QStringList{"TV1"});
    EXPECT_EQ(receipts("tax_clear", "tcr_no"), QStringList{"TV1"});
    EXPECT_EQ(receipts("rd_tax_cancel", "recp_no"), QStringList{"O','TV1"});
}

// One draft paid the road and additional tax of one vehicle and the additional tax of another.
// Cancelling the first vehicle's receipt takes its road tax first, and with it its own
// additional-tax lines and the draft; the other vehicle's receipt, which shares only the
// additional tax's draft, stays with its line and its cleared period.
TEST_F(RegistrationCancel, TheRoadTaxGoesFirstSoAnotherVehiclesAdditionalTaxStays)
{
    vehiclerecord::ClsTaxSlab engine(cnn());
    QString day = kDay;
    // The tax amount is the one open place. The amounts 1200, 300 and 500 filled in below add up
    // to 2000, the amount of the draft that pays them.
    const QString period = QStringLiteral("=>Y=>01-Apr-2024=>31-Mar-2025=>0=>%1=>0=>0=>0=>0=>False=>0=>0=>0");
    const vehiclerecord::TaxPosting posted = engine.UpdateRoadTax(
        {QStringLiteral("RC01  0005=>58") + period.arg(1200), QStringLiteral("RC01  0005=>60") + period.arg(300),
         QStringLiteral("RC01  0006=>60") + period.arg(500)},
        day, QStringLiteral("REGCASH1"), QStringLiteral("D"),
        {QStringLiteral("D>?<RC-D50>?<08-Jun-2024>?<2000>?<B1>?<MAIN")}, {});
    ASSERT_TRUE(posted.done()) << posted.detail.toStdString();
    // Three lines give two receipts, one for each vehicle: purposes 58 and 60 of RC01  0005 share
    // the first. The reads by index below need this count.
    ASSERT_EQ(posted.receipts.size(), 2);
    const QString first = posted.receipts.at(0);
    const QString other = posted.receipts.at(1);
    const auto live = [&](const char *table, const char *column) {
        return rows(QStringLiteral("SELECT %2 FROM %1 WHERE %2 IN (?, ?) ORDER BY 1")
                        .arg(QLatin1String(table), QLatin1String(column)),
                    {first, other});
    };

    EXPECT_TRUE(test::doneWith(cancel(first, QStringLiteral("RC01  0005"), QStringLiteral("SHARED"))));
    EXPECT_EQ(live("ard_tax", "recp_no"), QStringList{other});
    EXPECT_EQ(live("ard_taxpaid", "recp_no"), QStringList{other});
    EXPECT_EQ(live("atax_clear", "tcr_no"), QStringList{other});
    EXPECT_TRUE(live("rd_tax", "recp_no").isEmpty());
    // Copies of both taxes are in rd_tax_cancel, told apart by pur_cd: 58 for the road tax and 60
    // for the additional tax, whose live rows were in ard_tax.
    EXPECT_EQ(rows(QStringLiteral("SELECT recp_no || '/' || pur_cd FROM rd_tax_cancel WHERE recp_no IN (?, ?)"
                                  " ORDER BY pur_cd"),
                   {first, other}),
              (QStringList{first + QStringLiteral("/58"), first + QStringLiteral("/60")}));
    // The draft is copied once, although the other receipt that it also paid is still in force.
    EXPECT_EQ(state().filter(QStringLiteral("draft_cancel|")).filter(QStringLiteral("RC-D50")).size(), 1);
}

} // namespace
} // namespace cancel
