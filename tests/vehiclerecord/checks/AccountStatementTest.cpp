// SPDX-License-Identifier: LicenseRef-QEB
// The account statement over the demo day of the cashier P20CASH (2 February 1998).
#include "tests/support/WindowFixture.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "vehiclerecord/checks/clsCheck.h"
#include "platform/db/Connections.h"

#include <QMap>

namespace qeb::test {
namespace {

using vehiclerecord::clsCheck;

const QString kDay = QStringLiteral("02-Feb-1998");

/// One statement row as text: every column joined by "|".
QString rowText(const db::Recordset &rs)
{
    QStringList parts;
    for (const char *field : {"slno", "rcptno", "regnno", "chasino", "fee", "fine", "surcharge",
                              "oname", "pur_cd", "transname", "vhclass", "dd_det", "deal_cd"})
        parts << rs.text(QString::fromLatin1(field));
    return parts.join('|');
}

QStringList rowsOf(clsCheck &check, const QString &user)
{
    QStringList rows;
    db::Recordset rs = check.getAcctStmt(user);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.text("deal_cd").startsWith(QLatin1String("P20")))
            rows << rowText(rs);
    }
    return rows;
}

class AccountStatementTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The statements are kept in a table the connect makes.
        runConnectUpkeep();
    }
};

TEST_F(AccountStatementTest, EverySourceGivesItsRowsInReceiptOrder)
{
    clsCheck check(db::cnnMain(), QStringLiteral("WS1"));
    ASSERT_TRUE(test::doneWith(check.setAcctStmt("P20CASH", kDay, "02/02/1998", true, true, true, true, false)));
    // Serial numbers follow the passes (fees, fitness, permits, tax, cancellations); the tax
    // receipt paid by cheque without instruments (9) gives no row; the three instruments of
    // PT00000002 give a full row and two continuation rows. A purpose without a name (77, and
    // the tax purposes here) leaves the transaction text empty, and a tax period text begins
    // with its blank; the vehicle known only to the tax-owner record has no chassis.
    const QStringList expected = {
        "1|PA00000002|DP20  0002|CHP2000002|40|0|0|P20 NORTHERN CARRIERS|99|SERVICE FEE|"
        "P20 GOODS CARRIER||P20CASH",
        "2|PA00000003|DP20  0005|CHP2000005|300|0|0|P20 FEE APPLICANT|77||P20 GOODS CARRIER||P20CASH",
        "11|PA00000009|||||0|Cancelled||||Cancelled|P20CASH",
        "3|PA00000010|DP20  0001|CHP2000001|600|50|0|P20 ANIMA RAJKHOWA|19|NEW REGISTRATION|"
        "P20 LIGHT MOTOR VEHICLE||P20CASH",
        "4|PF00000001|DP20  0002|CHP2000002|250|20|0|P20 NORTHERN CARRIERS|0|Fitness Fee|"
        "P20 GOODS CARRIER||P20CASH",
        "13|PF00000009|||||0|Cancelled||||Cancelled|P20CASH",
        "5|PP00000001|DP20  0002||1000|0|0|P20 NORTHERN CARRIERS|70|NATIONAL PERMIT|"
        "P20 GOODS CARRIER||P20CASH",
        "6|PP00000002|DP20  0009||500|0|0|P20 PERMIT APPLICANT|71|TEMPORARY PERMIT|XXXXXX||P20CASH",
        "14|PP00000009|||||0|Cancelled||||Cancelled|P20CASH",
        "7|PT00000001|DP20  0001|CHP2000001|1500|0|0|P20 ANIMA RAJKHOWA|58|"
        " 01-01-98 To 31-03-98|P20 LIGHT MOTOR VEHICLE||P20CASH",
        "8|PT00000002|DP20  0002|CHP2000002|6000|100|0|P20 NORTHERN CARRIERS|58|"
        " 01-04-97 To 31-03-98|P20 GOODS CARRIER|Draft:- PD100-30.01.1998-SB01/KELMORE/ Rs. 3000|P20CASH",
        "|PT00000002|||||0|||||Cheque:- PQ200-31.01.1998-CB02/PANBAZAR/ Rs. 2000|P20CASH",
        "|PT00000002|||||0|||||Draft:- PD300-01.02.1998-SB01/DARANG/ Rs. 1100|P20CASH",
        "10|PT00000004|DP20  0006||300|0|0|P20 TAX OWNER ONLY|58|"
        " 01-04-97 To 31-03-98|P20 LIGHT MOTOR VEHICLE||P20CASH",
        "12|PT00000009|||||0|Cancelled||||Cancelled|P20CASH",
    };
    QStringList rows = rowsOf(check, "p20cash"); // the statement of the user, in any case
    ASSERT_EQ(rows.size(), expected.size()) << rows.join('\n').toStdString();
    // Rows of one receipt number have no fixed order among themselves.
    std::sort(rows.begin() + 10, rows.begin() + 13);
    QStringList sorted = expected;
    std::sort(sorted.begin() + 10, sorted.begin() + 13);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].toStdString(), sorted[i].toStdString());
    // Another cashier's receipts are not in it; its own statement holds them.
    EXPECT_EQ(count("SELECT count(*) FROM prnacct WHERE rcptno = 'PA00000004'"), 0);
    EXPECT_EQ(check.getCashiers("P20CASH").recordCount(), 1);
}

TEST_F(AccountStatementTest, BuildsReplaceTheirOwnRowsOnly)
{
    clsCheck ws1(db::cnnMain(), QStringLiteral("WS1"));
    clsCheck ws2(db::cnnMain(), QStringLiteral("WS2"));
    // The same user at two workstations, and a second user, at once.
    atOnce(3, [&](db::Connection &cnn, int i) {
        clsCheck check(cnn, i == 1 ? QStringLiteral("WS2") : QStringLiteral("WS1"));
        const QString user = i == 2 ? QStringLiteral("P20CASH2") : QStringLiteral("P20CASH");
        EXPECT_TRUE(test::doneWith(check.setAcctStmt(user, kDay, kDay, true, true, true, true, false)));
    });
    EXPECT_EQ(rowsOf(ws1, "P20CASH").size(), 15);
    EXPECT_EQ(rowsOf(ws2, "P20CASH"), rowsOf(ws1, "P20CASH"));
    EXPECT_EQ(rowsOf(ws1, "P20CASH2"),
              QStringList{"1|PA00000004|DP20  0001|CHP2000001|200|0|0|P20 ANIMA RAJKHOWA|20|"
                          "RENEWAL OF RC|P20 LIGHT MOTOR VEHICLE||P20CASH2"});

    // A narrower build at one workstation replaces that one's rows and numbers from 1 again.
    ASSERT_TRUE(test::doneWith(ws1.setAcctStmt("P20CASH", kDay, kDay, false, false, false, true, false)));
    QStringList fitness = rowsOf(ws1, "P20CASH");
    ASSERT_EQ(fitness.size(), 2);
    EXPECT_TRUE(fitness[0].startsWith("1|PF00000001|")) << fitness[0].toStdString();
    EXPECT_TRUE(fitness[1].startsWith("2|PF00000009|")) << fitness[1].toStdString();
    EXPECT_EQ(rowsOf(ws2, "P20CASH").size(), 15);

    // No source chosen, or only the licence switch: an empty statement.
    for (bool licence : {false, true}) {
        EXPECT_TRUE(test::doneWith(ws1.setAcctStmt("P20CASH", kDay, kDay, false, false, false, false, licence)));
        EXPECT_TRUE(rowsOf(ws1, "P20CASH").isEmpty());
    }
    // A day that is no date matches nothing.
    EXPECT_TRUE(test::doneWith(ws1.setAcctStmt("P20CASH", "31/02/1998", kDay, true, true, true, true, false)));
    EXPECT_TRUE(rowsOf(ws1, "P20CASH").isEmpty());

    // All cashiers: both of them, numbered in one run.
    ASSERT_TRUE(test::doneWith(ws1.setAcctStmt({}, kDay, kDay, true, false, false, false, false)));
    QStringList all = rowsOf(ws1, {});
    EXPECT_EQ(all.filter("|P20CASH2").size(), 1);
    EXPECT_EQ(all.filter("|P20CASH").size(), 5);
}

TEST_F(AccountStatementTest, AClassCodeFindsItsClassByValue)
{
    // Stored with a leading zero, class 50 is still the light motor vehicle, as the particulars
    // find it.
    exec("UPDATE owner SET vh_class = '050' WHERE regn_no = 'DP20  0001'");
    clsCheck check(db::cnnMain(), QStringLiteral("WS1"));
    ASSERT_TRUE(test::doneWith(check.setAcctStmt("P20CASH", kDay, kDay, true, false, false, false, false)));
    const QStringList rows = rowsOf(check, "P20CASH").filter("|DP20  0001|");
    ASSERT_FALSE(rows.isEmpty());
    for (const QString &row : rows)
        EXPECT_TRUE(row.contains("|P20 LIGHT MOTOR VEHICLE|")) << row.toStdString();
}

TEST_F(AccountStatementTest, AFailedBuildLeavesNoRow)
{
    clsCheck check(db::cnnMain(), QStringLiteral("WS1"));
    ASSERT_TRUE(test::doneWith(check.setAcctStmt("P20CASH", kDay, kDay, true, true, true, true, false)));
    // A fee too wide for the statement stops the build.
    exec("UPDATE fitness_fee SET fees = 12345678 WHERE recp_no = 'PF00000001'");
    const vehiclerecord::Outcome result = check.setAcctStmt("P20CASH", kDay, kDay, true, true, true, true, false);
    EXPECT_EQ(result.refusal, vehiclerecord::Refusal::Failed);
    EXPECT_TRUE(result.detail.startsWith(QLatin1String("Error : "))) << result.detail.toStdString();
    EXPECT_GT(result.detail.size(), 8);
    EXPECT_TRUE(rowsOf(check, "P20CASH").isEmpty());
}

TEST_F(AccountStatementTest, HeadTotalsAddUpTheStatementRows)
{
    clsCheck check(db::cnnMain(), QStringLiteral("WS1"));
    ASSERT_TRUE(test::doneWith(check.setAcctStmt("P20CASH", kDay, kDay, true, true, true, true, false)));
    // The head and kind of each purpose, read apart from the totals.
    QMap<QString, QPair<QString, QString>> heads;
    db::Recordset h = query("SELECT btrim(pur_cd) AS pur_cd, a_head, acct_type FROM action_head");
    for (h.moveFirst(); !h.eof(); h.moveNext())
        heads.insert(h.text("pur_cd"), {h.text("a_head"), h.text("acct_type")});
    QMap<QString, double> fees;
    double rFine = 0, tFine = 0, lFine = 0;
    db::Recordset rs = check.getAcctStmt("P20CASH");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString pur = rs.text("pur_cd");
        if (!heads.contains(pur))
            continue; // no head: counted nowhere
        const auto [head, kind] = heads.value(pur);
        fees[head] += rs.number("fee");
        (kind == "T" ? tFine : kind == "L" ? lFine : rFine) += rs.number("fine");
    }
    ASSERT_GE(fees.size(), 5);
    for (auto it = fees.cbegin(); it != fees.cend(); ++it) {
        EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("p20cash", "P20CASH", it.key()), it.value())
            << it.key().toStdString();
        EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "P20CASH", "  " + it.key() + " "),
                         it.value());
    }
    EXPECT_DOUBLE_EQ(fees.value("ROAD TAX (MOTOR VEHICLES)"), 7800);
    EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "P20CASH", "R_FINE"), rFine);
    EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "P20CASH", "t_fine"), tFine);
    EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "P20CASH", "L_FINE"), lFine);
    EXPECT_DOUBLE_EQ(rFine, 50);
    EXPECT_DOUBLE_EQ(tFine, 100);
    EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "P20CASH", "T_CESS"), 0);
    EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "NOBODY", "R_FINE"), 0);
    EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "P20CASH", "NO SUCH HEAD"), 0);
    EXPECT_TRUE(check.getHeadAcctStmtDesc().recordCount() > 0);
    // A head whose purpose code is stored with a leading zero still takes its rows.
    const double road = check.getHeadTotalAmt("P20CASH", "P20CASH", "ROAD TAX (MOTOR VEHICLES)");
    exec(QStringLiteral("UPDATE action_head SET pur_cd = '0' || btrim(pur_cd)"
                        " WHERE a_head = 'ROAD TAX (MOTOR VEHICLES)'"));
    EXPECT_DOUBLE_EQ(check.getHeadTotalAmt("P20CASH", "P20CASH", "ROAD TAX (MOTOR VEHICLES)"), road);

    const struct
    {
        const char *code, *name;
    } instruments[] = {{"C", "Cash"},   {"D", "Draft"},         {"B", "Bank Challan"},
                       {"Q", "Cheque"}, {"O", "Other Office"},  {"q", ""},
                       {" D", ""},      {"", ""}};
    for (const auto &i : instruments)
        EXPECT_EQ(clsCheck::getInstrumentType(i.code), QString::fromLatin1(i.name)) << i.code;
}

} // namespace
} // namespace qeb::test
