// SPDX-License-Identifier: LicenseRef-QEB
// The periodical cash report: its preparation per section and its three printouts.
#include "tests/reports/cash/CashFixture.h"

#include "platform/db/DbError.h"
#include "reports/cash/CashReportGateway.h"
#include "reports/cash/frmCashReport.h"
#include "tests/support/WidgetHelpers.h"

#include <QGroupBox>
#include <QLabel>

namespace qeb::cash::test {
namespace {

/// One cashier's collections of one past day in every kind of money the report splits.
class CashMoney : public CashFixture
{
protected:
    // The base SetUp comes first because its connect upkeep provides the program's own tables
    // filled here. The money is CASHIER2's while the tests prepare as CASHIER1, which keeps the
    // cashier who took it apart from the user who prepares the report.
    void SetUp() override
    {
        CashFixture::SetUp();
        // This is an SQL expression and not a bound value, as it is pasted in for each %1 and R7
        // adds an interval to it. The time of 11:30 makes a comparison with the bare date miss
        // these rows.
        const QString day = QStringLiteral("timestamp '2020-03-10 11:30'");
        exec(QStringLiteral(
                 // R1: registration fee, service and transaction fee, no tax.
                 "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
                 " VALUES ('R1', 'X1', 20, %1, 'CASHIER2', 300, 10),"
                 " ('R1', 'X1', 99, %1, 'CASHIER2', 40, 0),"
                 " ('R1', 'X1', 100, %1, 'CASHIER2', 20, 0),"
                 // R2: a tax receipt; its service and transaction fee count under tax.
                 " ('R2', 'X2', 99, %1, 'CASHIER2', 40, 0),"
                 " ('R2', 'X2', 100, %1, 'CASHIER2', 25, 0),"
                 // R3: postal fee.
                 " ('R3', 'X3', 200, %1, 'CASHIER2', 35, 0),"
                 // R5: an additional-tax receipt; its service fee stays with the fees.
                 " ('R5', 'X5', 99, %1, 'CASHIER2', 40, 0),"
                 // A cashier without a user row.
                 " ('R6', 'X6', 20, %1, 'GHOST', 999, 0),"
                 // The next day is outside the period; late on the last day is inside.
                 " ('R7', 'X7', 20, %1 + interval '1 day', 'CASHIER2', 5000, 0),"
                 " ('R8', 'X8', 20, timestamp '2020-03-10 23:59', 'CASHIER2', 1, 0)")
                 .arg(day));
        // execScript splits at every semicolon, so no text value in here may contain one. Three
        // rows must not count: the unpaid case CR3, the cancelled collection M2 and the sale of
        // status C. CR1 has tax and CR2 has none, which decides whether their service fee goes to
        // RT or RF.
        execScript(QStringLiteral(
                 // Two tax lines on R2: its service fee still counts once.
                 "INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd) VALUES"
                 " ('R2', %1, 58, 1000, 50, 'CASHIER2'), ('R2', %1, 59, 500, 0, 'CASHIER2');"
                 "INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd) VALUES"
                 " ('R4', %1, '151', 100, 5, 'CASHIER2'), ('R5', %1, '20', 200, 10, 'CASHIER2');"
                 "INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd)"
                 " VALUES ('F1', %1, 'X1', 150, 0, 'CASHIER2');"
                 "INSERT INTO tpx_enforcement_trans (enf_no, receipt_no, receipt_dt, cashier_cd,"
                 " fee_amnt, fine, tax_amnt, penalty, service_fee, payment_stat) VALUES"
                 " ('CR1', 'E1', %1, 'CASHIER2', 100, 10, 300, 20, 40, 'Y'),"
                 " ('CR2', 'E2', %1, 'CASHIER2', 200, 0, 0, 0, 30, 'Y'),"
                 " ('CR3', 'E3', %1, 'CASHIER2', 700, 0, 0, 0, 30, 'N');"
                 "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_dt, arrear_user_cd,"
                 " headno, feeamount, fineamount, sfeeamount, pfeeamount, cancel) VALUES"
                 " ('M1', %1, 'CASHIER2', 5, 100, 0, 40, 25, NULL),"
                 " ('M1', %1, 'CASHIER2', 49, 30, 0, 0, 0, NULL),"
                 " ('M2', %1, 'CASHIER2', 5, 800, 0, 40, 25, 'C');"
                 "INSERT INTO tpx_sale_form (deal_cd, form_no, cnt, amnt, status, receipt_dt)"
                 " VALUES ('CASHIER2', 'F20', 5, 50, 'A', %1), ('CASHIER2', 'F20', 7, 70, 'C', %1);"
                 "INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd)"
                 " VALUES ('P1', %1, 'X1', 70, 1000, 100, 'CASHIER2'),"
                 " ('P1', %1, 'X1', 99, 40, 0, 'CASHIER2'), ('P1', %1, 'X1', 200, 35, 0, 'CASHIER2');"
                 "INSERT INTO tpx_tax_arrear (receipt_no, receipt_dt, usr_cd, amount, penelty,"
                 " service_fee) VALUES ('T1', %1, 'CASHIER2', 2400, 120, 40);"
                 "INSERT INTO tpx_misc_account (receipt_no, usr_cd, receipt_dt, amnt, pnlty,"
                 " service_fee, tax_mode) VALUES ('L1', 'CASHIER2', %1, 1500, 0, 40, 'L'),"
                 " ('L2', 'CASHIER2', %1, 700, 35, 40, 'A'), ('L3', 'CASHIER2', %1, 99, 0, 0, NULL)")
                 .arg(day));
    }

    // Adds up one column of CASHIER1's preparation for a section and the cashier who took the
    // money. The column is pasted into the statement because a name cannot be bound, while section
    // and user are bound. No matching row gives 0, so a missing section shows as a wrong amount
    // and not as an error.
    double sum(const char *section, const char *column, const char *user = "CASHIER2")
    {
        return scalar(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM tpx_daily_rep"
                                     " WHERE sec = ? AND deal_cd = ? AND prep_usr = 'CASHIER1'")
                          .arg(QLatin1String(column)),
                      {QString::fromLatin1(section), QString::fromLatin1(user)})
            .toDouble();
    }
};

// One expected amount of the preparation. The expected values are written as sums so that each
// term can be traced to a seeded row.
struct Money
{
    const char *section;
    // A column name of tpx_daily_rep, pasted into the SQL by sum().
    const char *column;
    double expected;
    const char *why;
};

// Prepares the one seeded day and checks CASHIER2's amounts section by section. The same receipt
// may feed two sections, so the table pins down both where an amount goes and that it is not
// repeated there.
TEST_F(CashMoney, EachKindOfMoneyCountsOnceInItsSection)
{
    CashReportGateway gateway(db::cnnMain(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                              QStringLiteral("pelorin"));
    // A period from kDay to kDay covers the whole day: R8 at 23:59 counts with its 1, while R7 on
    // the next day stays out with its 5000.
    gateway.prepare(kDay, kDay);
    // For example, RT's fee_tax is 300 from E1, 2400 from T1 and 1500, 700 and 99 from L1 to L3,
    // together 4999. R2 has two tax lines, so joining its service fee to them without care would
    // give 80 instead of 40.
    const Money table[] = {
        {"VF", "fee_tax", 300 + 1 + 150, "registration fees and fitness fees of the whole day"},
        {"VF", "fine", 10, "registration fines"},
        {"VF", "service_fee", 40 + 40, "R1 and R5; R2's belongs to the tax receipt"},
        {"VF", "transaction_fee", 20, "R1; R2's belongs to the tax receipt"},
        {"VF", "postal_fee", 35, "purpose 200"},
        {"VT", "fee_tax", 1000 + 500 + 200, "both tax lines of R2 and the additional tax"},
        {"VT", "fine", 50 + 10, "tax fines"},
        {"VT", "service_fee", 40, "R2's service fee once, though it has two tax lines"},
        {"VT", "transaction_fee", 25, "R2's transaction fee once"},
        {"VT", "cess", 105, "cess tax and fine"},
        {"RT", "fee_tax", 300 + 2400 + 1500 + 700 + 99,
         "enforcement tax, tax arrear, misc L and A, and the misc receipt of no tax mode"},
        {"RT", "service_fee", 40 + 40 + 40 + 40, "enforcement service fee with tax goes to tax"},
        {"RF", "fee_tax", 100 + 200 + 100, "enforcement fees and the misc head, postal left out"},
        {"RF", "service_fee", 30 + 40, "enforcement service fee without tax, misc head"},
        {"RF", "postal_fee", 30 + 25, "postal head 49 and the misc postal fee"},
        {"FS", "fee_tax", 50, "only the active sale"},
        {"PM", "fee_tax", 1000, "permit fee"},
        {"PM", "service_fee", 40, "permit service fee"},
        {"PM", "postal_fee", 35, "permit postal fee"},
    };
    for (const Money &m : table) {
        // The trace names section, column and reason, since the comparison alone would show two
        // numbers with no hint of the row.
        SCOPED_TRACE(std::string(m.section) + " " + m.column + ": " + m.why);
        EXPECT_DOUBLE_EQ(sum(m.section, m.column), m.expected);
    }
    // The whole preparation carries the period.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tpx_daily_rep WHERE prep_usr = 'CASHIER1'"
                                    " AND (recp_dt_from <> ? OR recp_dt_to <> ?)"),
                     {kDay, kDay})
                  .toInt(),
              0);
}

// The money a cashier took counts also where the users' table has no row for him: in the
// vehicle system's sections under his user id, in the licence fees under the licence user id.
TEST_F(CashMoney, ACashierWithoutAUserRowKeepsTheMoneyHeTook)
{
    // R9 has no tax, so its service and transaction fee stay in VF. R11 carries road tax by the
    // same cashier, so its 40 moves to VT. The licence payment is spread over three tables linked
    // by scrutinyno, of which only paymast holds the date and the user.
    execScript(QStringLiteral(
        "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine) VALUES"
        " ('R9', 'X9', 99, %1, 'GHOST', 30, 0), ('R9', 'X9', 100, %1, 'GHOST', 15, 0),"
        " ('R10', 'X9', 200, %1, 'GHOST', 35, 0), ('R11', 'X9', 99, %1, 'GHOST', 40, 0);"
        "INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
        " VALUES ('R11', %1, 58, 500, 20, 'GHOST');"
        "INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
        " VALUES ('R12', %1, '151', 100, 0, 'GHOST');"
        "INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd)"
        " VALUES ('F9', %1, 'X9', 150, 0, 'GHOST');"
        "INSERT INTO pelorin.trans (trcd, trarcd) VALUES (901, 9);"
        "INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid) VALUES (990001, %1, 'GONE');"
        "INSERT INTO pelorin.paych (scrutinyno, scrutinyslno) VALUES (990001, 1);"
        "INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd, fearcd, fefeeamt,"
        " fecfamt) VALUES (990001, 1, 901, 9, 60, 5)")
                   .arg(QStringLiteral("timestamp '2020-03-10 12:00'")));
    CashReportGateway gateway(db::cnnMain(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                              QStringLiteral("pelorin"));
    // The rows of SetUp are in the same period, so GHOST's registration fee of 999 from R6 counts
    // here as well.
    gateway.prepare(kDay, kDay);
    // GHOST's VF fee_tax is therefore 999 from R6 plus 150 from the fitness fee F9. GONE appears
    // only in DF, because the licence tables are the only place that names him.
    const struct
    {
        const char *section;
        const char *column;
        const char *user;
        double expected;
    } table[] = {
        {"VF", "fee_tax", "GHOST", 999 + 150},
        {"VF", "service_fee", "GHOST", 30},
        {"VF", "transaction_fee", "GHOST", 15},
        {"VF", "postal_fee", "GHOST", 35},
        {"VT", "fee_tax", "GHOST", 500},
        {"VT", "fine", "GHOST", 20},
        {"VT", "service_fee", "GHOST", 40},
        {"VT", "cess", "GHOST", 100},
        {"DF", "fee_tax", "GONE", 60},
        {"DF", "fine", "GONE", 5},
    };
    // Unlike the table of the test before, the user is passed on each line, as two cashiers are
    // checked.
    for (const auto &m : table) {
        SCOPED_TRACE(std::string(m.section) + " " + m.column);
        EXPECT_DOUBLE_EQ(sum(m.section, m.column, m.user), m.expected);
    }
}

/// Where one collection's money shows in the preparation.
struct Share
{
    const char *section;
    const char *user;
    const char *column; ///< a column or a sum of columns of tpx_daily_rep
    // An expected 0 is met both by a row holding 0 and by no row at all, since the query turns an
    // empty sum into 0.
    double expected;
};

/// A collection of a shape the section rules do not foresee, and where its money lands.
struct Shape
{
    const char *what;
    const char *sql; ///< %1 is the collection's time
    double money;    ///< every amount the shape's rows hold
    // The user is part of each share because some shapes spread one receipt over several cashiers.
    QList<Share> shares;
};

// Every collection of the period counts once, whatever its receipt carries besides it: the
// preparation's total is the money its sources hold.
TEST_F(CashFixture, EveryCollectionOfThePeriodCountsOnce)
{
    // A day of its own, away from kDay and kMoneyDay. The period holds only what the shapes write,
    // which the first preparation below confirms.
    const QDate day(2019, 7, 1);
    // S2 and S10 show a difference between the sections. In the vehicle tables a service fee joins
    // the tax only if the same cashier took both, so SHAPE2B keeps his 40 in VF. In tempreg the
    // fee follows the receipt: TT gives SHAPE10 500 + 40 and TF gives SHAPE10B nothing. S16 has
    // fines on its fee lines, and these go with their fee: 30 + 2 + 1 in VT, 10 + 3 in VF.
    const Shape shapes[] = {
        {"road tax and its fine on a receipt without a service fee line",
         "INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
         " VALUES ('S1', %1, 58, 1000, 50, 'SHAPE1')",
         1050, {{"VT", "SHAPE1", "fee_tax + fine", 1050}}},
        {"road tax whose service fee line another cashier took",
         "INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
         " VALUES ('S2', %1, 58, 600, 0, 'SHAPE2');"
         "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
         " VALUES ('S2', 'Y2', 99, %1, 'SHAPE2B', 40, 0), ('S2X', 'Y2', 99, %1, 'SHAPE2', 30, 0)",
         670,
         {{"VT", "SHAPE2", "fee_tax", 600},
          {"VF", "SHAPE2", "service_fee", 30},
          {"VF", "SHAPE2B", "service_fee", 40}}},
        {"additional tax other than cess without a service fee line",
         "INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
         " VALUES ('S3', %1, '20', 700, 0, 'SHAPE3')",
         700, {{"VT", "SHAPE3", "fee_tax", 700}}},
        {"a cashier whose only fees are postal",
         "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
         " VALUES ('S4', 'Y4', 200, %1, 'SHAPE4', 35, 0)",
         35, {{"VF", "SHAPE4", "postal_fee", 35}}},
        {"a fine on a postal fee line, and a fee line of no purpose",
         "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
         " VALUES ('S5', 'Y5', 20, %1, 'SHAPE5', 100, 0), ('S5', 'Y5', 200, %1, 'SHAPE5', 20, 5),"
         " ('S5', 'Y5', NULL, %1, 'SHAPE5', 60, 0)",
         185,
         {{"VF", "SHAPE5", "fee_tax", 160},
          {"VF", "SHAPE5", "fine", 5},
          {"VF", "SHAPE5", "postal_fee", 20}}},
        {"temporary-registration fees of a cashier without a service fee",
         "INSERT INTO tempreg.account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
         " VALUES ('S7', 'Y7', 61, %1, 'SHAPE7', 300, 10)",
         310, {{"TF", "SHAPE7", "fee_tax + fine", 310}}},
        {"a temporary-registration service fee of a cashier without other fees",
         "INSERT INTO tempreg.account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
         " VALUES ('S8', 'Y8', 99, %1, 'SHAPE8', 40, 0)",
         40, {{"TF", "SHAPE8", "service_fee", 40}}},
        {"temporary-registration road tax without a service fee line",
         "INSERT INTO tempreg.rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
         " VALUES ('S9', %1, 58, 800, 20, 'SHAPE9')",
         820, {{"TT", "SHAPE9", "fee_tax + fine", 820}}},
        {"temporary-registration road tax whose service fee another cashier took",
         "INSERT INTO tempreg.rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
         " VALUES ('S10', %1, 58, 500, 0, 'SHAPE10');"
         "INSERT INTO tempreg.account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
         " VALUES ('S10', 'Y10', 99, %1, 'SHAPE10B', 40, 0),"
         " ('S10X', 'Y10', 99, %1, 'SHAPE10', 30, 0)",
         570,
         {{"TT", "SHAPE10", "fee_tax + service_fee", 540},
          {"TF", "SHAPE10", "service_fee", 30},
          {"TF", "SHAPE10B", "service_fee", 0}}},
        {"a permit service fee, with a fine, of a cashier without other permit fees",
         "INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd)"
         " VALUES ('S11', %1, 'Y11', 99, 40, 5, 'SHAPE11')",
         45, {{"PM", "SHAPE11", "service_fee", 40}, {"PM", "SHAPE11", "fine", 5}}},
        {"a miscellaneous collection of no head (the licence counter's)",
         "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_dt, arrear_user_cd,"
         " headno, feeamount, fineamount, sfeeamount, pfeeamount) VALUES"
         " ('S12', %1, 'SHAPE12', NULL, 100, 5, 40, 0)",
         145,
         {{"RF", "SHAPE12", "fee_tax", 100},
          {"RF", "SHAPE12", "fine", 5},
          {"RF", "SHAPE12", "service_fee", 40}}},
        {"the fine and service fee of a postal head",
         "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_dt, arrear_user_cd,"
         " headno, feeamount, fineamount, sfeeamount, pfeeamount) VALUES"
         " ('S13', %1, 'SHAPE13', 49, 30, 5, 40, 0)",
         75,
         {{"RF", "SHAPE13", "postal_fee", 30},
          {"RF", "SHAPE13", "fine", 5},
          {"RF", "SHAPE13", "service_fee", 40}}},
        {"a miscellaneous account receipt of no tax mode",
         "INSERT INTO tpx_misc_account (receipt_no, usr_cd, receipt_dt, amnt, pnlty, service_fee,"
         " tax_mode) VALUES ('S14', 'SHAPE14', %1, 99, 1, 40, NULL)",
         140, {{"RT", "SHAPE14", "fee_tax + fine + service_fee", 140}}},
        {"the fine of a licence service fee",
         "INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid) VALUES (990015, %1, 'SHAPE15');"
         "INSERT INTO pelorin.paych (scrutinyno, scrutinyslno) VALUES (990015, 1);"
         "INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd, fearcd, fefeeamt,"
         " fecfamt) VALUES (990015, 1, 99, 1, 40, 5)",
         45, {{"DF", "SHAPE15", "service_fee", 40}, {"DF", "SHAPE15", "fine", 5}}},
        {"a road-tax receipt of two cashiers carrying fee lines of three, each with a fine",
         "INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
         " VALUES ('S16', %1, 58, 900, 30, 'SHAPE16'), ('S16', %1, 58, 100, 0, 'SHAPE16B');"
         "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine) VALUES"
         " ('S16', 'Y16', 99, %1, 'SHAPE16', 40, 2), ('S16', 'Y16', 100, %1, 'SHAPE16', 20, 1),"
         " ('S16', 'Y16', 200, %1, 'SHAPE16', 35, 3), ('S16', 'Y16', 20, %1, 'SHAPE16', 300, 10),"
         " ('S16', 'Y16', 99, %1, 'SHAPE16B', 40, 0), ('S16', 'Y16', 99, %1, 'SHAPE16C', 40, 4)",
         1525,
         {{"VT", "SHAPE16", "fee_tax", 900},
          {"VT", "SHAPE16", "fine", 30 + 2 + 1},
          {"VT", "SHAPE16", "service_fee", 40},
          {"VT", "SHAPE16", "transaction_fee", 20},
          {"VT", "SHAPE16B", "fee_tax + service_fee", 140},
          {"VF", "SHAPE16", "fee_tax", 300},
          {"VF", "SHAPE16", "fine", 10 + 3},
          {"VF", "SHAPE16", "postal_fee", 35},
          {"VF", "SHAPE16C", "service_fee + fine", 44}}},
        {"cess and additional tax on one receipt with a service fee line",
         "INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)"
         " VALUES ('S17', %1, '151', 100, 5, 'SHAPE17'), ('S17', %1, '20', 200, 10, 'SHAPE17');"
         "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
         " VALUES ('S17', 'Y17', 99, %1, 'SHAPE17', 40, 0)",
         355,
         {{"VT", "SHAPE17", "cess", 105},
          {"VT", "SHAPE17", "fee_tax + fine", 210},
          {"VF", "SHAPE17", "service_fee", 40}}},
    };
    CashReportGateway gateway(db::cnnMain(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                              QStringLiteral("pelorin"));
    // Adds all six money columns over every section and cashier, so money booked under an
    // unexpected user is caught too. The columns are added within the row, where a null in one
    // would make SQL drop the whole row from the sum.
    const auto prepared = [this] {
        return scalar(QStringLiteral(
                          "SELECT coalesce(sum(fee_tax + fine + service_fee + transaction_fee + cess"
                          " + postal_fee), 0) FROM tpx_daily_rep WHERE prep_usr = 'CASHIER1'"))
            .toDouble();
    };
    gateway.prepare(day, day);
    // A total of 0 has to hold before the shapes are written. Otherwise the final comparison with
    // their money would mean nothing.
    ASSERT_EQ(prepared(), 0) << "the day holds no other collection";

    double money = 0;
    for (const Shape &shape : shapes) {
        // arg() replaces every %1 of the shape's script at once, so all rows of a shape carry the
        // same time.
        execScript(QString::fromLatin1(shape.sql).arg(QStringLiteral("timestamp '2019-07-01 10:00'")));
        money += shape.money;
    }
    // Replaces the empty first preparation, now with every shape in place.
    gateway.prepare(day, day);
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.what);
        for (const Share &share : shape.shares) {
            // The column text may be an expression such as "fee_tax + fine", which is why it is
            // pasted in and not bound.
            EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM tpx_daily_rep"
                                                   " WHERE sec = ? AND deal_cd = ?"
                                                   " AND prep_usr = 'CASHIER1'")
                                        .arg(QLatin1String(share.column)),
                                    {QString::fromLatin1(share.section),
                                     QString::fromLatin1(share.user)})
                                 .toDouble(),
                             share.expected)
                << share.section << " " << share.user << " " << share.column;
        }
    }
    // The shapes hold 6710 together. The shares above prove where the money lands, and this proves
    // that nothing is lost or counted twice elsewhere.
    EXPECT_DOUBLE_EQ(prepared(), money);
    // The printed total beside the cess and postal columns is the money taken.
    const CashReportGateway::Totals totals =
        gateway.totals(CashReportGateway::ReportType::SectionWise, {});
    // The printed total leaves out cess and postal fees, so both are added back before comparing
    // with the money taken.
    EXPECT_DOUBLE_EQ(totals.total.toDouble() + totals.cess.toDouble()
                         + totals.postalFee.toDouble(),
                     money);
}

// Both preparations live in tpx_daily_rep at the same time, told apart by who prepared them.
// Different days give the two clearly different totals.
TEST_F(CashMoney, TwoWorkstationsKeepTheirOwnPreparations)
{
    // The second workstation gets a connection of its own, so the two gateways share the table but
    // no session.
    db::Connection second(QStringLiteral("second"));
    m_db.connect(second);
    CashReportGateway mine(db::cnnMain(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                           QString());
    CashReportGateway theirs(second, QStringLiteral("CASHIER2"), QStringLiteral("WS2"), QString());
    mine.prepare(kDay, kDay);
    theirs.prepare(kDay.addDays(1), kDay.addDays(1));
    using Type = CashReportGateway::ReportType;
    // All users count here: VF 451 + 999 of GHOST, VT 1700, RT 4999, RF 400, FS 50 and PM 1000
    // make 9599.
    EXPECT_EQ(mine.totals(Type::UserWise, {}).feeTax.toDouble(), 9599);
    // Only R7 falls on the following day, so its 5000 is the whole total.
    EXPECT_EQ(theirs.totals(Type::UserWise, {}).feeTax, QStringLiteral("5000"));
    // A new preparation replaces only its own rows; an exit empties only its own.
    mine.prepare(kDay, kDay);
    theirs.discard();
    // The repeated preparation still gives 9599 and not twice that, so the old rows were replaced,
    // and the other side's discard did not touch them.
    EXPECT_EQ(mine.totals(Type::UserWise, {}).feeTax.toDouble(), 9599);
    // After a discard the total is the text "0" and not an empty one.
    EXPECT_EQ(theirs.totals(Type::UserWise, {}).feeTax, QStringLiteral("0"));
    second.close();
}

// An office whose table keeps the section in one character: the connect makes room for the
// two-letter codes, so a preparation writes them.
TEST_F(CashMoney, ANarrowerSectionColumnIsWidenedAtConnect)
{
    // This has to come before any preparation: PostgreSQL refuses to narrow a column whose values
    // would no longer fit.
    m_db.adminExec(QStringLiteral("ALTER TABLE tpx_daily_rep ALTER COLUMN sec TYPE varchar(1)"));
    // SetUp has run the upkeep once already. Running it again on the narrowed table stands for a
    // connect to such an office.
    runConnectUpkeep();
    CashReportGateway gateway(db::cnnMain(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                              QString());
    // In a column of one character the first two-letter code would raise a database error, which
    // would surface here.
    ASSERT_NO_THROW(gateway.prepare(kDay, kDay));
    // sum() selects by the full code, so the 451 is found only if "VF" was stored uncut.
    EXPECT_DOUBLE_EQ(sum("VF", "fee_tax"), 300 + 1 + 150);
}

// A preparation is all or nothing. The old rows have to come back when one source query fails
// partway.
TEST_F(CashMoney, AFailingSourceLeavesThePreviousPreparation)
{
    CashReportGateway gateway(db::cnnMain(), QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                              QString());
    gateway.prepare(kDay, kDay);
    const QVariant before = scalar(QStringLiteral("SELECT count(*) FROM tpx_daily_rep"));
    // Renaming a column that the permit fees are read from makes that one source fail while the
    // others still work.
    exec(QStringLiteral("ALTER TABLE pmtfee RENAME COLUMN amount TO amount_gone"));
    EXPECT_THROW(gateway.prepare(kDay, kDay), db::DbError);
    // The connection must come out of the failure without an open transaction, or the count below
    // and any later work would run inside it.
    EXPECT_FALSE(db::cnnMain().inTransaction());
    // An unchanged count shows that the removal of the old rows was undone together with the new
    // ones.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tpx_daily_rep")), before);
}

/// The window over the demo data.
class CashWindow : public CashFixture
{
protected:
    frmCashReport *window() { return static_cast<frmCashReport *>(m_window.get()); }
    // Goes through the window as a user would: both pickers, then the generate button. Nothing is
    // returned, so the tests read the outcome from the messages, the two visibility checks below
    // and the row count.
    void prepare(const QDate &from, const QDate &to)
    {
        setDate("DTPicker1", from);
        setDate("DTPicker2", to);
        qeb::test::clickThroughWindow(button("cmdGenerate"));
    }
    // Counts the rows of every preparing user, which is enough here because one window prepares at
    // a time.
    int preparedRows()
    {
        return scalar(QStringLiteral("SELECT count(*) FROM tpx_daily_rep")).toInt();
    }
    // The frame appears after a successful preparation and is hidden again by one that is refused
    // or fails.
    bool reportOffered() { return child<QGroupBox>("Frame3")->isVisible(); }
    // The label shows from the start of a preparation and goes away only when it succeeds. It is
    // still visible after an open counter or a database error, but reversed dates are refused
    // before it appears.
    bool waiting() { return child<QLabel>("Label2")->isVisible(); }
};

// The statements' layouts store no title of their own: each preview is titled with the caption
// the menu item gave the window, never with a layout's name.
TEST_F(CashWindow, EveryStatementsPreviewIsTitledWithTheWindowsCaption)
{
    const QString caption = QStringLiteral("Periodical Cash Report");
    // The window is opened by its name, which works because the fixture registered the cash
    // windows, and it is given its caption on this path. m_window takes ownership.
    m_window.reset(showByName(QStringLiteral("frmCashReport"), caption));
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(activate(m_window.get()));
    // The period ends yesterday on purpose, since one that includes today is refused while a
    // counter is open.
    prepare(today().addDays(-7), today().addDays(-1));
    for (const char *type : {"User Wise Revenue Collection", "Section Wise Revenue Collection",
                             "Individual"}) {
        SCOPED_TRACE(type);
        choose("Combo1", QString::fromLatin1(type));
        // Taking the count before the click proves that this click opened exactly one preview, so
        // the title below is not that of the type before.
        const size_t before = m_previews.size();
        qeb::test::clickThroughWindow(button("cmdReport"));
        ASSERT_EQ(m_previews.size(), before + 1);
        EXPECT_EQ(shown().title, caption);
    }
}

// Follows one preparation through all three report types, then through the two refusals of the
// report button and the exit. The later steps need the rows prepared at the start, so their order
// matters.
TEST_F(CashWindow, APastWeekPrintsEveryReportTypeWithFootersOfItsLines)
{
    open(new frmCashReport);
    // Before the first preparation neither the report frame nor the label may show.
    EXPECT_FALSE(reportOffered());
    EXPECT_FALSE(waiting());
    prepare(today().addDays(-7), today().addDays(-1));
    // Google Test evaluates the streamed text only when the check fails. last() is therefore
    // reached only when there is a message to read.
    ASSERT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();
    EXPECT_TRUE(reportOffered());
    EXPECT_FALSE(waiting());
    // Every section of the demo data is there.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT sec, ',' ORDER BY sec)"
                                    " FROM tpx_daily_rep"))
                  .toString(),
              QStringLiteral("DF,FS,PM,RF,RT,TF,TT,VF,VT"));

    // Individual prints with the section column first, like the section-wise type, and differs by
    // the user it names.
    const struct
    {
        const char *type;
        const char *layout;
        const char *firstColumn;
    } types[] = {{"User Wise Revenue Collection", "rptUserWiseCash", "USR"},
                 {"Section Wise Revenue Collection", "rptSectionWiseCash", "SE"},
                 {"Individual", "rptSectionWiseCash", "SE"}};
    // All three types are printed from the same prepared rows, without generating again in
    // between.
    for (const auto &t : types) {
        SCOPED_TRACE(t.type);
        choose("Combo1", QString::fromLatin1(t.type));
        qeb::test::clickThroughWindow(button("cmdReport"));
        ASSERT_EQ(m_messages.count(), 0);
        // A modeless preview leaves the window usable, which lets the loop go on to the next type.
        EXPECT_EQ(m_previews.back().mode, report::PreviewMode::Modeless);
        // This Label2 is an item of the printed layout, not the window's label of the same name
        // that waiting() looks at.
        EXPECT_EQ(shown().find(QStringLiteral("Label2"))->section, QStringLiteral("Section4"));
        EXPECT_FALSE(shown().findAll(QString::fromLatin1(t.firstColumn)).empty());
        // Pairs each amount column of the lines with the footer that totals it.
        const struct
        {
            const char *column;
            const char *footer;
        } footers[] = {{"FTX", "lblFeeTax"}, {"FP", "lblFine"}, {"SF", "lblSerFee"},
                       {"TF", "lblTransFee"}, {"TOT", "lblTot"}, {"CESS", "lblCess"},
                       {"POSTAL_FEE", "lblPostal"}};
        // The footers come from a totals query of their own or from the lines, and either way must
        // agree with what is printed above them.
        for (const auto &f : footers)
            EXPECT_DOUBLE_EQ(printed(f.footer).toDouble(), columnSum(f.column)) << f.footer;
        EXPECT_EQ(printed("lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
        // The C locale fixes English month names, so the expected text does not depend on the
        // machine's language.
        EXPECT_EQ(printed("lblFrDate"),
                  QLocale::c().toString(today().addDays(-7), QStringLiteral("dd-MMM-yyyy")));
    }
    // The last type printed was Individual, so the preview still shown must name the user.
    EXPECT_EQ(printed("lblUserCap"), QStringLiteral("User :  CASHIER1"));
    // Without this check the footer comparisons could all hold as 0 equal to 0.
    EXPECT_GT(printed("lblTot").toDouble(), 0);

    // A list text in other letter case is no report type.
    choose("Combo1", QStringLiteral("individual"));
    qeb::test::clickThroughWindow(button("cmdReport"));
    // The choice is matched with its exact letter case, so "individual" is refused and no preview
    // opens.
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please select correct data............."));
    // The combo box is editable, so the focus may sit on the edit field inside it. Either counts
    // as the combo box having the focus.
    QWidget *combo = child<QWidget>("Combo1");
    EXPECT_TRUE(QApplication::focusWidget() == combo
                || combo->isAncestorOf(QApplication::focusWidget()));
    // Lines follow the From picker; a later From finds no user-wise line.
    setDate("DTPicker1", today().addDays(-6));
    choose("Combo1", QStringLiteral("User Wise Revenue Collection"));
    // The rows were prepared with a From of seven days ago and the picker now says six, without
    // generating again. The dates no longer match, so the report finds nothing and no preview may
    // be added.
    const size_t shownBefore = m_previews.size();
    qeb::test::clickThroughWindow(button("cmdReport"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral(" No record found for such date"));
    EXPECT_EQ(m_previews.size(), shownBefore);

    // Exit empties this window's preparation.
    EXPECT_GT(preparedRows(), 0);
    // The count just before proves that there was something to empty, so the 0 afterwards is the
    // work of the exit button.
    qeb::test::clickThroughWindow(button("cmdExit"));
    EXPECT_EQ(preparedRows(), 0);
}

// Closes the two counters one after the other and watches which message remains. The earlier
// preparation has to survive each refusal.
TEST_F(CashWindow, TodayIsRefusedWhileACounterIsOpen)
{
    open(new frmCashReport);
    prepare(today().addDays(-3), today().addDays(-1));
    // Kept to show that a refusal comes before the old rows are removed.
    const int rows = preparedRows();
    ASSERT_GT(rows, 0);
    // The demo has both counters open: the tax counter is named first.
    prepare(today(), today());
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax counter is open..."));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    EXPECT_EQ(preparedRows(), rows);
    // The rows of the earlier period are still stored, yet the report is not offered, as they do
    // not belong to the dates now chosen.
    EXPECT_FALSE(reportOffered());
    EXPECT_TRUE(waiting()) << "the label stays until a preparation succeeds";

    // With this parameter at 'N' the tax counter counts as closed and the check goes on to the fee
    // counter.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    // From yesterday to tomorrow: today only has to lie inside the period for the check to apply,
    // not be its first or last day.
    prepare(today().addDays(-1), today().addDays(1));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Fee Counter is open..."));
    EXPECT_EQ(preparedRows(), rows);

    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 8888"));
    // The two refusals left messages behind, so success is shown by the count not growing and not
    // by an empty list.
    const int before = m_messages.count();
    prepare(today(), today());
    EXPECT_EQ(m_messages.count(), before);
    EXPECT_TRUE(reportOffered());
}

// The first preparation succeeds so that the report is on offer. The failing one then has to take
// that offer back.
TEST_F(CashWindow, AFailedPreparationIsToldAndOffersNoReport)
{
    open(new frmCashReport);
    prepare(today().addDays(-3), today().addDays(-1));
    ASSERT_TRUE(reportOffered());
    exec(QStringLiteral("ALTER TABLE pmtfee RENAME COLUMN amount TO amount_gone"));
    prepare(today().addDays(-3), today().addDays(-1));
    // The successful preparation was silent, so the single message belongs to the failure.
    ASSERT_EQ(m_messages.count(), 1);
    // Only the prefix is compared, since the text after it depends on the error raised.
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("ERROR : ")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(reportOffered());
}

/// What one section line of the section-wise printout shows.
struct SectionShare
{
    const char *section;
    double feeTax, fine, serviceFee, transactionFee, postalFee;
    // Shown with a failure, it names the receipts that make up the line.
    const char *why;
};

// Compares the printout with what the desks wrote, first as one sum and then line by line. The sum
// alone would not notice money placed in the wrong section.
TEST_F(CashWindow, TheSectionWiseReportTotalsWhatTheDesksTook)
{
    // The receipts have to be in place before the window prepares the day, because the report
    // prints only prepared rows.
    writeMoneyDay();
    open(new frmCashReport);
    prepare(kMoneyDay, kMoneyDay);
    ASSERT_TRUE(reportOffered()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    choose("Combo1", QStringLiteral("Section Wise Revenue Collection"));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();

    // TOTAL leaves out the cess and the postal fees, which print beside it.
    EXPECT_DOUBLE_EQ(printed("lblTot").toDouble() + printed("lblCess").toDouble()
                         + printed("lblPostal").toDouble(),
                     kMoneyDayTaken);
    // The lines add up to the same sum: 4800 for QEB Tax, 1310 for QEB Fees with its postal 50,
    // and 15 for the form sale.
    const SectionShare shares[] = {
        {"QEB Tax", 1000 + 1500 + 700 + 1200, 50 + 75 + 35 + 60, 40 + 40 + 40 + 40, 20, 0,
         "arrear tax, lifetime difference, additional arrear, the tax of the case with tax,"
         " whose service and transaction fee go with its tax"},
        {"QEB Fees", 200 + 500 + 300, 10 + 100 + 50, 40 + 40, 20, 50,
         "the miscellaneous head, the fees of both cases, the service and transaction fee of"
         " the case without tax, the miscellaneous postal fee"},
        {"FORM SALE", 15, 0, 0, 0, 0, "the form sale"},
    };
    const QStringList sections = column(QStringLiteral("SE"));
    // Exactly three lines may print. A card fee that slipped in as a section of its own would show
    // up as a fourth.
    EXPECT_EQ(sections.size(), qsizetype(std::size(shares))) << sections.join(QLatin1Char(','))
                                                                   .toStdString();
    for (const SectionShare &share : shares) {
        SCOPED_TRACE(share.why);
        // The line is looked up by its name, so the test does not depend on the order in which the
        // sections print.
        const qsizetype line = sections.indexOf(QLatin1String(share.section));
        // Has to stop the test when the section is missing: value(-1) gives an empty text, which
        // reads as 0 and would match the amounts expected to be 0.
        ASSERT_GE(line, 0) << share.section;
        // Reads one cell by its position. This works because each column lists the printed lines
        // in the same order as the section names.
        const auto amount = [this, line](const char *name) {
            return column(QString::fromLatin1(name)).value(line).toDouble();
        };
        EXPECT_DOUBLE_EQ(amount("FTX"), share.feeTax);
        EXPECT_DOUBLE_EQ(amount("FP"), share.fine);
        EXPECT_DOUBLE_EQ(amount("SF"), share.serviceFee);
        EXPECT_DOUBLE_EQ(amount("TF"), share.transactionFee);
        EXPECT_DOUBLE_EQ(amount("POSTAL_FEE"), share.postalFee);
    }
}

// The dates are checked before anything else happens, so neither the label nor the stored rows may
// change.
TEST_F(CashWindow, ReversedDatesChangeNothing)
{
    open(new frmCashReport);
    prepare(today().addDays(-1), today().addDays(-2));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("DATE_TO is less than DATE_FROM........ "));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // The focus goes back to the From picker, where the user can correct the period.
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>("DTPicker1"));
    EXPECT_FALSE(waiting());
    // No preparation ran before in this test, so a single row would mean that the refused period
    // was prepared after all.
    EXPECT_EQ(preparedRows(), 0);
}

} // namespace
} // namespace qeb::cash::test
