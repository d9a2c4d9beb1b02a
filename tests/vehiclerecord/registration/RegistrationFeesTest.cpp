// SPDX-License-Identifier: LicenseRef-QEB
// Receipt numbers from the registration counter's books, and the fee postings.
#include "RegistrationFixture.h"

using namespace qeb;
using vehiclerecord::Outcome;
using vehiclerecord::Refusal;

namespace fees {
namespace {

// The book with prefix DRB belongs to this user; its first number is 1001, which is why the first
// posting of a test expects DRB1001.
const QString kUser = QStringLiteral("REGCASH1");

// The tests post fees through the registration object and compare what written() finds in the
// tables afterwards. The list includes the position of the DRB book, so a receipt number spent by
// a failed posting shows up just like a stray row.
class RegistrationFees : public test::RegistrationFixture
{
protected:
    /// Every row a posting can write for the fixture's vehicles and receipts, as texts.
    QStringList written()
    {
        // The list follows the order of these queries, and expected lists have to keep to it.
        // concat_ws drops NULLs: an unmarked account line simply has no flag field, and a fitness
        // fee without a chassis number goes straight from the vehicle to the class. In the fitness
        // query AND binds before OR, so RF vehicles are listed with any receipt and DR18 ones only
        // with a DRB receipt.
        QStringList all;
        all << rows(QStringLiteral("SELECT concat_ws('|', 'account', recp_no, a_reg_no, pur_cd, fees, fine, flag,"
                                   " to_char(recp_dt, 'DD-MM-YYYY'), deal_cd) FROM account"
                                   " WHERE a_reg_no LIKE 'RF%' ORDER BY recp_no, pur_cd"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'fitness', recp_no, f_reg_no, chasi_no, vh_class, fees, fine,"
                                   " to_char(fee_valid_upto, 'DD-MM-YYYY'), appl_name, catg) FROM fitness_fee"
                                   " WHERE f_reg_no LIKE 'RF%' OR f_reg_no LIKE 'DR18%' AND recp_no LIKE 'DRB%'"
                                   " ORDER BY recp_no"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'applicant', rcpt_no, regn_no, vh_class, vch_catg, appl_name,"
                                   " hypothecated, other_state_vch, to_char(fit_val, 'DD-MM-YYYY')) FROM temp_owner_fee"
                                   " WHERE regn_no LIKE 'RF%' ORDER BY rcpt_no"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'remark', recp_no, crr_remark) FROM crr_remarks ORDER BY 1"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'draft', flag, draft_num, to_char(dated, 'DD-MM-YYYY'), amount,"
                                   " bank_code, branch_name, to_char(received_dt, 'DD-MM-YYYY'), status, deal_cd)"
                                   " FROM tax_draft WHERE draft_num LIKE 'RF%' ORDER BY draft_num"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'paid', veh_no, rcpt_no, payment_mode, cash_amt) FROM reg_draft"
                                   " WHERE veh_no LIKE 'RF%' ORDER BY rcpt_no"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'temporary', tmp_regn_no, chasi_no, o_name) FROM temp_owner"
                                   " WHERE o_name LIKE 'RF%' ORDER BY 1"))
            << rows(QStringLiteral("SELECT concat_ws('|', 'other office', veh_no, off_name, off_rcpt_no,"
                                   " to_char(off_rcpt_dt, 'DD-MM-YYYY'), off_rcpt_amt, off_rcpt_fine, pur_cd, deal_cd)"
                                   " FROM oth_off_payment WHERE veh_no LIKE 'RF%' ORDER BY pur_cd, off_rcpt_amt"))
            << rows(QStringLiteral("SELECT 'book ' || current_no FROM rcptno_mast WHERE prefix = 'DRB'"));
        return all;
    }

    // updateAccount works on six positions, so the positions not given are filled with zeros.
    static QList<double> fees6(double a, double b = 0, double c = 0, double d = 0, double e = 0, double f = 0)
    {
        return {a, b, c, d, e, f};
    }
};

// Each case fills the table with its own books, draws a few numbers and compares both the numbers
// and the state of all books afterwards. The oldest issue date wins; on the same day the user's
// own book goes before a common one, marked "-All-", and then the prefix decides.
TEST_F(RegistrationFees, DrawsTakeTheOldestOpenBookAndAdvanceOnlyIt)
{
    struct Book
    {
        const char *prefix; // nullptr: no prefix
        // The next number to hand out. The book is used up once this passes last: with 20 and 20
        // one draw gives 20 and leaves 21.
        int current;
        int last;
        const char *user;
        QDate issued;
        const char *expired;
    };
    struct Case
    {
        const char *name;
        std::vector<Book> books;
        const char *user;
        QStringList draws;
        const char *advanced; ///< "prefix=current ..." after the draws
    };
    const QDate mar1(2024, 3, 1), mar5(2024, 3, 5), feb1(2024, 2, 1);
    // The prefixes are picked to rule out a wrong order: own book ZZ has to win over common AA
    // although AA sorts first, and CA over CB although CB is inserted first. With "AB  " the
    // blanks are dropped from the receipt number but stay in the table.
    const Case cases[] = {
        {"own book older", {{"OW", 11, 20, "U1", mar1, nullptr}, {"CO", 1, 9, "-All-", mar5, nullptr}}, "U1",
         {"OW11", "OW12"}, "CO=1 OW=13"},
        {"common book older", {{"OW", 11, 20, "U1", mar1, nullptr}, {"CO", 1, 9, "-All-", feb1, nullptr}}, "U1",
         {"CO1"}, "CO=2 OW=11"},
        {"own before common on one day", {{"ZZ", 5, 9, "U1", mar1, nullptr}, {"AA", 1, 9, "-All-", mar1, nullptr}},
         "U1", {"ZZ5"}, "AA=1 ZZ=6"},
        {"two common books on one day", {{"CB", 1, 9, "-All-", mar1, nullptr}, {"CA", 7, 9, "-All-", mar1, nullptr}},
         "U1", {"CA7"}, "CA=8 CB=1"},
        {"prefix with blanks", {{"AB  ", 1001, 1100, "U1", mar1, nullptr}}, "U1", {"AB1001"}, "AB  =1002"},
        {"no prefix", {{nullptr, 57, 60, "U1", mar1, nullptr}}, "U1", {"57"}, "=58"},
        {"last number, then the next book",
         {{"OW", 20, 20, "U1", mar1, nullptr}, {"CO", 1, 9, "-All-", mar5, nullptr}}, "U1", {"OW20", "CO1"},
         "CO=2 OW=21"},
        {"last number, then none", {{"OW", 20, 20, "U1", mar1, nullptr}}, "U1", {"OW20", "Error: NoBook"}, "OW=21"},
        {"no user: common books only", {{"OW", 1, 9, "", mar1, nullptr}, {"CO", 1, 9, "-All-", mar5, nullptr}}, "",
         {"CO1"}, "CO=2 OW=1"},
        {"expired and other users' books", {{"EX", 1, 9, "U1", feb1, "Y"}, {"OT", 1, 9, "U2", feb1, nullptr}}, "U1",
         {"Error: NoBook"}, "EX=1 OT=1"},
        // A book without an issue date has no day to be the oldest: it is never drawn from.
        {"no issue date", {{"ND", 1, 9, "U1", QDate(), nullptr}}, "U1", {"Error: NoBook"}, "ND=1"},
        {"no issue date beside a dated book",
         {{"ND", 1, 9, "U1", QDate(), nullptr}, {"CO", 1, 9, "-All-", mar5, nullptr}}, "U1", {"CO1", "CO2"},
         "CO=3 ND=1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's own books would otherwise compete with those of the case.
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
        for (const Book &b : c.books)
            cnn().exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt,"
                                      " expired) VALUES (?, 1, ?, ?, ?, ?, ?)"),
                       {b.prefix ? QString::fromLatin1(b.prefix) : QString(), b.current, b.last,
                        QString::fromLatin1(b.user), b.issued, b.expired ? QString::fromLatin1(b.expired) : QString()});
        QStringList got;
        // Asked before the draws, since they can use up the last book. Neither this call nor
        // getRcptBook may advance a book, or the first number drawn and the final state would be
        // off.
        const bool available = reg().ChkRcptBook(QString::fromLatin1(c.user));
        const QString next = available ? reg().getRcptBook(QString::fromLatin1(c.user)).text(QStringLiteral("prefix")) : QString();
        for (int i = 0; i < c.draws.size(); ++i)
            got << reg().getNewMloRcpt(QString::fromLatin1(c.user)).value_or(message(Refusal::NoReceiptNumber));
        EXPECT_EQ(got, c.draws);
        EXPECT_EQ(available, c.draws.first() != QLatin1String("Error: NoBook"));
        // The prefix is trimmed because the number is built without its blanks; for a book without
        // a prefix the check holds for any number.
        if (available) {
            EXPECT_TRUE(c.draws.first().startsWith(next.trimmed()));
        }
        // The aggregate sorts by prefix, so the expected text lists the books in that order and
        // not in the order of insertion.
        EXPECT_EQ(rows(QStringLiteral("SELECT string_agg(coalesce(prefix, '') || '=' || current_no, ' '"
                                      " ORDER BY coalesce(prefix, '')) FROM rcptno_mast")),
                  QStringList{QString::fromLatin1(c.advanced)});
    }
}

TEST_F(RegistrationFees, PostingWritesItsRows)
{
    // Positions: a fee, the fitness fee (code 0), a fine alone, an empty fitness position.
    const Outcome result = reg().updateAccount(
        QStringLiteral("RF01  0001"), QStringLiteral("31-Aug-2024"), QStringLiteral("01/08/2024"), kUser,
        fees6(300, 40, 0, 0), {19, 0, 99, 0, 20, 0}, fees6(0, 5, 10, 0), {"150", "RF-DD1", "B1", "05/08/2024", "MAIN", "D"},
        QStringLiteral("D"), 60, QStringLiteral("PV"), QStringLiteral("31/08/2039"), QStringLiteral("RF APPLICANT"), 3,
        QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("CRR-18"));
    EXPECT_EQ(result.refusal, Refusal::None) << result.detail.toStdString();
    EXPECT_EQ(result.value, QStringLiteral("DRB1001"));
    // Read right after the posting, while it is still the code of the draft just written. The
    // payment is checked below to hold that code between commas.
    const QString code = scalar(QStringLiteral("SELECT draft_cd FROM tpt_sequence")).toString();
    // Position 0 gives the line of purpose 19 with 300.00. Position 1 has code 0, so its fee 40
    // and fine 5 go to fitness_fee. Position 2 has a fine of 10 alone and still gets a line, while
    // position 4 has code 20 but no money and gets none. The fitness fee is valid for six months:
    // 31 August 2024 gives 28 February 2025, the last day of the shorter month.
    EXPECT_EQ(written(),
              (QStringList{"account|DRB1001|RF01  0001|19|300.00|0.00|31-08-2024|REGCASH1",
                           "account|DRB1001|RF01  0001|99|0.00|10.00|31-08-2024|REGCASH1",
                           "fitness|DRB1001|RF01  0001|3|40.00|5.00|28-02-2025|RF APPLICANT|PV",
                           "applicant|DRB1001|RF01  0001|3|PV|RF APPLICANT|N|Y|31-08-2039",
                           "remark|DRB1001|CRR-18",
                           "draft|D|RF-DD1|05-08-2024|150.00|B1|MAIN|31-08-2024|N|REGCASH1",
                           "paid|RF01  0001|DRB1001|D|60.00",
                           "book 1002"}));
    // A draft of no amount, or of one its column would not store as typed, posts nothing.
    for (const char *amount : {"-150", "0", "abc", "150.005"}) {
        const Outcome refused = reg().updateAccount(
            QStringLiteral("RF01  0002"), QStringLiteral("31-Aug-2024"), {}, kUser, fees6(300),
            {19, 0, 0, 0, 0, 0}, fees6(0), {amount, "RF-DD2", "B1", "05/08/2024", "MAIN", "D"},
            QStringLiteral("D"), 0);
        // The column keeps two decimals, so 150.005 is refused instead of being rounded.
        EXPECT_EQ(refused.detail,
                  QStringLiteral("Error: The draft's amount must be a number above 0, of at most 10"
                                 " digits before the point and 2 after it."))
            << amount;
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM account WHERE a_reg_no = 'RF01  0002'")),
              QStringList{QStringLiteral("0")});
    // The payment names the draft just written, by the counter's code.
    EXPECT_EQ(rows(QStringLiteral("SELECT r.draft_cd FROM reg_draft r JOIN tax_draft d ON r.draft_cd = ',' || d.draft_cd || ','"
                                  " WHERE r.rcpt_no = 'DRB1001'")),
              QStringList{QLatin1Char(',') + code + QLatin1Char(',')});

    // The fitness fee of a registered vehicle takes its chassis, class and owner; of an
    // applicant of an earlier receipt, the applicant's; of neither, nothing but the call's.
    struct Fitness
    {
        const char *vehicle;
        const char *receiptDay;
        const char *row;
    };
    // The first date falls in a leap year, so six months from 31 August 2023 end on 29 February
    // 2024; 15 January gives 15 July. The last vehicle is unknown, which leaves chassis and name
    // empty and the class 0.
    const Fitness fitness[] = {
        {"DR18A 0005", "31-Aug-2023", "DR18A 0005|DR18CH05|3|CORA DR|29-02-2024"},
        {"DR18X 0009", "15/01/2024", "DR18X 0009|DR18CH09|3|IDA DR|15-07-2024"},
        {"DR18Z 0001", "15/01/2024", "DR18Z 0001||0||15-07-2024"},
    };
    for (const Fitness &f : fitness) {
        SCOPED_TRACE(f.vehicle);
        // The fee stands at position 1 with code 0, the draft list holds one empty text and no
        // applicant is passed, so the details in the row have to be looked up.
        const Outcome posted = reg().updateAccount(QString::fromLatin1(f.vehicle), QString::fromLatin1(f.receiptDay), {},
                                                   kUser, fees6(0, 400), {0, 0, 0, 0, 0, 0}, fees6(0), {""}, {}, 0);
        ASSERT_TRUE(posted.done()) << posted.detail.toStdString();
        const QString &receipt = posted.value;
        ASSERT_TRUE(receipt.startsWith(QLatin1String("DRB"))) << receipt.toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', f_reg_no, coalesce(chasi_no, ''), vh_class, coalesce(appl_name, ''),"
                                      " to_char(fee_valid_upto, 'DD-MM-YYYY')) FROM fitness_fee WHERE recp_no = ?"),
                       {receipt}),
                  QStringList{QString::fromLatin1(f.row)});
        // A fee of code 0 goes to fitness_fee instead of account, not to both.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account WHERE recp_no = ?"), {receipt}), 0);
    }
}

// Each case fails for a different reason, and written() has to give the same list as before, the
// book's position included. Expiring the common books does not disturb the comparison, since only
// the DRB book is read there.
TEST_F(RegistrationFees, FailedPostingsWriteNothing)
{
    const QStringList before = written();
    struct Case
    {
        const char *name;
        QList<double> fees;
        QStringList draft;
        const char *user;
        Refusal refusal;
        // An empty text means that the exact wording is left open and only the start "Error: " is
        // checked.
        const char *expected;
    };
    // A list that is too short, be it the fees or the six draft elements, fails the whole posting;
    // the part that is there is not posted.
    const Case cases[] = {
        {"no book", fees6(300), {"150", "RF-DD2", "B1", "05/08/2024", "MAIN", "D"}, "NOBODY", Refusal::NoReceiptNumber,
         "Error: NoBook"},
        {"five positions", {300, 0, 0, 0, 0}, {""}, "REGCASH1", Refusal::Failed, "Error: Subscript out of range"},
        {"a draft of five elements", fees6(300), {"150", "RF-DD3", "B1", "05/08/2024", "MAIN"}, "REGCASH1",
         Refusal::Failed, "Error: Subscript out of range"},
        {"an amount that is no number", fees6(300), {"1S0", "RF-DD4", "B1", "05/08/2024", "MAIN", "D"}, "REGCASH1",
         Refusal::Failed, ""},
    };
    // No common book either, so the first case has no number to draw.
    cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE user_id = '-All-'"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome result = reg().updateAccount(QStringLiteral("RF01  0002"), QStringLiteral("01/08/2024"), {},
                                                   QString::fromLatin1(c.user), c.fees, {19, 99, 0, 0, 0, 0},
                                                   fees6(0), c.draft, {}, 0, {}, {}, QStringLiteral("RF X"), 3);
        EXPECT_EQ(result.refusal, c.refusal);
        if (*c.expected) {
            EXPECT_EQ(result.detail, QString::fromLatin1(c.expected));
        } else {
            EXPECT_TRUE(result.detail.startsWith(QLatin1String("Error: "))) << result.detail.toStdString();
        }
        EXPECT_EQ(written(), before);
    }
    // Cash alone writes no draft rows.
    const Outcome cash = reg().updateAccount(QStringLiteral("RF01  0003"), QStringLiteral("01/08/2024"), {}, kUser,
                                             fees6(300), {19, 0, 0, 0, 0, 0}, fees6(0), {""}, {}, 300);
    // Still the first number of the book, so none of the failed postings has spent one.
    EXPECT_EQ(cash.value, QStringLiteral("DRB1001"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM reg_draft WHERE rcpt_no = 'DRB1001'")), 0);
}

TEST_F(RegistrationFees, TemporaryAndOtherOfficeFeesAndTheirUse)
{
    // Without a number the temporary series gives the next free one, handed back.
    QString number;
    // The number is passed by reference and filled in when empty. The third position, 50 with code
    // 0, leaves no row: unlike in updateAccount, code 0 does not mean a fitness fee here, as the
    // two checks on account and fitness_fee show.
    EXPECT_EQ(reg().UpdateTempRegFee(number, QStringLiteral("02/08/2024"), kUser, {100, 40, 50}, {15, 99, 0},
                                     {0, 0, 0}, {""}, {}, 0, QStringLiteral("RFCH01"), QStringLiteral("RF TEMP"))
                  .value,
              QStringLiteral("DRB1001"));
    EXPECT_EQ(number, QStringLiteral("DR18T 0003"));
    QString given = QStringLiteral("RF01  0009");
    // One position is enough here, as the lists follow the number of codes; the number given stays
    // as it is.
    EXPECT_EQ(reg().UpdateTempRegFee(given, QStringLiteral("02/08/2024"), kUser, {100}, {15}, {0}, {""}, {}, 0).value,
              QStringLiteral("DRB1002"));
    EXPECT_EQ(given, QStringLiteral("RF01  0009"));
    EXPECT_EQ(rows(QStringLiteral("SELECT tmp_regn_no || '|' || chasi_no FROM temp_owner WHERE o_name = 'RF TEMP'")),
              QStringList{"DR18T 0003|RFCH01"});
    EXPECT_EQ(rows(QStringLiteral("SELECT a_reg_no || '|' || pur_cd FROM account WHERE recp_no LIKE 'DRB100%'"
                                  " ORDER BY recp_no, pur_cd")),
              (QStringList{"DR18T 0003|15", "DR18T 0003|99", "RF01  0009|15"}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_fee WHERE recp_no LIKE 'DRB%'")), 0);
    // A fee array shorter than the codes fails whole, and the number is not handed back.
    QString none;
    const Outcome failed =
        reg().UpdateTempRegFee(none, QStringLiteral("02/08/2024"), kUser, {100}, {15, 99}, {0, 0}, {""}, {}, 0);
    EXPECT_EQ(failed.refusal, Refusal::Failed);
    EXPECT_EQ(failed.detail, QStringLiteral("Error: Subscript out of range"));
    // The caller's variable is filled only when the posting succeeds.
    EXPECT_TRUE(none.isEmpty());

    // Fees paid at another office: positions 0 to 4, code 0 included; no receipt drawn.
    EXPECT_EQ(reg().updateManualAccount(QStringLiteral("RF02  0001"), QStringLiteral("01/01/2024"), QStringLiteral("OT-77"),
                                        QStringLiteral("30/07/2024"), QStringLiteral("DTO NORTH GATE"), kUser,
                                        QStringLiteral("02/08/2024"), {100, 0, 40, 0, 0, 999}, {20, 0, 0, 0, 0, 19},
                                        {0, 0, 0, 5, 0, 0})
                  .refusal,
              Refusal::None);
    // Position 5, with 999 and code 19, is ignored, and positions 1 and 4 hold no money and give
    // no row. Position 3 is a fine of 5 alone and is kept. Sorting by purpose and then amount puts
    // the two rows of code 0 before the one of code 20.
    EXPECT_EQ(written().filter(QStringLiteral("other office")),
              (QStringList{"other office|RF02  0001|DTO NORTH GATE|OT-77|30-07-2024|0.00|5.00|0|REGCASH1",
                           "other office|RF02  0001|DTO NORTH GATE|OT-77|30-07-2024|40.00|0.00|0|REGCASH1",
                           "other office|RF02  0001|DTO NORTH GATE|OT-77|30-07-2024|100.00|0.00|20|REGCASH1"}));
    // Two numbers, 1001 and 1002, were drawn; neither the failed call nor the other office's fees
    // took one.
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'DRB'")), 1003);

    // Using a fee marks the receipt's lines of the purpose, of the vehicle when given.
    cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, fine) VALUES"
                              " ('RF-R1', 'RF03  0001', 20, 100, 0), ('RF-R1', 'RF03  0002', 20, 100, 0),"
                              " ('RF-R1', 'RF03  0001', 99, 40, 0), ('RF-R2', 'RF03  0001', 20, 100, 0)"));
    // Three of the four lines differ from the call in one point each: the vehicle, the purpose or
    // the receipt. Only the line matching in all three gets the mark.
    EXPECT_EQ(reg().useAFee(QStringLiteral("RF-R1"), 20, QStringLiteral("RF03  0001")).refusal, Refusal::None);
    EXPECT_EQ(rows(QStringLiteral("SELECT recp_no || '/' || a_reg_no || '/' || pur_cd FROM account WHERE flag = '1'"
                                  " AND recp_no LIKE 'RF-%'")),
              QStringList{"RF-R1/RF03  0001/20"});
    // Without a vehicle the second vehicle's line of the same receipt and purpose is marked as
    // well, which makes two; purpose 99 and receipt RF-R2 stay unmarked.
    EXPECT_EQ(reg().useAFee(QStringLiteral("RF-R1"), 20).refusal, Refusal::None);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account WHERE flag = '1' AND recp_no LIKE 'RF-%'")), 2);
}

} // namespace
} // namespace fees
