// SPDX-License-Identifier: LicenseRef-QEB
// Day totals, account statements, the register of vehicles and the smart-card staging row.
#include "RegistrationFixture.h"

using namespace qeb;

namespace totals {
namespace {

// The SQL in sum() and in one count further down spells this day as DATE '1997-11-18', so both
// spellings have to change together.
const QString kDay = QStringLiteral("18-Nov-1997");
// The underline of the day text follows the length of this name: 49 characters plus the name gives
// 57 for REGCASH1 and 53 for ABCD.
const QString kUser = QStringLiteral("REGCASH1");

// Adds helpers that work out expected totals straight from the tables, so that the office checks
// need no fixed amounts for receipts of other cashiers.
class RegistrationTotals : public test::RegistrationFixture
{
protected:
    /// The first row's fields of a recordset, as texts.
    static QStringList firstRow(const db::Recordset &rs)
    {
        // A closed recordset and one without rows both give an empty list, so a caller that has to
        // tell them apart checks isOpen() first. A row with a single empty field gives a list of
        // one empty text instead.
        QStringList out;
        if (rs.isOpen() && !rs.eof())
            for (const QVariant &v : rs.rows().first())
                out << app::valueText(v);
        return out;
    }
    /// A sum of the day as the statement of a head reads it from its own rows.
    qint64 sum(const QString &table, const QString &amount, const QString &cashier = {}, const QString &user = {})
    {
        // The inner coalesce keeps a row whose amount or fine is NULL from dropping out of the
        // sum, the outer one turns a day without rows into 0. The cast to date ignores the time of
        // the receipt.
        QString sql = QStringLiteral("SELECT coalesce(sum(coalesce(%1, 0) + coalesce(fine, 0)), 0) FROM %2"
                                     " WHERE recp_dt::date = DATE '1997-11-18'")
                          .arg(amount, table);
        // The cashier column has its own name in each table, so a user can be given only together
        // with that column name; alone it would leave the condition without a left side.
        if (!user.isEmpty())
            sql += QStringLiteral(" AND %1 = '%2'").arg(cashier, user);
        // The sum becomes a scalar subquery and is rounded to a whole number, because count()
        // hands back an integer and the texts are compared with whole rupees.
        return count(QStringLiteral("SELECT round((%1)::numeric)").arg(sql));
    }
};

// Checks the two texts of a day against each other and against the tables. For REGCASH1 the heads
// add up as 1590 + 5000 + 700 + 1100 + 900 + 250 = 9540, with the 300 of cancelled receipts not
// taken off, and the tax splits into 1500 + 3000 + 500 = 5000. The cash of 4940 is 1590 + 700 +
// 900 + 250 + 1500; the 1100 of goods permits is not in that sum.
TEST_F(RegistrationTotals, DayTextsOfACashierAndOfTheOffice)
{
    // The revenue of the day by head, of the cashier.
    EXPECT_EQ(reg().getTotalAccount(kDay, kUser),
              QStringLiteral("Total revenue collected against REGISTRATION:       Rs. 1590\r\n\r\n"
                             "Total revenue collected against ROAD TAX:           Rs. 5000\r\n\r\n\t\t"
                             "By Cash  :   Rs.1500\r\n\t\t"
                             "By Draft :   Rs.3000\r\n\t\t"
                             "By Cheque:   Rs.500\r\n\r\n"
                             "Total revenue collected against FITNESS:            Rs. 700\r\n\r\n"
                             "Total revenue collected against GOODS PERMIT:       Rs. 1100\r\n\r\n"
                             "Total revenue collected against PASSENGER PERMIT:   Rs. 900\r\n\r\n"
                             "Total revenue collected against DRIVING LICENSE:    Rs. 250\r\n\r\n"
                             "Total cash receipts cancelled (Registration):       Rs. 300\r\n\r\n"
                             "Total revenue collected:   Rs. 9540"));

    // Of the whole office: each total is the sum of its rows; cancellations lower nothing.
    const QString office = reg().getTotalAccount(kDay, {});
    // Each head is read from its own table, and the column holding the amount differs: fees,
    // tax_amt or amount. The fine is added by sum().
    const qint64 acc = sum(QStringLiteral("account"), QStringLiteral("fees"));
    const qint64 tax = sum(QStringLiteral("rd_tax"), QStringLiteral("tax_amt"));
    const qint64 fit = sum(QStringLiteral("fitness_fee"), QStringLiteral("fees"));
    const qint64 goods = sum(QStringLiteral("goods_pmtfee"), QStringLiteral("amount"));
    const qint64 pass = sum(QStringLiteral("pmtfee"), QStringLiteral("amount"));
    const qint64 dl = sum(QStringLiteral("dl_fee_data"), QStringLiteral("amount"));
    // The line end after the number is part of the match; without it an expected 70 would also be
    // found in 700.
    EXPECT_TRUE(office.contains(QStringLiteral("REGISTRATION:       Rs. %1\r\n").arg(acc)));
    EXPECT_TRUE(office.contains(QStringLiteral("ROAD TAX:           Rs. %1\r\n").arg(tax)));
    EXPECT_TRUE(office.contains(QStringLiteral("FITNESS:            Rs. %1\r\n").arg(fit)));
    // The goods and passenger permits of the office are checked only through this grand total.
    // endsWith also holds that no line end follows it.
    EXPECT_TRUE(office.endsWith(QStringLiteral("Total revenue collected:   Rs. %1").arg(acc + fit + goods + pass + dl + tax)));

    // The cashier's day: cash is fees, fitness, permits, the licence fees of the day (250) and
    // the tax paid in cash.
    EXPECT_EQ(reg().getDayTotal(kDay, kUser),
              QStringLiteral("TODAY (18-Nov-1997) COLLECTION / CANCELLED AMOUNT BY USER : REGCASH1\r\n")
                  + QString(57, QLatin1Char('=')) + QStringLiteral("\r\n\r\n")
                  + QStringLiteral("Cash\t\tDraft\t\tCheque\t\tCancelled\r\n===\t\t===\t\t=====\t\t======\r\n\r\n"
                                   "4940/-\t\t3000/-\t\t500/-\t\t300/-\r\n\r\n"));
    // The licence system's rows stay: the day's revenue still counts them.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM dl_fee_data WHERE deal_cd = 'REGCASH1'")), 1);
    // Read a second time after getDayTotal, so that a change made by that call to the rows of the
    // day would show here.
    const QString after = reg().getTotalAccount(kDay, kUser);
    EXPECT_TRUE(after.contains(QStringLiteral("DRIVING LICENSE:    Rs. 250\r\n"))) << after.toStdString();
    EXPECT_TRUE(after.endsWith(QStringLiteral("Total revenue collected:   Rs. 9540"))) << after.toStdString();

    // A cashier without receipts: zeros; the name trimmed and in upper case.
    EXPECT_EQ(reg().getDayTotal(QStringLiteral("18/11/1997"), QStringLiteral(" abcd ")),
              QStringLiteral("TODAY (18-Nov-1997) COLLECTION / CANCELLED AMOUNT BY USER : ABCD\r\n")
                  + QString(53, QLatin1Char('=')) + QStringLiteral("\r\n\r\n")
                  + QStringLiteral("Cash\t\tDraft\t\tCheque\t\tCancelled\r\n===\t\t===\t\t=====\t\t======\r\n\r\n"
                                   "0/-\t\t0/-\t\t0/-\t\t0/-\r\n\r\n"));
}

// Runs getTotalComp over its options and filters, then the statements of a day and the register of
// vehicles. The sums tie in with the day text: for option R, 500 under purpose 70 plus 1040 and a
// fine of 50 under the others make the 1590 of registration.
TEST_F(RegistrationTotals, HeadSumsStatementsAndRegister)
{
    struct Case
    {
        const char *opt;
        // 0 stands for no purpose given; for R the sum then leaves out purposes 69 and 70.
        int purCd;
        // Empty means the receipts of every cashier.
        const char *user;
        // Empty means no limit by day.
        const char *day;
        // For the sums these are the fees and the fine as texts. An empty list expects no row at
        // all, a list with one empty text expects a row without a value.
        QStringList row;
    };
    // Dropping the day widens the sum for R from 1040 to 1040 + 300 + 200 + 5000 + 20 = 6560, and
    // the fines from 50 to 60. T and DL give no row when both cashier and day are empty, nor does
    // the unknown option XYZ. CMP answers in another shape: date, place, amount and cashier.
    const Case cases[] = {
        {"R", 70, "REGCASH1", "18-Nov-1997", {"500", "0"}},
        {"R", 0, "REGCASH1", "18-Nov-1997", {"1040", "50"}},
        {"R", 0, "REGCASH1", "", {QString::number(1040 + 300 + 200 + 5000 + 20), "60"}},
        {"F", 0, "REGCASH1", "18-Nov-1997", {"600", "100"}},
        {"F", 0, "", "18-Nov-1997", {"600", "100"}},
        {"P", 0, "REGCASH1", "18-Nov-1997", {"900", "0"}},
        {"DL", 0, "REGCASH1", "18-Nov-1997", {"250", "0"}},
        {"DL", 0, "REGCASH1", "", {"250", "0"}},
        {"CS", 0, "REGCASH1", "18-Nov-1997", {""}},
        {"T", 0, "", "", {}},
        {"DL", 0, "", "", {}},
        {"XYZ", 0, "REGCASH1", "18-Nov-1997", {}},
        {"CMP", 0, "REGCASH1", "15-Nov-1997", {"15.11.1997", "BELTOLA", "1200", "REGCASH1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.opt) + " " + c.user + " " + c.day);
        const db::Recordset rs = reg().getTotalComp(QString::fromLatin1(c.opt), c.purCd, QString::fromLatin1(c.user),
                                                    QString::fromLatin1(c.day));
        // Has to come before the comparison: a failed query would give the same empty list that T,
        // DL and XYZ expect, and would pass unnoticed.
        ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
        EXPECT_EQ(firstRow(rs), c.row);
    }
    // Without a day or a cashier the fees of every purpose but 69 and 70, the whole table.
    EXPECT_EQ(firstRow(reg().getTotalComp(QStringLiteral("R"))).first().toDouble(),
              scalar(QStringLiteral("SELECT sum(fees) FROM account WHERE pur_cd NOT IN (69, 70)")).toDouble());
    // With a cashier and a day, T does give a row, of two fields, unlike the case above without
    // either.
    EXPECT_EQ(firstRow(reg().getTotalComp(QStringLiteral("T"), 0, kUser, kDay)).size(), 2);
    const QStringList camps = column(reg().getTotalComp(QStringLiteral("CMP")), QStringLiteral("camp_date"));
    QStringList sorted = camps;
    // The dates are compared as dates because their texts start with the day: as text, 01.12.1997
    // would sort before 15.11.1997. Equal dates have equal texts, so ties cannot upset the
    // comparison.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QDate::fromString(a, QStringLiteral("dd.MM.yyyy")) < QDate::fromString(b, QStringLiteral("dd.MM.yyyy"));
    });
    // With fewer than two camps the check of the order below would hold for any order.
    EXPECT_GE(camps.size(), 2);
    EXPECT_EQ(camps, sorted);

    // Statements of a cashier's day.
    EXPECT_EQ(reg().PrintAccStmt1(kUser, kDay).recordCount(), 3);
    // One row per receipt, not per vehicle, so DR18A 0006 appears twice; the order is checked too.
    EXPECT_EQ(column(reg().PrintAccStmt2(kUser, kDay), QStringLiteral("a_reg_no")),
              (QStringList{"DR18A 0005", "DR18A 0006", "DR18A 0006"}));
    EXPECT_EQ(reg().PrintAccStmt2({}, kDay).recordCount(),
              count(QStringLiteral("SELECT count(*) FROM account WHERE recp_dt::date = DATE '1997-11-18'")));
    EXPECT_EQ(column(reg().PrintAccStmtTax(kUser, kDay), QStringLiteral("recp_no")), QStringList{"RG180104"});

    // The register of vehicles, filtered and ordered by class and body.
    struct Register
    {
        const char *name;
        const char *from, *to, *cls, *type, *body, *fuel, *owner, *maker;
        QStringList vehicles;
    };
    // An empty text leaves that filter out. With both ends on 09/10/1997 the vehicle DR18A 0001 is
    // listed, while the same From without a To lists none of these vehicles in class 3, as the
    // open-ended search takes only later days.
    const Register registers[] = {
        {"the whole To day", "09/10/1997", "09/10/1997", "", "", "", "", "", "", {"DR18A 0001"}},
        {"class", "01/01/1995", "31/12/1997", "7", "", "", "", "", "", {"DR18A 0006"}},
        {"maker", "01/01/1995", "31/12/1997", "", "", "", "", "", "12", {"DR18A 0005"}},
        {"fuel and owner code", "01/01/1995", "31/12/1997", "", "", "", "2", "1", "", {"DR18A 0006"}},
        {"type and body", "01/01/1995", "", "", "N", "DRB", "", "", "", {"DR18A 0005", "DR18A 0006"}},
        {"after the day", "09/10/1997", "", "3", "", "", "", "", "", {}},
    };
    for (const Register &r : registers) {
        SCOPED_TRACE(r.name);
        // A variable of its own for each case, since PrintVehReg takes From by reference and may
        // write to it, as the empty From below shows.
        QString from = QString::fromLatin1(r.from);
        const db::Recordset rs = reg().PrintVehReg(from, QString::fromLatin1(r.to), QString::fromLatin1(r.cls),
                                                   QString::fromLatin1(r.type), QString::fromLatin1(r.body),
                                                   QString::fromLatin1(r.fuel), QString::fromLatin1(r.owner),
                                                   QString::fromLatin1(r.maker));
        ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
        // Keeps to vehicles with DR18 in the number, so other rows in the table do not matter;
        // filter() leaves the order as returned.
        EXPECT_EQ(column(rs, QStringLiteral("regn_no")).filter(QStringLiteral("DR18")), r.vehicles);
    }
    // An empty From is replaced by 01-01-1930 and handed back to the caller. The search is then
    // strictly later than that day, which the count below repeats.
    QString from;
    const db::Recordset all = reg().PrintVehReg(from);
    EXPECT_EQ(from, QStringLiteral("01-01-1930"));
    EXPECT_EQ(all.recordCount(), count(QStringLiteral("SELECT count(*) FROM owner WHERE regn_dt > DATE '1930-01-01'")));
    // A class code that is not a plain number must leave the recordset closed. Put into the query
    // as it stands, this text would be a valid condition and would list vehicles of any class.
    EXPECT_FALSE(reg().PrintVehReg(from, {}, QStringLiteral("3 OR 1=1")).isOpen());
}

// A staged card or an issue row without a registration number keeps no vehicle off the list:
// compared by NOT IN, one NULL among the numbers would list nothing at all.
TEST_F(RegistrationTotals, ARowWithoutANumberDoesNotEmptyTheSmartCardList)
{
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag) VALUES"
                              " ('DR18S 0001', 'RG180201', 19, 'Y')"));
    // Sorted because the order of the list is not what is tested here.
    const auto listed = [&] {
        QStringList out = column(reg().getRecordForSmartCard(), QStringLiteral("regn_no"))
                              .filter(QStringLiteral("DR18"));
        out.sort();
        return out;
    };
    const QStringList all = listed();
    // Stops the test if the list lacks the vehicle, since comparing two empty lists below would
    // prove nothing.
    ASSERT_TRUE(all.contains(QStringLiteral("DR18S 0001")));
    // The rows add up: the second round runs with a NULL number in both tables.
    for (const char *insert : {"INSERT INTO rc_be_to_bo (rcpt_no, vehregno) VALUES ('RG18NULL', NULL)",
                               "INSERT INTO rc_ia_to_be (rcpt_no, vehregno, status) VALUES ('RG18NULL', NULL, 0)"}) {
        SCOPED_TRACE(insert);
        cnn().exec(QString::fromLatin1(insert));
        EXPECT_EQ(listed(), all);
    }
}

// Follows a vehicle from the list of cards to be made into the staging table, which takes it off
// the list.
TEST_F(RegistrationTotals, SmartCardStaging)
{
    // Purpose 19 with flag Y puts a vehicle on the list; 0003 fails by its flag H and 0004 by its
    // purpose 20.
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag) VALUES"
                              " ('DR18S 0001', 'RG180201', 19, 'Y'), ('DR18S 0002', 'RG180202', 19, 'Y'),"
                              " ('DR18S 0003', 'RG180203', 19, 'H'), ('DR18S 0004', 'RG180204', 20, 'Y')"));
    // Status 1 takes DR18S 0002 off the list, while status 2 leaves DR18S 0001 on it.
    cnn().exec(QStringLiteral("INSERT INTO rc_ia_to_be (vehregno, status) VALUES ('DR18S 0001', 2), ('DR18S 0002', 1)"));
    const auto listed = [&] {
        const db::Recordset rs = reg().getRecordForSmartCard();
        QStringList out = column(rs, QStringLiteral("regn_no")).filter(QStringLiteral("DR18"));
        out.sort();
        return out;
    };
    EXPECT_EQ(listed(), (QStringList{"DR18A 0001", "DR18S 0001"}));

    // The record counts from 1: element 0 is not stored, elements 1 to 56 are, so a full record
    // has 57 elements.
    QStringList record{QStringLiteral("ignored")};
    for (int i = 1; i <= 56; ++i)
        record << QStringLiteral("V%1").arg(i);
    // Element 1 is the vehicle number, 3 the owner's name and 56 the status. The apostrophe has to
    // reach the table unchanged.
    record[1] = QStringLiteral("DR18S 0001");
    record[3] = QStringLiteral("O'NEIL");
    record[56] = QStringLiteral("0");
    // A record short of its last element writes nothing.
    EXPECT_FALSE((reg().UpdateSmartCard_RC_BE_TO_BO(record.mid(0, 56))).done());
    EXPECT_EQ(listed(), (QStringList{"DR18A 0001", "DR18S 0001"}));
    EXPECT_TRUE(test::doneWith(reg().UpdateSmartCard_RC_BE_TO_BO(record)));
    EXPECT_EQ(listed(), QStringList{"DR18A 0001"});
    // V2 and V55 in regdate and axleinfo show that the elements land in their columns without a
    // shift.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', vehregno, regdate, ownername, axleinfo, status) FROM rc_be_to_bo"
                                  " WHERE vehregno = 'DR18S 0001'")),
              QStringList{"DR18S 0001|V2|O'NEIL|V55|0"});
    // A status that is no number is refused by the table.
    record[1] = QStringLiteral("DR18A 0001");
    record[56] = QStringLiteral("X");
    EXPECT_FALSE((reg().UpdateSmartCard_RC_BE_TO_BO(record)).done());
    // Still listed, so the refused record left no row behind for DR18A 0001.
    EXPECT_EQ(listed(), QStringList{"DR18A 0001"});
}

} // namespace
} // namespace totals
