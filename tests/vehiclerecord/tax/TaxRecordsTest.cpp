// SPDX-License-Identifier: LicenseRef-QEB
// Payment history, clearances by order, collection totals, exemptions, welfare tax and the
// owner records.
#include "TaxEngineFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "vehiclerecord/clsRegistration.h"
#include "vehiclerecord/tax/clsPenalty.h"
#include "platform/db/DbError.h"

#include <functional>

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

// The number holds two blanks inside it, and they are part of the key: rows are stored and looked
// up with them. Blanks around the number are another matter, as the padded lookup below shows.
const QString kHolder = QStringLiteral("TH19  0001");
// Eleven blanks are as wide as a written date such as 31-Mar-2010. The engine answers with them
// where it has no date to give.
const QString kBlank = QString(11, QLatin1Char(' '));

// Adds two helpers to the shared engine fixture: one flattens a recordset to a list that can be
// compared in a single expectation, the other writes a receipt line from the few values that
// matter to the history tests.
class TaxRecords : public test::TaxEngineFixture
{
protected:
    // Keeps the order of the rows, so a comparison with a list also checks the sorting of the
    // query.
    QStringList column(const db::Recordset &rs, const QString &name)
    {
        // A failed query would otherwise look like an empty result. The expectation reports the
        // database's own text and does not stop the test.
        EXPECT_TRUE(rs.isOpen()) << rs.error().toStdString();
        QStringList values;
        for (const db::Recordset::Row &row : rs.rows())
            values << row.value(rs.fieldIndex(name)).toString();
        return values;
    }

    // The table is a parameter because receipts are spread over rd_tax and ard_tax. The purpose is
    // a QVariant since the callers pass it as a number for the first and as text for the second.
    // Vehicle, amount and cash flag are the same for each line.
    void receiptLine(const QString &table, const QString &receipt, const QVariant &purpose,
                     const QString &mode, const QDate &from, const QDate &upto, const QDate &paid)
    {
        insert(table, {{"recp_no", receipt}, {"r_reg_no", kHolder}, {"pur_cd", purpose}, {"tax_mode", mode},
                       {"tax_from", from}, {"tax_upto", upto}, {"recp_dt", paid}, {"tax_amt", 100},
                       {"draft_cash", "C"}});
    }
};

} // namespace

// Builds one vehicle's history step by step. The expected lists depend on the rows inserted before
// them, so a new row near the top can change the answers further down.
TEST_F(TaxRecords, PaymentHistoryOfAVehicle)
{
    // With no rows yet the answers are placeholders, not errors. The second is three parts joined
    // by commas, the end of the period, its mode and its start, with Q standing in as the mode
    // when nothing was paid.
    EXPECT_EQ(engine().GetLastClearFromDate(58, kHolder), kBlank);
    EXPECT_EQ(engine().GetLastClearPaidDate(58, kHolder), kBlank + QStringLiteral(",Q,") + kBlank);

    // The latest date of the asked purpose has to win. For purpose 58 that is 31-Mar-2010. The
    // later 31-Mar-2012 belongs to purpose 60 and would show up if the purpose were not filtered.
    insert(QStringLiteral("tax_clear"), {{"regn_no", kHolder}, {"pur_cd", 58}, {"clear_to", QDate(2009, 3, 31)}});
    insert(QStringLiteral("tax_clear"), {{"regn_no", kHolder}, {"pur_cd", 58}, {"clear_to", QDate(2010, 3, 31)}});
    insert(QStringLiteral("tax_clear"), {{"regn_no", kHolder}, {"pur_cd", 60}, {"clear_to", QDate(2012, 3, 31)}});
    // The lookup is made with a blank on either side of the number and must still find the rows,
    // so the engine drops the outer blanks and keeps the inner two.
    EXPECT_EQ(engine().GetLastClearFromDate(58, QStringLiteral(" TH19  0001 ")), QStringLiteral("31-Mar-2010"));

    // TH1 and TH2 are consecutive yearly periods, TH3 is a lifetime receipt with the latest dates
    // of all, and TH4 is a quarter of another purpose kept in the other table. Each query below
    // has to pick out a different part of these four.
    receiptLine(QStringLiteral("rd_tax"), QStringLiteral("TH1"), 58, QStringLiteral("Y"), {2008, 4, 1},
                {2009, 3, 31}, {2008, 4, 2});
    receiptLine(QStringLiteral("rd_tax"), QStringLiteral("TH2"), 58, QStringLiteral("Y"), {2009, 4, 1},
                {2010, 3, 31}, {2009, 4, 5});
    receiptLine(QStringLiteral("rd_tax"), QStringLiteral("TH3"), 58, QStringLiteral("L"), {2010, 4, 1},
                {2030, 3, 31}, {2010, 4, 5});
    receiptLine(QStringLiteral("ard_tax"), QStringLiteral("TH4"), QStringLiteral("60"), QStringLiteral("Q"),
                {2009, 7, 1}, {2009, 9, 30}, {2009, 7, 1});
    // TH2 goes in ahead of TH1 on purpose of the later check on order: a list that comes back as
    // TH1, TH2 cannot merely be the order of insertion.
    insert(QStringLiteral("rd_taxpaid"), {{"recp_no", "TH2"}, {"pur_cd", "58"}, {"tax", 100}, {"regn_no", kHolder}});
    insert(QStringLiteral("rd_taxpaid"), {{"recp_no", "TH1"}, {"pur_cd", "58"}, {"tax", 90}, {"regn_no", kHolder}});
    insert(QStringLiteral("ard_taxpaid"), {{"recp_no", "TH4"}, {"pur_cd", "60"}, {"tax", 100}});

    // Lifetime receipts are left out of the last paid period.
    EXPECT_EQ(engine().GetLastClearPaidDate(58, kHolder), QStringLiteral("31-Mar-2010,Y,01-Apr-2009"));
    // Both receipt tables are merged into one list, oldest first: TH4 of July 2009 from ard_tax
    // falls between TH2 of April 2009 and TH3 of April 2010 from rd_tax.
    EXPECT_EQ(column(engine().GetPaymentAfter(kHolder), QStringLiteral("rcptno")),
              (QStringList{"TH1", "TH2", "TH4", "TH3"}));
    EXPECT_EQ(column(engine().GetPaymentAfter(kHolder, 60), QStringLiteral("rcptno")), QStringList{"TH4"});
    // Purpose 0 stands for no restriction on the purpose. The day itself is included, as TH4
    // starts and is paid on 01-Jul-2009. TH2 is left out although its period runs on to
    // 31-Mar-2010, so the end of the period is not what is compared.
    EXPECT_EQ(column(engine().GetPaymentAfter(kHolder, 0, QStringLiteral("01-Jul-2009")), QStringLiteral("rcptno")),
              (QStringList{"TH4", "TH3"}));
    // A date that cannot be read sets no lower bound here: all four receipts come back, just as
    // without a date. Other calls of the engine answer -1 to such a date.
    EXPECT_EQ(column(engine().GetPaymentAfter(kHolder, 0, QStringLiteral("not a date")), QStringLiteral("rcptno")).size(), 4);
    // Of the two yearly receipts this picks TH2, whose period begins on the given day. TH1 ended
    // the day before.
    EXPECT_EQ(column(engine().GetLastFromRD_Tax(kHolder, 58, QStringLiteral("01-Apr-2009")), QStringLiteral("recp_no")),
              QStringList{"TH2"});
    EXPECT_EQ(engine().GetLastFromRD_TaxPaid(QStringLiteral("TH2"), 58).recordCount(), 1);
    EXPECT_EQ(column(engine().GetTaxPaidDtl(kHolder, 58), QStringLiteral("recp_no")), (QStringList{"TH1", "TH2"}));
    // TH4 is stored in ard_tax, so a lookup by receipt number has to reach that table as well as
    // rd_tax.
    EXPECT_EQ(column(engine().GetTaxRcptDtl(QStringLiteral("TH4")), QStringLiteral("tax_mode")), QStringList{"Q"});
    // TH1 and TH2 both match the vehicle and the purpose, yet a single row is expected, that of
    // the later receipt.
    EXPECT_EQ(column(engine().GetMaxFromRD_TaxPaid(kHolder, 58), QStringLiteral("recp_no")), QStringList{"TH2"});

    // Renaming the table makes the read fail. The engine must throw, because a blank answer
    // already means that the vehicle has no clearance. This comes last since tax_clear is gone
    // afterwards.
    cnn().exec(QStringLiteral("ALTER TABLE tax_clear RENAME TO tax_clear_old"));
    EXPECT_THROW(engine().GetLastClearFromDate(58, kHolder), db::DbError);
}

// An order can record a clearance, an amount still open, or both. The table of cases fixes which
// rows each combination of amounts leaves behind.
TEST_F(TaxRecords, ClearanceByOrder)
{
    struct Case
    {
        const char *vehicle;
        // Amounts are 64 bits wide because the last case uses a refund of 3000000000, above the
        // 2147483647 that a signed 32-bit number can hold.
        qint64 balTax, balFine, excess, refund;
        int balanceRows, clearRows;
    };
    // Tax and fine are judged by their sum. 500 + 0 leaves a balance row and no clearance, while
    // 100 + -100 is 0 and clears the vehicle without a balance row. An excess or a refund does not
    // hold up the clearance, but is kept in a balance row, so these cases expect one of each.
    const Case cases[] = {
        {"TH19  0101", 0, 0, 0, 0, 0, 1},
        {"TH19  0102", 500, 0, 0, 0, 1, 0},
        {"TH19  0103", 0, 0, 100, 0, 1, 1},
        {"TH19  0104", 100, -100, 0, 0, 0, 1},
        {"TH19  0105", 0, 0, 0, 3000000000LL, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vehicle);
        EXPECT_EQ(engine().UpdateTaxClear(QLatin1String(c.vehicle), QStringLiteral("01-Apr-2020"),
                                          QStringLiteral("31-Mar-2021"), c.balTax, c.balFine, c.excess,
                                          c.refund, QStringLiteral("DTO"), QStringLiteral("05-Apr-2020"),
                                          QStringLiteral("ORD/1"), QStringLiteral("BY ORDER"),
                                          QStringLiteral("CLERK1"), QStringLiteral("06-Apr-2020")),
                  1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_balance WHERE regn_no = ?"), {QLatin1String(c.vehicle)}),
                  c.balanceRows);
        // The order number and its date must arrive in tcr_no and iss_dt. The date passed as
        // 05-Apr-2020 is checked as a real date, which would expose day and month being swapped.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_clear WHERE regn_no = ? AND tcr_no = 'ORD/1'"
                                       " AND iss_dt = DATE '2020-04-05' AND pur_cd = 58"),
                        {QLatin1String(c.vehicle)}),
                  c.clearRows);
    }
    // Amounts of zero would normally give a clearance, so the unreadable order date is the one
    // reason for the -1. The count after it shows that no row was written before the refusal.
    EXPECT_EQ(engine().UpdateTaxClear(QStringLiteral("TH19  0106"), QStringLiteral("01-Apr-2020"),
                                      QStringLiteral("31-Mar-2021"), 0, 0, 0, 0, QStringLiteral("DTO"),
                                      QStringLiteral("no day"), QStringLiteral("ORD/2"), QString(),
                                      QStringLiteral("CLERK1"), QStringLiteral("06-Apr-2020")),
              -1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_clear WHERE tcr_no = 'ORD/2'")), 0);

    // Open balances, excesses and refunds count only rows without a receipt.
    cnn().exec(QStringLiteral("UPDATE tax_balance SET recp_no = '0' WHERE regn_no = 'TH19  0103'"));
    // The rows of 0102 and 0105 still have no receipt and are found. That of 0103 has just been
    // given receipt '0', and even this value takes its excess out of the open ones.
    EXPECT_EQ(engine().GetTaxBalance(QStringLiteral("TH19  0102"), 58).recordCount(), 1);
    EXPECT_EQ(engine().GetTaxExcess(QStringLiteral("TH19  0103"), 58).recordCount(), 0);
    EXPECT_EQ(engine().GetTaxRefund(QStringLiteral("TH19  0105"), 58).recordCount(), 1);
}

TEST_F(TaxRecords, CollectionTotalsAndInstruments)
{
    // The time of 15:30 matters: the totals below ask for 10-Jun to 10-Jun, and the draft is
    // missed if the upper bound is taken as midnight at the start of that day.
    insert(QStringLiteral("tax_draft"), {{"draft_cd", 2}, {"flag", "D"}, {"amount", 100.5}, {"bank_code", "SB01"},
                                         {"received_dt", QDateTime(QDate(2024, 6, 10), QTime(15, 30))},
                                         {"deal_cd", "CASHIER1"}});
    insert(QStringLiteral("tax_draft"), {{"draft_cd", 12}, {"flag", "D"}, {"amount", 200}, {"bank_code", "CB02"},
                                         {"received_dt", QDate(2024, 6, 11)}, {"deal_cd", "CASHIER2"}});
    // Code 120 contains both 12 and 2 as text, which catches a list lookup that compares parts of
    // codes. Its flag Q also keeps its 50 out of the totals for D.
    insert(QStringLiteral("tax_draft"), {{"draft_cd", 120}, {"flag", "Q"}, {"amount", 50}, {"bank_code", "XX"},
                                         {"received_dt", QDate(2024, 6, 10)}, {"deal_cd", "CASHIER1"}});
    insert(QStringLiteral("oth_off_payment"), {{"veh_no", kHolder}, {"recp_no", "OB/1"}, {"off_rcpt_amt", 700},
                                               {"off_rcpt_dt", QDate(2024, 6, 10)}, {"deal_cd", "CASHIER1"},
                                               {"pur_cd", 58}});
    const QString from = QStringLiteral("10-Jun-2024");
    const QString to = QStringLiteral("10-Jun-2024");
    // The total is a whole number with the fraction cut off: 100.5 gives 100, and in the next
    // check 100.5 + 200 = 300.5 gives 300.
    EXPECT_EQ(engine().GetTotOtherThanCashAmt(QStringLiteral("CASHIER1"), from, to, QStringLiteral("D")), 100);
    // An empty cashier means the drafts of every cashier, so CASHIER2's 200 is added.
    EXPECT_EQ(engine().GetTotOtherThanCashAmt(QString(), from, QStringLiteral("11-Jun-2024"), QStringLiteral("D")), 300);
    // Kind O is summed from oth_off_payment instead of tax_draft, hence the 700. Kind L has no
    // rows at all, and a sum over nothing must come back as 0.
    EXPECT_EQ(engine().GetTotOtherThanCashAmt(QStringLiteral("CASHIER1"), from, to, QStringLiteral("O")), 700);
    EXPECT_EQ(engine().GetTotOtherThanCashAmt(QStringLiteral("CASHIER1"), from, to, QStringLiteral("L")), 0);
    // A failed read is no zero.
    cnn().exec(QStringLiteral("ALTER TABLE tax_draft RENAME TO tax_draft_old"));
    EXPECT_THROW(engine().GetTotOtherThanCashAmt(QStringLiteral("CASHIER1"), from, to, QStringLiteral("D")),
                 db::DbError);
    // The table gets its name back because the draft lists that follow read it.
    cnn().exec(QStringLiteral("ALTER TABLE tax_draft_old RENAME TO tax_draft"));

    // The list is framed by commas, and a code counts only as a whole entry: 12 finds neither 2
    // nor 120.
    EXPECT_EQ(column(engine().GetDraftDetails(QStringLiteral(",12,")), QStringLiteral("draft_cd")), QStringList{"12"});
    // 2 is expected before 120, which sorting the codes as text would turn round.
    EXPECT_EQ(column(engine().GetDraftDetails(QStringLiteral(",2,120,")), QStringLiteral("draft_cd")),
              (QStringList{"2", "120"}));
    // An empty list selects nothing; it is not read as a request for all drafts.
    EXPECT_EQ(engine().GetDraftDetails(QString()).recordCount(), 0);
    EXPECT_EQ(column(engine().getAllDrafts(QStringLiteral("D"), from, QStringLiteral("11-Jun-2024"), QString()),
                     QStringLiteral("draft_cd")),
              (QStringList{"12", "2"}));
    // Draft 12 fails both conditions here, being received a day later and by CASHIER2.
    EXPECT_EQ(column(engine().getAllDrafts(QStringLiteral("D"), from, to, QStringLiteral("CASHIER1")),
                     QStringLiteral("draft_cd")),
              QStringList{"2"});
    EXPECT_EQ(engine().GetOthOffDetails(QStringLiteral("OB/1"), 58).recordCount(), 1);
}

// The first half follows exemptions from entry to clearance; the second issues welfare tax
// receipts, where receipt, instrument and counter have to agree.
TEST_F(TaxRecords, ExemptionsAndWelfareTax)
{
    EXPECT_EQ(engine().insertTaxExemp(kHolder, QStringLiteral("01-Apr-2020"), QStringLiteral("31-Mar-2021"),
                                      QStringLiteral("DTO"), QStringLiteral("P/1"), QStringLiteral("15-Mar-2020"),
                                      QStringLiteral("FLOOD"), QStringLiteral("CLERK1"), QStringLiteral("16-Mar-2020")),
              1);
    // The end date and the permission date may be left empty, and the exemption is stored all the
    // same. A start date that cannot be read is refused with -1, and the count of 2 further down
    // shows that the refused entry left no row.
    EXPECT_EQ(engine().insertTaxExemp(kHolder, QStringLiteral("01-Apr-2021"), QString(), QStringLiteral("DTO"),
                                      QStringLiteral("P/2"), QString(), QString(), QStringLiteral("CLERK1"),
                                      QStringLiteral("16-Mar-2021")),
              1);
    EXPECT_EQ(engine().insertTaxExemp(kHolder, QStringLiteral("first of April"), QString(), QString(), QString(),
                                      QString(), QString(), QStringLiteral("CLERK1"), QString()),
              -1);
    EXPECT_EQ(engine().GetExemNotClrd(kHolder).recordCount(), 2);
    // One call closes all open exemptions of the vehicle, and the answer is 1 for success although
    // two rows change. The new end date 30-Jun-2021 replaces the 31-Mar-2021 of the first and
    // fills the empty one of the second.
    EXPECT_EQ(engine().updateTaxExemp(kHolder, QStringLiteral("30-Jun-2021"), QStringLiteral("20-Jun-2021"),
                                      QStringLiteral("DTO"), QStringLiteral("21-Jun-2021"), QStringLiteral("CLERK1")),
              1);
    EXPECT_EQ(engine().GetExemNotClrd(kHolder).recordCount(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_exem WHERE regn_no = ? AND exem_to = DATE '2021-06-30'"
                                   " AND c_deal_cd = 'CLERK1'"),
                    {kHolder}),
              2);

    // Cash: no instrument; cheque: one of the welfare amount, numbered from the counter.
    cnn().exec(QStringLiteral("UPDATE tpt_sequence SET draft_cd = 40"));
    // A cash payment takes a receipt number but must not move the instrument counter. It stays at
    // 40, so the cheque that follows gets 41.
    EXPECT_TRUE(test::doneWith(engine().UpdateWelfareTax(kHolder, 40000, QStringLiteral("C"), QStringLiteral("CASHIER1"), QString(),
                                                         QString(), QString(), QString()),
                               QStringLiteral("TX190001")));
    EXPECT_TRUE(test::doneWith(engine().UpdateWelfareTax(kHolder, 250, QStringLiteral("Q"), QStringLiteral("CASHIER1"),
                                                         QStringLiteral("CH9"), QStringLiteral("01/06/2024"),
                                                         QStringLiteral("SB01"), QStringLiteral("MAIN")),
                               QStringLiteral("TX190002")));
    // No receipt date is passed to the call, so the rows are expected to carry the current day.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QStringList rows;
    // Each row is joined into one string to be compared whole. concat_ws skips nulls, so the cash
    // row matches only if a real 0 is stored as its draft_cd.
    const db::Recordset welfare = cnn().query(
        QStringLiteral("SELECT concat_ws('|', rcpt_no, welfare_amt, draft_cd, to_char(rcpt_dt, 'YYYY-MM-DD'))"
                       " FROM tax_welfare ORDER BY rcpt_no"));
    for (const db::Recordset::Row &row : welfare.rows())
        rows << row.value(0).toString();
    EXPECT_EQ(rows, (QStringList{"TX190001|40000.00|0|" + today, "TX190002|250.00|41|" + today}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_draft WHERE draft_cd = 41 AND flag = 'Q' AND amount = 250")), 1);

    // Without a book nothing stays, not even the instrument.
    cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
    EXPECT_TRUE(test::refusedAs(engine().UpdateWelfareTax(kHolder, 250, QStringLiteral("Q"), QStringLiteral("CASHIER1"),
                                                          QStringLiteral("CH10"), QStringLiteral("01/06/2024"),
                                                          QStringLiteral("SB01"), QStringLiteral("MAIN")),
                                vehiclerecord::Refusal::NoReceiptNumber, QStringLiteral("Error: NoBook")));
    // The instrument is prepared along with the receipt, so a refusal for want of a number has to
    // undo it too. The cheque number CH10 is used nowhere else and makes the check unambiguous.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_draft WHERE draft_num = 'CH10'")), 0);
    // The book is still expired here, yet the refusal is Failed and not NoReceiptNumber: the
    // impossible cheque date stops the call before the missing book does.
    EXPECT_TRUE(test::refusedAs(engine().UpdateWelfareTax(kHolder, 250, QStringLiteral("Q"), QStringLiteral("CASHIER1"),
                                                          QStringLiteral("CH11"), QStringLiteral("99/99/2024"), QString(),
                                                          QString()),
                                vehiclerecord::Refusal::Failed, QStringLiteral("Error")));
}

// The same particulars are written to owner and tax_owner side by side, as both tables have to
// accept and refuse the same input.
TEST_F(TaxRecords, OwnerAndTaxOwnerRecords)
{
    ClsTaxSlab::OwnerParticulars p;
    p.vehNo = QStringLiteral("TH19  0201");
    p.chasiNo = QStringLiteral("CH-TH-201");
    p.regDate = QStringLiteral("05-Jan-2015");
    // The quote would break a statement put together from plain text, and the outer blanks show
    // the difference between the two writes: the insert stores them as given, the later update
    // trims them.
    p.oName = QStringLiteral(" O'BRIEN ");
    p.vhClass = 7;
    p.pvtComm = QStringLiteral("C");
    p.hp = QStringLiteral("120.5");
    p.cc = QStringLiteral("4000");
    p.seatCap = 2;
    p.ladenWt = 16000;
    p.floorArea = 12.5;
    p.ownerCd = 1;
    p.fuel = 2;
    p.taxMode = QStringLiteral("Q");
    EXPECT_EQ(engine().InsertOwnerDetail(p), 1);
    EXPECT_EQ(engine().InsertTaxOwnerDetail(p), 1);
    // A second insert of the same vehicle is answered with -1 and does not throw.
    EXPECT_EQ(engine().InsertOwnerDetail(p), -1); // already registered
    EXPECT_EQ(engine().getOwnerDetail(p.vehNo).text(QStringLiteral("o_name")), QStringLiteral(" O'BRIEN "));
    const db::Recordset taxOwner = engine().getTaxOwnerDetail(p.vehNo);
    EXPECT_EQ(taxOwner.date(QStringLiteral("regn_dt")), QDate(2015, 1, 5));
    EXPECT_EQ(taxOwner.number(QStringLiteral("floor_area")), 12.5);

    // A registration date that is no date writes neither row; an empty one stores none.
    const struct
    {
        const char *vehicle;
        const char *regDate;
        int result;
        QDate stored; // none: NULL
    } dates[] = {
        {"TH19  0211", "31/02/2015", -1, {}},
        {"TH19  0212", "12/1_/____", -1, {}},
        {"TH19  0213", "", 1, {}},
        {"TH19  0214", "05/01/2015", 1, QDate(2015, 1, 5)},
    };
    // Each case needs a vehicle number of its own, since a repeated one is also answered with -1
    // and would hide the effect of the date.
    for (const auto &c : dates) {
        SCOPED_TRACE(c.regDate);
        ClsTaxSlab::OwnerParticulars d = p;
        d.vehNo = QLatin1String(c.vehicle);
        // Slashed dates are read day first: 05/01/2015 is 5 January, the same day as 05-Jan-2015
        // above. 31/02/2015 has the right form but is no day of the calendar, and 12/1_/____ is a
        // half-filled entry mask.
        d.regDate = QLatin1String(c.regDate);
        EXPECT_EQ(engine().InsertOwnerDetail(d), c.result);
        EXPECT_EQ(engine().InsertTaxOwnerDetail(d), c.result);
        for (const char *table : {"owner", "tax_owner"}) {
            const db::Recordset row = cnn().query(
                QStringLiteral("SELECT regn_dt::date AS regn_dt FROM %1 WHERE regn_no = ?")
                    .arg(QLatin1String(table)),
                {d.vehNo});
            EXPECT_EQ(row.recordCount(), c.result == 1 ? 1 : 0) << table;
            // There is a date to read only if the row was written. For the empty date the stored
            // NULL turns into an invalid QDate, which equals the default one in the table.
            if (c.result == 1) {
                EXPECT_EQ(row.value(QStringLiteral("regn_dt")).toDate(), c.stored) << table;
            }
        }
    }

    p.hp = QStringLiteral("130");
    EXPECT_EQ(engine().UpdateOwnerDetail(p), 1);
    EXPECT_EQ(engine().UpdateTaxOwnerDetail(p), 1);
    EXPECT_EQ(engine().getOwnerDetail(p.vehNo).text(QStringLiteral("o_name")), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(engine().getTaxOwnerDetail(p.vehNo).number(QStringLiteral("hp")), 130);
    // The hp arrives as text, and text that is no number fails the whole update. p keeps this
    // value afterwards, and the permit insert that follows succeeds regardless.
    p.hp = QStringLiteral("a lot");
    EXPECT_EQ(engine().UpdateOwnerDetail(p), -1);
    EXPECT_EQ(engine().InsertPermitDetail(p), 1);

    // The chassis number is trimmed before the search. The loop above copied it to 0213 and 0214
    // as well, so three owners share it, and the answer expected is the first vehicle.
    EXPECT_EQ(engine().CheckDupChassisNo(QStringLiteral("  CH-TH-201 ")), p.vehNo);
    EXPECT_EQ(engine().CheckDupChassisNo(QStringLiteral("NOBODY")), QString());
    cnn().exec(QStringLiteral("ALTER TABLE owner RENAME COLUMN chasi_no TO chassis"));
    // An empty answer means that the chassis number is free, so a failed read must throw and not
    // look like that.
    EXPECT_THROW(engine().CheckDupChassisNo(QStringLiteral("CH-TH-201")), db::DbError);
    cnn().exec(QStringLiteral("ALTER TABLE owner RENAME COLUMN chassis TO chasi_no"));

    // The vehicle is linked through a different column in each table: regn_no in trailer,
    // link_regn_no in side_trailer and p_reg_no in permit.
    insert(QStringLiteral("trailer"), {{"regn_no", p.vehNo}, {"ul_wt", 3000}});
    insert(QStringLiteral("side_trailer"), {{"link_regn_no", p.vehNo}, {"regn_no", "TH19  0202"}});
    insert(QStringLiteral("permit"), {{"p_reg_no", p.vehNo}, {"pmt_no", "P/77"}});
    EXPECT_EQ(engine().GetAttachedTrailerDetail(p.vehNo).recordCount(), 1);
    EXPECT_EQ(engine().GetRegisteredTrailerDetail(p.vehNo).recordCount(), 1);
    EXPECT_EQ(engine().GetPermitDetails(p.vehNo).recordCount(), 1);
    EXPECT_EQ(column(engine().getPermit(QStringLiteral("PS")), QStringLiteral("pcode")), QStringList{"101"});
    EXPECT_EQ(column(engine().getPermit(QStringLiteral("GD")), QStringLiteral("pcode")), QStringList{"102"});
    EXPECT_EQ(column(engine().getPermit(QStringLiteral("SP")), QStringLiteral("pcode")), QStringList{"103"});
    // The group code is matched by case. Lower-case gd is not taken for GD, and an unknown code
    // lists all three permits instead of none.
    EXPECT_EQ(engine().getPermit(QStringLiteral("gd")).recordCount(), 3);
}

// A write of the road-tax engine or the registration class that names a row that is not there
// changes nothing and says so, as the cancellations and the other updates do, instead of
// reporting success. The neighbours of the missing rows (slabs 1 and 3, components 1 and 3,
// working lines 1 and 3) show that nothing is renumbered either, and the fee of a temporary
// registration without its record is not marked used.
TEST_F(TaxRecords, AWriteThatFindsNoRowChangesNothingAndSaysSo)
{
    slab(QStringLiteral("TN"), 1, {});
    slab(QStringLiteral("TN"), 3, {});
    component(QStringLiteral("TN"), 1, 1, {});
    component(QStringLiteral("TN"), 1, 3, {});
    for (int line : {1, 3})
        insert(QStringLiteral("rd_tax_tmp"), {{"srno", line}, {"tax_string", "TN19  0001=>58"}, {"deal_cd", "CASHTN"}});
    // The fee of a temporary registration whose record is missing.
    insert(QStringLiteral("account"), {{"recp_no", "TNR1"}, {"a_reg_no", "TN18T 0001"}, {"pur_cd", 15}});
    // Both classes work on the fixture's connection, so their writes show up in the snapshots
    // taken below.
    clsRegistration reg(cnn());
    clsPenalty penalty(cnn());
    // Reduces each table to one digest of all its rows as text. The rows are sorted first, so
    // their physical order does not matter, while any changed, added or removed value does. An
    // empty table aggregates to NULL, which coalesce turns into a text that can be hashed. A write
    // to a table outside this list would go unnoticed, so a new case may need its table added.
    const auto everything = [&] {
        QStringList all;
        for (const char *table : {"tax_slab", "tax_slab_add", "tax_slab_age", "tax_slab_vch_parm", "penalty_slab",
                                  "penalty_slab_param", "rd_tax_tmp", "rd_tax", "rd_taxpaid", "tax_clear",
                                  "rd_tax_cancel", "tax_exem", "owner", "tax_owner", "print_head", "rcptno_mast",
                                  "account_cancel", "temp_owner", "verify_dtls", "account", "oth_off_payment",
                                  "hypth"})
            all << rows(QStringLiteral("SELECT md5(coalesce(string_agg(t::text, '|' ORDER BY t::text), ''))"
                                       " FROM %1 t")
                            .arg(QLatin1String(table)));
        return all;
    };
    // What each write answers: "done" when it reports success, else its refusal.
    const auto said = [](const auto &result) -> QString {
        using Result = std::decay_t<decltype(result)>;
        // The writes answer in three types. The branches are chosen at compile time because done()
        // and detail exist on Outcome alone and would not compile for a bool or a number. For
        // numbers 1 is success, and any other value is shown as it is, such as -1.
        if constexpr (std::is_same_v<Result, Outcome>)
            return result.done() ? QStringLiteral("done") : result.detail;
        else if constexpr (std::is_same_v<Result, bool>)
            return result ? QStringLiteral("done") : QStringLiteral("false");
        else
            return result == 1 ? QStringLiteral("done") : QString::number(result);
    };
    TaxSlabRow missingSlab;
    missingSlab.vchType = QStringLiteral("TN");
    missingSlab.slabCode = 2;
    TaxSlabAddRow missingComponent;
    missingComponent.vchType = QStringLiteral("TN");
    missingComponent.slabCode = 1;
    missingComponent.addCode = 2;
    ClsTaxSlab::OwnerParticulars nobody;
    nobody.vehNo = QStringLiteral("TN19  0999");
    nobody.oName = QStringLiteral("NOBODY");
    const struct
    {
        // The writes are stored as functions and not run while the table is built, because each
        // must happen between its own two snapshots. They capture the rows and objects above by
        // reference, so those have to stay in scope until the loop ends.
        const char *what;
        std::function<QString()> write;
        const char *says;
    } cases[] = {
        {"slab update", [&] { return said(engine().UpdateTaxSlab(missingSlab)); }, "-1"},
        {"slab deletion", [&] { return said(engine().DeleteTaxSlab(QStringLiteral("TN"), 2)); }, "-1"},
        {"component update", [&] { return said(engine().UpdateAddTaxSlab(missingComponent)); },
         "There is no component 2 of tax slab 1 of TN."},
        {"component deletion", [&] { return said(engine().DeleteAddTaxSlab(QStringLiteral("TN"), 1, 2)); },
         "There is no component 2 of tax slab 1 of TN."},
        {"class parameters",
         [&] {
             return said(engine().UpdateParameters(QStringLiteral("01-Apr-1999"), 31,
                                                   {{QStringLiteral("chkcalendarqtr"), QStringLiteral("Y")}}));
         },
         "There are no tax parameters of class 31 from 01-Apr-1999."},
        {"penalty rate", [&] { return said(penalty.UpdatePenaltySlab(99, 1, 0, 3, 2, 0, 0, 0, 1)); }, "false"},
        {"penalty rule",
         [&] {
             return said(penalty.UpdatePenaltyParam(99, QStringLiteral("M"), 1, 1, 1, 1, {}, {}, {}, {}, {}));
         },
         "false"},
        {"working line", [&] { return said(engine().DeleteTmpRoadTax(2, QStringLiteral("CASHTN"))); }, "-1"},
        {"tax receipt correction",
         [&] {
             return said(engine().CorrectTaxReceipt(QStringLiteral("TN-NONE"), QStringLiteral("TN19  0002"), {},
                                                    QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1")));
         },
         "There is no tax receipt TN-NONE."},
        {"exemption clearance",
         [&] {
             return said(engine().updateTaxExemp(nobody.vehNo, QStringLiteral("30-Jun-2021"), {}, {},
                                                 QStringLiteral("21-Jun-2021"), QStringLiteral("CLERK1")));
         },
         "-1"},
        {"owner", [&] { return said(engine().UpdateOwnerDetail(nobody)); }, "-1"},
        {"tax owner", [&] { return said(engine().UpdateTaxOwnerDetail(nobody)); }, "-1"},
        {"print headings",
         [&] { return said(reg.UpdatePrintHeads(QStringLiteral("NONE"), QStringLiteral("A"), {}, {})); },
         "There are no print headings NONE."},
        {"receipt book",
         [&] {
             return said(reg.updateBook(BookAction::Expire, QStringLiteral("TN"), 1, 100, QStringLiteral("U9"), 0));
         },
         "There is no receipt book TN from 1 to 100 of U9."},
        {"receipt book reset",
         [&] {
             return said(reg.updateBook(BookAction::Reset, QStringLiteral("TN"), 1, 100, QStringLiteral("U9"), 50));
         },
         "There is no receipt book TN from 1 to 100 of U9."},
        {"temporary registration entry",
         [&] {
             // Receipt TNR1 exists in account for exactly this vehicle, so the missing temporary
             // record alone is what refuses the update. The account table is part of the snapshot
             // and would show the fee being touched.
             return said(reg.updateTempRegn(QStringLiteral("TN18T 0001"), QStringLiteral("TNR1"),
                                            QStringLiteral("NOBODY"), 3, {}, {}, {}, 7, {}, 18, {}, {}, {}, {}, {},
                                            2024, 5, {}, {}, {QStringLiteral("HP><BANK><A><B><C><><TNR1")},
                                            QStringLiteral("CLERK1"), QStringLiteral("02/05/2024"), false));
         },
         "Error : No temporary registration TN18T 0001 to update."},
        {"receipt books expired by list",
         [&] { return said(reg.updateReceiptMaster({QStringLiteral("TN")}, {QStringLiteral("U9")}, {}, 0, {}, 0, true)); },
         "There is no receipt book TN of U9."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The snapshot is taken anew for each case, so a write that does change something is
        // reported under its own name and does not make the later cases fail as well.
        const QStringList before = everything();
        EXPECT_EQ(c.write(), QString::fromLatin1(c.says));
        EXPECT_EQ(everything(), before);
    }
}
