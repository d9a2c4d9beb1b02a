// SPDX-License-Identifier: LicenseRef-QEB
// The statements of the miscellaneous, additional-arrear and lifetime receipts: every
// footer equals the sum of its printed rows.
#include "tests/reports/tax/TaxReportsFixture.h"

#include "reports/tax/StatementReports.h"

namespace qeb::taxreports::test {
namespace {

using Statements = TaxReportsFixture;

// Both ends of a range count: a range from this day to this day still finds its receipts, as the
// head-wise test relies on.
const QDate kJuly5(1999, 7, 5);
const QDate kJuly7(1999, 7, 7);

// Every statement here gets this same heading, even those for all cashiers. The CASHIER1 in it
// does not choose the receipts; the cashier in the StatementRange does, and an empty one there
// means all cashiers.
StatementHeading heading()
{
    return {QStringLiteral("Report On MISC. Colllection User wise"), QStringLiteral("CASHIER1"),
            QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE")};
}

// Checks the separate queries (anyValid, totals, cancelled) first, then the printed detail built
// from the same ranges, so a footer that drifts from its rows shows up.
TEST_F(Statements, MiscStatementCountsValidReceiptsAndListsTheCancelled)
{
    MiscStatementReport statement(cnn());
    const StatementRange one{kJuly5, kJuly7, QStringLiteral("CASHIER1")};
    const StatementRange all{kJuly5, kJuly7, QString()};
    EXPECT_TRUE(statement.anyValid(one));
    // Cancelled receipts are left out of both figures. The three valid ones of CASHIER1 make 450;
    // the fourth, of CASHIER2, brings the sum for all cashiers to the 490 spelled out in words
    // below.
    const MiscStatementReport::Totals totals = statement.totals(one);
    EXPECT_EQ(totals.count, 3);
    EXPECT_EQ(totals.sum.toDouble(), 450);
    // Each number is appended as a space, the number and a comma, so the last one keeps its comma.
    // With no cancelled receipt only the prefix and its two spaces remain, as the next check
    // shows.
    EXPECT_EQ(MiscStatementReport::cancelledText(statement.cancelled(one)),
              QStringLiteral("CANCELLED :   MQ120004, MQ120007,"));
    EXPECT_EQ(MiscStatementReport::cancelledText(statement.cancelled({kJuly5, kJuly5, QString()})),
              QStringLiteral("CANCELLED :  "));
    EXPECT_EQ(statement.totals(all).count, 4);
    // A cashier whose receipts of the range are all cancelled has nothing to show.
    EXPECT_FALSE(statement.anyValid({kJuly7, kJuly7, QStringLiteral("CASHIER2")}));

    const auto detail = statement.detail(all, heading());
    // A statement with nothing to show comes back empty, so the test must stop here before the
    // pointer is used.
    ASSERT_TRUE(detail);
    const report::RenderedDocument doc = detail->render();
    // MQ120004 is missing because it is cancelled; it appears only in the "can" line of the
    // footer.
    EXPECT_EQ(column(doc, "ARREAR_RCPT_NO"),
              (QStringList{QStringLiteral("MQ120001"), QStringLiteral("MQ120002"),
                           QStringLiteral("MQ120003"), QStringLiteral("MQ120005")}));
    // The footer is read back from the rendered page and compared with the sum of the printed
    // column, so both sides come from the paper and not from totals().
    EXPECT_EQ(printed(doc, "lblCashCollection").toDouble(), columnSum(doc, "ARREAR_AMOUNT"));
    EXPECT_EQ(printed(doc, "lblreceiptCount"), QString::number(column(doc, "ARREAR_RCPT_NO").size()));
    // This caption depends on the range: "User ID" for all cashiers, "Sl. No" for a single one, as
    // checked on mineDoc below.
    EXPECT_EQ(printed(doc, "lblUsr"), QStringLiteral("User ID"));
    EXPECT_EQ(printed(doc, "lblDatedon"), QStringLiteral("05-Jul-1999 TO 07-Jul-1999"));
    EXPECT_EQ(printed(doc, "lblInWords"), QStringLiteral("(Rs. Four Hundred Ninety Only )"));
    EXPECT_TRUE(printed(doc, "can").endsWith(QStringLiteral("MQ120007,")));
    const auto mine = statement.detail(one, heading());
    ASSERT_TRUE(mine);
    const report::RenderedDocument mineDoc = mine->render();
    EXPECT_EQ(printed(mineDoc, "lblUsr"), QStringLiteral("Sl. No"));
    // The list constructor makes three equal entries, one for each valid receipt of CASHIER1.
    EXPECT_EQ(column(mineDoc, "SLNO"), QStringList(3, QStringLiteral("CASHIER1")));
}

TEST_F(Statements, HeadWiseSplitsThePostalFeeOff)
{
    MiscStatementReport statement(cnn());
    // The range is a single day, which keeps the statement to the two receipts whose split is
    // worked out below.
    const auto printout = statement.headWise({kJuly5, kJuly5, QStringLiteral("CASHIER1")}, heading());
    ASSERT_TRUE(printout);
    const report::RenderedDocument doc = printout->render();
    // 100 with a postal fee of 20 and 50 without: 130 under the head, 20 as "Postal Fee".
    EXPECT_EQ(column(doc, "Text1"),
              (QStringList{QStringLiteral("Lamination Fees"), QStringLiteral("Postal Fee")}));
    EXPECT_EQ(column(doc, "Text2"), (QStringList{QStringLiteral("130"), QStringLiteral("20")}));
    // The postal fee is part of the receipt amount, not an extra on top: 100 + 50 = 150, which the
    // split 130 + 20 must give back.
    EXPECT_EQ(printed(doc, "lblTotal"), QStringLiteral("150"));
    EXPECT_EQ(printed(doc, "lblusr"), QString());
    // A receipt of 100 with a postal fee of 20, alone on its day: 80 under its head, 20 as
    // "Postal Fee", 100 in all.
    exec(QStringLiteral("DELETE FROM tpx_arrear_tax_collection WHERE arrear_rcpt_no = 'MQ120002'"));
    // The deletion changes the table that later statements read. MQ120002 has to be put back
    // before the statement for the whole range, whose 490 includes its 50.
    const auto alone = statement.headWise({kJuly5, kJuly5, QStringLiteral("CASHIER1")}, heading());
    ASSERT_TRUE(alone);
    const report::RenderedDocument aloneDoc = alone->render();
    EXPECT_EQ(column(aloneDoc, "Text2"), (QStringList{QStringLiteral("80"), QStringLiteral("20")}));
    EXPECT_EQ(printed(aloneDoc, "lblTotal"), QStringLiteral("100"));
    exec(QStringLiteral("INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_user_cd, arrear_dt, head,"
                        " arrear_amount, pfeeamount) VALUES ('MQ120002', 'CASHIER1', DATE '1999-07-05',"
                        " 'Lamination Fees', 50, 0)"));
    // This still looks at the first document, rendered before the deletion. For one cashier the
    // cashier column stays blank; it is filled only when all cashiers are listed.
    for (const QString &cashier : column(doc, "Text3"))
        EXPECT_TRUE(cashier.trimmed().isEmpty());

    const auto all = statement.headWise({kJuly5, kJuly7, QString()}, heading());
    ASSERT_TRUE(all);
    const report::RenderedDocument allDoc = all->render();
    EXPECT_EQ(printed(allDoc, "lblusr"), QStringLiteral("Cashier ID"));
    EXPECT_EQ(printed(allDoc, "lbluser"), QStringLiteral("All Cashier"));
    // The lines are 130 and 20 for 5 July, 300 for the other receipt of CASHIER1 and 40 for
    // CASHIER2, together 490.
    EXPECT_EQ(column(allDoc, "Text3"),
              (QStringList{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER1"),
                           QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2")}));
    EXPECT_EQ(printed(allDoc, "lblTotal").toDouble(), columnSum(allDoc, "Text2"));
    EXPECT_EQ(printed(allDoc, "lblTotal"), QStringLiteral("490"));
    EXPECT_FALSE(statement.headWise({kJuly7, kJuly7, QStringLiteral("CASHIER2")}, heading()));
}

// One cashier's head-wise lines come as the database gives them; only all cashiers' are
// ordered, by cashier, day and head.
TEST_F(Statements, HeadWiseOrdersOnlyTheAllCashierLines)
{
    // Five receipts give seven lines, because the two with a postal fee (5 and 2) each add a
    // "Postal Fee" line on their day. Days and heads are mixed on purpose, so that table order
    // differs from sorted order.
    exec(QStringLiteral(
        "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_user_cd, arrear_dt, head,"
        " arrear_amount, pfeeamount) VALUES"
        " ('MQ130001', 'CASHIER3', DATE '1999-09-02', 'Zonal Fees', 10, 0),"
        " ('MQ130002', 'CASHIER3', DATE '1999-09-01', 'Permit Fees', 20, 5),"
        " ('MQ130003', 'CASHIER3', DATE '1999-09-02', 'Arrear of Tax', 30, 0),"
        " ('MQ130004', 'CASHIER3', DATE '1999-09-01', 'Lamination Fees', 40, 0),"
        " ('MQ130005', 'CASHIER3', DATE '1999-09-02', 'Badge Fees', 50, 2)"));
    const StatementRange range{QDate(1999, 9, 1), QDate(1999, 9, 2), QStringLiteral("CASHIER3")};
    MiscStatementReport statement(cnn());
    // Turns each printed line into "day|head". All days lie in one month and the cashier is the
    // same throughout, so sorting these strings as text gives the order by day and then head.
    const auto lines = [&](const StatementRange &r) {
        const auto printout = statement.headWise(r, heading());
        EXPECT_TRUE(printout);
        const report::RenderedDocument doc = printout->render();
        const QStringList heads = column(doc, "Text1");
        const QStringList days = column(doc, "Text4");
        QStringList out;
        for (qsizetype i = 0; i < heads.size(); ++i)
            out << days.value(i) + QLatin1Char('|') + heads.at(i);
        return out;
    };
    const QStringList mine = lines(range);
    // Sorted, the first day gives Lamination, Permit, Postal and the second Arrear, Badge, Postal,
    // Zonal.
    QStringList ordered = mine;
    ordered.sort();
    EXPECT_EQ(ordered.size(), 7);
    EXPECT_NE(mine, ordered);
    // The list sorted from one cashier can serve as the expected result for all only while no
    // other cashier has receipts on these two days. Adding such data would break the comparison.
    const QStringList all = lines({range.from, range.to, QString()});
    EXPECT_EQ(all, ordered);
}

TEST_F(Statements, AdditionalArrearInBothForms)
{
    MiscAccountStatementReport statement(cnn());
    const StatementRange all{QDate(1999, 8, 1), QDate(1999, 8, 3), QString()};
    // The flag picks the form: false prints one row per receipt, true the consolidated lines.
    const auto detail = statement.additional(all, false, heading());
    ASSERT_TRUE(detail);
    const report::RenderedDocument doc = detail->render();
    EXPECT_EQ(column(doc, "SLNO"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // A missing penalty counts 0 in the row and the totals.
    EXPECT_EQ(column(doc, "EXPTOTALALL"),
              (QStringList{QStringLiteral("1140"), QStringLiteral("540"), QStringLiteral("260")}));
    // 1140 + 540 + 260 = 1940.
    EXPECT_EQ(printed(doc, "lblCashCollection"), QStringLiteral("1940"));
    EXPECT_EQ(printed(doc, "lblCashCollection").toDouble(), columnSum(doc, "EXPTOTALALL"));
    EXPECT_EQ(printed(doc, "lblreceiptCount"), QStringLiteral("3"));
    EXPECT_EQ(printed(doc, "lblInWord"),
              QStringLiteral("(Rs. One Thousand Nine Hundred Forty Only)"));

    const auto cons = statement.additional(all, true, heading());
    ASSERT_TRUE(cons);
    const report::RenderedDocument consDoc = cons->render();
    // CASHIER1 appears twice, so a consolidated line does not stand for a whole cashier.
    EXPECT_EQ(column(consDoc, "USR_CD"),
              (QStringList{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2")}));
    // Each pair names a footer and the column it must add up. The receipt count is a sum here too,
    // since a consolidated line can stand for several receipts; SCOPED_TRACE names the footer that
    // fails.
    for (const auto &[footer, field] : {std::pair{"lblCashCollection", "TOTFEES"}, {"lblAmount", "AMNT"},
                                        {"lblPenalty", "PNLTY"}, {"lblSrvFees", "SERVICE_FEE"},
                                        {"lblreceiptCount", "rcptCnt"}}) {
        SCOPED_TRACE(footer);
        EXPECT_EQ(printed(consDoc, footer).toDouble(), columnSum(consDoc, field));
    }
    const auto mine = statement.additional({all.from, all.to, QStringLiteral("CASHIER1")}, false, heading());
    ASSERT_TRUE(mine);
    // 1140 + 540 = 1680; the remaining 260 belongs to CASHIER2.
    EXPECT_EQ(printed(mine->render(), "lblCashCollection"), QStringLiteral("1680"));
    // Only lifetime receipts in the range: nothing.
    EXPECT_FALSE(statement.additional({QDate(1999, 9, 1), QDate(1999, 9, 2), QString()}, false, heading()));
}

TEST_F(Statements, AdditionalArrearDetailListsTheReceiptsAsTheTableGivesThem)
{
    // Stored out of date and number order: a later day first, then two of one day downwards.
    exec(QStringLiteral(
        "INSERT INTO tpx_misc_account (receipt_no, usr_cd, reg_no, receipt_dt, amnt, pnlty,"
        " service_fee, tax_mode) VALUES"
        " ('AQ120013', 'CASHIER1', 'DQ12  0001', DATE '1999-11-03', 300, 0, 40, 'A'),"
        " ('AQ120012', 'CASHIER2', 'DQ12  0002', DATE '1999-11-02', 200, 0, 40, 'A'),"
        " ('AQ120011', 'CASHIER1', 'DQ12  0004', DATE '1999-11-02', 100, 0, 40, 'A')"));
    // The expected order is read from the table with the same mode and month and no ORDER BY,
    // instead of being written out by hand.
    const db::Recordset table =
        query(QStringLiteral("SELECT receipt_no FROM tpx_misc_account WHERE tax_mode = 'A'"
                             " AND receipt_dt BETWEEN DATE '1999-11-01' AND DATE '1999-11-30'"));
    QStringList stored;
    for (const db::Recordset::Row &row : table.rows())
        stored << row.value(0).toString();
    QStringList sorted = stored;
    sorted.sort();
    // If the table happened to return sorted rows, a statement that sorts would pass unnoticed, so
    // the test stops here.
    ASSERT_NE(stored, sorted) << "the rows must lie out of receipt order";

    MiscAccountStatementReport statement(cnn());
    const auto detail =
        statement.additional({QDate(1999, 11, 1), QDate(1999, 11, 30), QString()}, false, heading());
    ASSERT_TRUE(detail);
    const report::RenderedDocument doc = detail->render();
    EXPECT_EQ(column(doc, "RECEIPT_NO"), stored);
    // The serial numbers follow the printed order, whatever the receipt numbers are.
    EXPECT_EQ(column(doc, "SLNO"),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(Statements, LifetimeConsolidatedForAllAndDetailForOne)
{
    MiscAccountStatementReport statement(cnn());
    // No flag is passed here: an empty cashier gives the consolidated form, a named one the
    // detail.
    const auto cons = statement.lifetime({QDate(1999, 9, 1), QDate(1999, 9, 2), QString()}, heading());
    ASSERT_TRUE(cons);
    const report::RenderedDocument consDoc = cons->render();
    EXPECT_EQ(printed(consDoc, "lbluser"), QStringLiteral("All Cashier"));
    EXPECT_EQ(column(consDoc, "USR_CD"),
              (QStringList{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2")}));
    // CASHIER1 contributes the 1830.7 checked below and CASHIER2 the other 640.
    EXPECT_EQ(printed(consDoc, "labelTOTAL"), QStringLiteral("2470.7"));
    // Sums of decimal fractions can differ in the last bits as doubles, so this comparison allows
    // for rounding while the printed text above is matched exactly.
    EXPECT_DOUBLE_EQ(printed(consDoc, "labelTOTAL").toDouble(), columnSum(consDoc, "ARREAR"));

    const auto detail = statement.lifetime({QDate(1999, 9, 1), QDate(1999, 9, 2), QStringLiteral("CASHIER1")},
                                           heading());
    ASSERT_TRUE(detail);
    const report::RenderedDocument doc = detail->render();
    // Numbered as the table holds the receipts, then printed by date and receipt; the
    // fractions stay exact.
    EXPECT_EQ(column(doc, "slno"), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // The date outranks the number: LQ120002 of 1 September comes before LQ120001 of 2 September.
    EXPECT_EQ(column(doc, "RECEIPT_NO"), (QStringList{QStringLiteral("LQ120002"), QStringLiteral("LQ120001")}));
    EXPECT_EQ(column(doc, "RECEIPT_DT"), (QStringList{QStringLiteral("01.09.1999"), QStringLiteral("02.09.1999")}));
    EXPECT_EQ(column(doc, "TotAmt"), (QStringList{QStringLiteral("790.3"), QStringLiteral("1040.4")}));
    EXPECT_EQ(printed(doc, "labelTOTAL"), QStringLiteral("1830.7"));
    EXPECT_DOUBLE_EQ(printed(doc, "labelTOTAL").toDouble(), columnSum(doc, "TotAmt"));
    // The fraction .7 is read as 70 paisa, not 7.
    EXPECT_EQ(printed(doc, "lblInWords"),
              QStringLiteral("(Rs. One Thousand Eight Hundred Thirty And Paisa Seventy Only)"));
    EXPECT_EQ(printed(doc, "lblDatedon"), QStringLiteral("01-Sep-1999 To 02-Sep-1999"));
    // These days hold additional-arrear receipts, which the lifetime statement must not pick up.
    EXPECT_FALSE(statement.lifetime({QDate(1999, 8, 1), QDate(1999, 8, 3), QString()}, heading()));
}

} // namespace
} // namespace qeb::taxreports::test
