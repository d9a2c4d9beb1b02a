// SPDX-License-Identifier: LicenseRef-QEB
// The money steps of a new registration.
#include "RegistrationFixture.h"

#include "platform/db/Transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>

using namespace qeb;

namespace newvehiclemoney {
namespace {

// Drives the two steps that book the money of a new registration, postNewVehicleCharges() and
// postNewVehicleFeeLines(), against the test database. Each test starts from money(), changes the
// fields it is about, fills the parallel fee lists with lines() and hands the result to post(),
// which passes the receipt number of the first step on to the second. What was stored is read back
// by written() as labelled text lines and compared whole, so an extra row fails a test just as a
// lost one does. The last entry of that list is the next number of the receipt book, which shows
// whether a number was drawn.
const QString kVeh = QStringLiteral("DR18N 0001");
const QString kUser = QStringLiteral("REGCASH1");

class RegistrationNewVehicleMoney : public test::RegistrationFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the statements below change tables through its
        // connection. Code 45 is deleted and not inserted again, so it stands for a purpose
        // without any head.
        RegistrationFixture::SetUp();
        // Purpose 19 draws a receipt, 0 and 77 are fitness heads.
        cnn().exec(QStringLiteral("DELETE FROM action_head WHERE pur_cd IN ('19', '0', '77', '45')"));
        cnn().exec(QStringLiteral("INSERT INTO action_head (pur_cd, acct_type) VALUES ('19', 'R'), ('0', 'F'),"
                                  " ('77', 'F')"));
    }

    static vehiclerecord::NewVehicleMoney money()
    {
        vehiclerecord::NewVehicleMoney m;
        m.vehNo = kVeh;
        m.rcptDt = QDate(2024, 4, 10);
        m.userName = kUser;
        m.payMode = QStringLiteral("C");
        m.taxMode = QStringLiteral("L");
        m.chasiNo = QStringLiteral("NCH1");
        m.oName = QStringLiteral("NEW OWNER");
        m.fitCatg = QStringLiteral("LMV");
        m.vhClass = 7;
        // Four empty elements mean that nothing was paid at another office; the tests that use one
        // fill them as office, amount, date and receipt number.
        m.otherOffDtls = {QString(), QString(), QString(), QString()};
        m.draftDtls = {QString()};
        m.roadTaxVals = QList<double>(11, 0.0);
        return m;
    }

    static void lines(vehiclerecord::NewVehicleMoney &m, const QList<int> &codes, const QList<double> &fees,
                      const QStringList &upto = {})
    {
        // Codes, fees, fines and both date lists are read in parallel by position. Fines and dates
        // are sized from the codes here, but the fees are taken as given, so the caller must pass
        // as many fees as codes.
        m.feeCodes = codes;
        m.fees = fees;
        m.fines = QList<double>(codes.size(), 0.0);
        m.feeFromDt = QList<QDate>(codes.size(), QDate(2024, 4, 10));
        // Texts that are no date ("", "bad") give no date.
        m.feeUptoDt = QList<QDate>(codes.size(), QDate());
        // Stops at the shorter list: with fewer texts than codes the remaining end dates stay
        // null.
        for (qsizetype k = 0; k < upto.size() && k < codes.size(); ++k)
            m.feeUptoDt[k] = QDate::fromString(upto.at(k), QStringLiteral("dd/MM/yyyy"));
    }

    /// Charges and, without a refusal, fee lines in one committed transaction.
    vehiclerecord::NewVehicleReceipt post(const vehiclerecord::NewVehicleMoney &m)
    {
        db::Transaction tx(cnn());
        // The charges come first because they settle the receipt number that the fee lines are
        // stored under.
        vehiclerecord::NewVehicleReceipt r = reg().postNewVehicleCharges(m);
        if (r.refusal != vehiclerecord::Refusal::None)
            return r; // rolled back
        reg().postNewVehicleFeeLines(m, r.rcptNo);
        tx.commit();
        return r;
    }

    QStringList written()
    {
        QStringList all;
        // concat_ws leaves out NULL arguments together with their separator, so an account row
        // without a receipt reads "account|77|50.00". Columns whose absence has to show are
        // wrapped in coalesce with a dash. The queries run in a fixed order, and expected lists
        // must follow it.
        all << rows(QStringLiteral("SELECT concat_ws('|', 'account', recp_no, pur_cd, fees) FROM account"
                                   " WHERE a_reg_no = ? ORDER BY pur_cd"),
                    {kVeh})
            << rows(QStringLiteral("SELECT concat_ws('|', 'period', recp_no, pur_cd, to_char(to_date, 'DD-MM-YYYY'))"
                                   " FROM account_fee_period WHERE regn_no = ? ORDER BY pur_cd"),
                    {kVeh})
            << rows(QStringLiteral("SELECT concat_ws('|', 'fitness', recp_no, fees, appl_name, catg) FROM fitness_fee"
                                   " WHERE f_reg_no = ?"),
                    {kVeh})
            << rows(QStringLiteral("SELECT concat_ws('|', 'permit', recp_no, pcode, coalesce(rcode::text, '-'), amount,"
                                   " fee_pur, pmt_val) FROM pmtfee WHERE veh_no = ? ORDER BY fee_pur"),
                    {kVeh})
            << rows(QStringLiteral("SELECT concat_ws('|', 'tax', recp_no, tax_mode, tax_amt, fine,"
                                   " coalesce(to_char(tax_upto, 'DD-MM-YYYY'), '-'), pur_cd) FROM rd_tax"
                                   " WHERE r_reg_no = ?"),
                    {kVeh})
            << rows(QStringLiteral("SELECT concat_ws('|', 'taxpaid', recp_no, tax_current, tax_total, draft_cd, cash_amt)"
                                   " FROM rd_taxpaid WHERE regn_no = ?"),
                    {kVeh})
            << rows(QStringLiteral("SELECT concat_ws('|', 'clear', tax_opt, coalesce(to_char(clear_to, 'DD-MM-YYYY'), '-'),"
                                   " pur_cd) FROM tax_clear WHERE regn_no = ?"),
                    {kVeh})
            << rows(QStringLiteral("SELECT concat_ws('|', 'other office', off_name, off_rcpt_no, off_rcpt_amt, pur_cd)"
                                   " FROM oth_off_payment WHERE veh_no = ?"),
                    {kVeh})
            << rows(QStringLiteral("SELECT 'book ' || current_no FROM rcptno_mast WHERE prefix = 'DRB'"));
        return all;
    }
};

TEST_F(RegistrationNewVehicleMoney, FeesOfAReceiptHeadDrawAReceiptForEveryLine)
{
    vehiclerecord::NewVehicleMoney m = money();
    // Four lines give three kinds of result: 19 goes to the account with a fee period, 45 goes to
    // the account at zero without a period since "bad" is no date, and the two lines of code 0 end
    // as one fitness row of 200.00.
    lines(m, {19, 0, 45, 0}, {300, 200, 0, 0}, {"09/04/2029", "", "bad", ""});
    const vehiclerecord::NewVehicleReceipt r = post(m);
    EXPECT_EQ(r.refusal, vehiclerecord::Refusal::None);
    EXPECT_EQ(r.rcptNo, QStringLiteral("DRB1001"));
    EXPECT_TRUE(r.fitnessDue);
    EXPECT_EQ(written(), (QStringList{"account|DRB1001|19|300.00", "account|DRB1001|45|0.00",
                                      "period|DRB1001|19|09-04-2029", "fitness|DRB1001|200.00|NEW OWNER|LMV",
                                      "book 1002"}));
}

TEST_F(RegistrationNewVehicleMoney, FitnessHeadsOnlyDrawNoReceipt)
{
    vehiclerecord::NewVehicleMoney m = money();
    lines(m, {77}, {50});
    const vehiclerecord::NewVehicleReceipt r = post(m);
    EXPECT_EQ(r.rcptNo, QString());
    EXPECT_TRUE(r.fitnessDue);
    // Code 77 makes fitness due but is still stored in the account, not in fitness_fee. The row
    // carries no receipt number and the book stays at 1001.
    EXPECT_EQ(written(), (QStringList{"account|77|50.00", "book 1001"}));
}

TEST_F(RegistrationNewVehicleMoney, PermitFeesGoByClassAndCode)
{
    struct Case
    {
        int vhClass;
        int pmtType;
        int code;
        QString expected;
    };
    // Class and permit type both count: 901 is a permit fee for class 75 with type 3, but an
    // account line for class 40, or for class 75 when the type is 0. Code 912 under class 120
    // stores no category, shown as a dash, although pmtCatg is 4 in every case.
    const QList<Case> cases = {
        {75, 3, 901, "permit|DRB1001|3|4|500.00|901|60"},
        {120, 3, 912, "permit|DRB1001|3|-|500.00|912|12"},
        {40, 3, 901, "account|DRB1001|901|500.00"},
        {75, 0, 901, "account|DRB1001|901|500.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vhClass * 10000 + c.code);
        // Clears the rows of the case before and sets the book back, so that each case can expect
        // DRB1001.
        cnn().exec(QStringLiteral("DELETE FROM account WHERE a_reg_no = ?"), {kVeh});
        cnn().exec(QStringLiteral("DELETE FROM pmtfee WHERE veh_no = ?"), {kVeh});
        cnn().exec(QStringLiteral("UPDATE rcptno_mast SET current_no = 1001 WHERE prefix = 'DRB'"));
        vehiclerecord::NewVehicleMoney m = money();
        m.vhClass = c.vhClass;
        m.pmtType = c.pmtType;
        m.pmtCatg = 4;
        lines(m, {19, c.code}, {0, 500});
        // The permit line's head draws the receipt.
        cnn().exec(QStringLiteral("DELETE FROM action_head WHERE pur_cd = ?"), {QString::number(c.code)});
        cnn().exec(QStringLiteral("INSERT INTO action_head (pur_cd, acct_type) VALUES (?, 'R')"),
                   {QString::number(c.code)});
        post(m);
        // One list fits both outcomes: the 19 line sorts first in the account, and a permit row is
        // read after all account rows.
        EXPECT_EQ(written(), (QStringList{"account|DRB1001|19|0.00", c.expected, "book 1002"}));
    }
}

TEST_F(RegistrationNewVehicleMoney, OtherOfficeAndRoadTax)
{
    // Fees paid at another office: its receipt number, its payment row, no draw.
    vehiclerecord::NewVehicleMoney m = money();
    m.otherOffDtls = {QStringLiteral("KELMARK"), QStringLiteral("1,500"), QStringLiteral("01/04/2024"),
                      QStringLiteral("KM77")};
    lines(m, {19}, {300});
    {
        // The inner block ends this transaction without a commit, so the failed attempt is undone
        // before post() opens its own.
        db::Transaction tx(cnn());
        EXPECT_THROW(reg().postNewVehicleCharges(m), std::exception); // "1,500" is no amount
    }
    m.otherOffDtls[1] = QStringLiteral("1500");
    EXPECT_EQ(post(m).rcptNo, QStringLiteral("KM77"));
    // The account line takes the other office's KM77 as its receipt, and the book still stands at
    // 1001.
    EXPECT_EQ(written(), (QStringList{"account|KM77|19|300.00", "other office|KELMARK|KM77|1500.00|19", "book 1001"}));

    // Road tax with no registration receipt draws its own number; no end date leaves both ends
    // null; a draft code would be empty, the empty text being stored as NULL.
    cnn().exec(QStringLiteral("DELETE FROM account WHERE a_reg_no = ?"), {kVeh});
    cnn().exec(QStringLiteral("DELETE FROM oth_off_payment WHERE veh_no = ?"), {kVeh});
    vehiclerecord::NewVehicleMoney t = money();
    lines(t, {}, {});
    t.roadTaxVals = {1000, 50, 20, 30, 1100, 1100, 0, 0, 0, 0, 40};
    t.rdTaxFrom = QDate(2024, 4, 10);
    const vehiclerecord::NewVehicleReceipt r = post(t);
    EXPECT_EQ(r.rcptNo, QString());
    // The tax rows carry DRB1001 although r.rcptNo is empty: that field reports only the
    // registration receipt. The total of 1060.00 equals the tax of 1030.00 plus the fine of 30.00.
    // The NULL draft code drops out of the taxpaid line, so 1100.00 is the cash amount.
    EXPECT_EQ(written(), (QStringList{"tax|DRB1001|L|1030.00|30.00|-|58", "taxpaid|DRB1001|1000.00|1060.00|1100.00",
                                      "clear|L|-|58", "book 1002"}));
}

TEST_F(RegistrationNewVehicleMoney, RoadTaxOfAPeriodPaidMeanwhileIsRefused)
{
    // Another desk cleared the vehicle's first year while this registration was being entered.
    cnn().exec(QStringLiteral("INSERT INTO tax_clear (regn_no, clear_fr, clear_to, tcr_no, tax_opt, pur_cd)"
                              " VALUES (?, DATE '2024-04-01', DATE '2025-03-31', 'OTHER1', 'Y', 58)"),
               {kVeh});
    vehiclerecord::NewVehicleMoney t = money();
    lines(t, {19}, {300});
    t.roadTaxVals = {1000, 0, 0, 0, 1000, 1000, 0, 0, 0, 0, 0};
    t.rdTaxFrom = QDate(2024, 4, 10);
    t.rdTaxUpto = QDate(2025, 4, 9);
    // Taken after the insert, so it already holds the other desk's clearance; an equal list
    // afterwards means no new row and no number drawn.
    const QStringList before = written();
    const vehiclerecord::NewVehicleReceipt r = post(t);
    EXPECT_EQ(r.refusal, vehiclerecord::Refusal::PeriodPaid);
    EXPECT_EQ(r.detail, QStringLiteral("The tax of %1 from 10-Apr-2024 to 09-Apr-2025 is paid already.").arg(kVeh));
    EXPECT_EQ(written(), before);
}

TEST_F(RegistrationNewVehicleMoney, NoBookRefusesAndLeavesNothing)
{
    // Without a WHERE clause every book expires, so no other book can step in for the user's own.
    cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
    vehiclerecord::NewVehicleMoney m = money();
    lines(m, {19}, {300});
    m.draftDtls = {QStringLiteral("300"), QStringLiteral("D1"), QStringLiteral("B1"), QStringLiteral("01/04/2024"),
                   QStringLiteral("BR"), QStringLiteral("D")};
    EXPECT_EQ(post(m).refusal, vehiclerecord::Refusal::NoReceiptNumber);
    // The draft is looked up by its own number because written() does not read tax_draft.
    EXPECT_EQ(rows(QStringLiteral("SELECT draft_num FROM tax_draft WHERE draft_num = 'D1'")), QStringList());
}

} // namespace
} // namespace newvehiclemoney
