// SPDX-License-Identifier: LicenseRef-QEB
// Posting, cancelling and correcting tax receipts.
#include "TaxEngineFixture.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "platform/db/Transaction.h"

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

// Drives the tax engine against a database and checks the rows it leaves behind. Two line builders
// make the strings of a collection, post() hands them to UpdateRoadTax under a fixed date, and
// written() reads the affected tables back as one list, so a whole posting can be compared at once
// or shown to have changed nothing. Receipt numbers and instrument codes come from counters kept
// in the database, so the expected values depend on the order of the postings within a test. The
// cancel check, deletion and correction work on receipts that the same test has posted before.
const QString kUser = QStringLiteral("CASHIER1");
// Two blanks stand between series and number, and the LIKE 'TP19%' filters below find both
// vehicles by their common prefix.
const QString kA = QStringLiteral("TP19  0001");
const QString kB = QStringLiteral("TP19  0002");

// The posting returns its receipt numbers filled with blanks to 17 characters, so 'TX190001' is
// followed by nine blanks. The tables hold the number without them, which is why the queries
// compare with the bare text.
QString padded(const QString &receipt)
{
    return receipt.leftJustified(17);
}

/// A tax line of fifteen fields.
QString taxLine(const QString &vehicle, int purpose, const QString &mode, const QString &from,
                const QString &to, int tax, int exempted = 0, const QString &surcharge = "0",
                int penalty = 0, const QString &excessSwitch = "False", int cash = 0)
{
    // The position decides the meaning, so the constant zeros must stay: they keep the tax at the
    // seventh place, the exemption at the eighth and the excess switch at the twelfth. A line cut
    // short fails the whole posting.
    return QStringList{vehicle, QString::number(purpose), mode, from, to, QStringLiteral("0"),
                       QString::number(tax), QString::number(exempted), QStringLiteral("0"), surcharge,
                       QString::number(penalty), excessSwitch, QStringLiteral("0"),
                       QString::number(cash), QStringLiteral("0")}
        .join(QStringLiteral("=>"));
}

// A fee line stops after seven fields. The four empty ones stand where a tax line has its mode,
// period and first zero, so the fee falls on the same place as the tax.
QString feeLine(const QString &vehicle, int purpose, int fee)
{
    return QStringList{vehicle, QString::number(purpose), QString(), QString(), QString(), QString(),
                       QString::number(fee)}
        .join(QStringLiteral("=>"));
}

// Adds to the engine fixture a known instrument counter, a snapshot of the posting's tables and a
// short form of the posting call.
class TaxReceipts : public test::TaxEngineFixture
{
protected:
    void SetUp() override
    {
        // The base setup has to come first, as the next statement already works on the fixture's
        // connection and on a row of tpt_sequence.
        TaxEngineFixture::SetUp();
        // The counter holds the last code given out: from 11 the first instrument posted gets 12
        // and the second 13. The expected draft codes in the tests rest on this.
        cnn().exec(QStringLiteral("UPDATE tpt_sequence SET draft_cd = 11"));
    }


    /// Every row the posting writes, as texts.
    QStringList written()
    {
        // Each row starts with its table's name, so a row that lands in the wrong table shows up
        // in the comparison. concat_ws leaves NULL columns out together with their separator; the
        // two columns of tax_balance that may be unset are therefore turned into '-' to keep their
        // place. The tables follow in a fixed order, and expected lists must keep to it.
        QStringList all;
        all << rows(QStringLiteral("SELECT concat_ws('|', 'rd_tax', recp_no, r_reg_no, tax_mode, draft_cash,"
                                   " tax_amt, fine, to_char(recp_dt, 'DD-MM-YYYY'), to_char(tax_from, 'DD-MM-YYYY'),"
                                   " to_char(tax_upto, 'DD-MM-YYYY'), deal_cd, pur_cd) FROM rd_tax"
                                   " WHERE r_reg_no LIKE 'TP19%' ORDER BY recp_no, tax_from"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'ard_tax', recp_no, r_reg_no, tax_mode, tax_amt, pur_cd)"
                                   " FROM ard_tax WHERE r_reg_no LIKE 'TP19%' ORDER BY recp_no"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'tax_clear', tcr_no, regn_no, tax_opt,"
                                   " to_char(clear_fr, 'DD-MM-YYYY'), to_char(clear_to, 'DD-MM-YYYY'), pur_cd)"
                                   " FROM tax_clear WHERE regn_no LIKE 'TP19%' ORDER BY tcr_no, clear_fr"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'atax_clear', tcr_no, regn_no, tax_opt, pur_cd)"
                                   " FROM atax_clear WHERE regn_no LIKE 'TP19%'"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'rd_taxpaid', recp_no, tax, surcharge, penalty,"
                                   " draft_cd, cash_amt, pur_cd, regn_no) FROM rd_taxpaid"
                                   " WHERE regn_no LIKE 'TP19%' ORDER BY recp_no, tax"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'ard_taxpaid', recp_no, tax, exempted, draft_cd, pur_cd)"
                                   " FROM ard_taxpaid WHERE regn_no LIKE 'TP19%'"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'account', recp_no, a_reg_no, pur_cd, fees, fine)"
                                   " FROM account WHERE a_reg_no LIKE 'TP19%' ORDER BY recp_no"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'tax_draft', draft_cd, flag, draft_num, amount,"
                                   " to_char(dated, 'DD-MM-YYYY'), to_char(received_dt, 'DD-MM-YYYY'), status, deal_cd)"
                                   " FROM tax_draft WHERE deal_cd = 'CASHIER1' ORDER BY draft_cd"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'tax_balance', regn_no, coalesce(recp_no, '-'),"
                                   " coalesce(cashier_cd, '-')) FROM tax_balance ORDER BY regn_no"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'oth_off_payment', veh_no, recp_no, off_name,"
                                   " to_char(off_rcpt_dt, 'DD-MM-YYYY'), off_rcpt_amt) FROM oth_off_payment"));
        return all;
    }

    // Posts as at the counter of the own office: the last argument, which carries the payment at
    // another office, stays empty. The default user is CASHIER1, whose name the snapshot uses to
    // pick the instruments.
    TaxPosting post(const QStringList &lines, const QString &draftCash, const QStringList &drafts = {},
                 const QString &user = kUser)
    {
        // The engine takes the date by reference and may write to it, so it needs a variable and
        // not a temporary. A change made there is dropped here; the test for the other office
        // calls the engine directly to see it.
        QString date = QStringLiteral("10-Jun-2024");
        return engine().UpdateRoadTax(lines, date, user, draftCash, drafts, QString());
    }
};

} // namespace

// Covers one collection from the working list to the last table: two vehicles, tax and fee lines
// mixed, two instruments that count and one that does not.
TEST_F(TaxReceipts, APostingWritesEveryRecordUnderOneReceiptPerVehicle)
{
    // Fills the cashier's working list with two rows, so that the count of 0 at the end proves the
    // posting has emptied it.
    for (int i = 1; i <= 2; ++i)
        ASSERT_EQ(engine().UpdateTmpRoadTax(i, QStringLiteral("line %1").arg(i), {}, {}, {}, kUser), 1);
    // An open balance without a receipt number. The posting is expected to stamp it with the
    // receipt and the cashier.
    insert(QStringLiteral("tax_balance"), {{"regn_no", kA}, {"pur_cd", 58}, {"bal_tax", 100}, {"bal_fine", 0},
                                           {"excess_amt", 0}});
    // Here the receipt number is '0' and not NULL. Both forms count as not yet receipted, and this
    // row must be stamped as well.
    insert(QStringLiteral("tax_balance"), {{"regn_no", kB}, {"pur_cd", 60}, {"bal_tax", 0}, {"bal_fine", 0},
                                           {"excess_amt", 50}, {"recp_no", "0"}});
    // The purpose picks the tables: 58 goes to rd_tax, tax_clear and rd_taxpaid, 60 to their ard_
    // and atax_ counterparts, and the fees 99 and 83 to account. The first three lines share a
    // receipt because they name the same vehicle one after the other.
    const QStringList lines = {
        taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300, 0, "12.5", 24),
        feeLine(kA, 99, 40000),
        taxLine(kA, 58, "B", "01-Jan-2024", "31-Mar-2024", 100),
        taxLine(kB, 60, "Y", "01-Apr-2024", "31-Mar-2025", 600, 100, "0", 0, "True"),
        feeLine(kB, 83, 50),
    };
    // An instrument is flag, number, date, amount and two more texts, parted by '>?<'. The date is
    // day first, so 05/06/2024 is stored as 5 June. The third one has no date and is left out,
    // though its other fields are filled.
    const QStringList drafts = {"D>?<DD1001>?<05/06/2024>?<400>?<SB01>?<MAIN",
                                "D>?<DD1002>?<06/06/2024>?<500.5>?<CB02>?<EAST",
                                "D>?<DD1003>?<>?<1>?<SB01>?<NOT DATED"};
    EXPECT_EQ(post(lines, QStringLiteral("D"), drafts).text(), padded("TX190001") + "," + padded("TX190002"));

    // The first line is stored as 312.50, its tax of 300 plus the surcharge of 12.5, with the
    // penalty of 24 kept apart as fine; rd_taxpaid holds the three amounts separately. For the
    // second vehicle 600 less 100 exempted gives 500.00. The mode B line has its rd_tax row but
    // none in tax_clear. The paid rows of both receipts carry ',12,13,', as the instruments belong
    // to the collection and not to one vehicle.
    EXPECT_EQ(written(),
              (QStringList{
                  "rd_tax|TX190001|TP19  0001|B|D|100.00|0.00|10-06-2024|01-01-2024|31-03-2024|CASHIER1|58",
                  "rd_tax|TX190001|TP19  0001|Q|D|312.50|24.00|10-06-2024|01-04-2024|30-06-2024|CASHIER1|58",
                  "ard_tax|TX190002|TP19  0002|Y|500.00|60",
                  "tax_clear|TX190001|TP19  0001|Q|01-04-2024|30-06-2024|58",
                  "atax_clear|TX190002|TP19  0002|Y|60",
                  "rd_taxpaid|TX190001|100.00|0.00|0.00|,12,13,|0.00|58|TP19  0001",
                  "rd_taxpaid|TX190001|300.00|12.50|24.00|,12,13,|0.00|58|TP19  0001",
                  "ard_taxpaid|TX190002|600.00|100.00|,12,13,|60",
                  "account|TX190001|TP19  0001|99|40000.00|0.00",
                  "account|TX190002|TP19  0002|83|50.00|0.00",
                  "tax_draft|12|D|DD1001|400.00|05-06-2024|10-06-2024|N|CASHIER1",
                  "tax_draft|13|D|DD1002|500.50|06-06-2024|10-06-2024|N|CASHIER1",
                  "tax_balance|TP19  0001|TX190001|CASHIER1",
                  "tax_balance|TP19  0002|TX190002|CASHIER1",
              }));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax_tmp WHERE deal_cd = 'CASHIER1'")), 0);
    // The book holds the next number to give out: it starts at 190001, and two receipts move it to
    // 190003.
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'TX'")), 190003);
}

// A posting is all or nothing. Besides the rows themselves, the two counters and the working list
// must stand as they were, or numbers would be lost and the cashier would have to enter the lines
// again.
TEST_F(TaxReceipts, AFailedPostingLeavesNothingBehind)
{
    ASSERT_EQ(engine().UpdateTmpRoadTax(1, QStringLiteral("kept"), {}, {}, {}, kUser), 1);
    // Taken after the working list is filled and before the first attempt; the cases share this
    // snapshot, since none of them may change it.
    const QStringList before = written();
    const QStringList drafts = {"Q>?<CH1>?<05/06/2024>?<400>?<SB01>?<MAIN"};
    struct Case
    {
        // Printed by SCOPED_TRACE, so a failed check inside the loop tells which case it belongs
        // to.
        const char *name;
        QStringList lines;
        QStringList drafts;
        QString expected;
    };
    // Every one a failure, not a refusal.
    const Case cases[] = {
        {"a line short of fields", {taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300),
                                    QStringLiteral("TP19  0002=>58=>Q=>01-Apr-2024")},
         drafts, QStringLiteral("Error")},
        {"an excess switch that is neither", {taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300, 0, "0", 0, "maybe")},
         drafts, QStringLiteral("Error")},
        {"an amount that is no number", {taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300)},
         {"Q>?<CH1>?<05/06/2024>?<4OO>?<SB01>?<MAIN"}, QStringLiteral("Error")},
    };
    // In the first case a complete line precedes the short one, so rows for a sound line must not
    // survive the failure of a later one. In the last case the amount is '4OO', with letters in
    // place of zeros.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TaxPosting posted = post(c.lines, QStringLiteral("Q"), c.drafts);
        EXPECT_EQ(posted.refusal, Refusal::Failed);
        EXPECT_EQ(posted.text(), c.expected);
        EXPECT_EQ(written(), before);
        // The receipt number and, below, the instrument code are still the starting values: a
        // failed attempt uses up neither.
        EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'TX'")), 190001);
        EXPECT_EQ(count(QStringLiteral("SELECT draft_cd FROM tpt_sequence")), 11);
        // The working list is kept after a failure, in contrast to the successful posting above,
        // which clears it.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax_tmp WHERE deal_cd = 'CASHIER1'")), 1);
    }

    // No open book for the cashier and no common book: nothing is written.
    cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE user_id = '-All-'"));
    // CASHIER2 is used because this user depends on the common book, which has just been marked as
    // expired. The outcome is a refusal with its own reason, not the general failure of the cases
    // above.
    const TaxPosting noBook = post({taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300)}, QStringLiteral("Q"), drafts,
                                   QStringLiteral("CASHIER2"));
    EXPECT_EQ(noBook.refusal, Refusal::NoReceiptNumber);
    EXPECT_EQ(noBook.text(), QStringLiteral("Error: NoBook"));
    EXPECT_EQ(written(), before);
}

// A period counts as paid for a vehicle and a purpose together, and an overlap is enough; the
// dates need not be equal. Mode B is let through for a paid period, because it settles a balance.
TEST_F(TaxReceipts, APeriodIsPaidOnce)
{
    ASSERT_EQ(post({taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300)}, QStringLiteral("C")).text(),
              padded("TX190001"));
    // This snapshot holds the one paid quarter, April to June 2024 for purpose 58, against which
    // the first two cases run.
    const QStringList once = written();
    struct Case
    {
        const char *name;
        QStringList lines;
    };
    // In the second case the year from January to December encloses the paid quarter, and the
    // sound line for the other vehicle before it must fall with it. In the third nothing is paid
    // in the database yet: the two equal lines for May collide with each other.
    const Case cases[] = {
        {"the same quarter", {taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300)}},
        {"a year over it", {taxLine(kB, 58, "Y", "01-Apr-2024", "31-Mar-2025", 1200),
                            taxLine(kA, 58, "Y", "01-Jan-2024", "31-Dec-2024", 1200)}},
        {"twice in one collection", {taxLine(kB, 60, "M", "01-May-2024", "31-May-2024", 30),
                                     taxLine(kB, 60, "M", "01-May-2024", "31-May-2024", 30)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TaxPosting again = post(c.lines, QStringLiteral("C"));
        EXPECT_EQ(again.refusal, Refusal::PeriodPaid);
        // A refused collection names no receipts, not even for lines that would have passed alone.
        EXPECT_TRUE(again.receipts.isEmpty());
        EXPECT_EQ(written(), once);
        // One number was used by the first posting; the refused ones leave the book at 190002.
        EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'TX'")), 190002);
    }
    // The detail names vehicle and period, so that the cashier can tell which line of a collection
    // was turned down.
    EXPECT_EQ(post({taxLine(kA, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300)}, QStringLiteral("C")).detail,
              QStringLiteral("The tax of TP19  0001 from 01-Apr-2024 to 30-Jun-2024 is paid already."));
    // The next quarter, another purpose, and a balance of a paid period are paid.
    EXPECT_TRUE(post({taxLine(kA, 58, "Q", "01-Jul-2024", "30-Sep-2024", 300), taxLine(kA, 60, "Q", "01-Apr-2024",
                      "30-Jun-2024", 90), taxLine(kA, 58, "B", "01-Apr-2024", "30-Jun-2024", 40)},
                     QStringLiteral("C"))
                    .done());
}

// Deletion tells a receipt that was cancelled before from a number that was never issued. The last
// argument is true here, so the deletion runs in a transaction of its own.
TEST_F(TaxReceipts, AReceiptIsCancelledOnce)
{
    ASSERT_EQ(post({taxLine(kA, 58, "Y", "01-Apr-2024", "31-Mar-2025", 1200)}, QStringLiteral("C")).text(),
              padded("TX190001"));
    ASSERT_TRUE(test::doneWith(engine().DeleteTaxReceipt({QStringLiteral("TX190001")}, QString(), QStringLiteral("FIRST"),
                                                         QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"), true)));
    // The rows are gone from the live tables after the first deletion, yet the answer is not 'not
    // found': the number is still known as cancelled.
    EXPECT_TRUE(test::refusedAs(engine().DeleteTaxReceipt({QStringLiteral("TX190001")}, QString(), QStringLiteral("AGAIN"),
                                                          QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"), true),
                                Refusal::AlreadyCancelled, QStringLiteral("The tax receipt 'TX190001' is cancelled already.")));
    EXPECT_TRUE(test::refusedAs(engine().DeleteTaxReceipt({QStringLiteral("TX199999")}, QString(), QStringLiteral("NONE"),
                                                          QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"), true),
                                Refusal::NotFound, QStringLiteral("There is no tax receipt 'TX199999'.")));
    // The second attempt must not add another cancelled copy of the same receipt.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax_cancel WHERE recp_no = 'TX190001'")), 1);
}

TEST_F(TaxReceipts, PostingEdges)
{
    // Vehicles A, A, B, A take three numbers; a zero line keeps its number; cash posts no
    // instrument.
    const QStringList lines = {
        taxLine(kA, 58, "Y", "01-Apr-2024", "31-Mar-2025", 1200),
        taxLine(kA, 58, "Y", "01-Apr-2025", "31-Mar-2026", 1200),
        taxLine(kB, 58, "Y", "01-Apr-2024", "31-Mar-2025", 0),
        taxLine(kA, 58, "X", "01-Apr-2026", "31-Mar-2027", 5),
    };
    // A new number is taken whenever the vehicle differs from that of the line before, not once
    // for each vehicle, so the last line gets TX190003 although its vehicle already has TX190001.
    // The draft passed in is ignored because the collection is paid in cash.
    EXPECT_EQ(post(lines, QStringLiteral("C"), {"D>?<DD9>?<05/06/2024>?<400>?<SB01>?<MAIN"}).text(), QStringList({padded("TX190001"), padded("TX190002"), padded("TX190003")}).join(","));
    // TX190002 is absent: the line with zero tax took its number but wrote no rd_tax row.
    EXPECT_EQ(rows(QStringLiteral("SELECT recp_no || ':' || r_reg_no FROM rd_tax WHERE r_reg_no LIKE 'TP19%'"
                                  " ORDER BY recp_no, tax_from")),
              (QStringList{"TX190001:TP19  0001", "TX190001:TP19  0001", "TX190003:TP19  0001"}));
    // A line of mode X is recorded as tax but clears no period.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_clear WHERE tcr_no = 'TX190003'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_taxpaid WHERE regn_no LIKE 'TP19%'"
                                   " AND draft_cd IS NOT NULL")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_draft WHERE deal_cd = 'CASHIER1'")), 0);

    // Paid at another office: no book is touched and the office's date becomes the receipt's.
    QString date = QStringLiteral("10-Jun-2024");
    // With 'O' the last argument gives the office, its receipt number, date and amount. The number
    // is returned once per line here, so two lines for one vehicle give it twice, whereas lines of
    // an own receipt would share one entry.
    EXPECT_EQ(engine().UpdateRoadTax({taxLine(kB, 58, "Q", "01-Apr-2024", "30-Jun-2024", 300),
                                      taxLine(kB, 58, "Q", "01-Jul-2024", "30-Sep-2024", 300)},
                                     date, kUser, QStringLiteral("O"), {},
                                     QStringLiteral("ARTO BELTOLA>?<OB/77>?<01/06/2024>?<600"))
                  .text(),
              padded("OB/77") + "," + padded("OB/77"));
    // The caller's variable is overwritten with the text as the office gave it, day first with
    // slashes, and no longer has the form 10-Jun-2024 that was passed in.
    EXPECT_EQ(date, QStringLiteral("01/06/2024"));
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', recp_no, to_char(recp_dt, 'DD-MM-YYYY'))"
                                  " FROM rd_tax WHERE r_reg_no = ?"),
                   {kB}),
              (QStringList{"OB/77|01-06-2024", "OB/77|01-06-2024"}));
    // The office payment is noted for both lines, although they share one receipt number.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM oth_off_payment WHERE veh_no = ?"), {kB}), 2);
    // The three numbers used by the first posting account for 190004; the office payment took
    // none.
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'TX'")), 190004);

    // An empty collection with instruments posts the instruments alone.
    EXPECT_EQ(post({}, QStringLiteral("Q"), {"Q>?<CH7>?<05/06/2024>?<70>?<SB01>?<MAIN"}).text(), QString());
    // Without lines there is no receipt and the returned text is empty, but the cheque is stored
    // under the cashier all the same.
    EXPECT_EQ(rows(QStringLiteral("SELECT draft_num FROM tax_draft WHERE deal_cd = 'CASHIER1'")),
              QStringList{"CH7"});
}

// An instrument without a date and a line with nothing to pay are left out before the rest of
// them is read: fields they lack or cannot give do not fail the posting.
TEST_F(TaxReceipts, LinesLeftOutAreReadNoFurther)
{
    // The second line carries the switch 'maybe', which fails a posting when there is tax to pay.
    // With a tax of 0 it must not be looked at.
    const QStringList lines = {
        taxLine(kA, 58, "Y", "01-Apr-2024", "31-Mar-2025", 1200),
        taxLine(kB, 58, "Y", "01-Apr-2024", "31-Mar-2025", 0, 0, "0", 0, "maybe"),
    };
    // Three ways of having no date: the text ends there, the field is empty, or it holds blanks.
    // The first two lack further fields as well. DD10 alone is complete.
    const QStringList drafts = {"D>?<DD9>?<", "Q>?<CH8>?<>?<70", "D>?<DD7>?<  >?<70>?<SB01",
                                "D>?<DD10>?<05/06/2024>?<400>?<SB01>?<MAIN"};
    const TaxPosting posted = post(lines, QStringLiteral("D"), drafts);
    // A refusal ends the test here and prints the engine's detail, since the checks below would
    // say little without a posting.
    ASSERT_EQ(posted.refusal, Refusal::None) << posted.detail.toStdString();
    EXPECT_EQ(posted.text(), padded("TX190001") + "," + padded("TX190002"));
    // DD10 gets 12, the first free code, so the instruments left out before it have used none.
    EXPECT_EQ(rows(QStringLiteral("SELECT draft_cd || ':' || draft_num FROM tax_draft"
                                  " WHERE deal_cd = 'CASHIER1' ORDER BY draft_cd")),
              QStringList{"12:DD10"});
    EXPECT_EQ(rows(QStringLiteral("SELECT recp_no || ':' || draft_cd FROM rd_taxpaid"
                                  " WHERE regn_no LIKE 'TP19%'")),
              QStringList{"TX190001:,12,"});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax WHERE r_reg_no = ?"), {kB}), 0);
}

// The list belongs to a cashier, and its serial numbers run from 1 without holes, so a deletion
// has to move the later rows up.
TEST_F(TaxReceipts, TheWorkingListStaysNumberedWithoutGaps)
{
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(engine().UpdateTmpRoadTax(i, QStringLiteral("line %1").arg(i), QStringLiteral("d1"), {}, {}, kUser), 1);
    // The same serial number under another cashier is accepted, as numbers are unique within one
    // cashier's list.
    ASSERT_EQ(engine().UpdateTmpRoadTax(1, QStringLiteral("other cashier"), {}, {}, {}, QStringLiteral("CASHIER2")), 1);
    // A serial number already in use gives -1, and the row is not replaced.
    EXPECT_EQ(engine().UpdateTmpRoadTax(2, QStringLiteral("twice"), {}, {}, {}, kUser), -1);
    // Removing row 2 of four turns 3 into 2 and 4 into 3, while row 1 keeps its number.
    EXPECT_EQ(engine().DeleteTmpRoadTax(2, kUser), 1);
    const db::Recordset list = engine().GetTmpTaxDetail(kUser);
    QStringList got;
    for (const db::Recordset::Row &row : list.rows())
        got << row.value(0).toString() + ":" + row.value(1).toString();
    EXPECT_EQ(got, (QStringList{"1:line 1", "2:line 3", "3:line 4"}));
    // The other cashier's row is untouched by the deletion and the renumbering.
    EXPECT_EQ(engine().GetTmpTaxDetail(QStringLiteral("CASHIER2")).recordCount(), 1);
}

// The check comes first and changes nothing; it tells which receipts have to go together. Its
// receipts and draft codes are then handed to the deletion unchanged.
TEST_F(TaxReceipts, CancelCheckAndDeletion)
{
    // A cash receipt stands alone.
    ASSERT_EQ(post({taxLine(kA, 58, "Y", "01-Apr-2024", "31-Mar-2025", 1200), feeLine(kA, 99, 40)},
                   QStringLiteral("C")).text(), padded("TX190001"));
    // The answer is parted by asterisks: S for a single receipt, the quoted numbers, the draft
    // codes, a message and the word success. Codes and message are empty for cash, hence the three
    // asterisks in a row. The date may also be given with slashes.
    EXPECT_EQ(engine().CancelTaxReceipt(QStringLiteral("TX190001"), QString(), QStringLiteral("10/06/2024"), kUser).text(),
              QStringLiteral("S*'TX190001'***success"));
    // The receipt exists but is of 10 June, and asking for it under the next day does not find it.
    EXPECT_EQ(engine().CancelTaxReceipt(QStringLiteral("TX190001"), QString(), QStringLiteral("11-Jun-2024"), kUser).refusal,
              Refusal::NotFound);
    EXPECT_EQ(engine().CancelTaxReceipt(QStringLiteral("TX190001"), QString(), QStringLiteral("11-Jun-2024"), kUser).text(),
              QStringLiteral("****Can't find the receipt for user CASHIER1, may be receipt of previous date or"
                             " account closed."));

    // Two vehicles paid by one draft go together.
    ASSERT_EQ(post({taxLine(kA, 58, "Q", "01-Apr-2025", "30-Jun-2025", 300),
                    taxLine(kB, 58, "Q", "01-Apr-2025", "30-Jun-2025", 300),
                    taxLine(kB, 60, "Q", "01-Apr-2025", "30-Jun-2025", 90)},
                   QStringLiteral("D"), {"D>?<DD5>?<05/06/2024>?<690>?<SB01>?<MAIN"}).text(), padded("TX190002") + "," + padded("TX190003"));
    // Asking for one receipt brings back both, since both were paid with the draft of code 12.
    // Cancelling one alone would leave the other resting on an instrument that is no longer there.
    const TaxCancelCheck shared = engine().CancelTaxReceipt(QStringLiteral("TX190003"), QString(),
                                                            QStringLiteral("10-Jun-2024"), kUser);
    EXPECT_TRUE(shared.shared);
    EXPECT_EQ(shared.text(), QStringLiteral("M*'TX190002', 'TX190003'*,12,*Draft/Cheque is with multiple vehicle,\r\n"
                                     "Please Check you have to cancel all the following receipts:\r\n\r\n"
                                     "TX190002, TX190003*success"));
    // The ARD check answers S for the same receipt: of the two, TX190003 alone has a line of
    // purpose 60, the kind kept in the ard_ tables.
    EXPECT_EQ(engine().CancelARDTaxReceipt(QStringLiteral("TX190003"), QString(), QStringLiteral("10-Jun-2024"), kUser).text(),
              QStringLiteral("S*'TX190003'*,12,**success"));

    const QStringList receipts = shared.receipts;
    EXPECT_EQ(receipts, (QStringList{"TX190002", "TX190003"}));
    EXPECT_EQ(shared.draftCodes, QStringLiteral(",12,"));

    // Inside the caller's transaction: its rollback undoes the deletion.
    {
        // This transaction is never committed, so leaving the block rolls it back.
        db::Transaction tx(cnn());
        EXPECT_TRUE(test::doneWith(engine().DeleteTaxReceipt(receipts, shared.draftCodes, QStringLiteral("WRONG"),
                                                             QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"),
                                                             false)));
        // With false as last argument the deletion neither commits nor ends the transaction, so
        // the caller still decides, though the rows already look deleted from inside.
        EXPECT_TRUE(cnn().inTransaction());
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax WHERE recp_no = 'TX190002'")), 0);
    }
    // Two rows and not three: the purpose 60 line of TX190003 lies in ard_tax and is not counted
    // here.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax WHERE recp_no IN ('TX190002', 'TX190003')")), 2);
    {
        db::Transaction tx(cnn());
        engine().DeleteTaxReceipt(receipts, shared.draftCodes, QStringLiteral("WRONG"), QStringLiteral("12-Jun-2024"),
                                  QStringLiteral("CLERK1"), false);
        // The same deletion again, this time kept, which also shows that the rollback had left the
        // receipts in a state that can be deleted.
        tx.commit();
    }
    for (const char *table : {"rd_tax", "rd_taxpaid", "ard_tax", "ard_taxpaid"})
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE recp_no IN ('TX190002', 'TX190003')")
                            .arg(QLatin1String(table))),
                  0)
            << table;
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_clear WHERE tcr_no IN ('TX190002', 'TX190003')")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM atax_clear WHERE tcr_no = 'TX190003'")), 0);
    // Lines from rd_tax and ard_tax end up in one cancel table, so the amount of 90.00 for purpose
    // 60 stands beside the two of 300.00. Reason, date and clerk are those of the call.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', recp_no, r_reg_no, pur_cd, tax_amt, reason,"
                                  " to_char(cancel_dt, 'DD-MM-YYYY'), cancel_cd) FROM rd_tax_cancel"
                                  " WHERE recp_no LIKE 'TX19%' ORDER BY recp_no, pur_cd")),
              (QStringList{"TX190002|TP19  0001|58|300.00|WRONG|12-06-2024|CLERK1",
                           "TX190003|TP19  0002|58|300.00|WRONG|12-06-2024|CLERK1",
                           "TX190003|TP19  0002|60|90.00|WRONG|12-06-2024|CLERK1"}));
    // The draft follows its receipts into a cancel table because its code was passed along.
    EXPECT_EQ(rows(QStringLiteral("SELECT draft_num || '|' || cancel_cd FROM tax_draft_cancel")),
              QStringList{"DD5|CLERK1"});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_draft WHERE draft_num = 'DD5'")), 0);

    // On its own: the fee lines move to their cancel table; no instrument is touched.
    insert(QStringLiteral("tax_draft"), {{"draft_cd", 1}, {"flag", "D"}, {"draft_num", "KEEP"}});
    // Gives the fee line a value in a further column, to see that the copy in account_cancel
    // carries it over.
    cnn().exec(QStringLiteral("UPDATE account SET zncd = 'Z7' WHERE recp_no = 'TX190001'"));
    EXPECT_TRUE(test::doneWith(engine().DeleteTaxReceipt({QStringLiteral("TX190001")}, QString(), QStringLiteral("DUPLICATE"),
                                                         QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"), true)));
    // The deletion opened its own transaction and must have ended it before returning.
    EXPECT_FALSE(cnn().inTransaction());
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', recp_no, pur_cd, fees, reason, zncd) FROM account_cancel"
                                  " WHERE recp_no = 'TX190001'")),
              QStringList{"TX190001|99|40.00|DUPLICATE|Z7"});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account WHERE recp_no = 'TX190001'")), 0);
    // No draft codes were passed, so an instrument that has nothing to do with the receipt stays
    // where it is.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_draft WHERE draft_num = 'KEEP'")), 1);
}

TEST_F(TaxReceipts, DeletionRefusesANewRegistrationReceipt)
{
    ASSERT_EQ(post({taxLine(kA, 58, "Y", "01-Apr-2024", "31-Mar-2025", 1200)}, QStringLiteral("C")).text(), padded("TX190001"));
    // A fee of purpose 19 under the same receipt number is what makes the deletion refuse. The fee
    // of purpose 99 in the test before did not stand in the way.
    insert(QStringLiteral("account"), {{"recp_no", "TX190001"}, {"a_reg_no", kA}, {"pur_cd", 19}, {"fees", 300}});
    EXPECT_TRUE(test::refusedAs(engine().DeleteTaxReceipt({QStringLiteral("TX190001")}, QString(), QStringLiteral("X"),
                                                          QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"), true),
                                Refusal::WithRegistrationFee,
                                QStringLiteral("Cannot Delete Tax Receipt 'TX190001'\r\nBecause this is with New Registration Fee.\r\n"
                                               "So Please Select Cancel Registration Fee.")));
    // The refusal comes before anything is removed, so the tax row is still there.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax WHERE recp_no = 'TX190001'")), 1);

    // A failing statement inside the caller's transaction reaches the caller.
    cnn().exec(QStringLiteral("ALTER TABLE account_cancel DROP COLUMN reason"));
    // The column dropped above makes the copying of the fee line fail. The call runs in the
    // caller's transaction and throws instead of returning a refusal, so the caller has to be
    // ready for both.
    db::Transaction tx(cnn());
    EXPECT_THROW(engine().DeleteTaxReceipt({QStringLiteral("TX190001")}, QString(), QStringLiteral("X"),
                                           QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"), false),
                 std::exception);
    // After the exception the transaction is still open; rolling back is the caller's part, done
    // here when tx goes out of scope.
    EXPECT_TRUE(cnn().inTransaction());
}

// A correction keeps the receipt number and changes the vehicle in the live tables, while a copy
// under the old vehicle goes to the cancel table.
TEST_F(TaxReceipts, CorrectionMovesAReceiptToAnotherVehicle)
{
    ASSERT_EQ(post({taxLine(kA, 58, "Y", "01-Apr-2024", "31-Mar-2025", 1200)}, QStringLiteral("C")).text(), padded("TX190001"));
    // A cancel date that is no date moves nothing: the cancelled copy would have no date.
    EXPECT_FALSE(test::doneWith(engine().CorrectTaxReceipt(QStringLiteral("TX190001"), QStringLiteral("TP19  0009"),
                                                           QStringLiteral("TYPING"), QStringLiteral("31-Feb-2024"),
                                                           QStringLiteral("CLERK1"))));
    // The date 31 February was turned down before the move, so the receipt still names its first
    // vehicle and no copy was made.
    EXPECT_EQ(rows(QStringLiteral("SELECT r_reg_no FROM rd_tax WHERE recp_no = 'TX190001'")), QStringList{kA});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax_cancel WHERE recp_no = 'TX190001'")), 0);
    EXPECT_TRUE(test::doneWith(engine().CorrectTaxReceipt(QStringLiteral("TX190001"), QStringLiteral("TP19  0009"),
                                                          QStringLiteral("TYPING"), QStringLiteral("12-Jun-2024"),
                                                          QStringLiteral("CLERK1"))));
    // The three tables that name the vehicle have to change together, or the tax would be paid for
    // one vehicle and the period cleared for another.
    EXPECT_EQ(rows(QStringLiteral("SELECT r_reg_no FROM rd_tax WHERE recp_no = 'TX190001'")), QStringList{"TP19  0009"});
    EXPECT_EQ(rows(QStringLiteral("SELECT regn_no FROM rd_taxpaid WHERE recp_no = 'TX190001'")), QStringList{"TP19  0009"});
    EXPECT_EQ(rows(QStringLiteral("SELECT regn_no FROM tax_clear WHERE tcr_no = 'TX190001'")), QStringList{"TP19  0009"});
    // The copy keeps the old vehicle and the amount; the new number is added to the reason given,
    // so the trail shows where the receipt went.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', r_reg_no, tax_amt, reason, cancel_cd) FROM rd_tax_cancel"
                                  " WHERE recp_no = 'TX190001'")),
              QStringList{"TP19  0001|1200.00|TYPING (Reg.No Change TP19  0009)|CLERK1"});

    // Corrected once, a receipt cancelled since is not corrected again.
    ASSERT_TRUE(test::doneWith(engine().DeleteTaxReceipt({QStringLiteral("TX190001")}, QString(), QStringLiteral("GONE"),
                                                         QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1"), true)));
    // The correction had already left a row in rd_tax_cancel, yet the deletion above went through.
    // A row there is therefore not enough to call a receipt cancelled; it is refused now that its
    // live rows are gone.
    EXPECT_TRUE(test::refusedAs(engine().CorrectTaxReceipt(QStringLiteral("TX190001"), QStringLiteral("TP19  0001"),
                                                           QString(), QStringLiteral("12-Jun-2024"),
                                                           QStringLiteral("CLERK1")),
                                Refusal::AlreadyCancelled, QStringLiteral("The tax receipt TX190001 is cancelled already.")));
    // Fee and tax line name the same vehicle, so they share TX190002. The correction refuses on
    // this fee of purpose 99, which the deletion accepts.
    ASSERT_EQ(post({feeLine(kA, 99, 40), taxLine(kA, 58, "Y", "01-Apr-2025", "31-Mar-2026", 1200)},
                   QStringLiteral("C")).text(), padded("TX190002"));
    EXPECT_TRUE(test::refusedAs(engine().CorrectTaxReceipt(QStringLiteral("TX190002"), QStringLiteral("TP19  0009"), QString(),
                                                           QStringLiteral("12-Jun-2024"), QStringLiteral("CLERK1")),
                                Refusal::WithRegistrationFee, QStringLiteral("Cannot correct tax receipt TX190002\r\nBecause this is with new registration fee.\r\n"
                             "So please select cancel registration fee.")));
    // The refused correction has left the vehicle as it was.
    EXPECT_EQ(rows(QStringLiteral("SELECT r_reg_no FROM rd_tax WHERE recp_no = 'TX190002'")), QStringList{kA});
}
