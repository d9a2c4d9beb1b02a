// SPDX-License-Identifier: LicenseRef-QEB
// The refunds, the receipt look-ups and the reports over the vehicle system's tax tables,
// without windows.
#include "tests/reports/tax/TaxReportsFixture.h"

#include "app/ValueText.h"
#include "reports/tax/RoadTaxReceiptGateway.h"
#include "reports/tax/RoadTaxReports.h"
#include "reports/tax/RoadTaxClearGateway.h"
#include "reports/tax/TaxClearReport.h"
#include "reports/tax/RoadTaxRefundGateway.h"
#include "reports/tax/TaxRefundReport.h"

#include <atomic>

namespace qeb::taxreports::test {
namespace {

using TaxRecords = TaxReportsFixture;

RefundOrder order(const QDate &today)
{
    RefundOrder o;
    o.regnKey = QStringLiteral("DQ12  0001");
    o.taxFrom = QDate(2020, 1, 1);
    o.taxTo = QDate(2040, 12, 31);
    o.orderNo = QStringLiteral("ORD/9");
    o.orderDate = today;
    o.orderBy = QStringLiteral("COMMISSIONER");
    o.amount = QStringLiteral("250.50");
    o.user = QStringLiteral("CASHIER1");
    o.stateCode = QStringLiteral("DV");
    o.rtoCode = 7;
    return o;
}

TEST_F(TaxRecords, RefundLookUpTakesTheLatestClearance)
{
    RoadTaxRefundGateway gateway(cnn());
    const auto found = gateway.lookUp(QStringLiteral("DQ12  0001"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->clearFrom, QDate(2020, 1, 1));
    EXPECT_EQ(found->clearTo, QDate(2040, 12, 31));
    EXPECT_EQ(found->ownerName, QStringLiteral("REFUND ONE"));
    // An owner without clearance and a number without owner are not registered here.
    EXPECT_FALSE(gateway.lookUp(QStringLiteral("DQ12  0002")));
    EXPECT_FALSE(gateway.lookUp(QStringLiteral("DQ12  9999")));
    const auto open = gateway.lookUp(QStringLiteral("DQ12  0003"));
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->clearFrom.isNull());
}

TEST_F(TaxRecords, RefundAndComplaintAreSavedTogetherOrNotAtAll)
{
    RoadTaxRefundGateway gateway(cnn());
    const auto refunds = [this] {
        return count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE regn_no = 'DQ12  0001'"));
    };
    const auto complaints = [this] {
        return count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no = 'DQ12  0001'"
                                    " AND complain_type = 2 AND complain = 'Tax Refunded'"));
    };
    EXPECT_EQ(gateway.save(order(today())), RoadTaxRefundGateway::Refusal::None);
    EXPECT_EQ(refunds(), 2);
    EXPECT_EQ(complaints(), 1);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT refund_amt::text || ' ' || to_char(log_dt, 'YYYY-MM-DD')"
                                        " || ' ' || user_cd FROM tpx_tax_refund WHERE order_no = 'ORD/9'")),
              QStringLiteral("250.50 %1 CASHIER1").arg(today().toString(Qt::ISODate)));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT state_cd || rto_cd || deal_cd || to_char(complain_dt, 'YYYY-MM-DD')"
                                        " FROM veh_black_list WHERE regn_no = 'DQ12  0001'")),
              QStringLiteral("DV7CASHIER1") + today().toString(Qt::ISODate));

    // Another order for the same vehicle stores a second pair.
    RefundOrder second = order(today());
    second.orderNo = QStringLiteral("ORD/10");
    EXPECT_EQ(gateway.save(second), RoadTaxRefundGateway::Refusal::None);
    EXPECT_EQ(refunds(), 3);
    EXPECT_EQ(complaints(), 2);

    struct Fault
    {
        const char *what;
        std::function<void(RefundOrder &)> spoil;
    };
    const Fault faults[] = {
        {"empty period", [](RefundOrder &o) { o.taxFrom = QDate(); }},
        {"empty order date", [](RefundOrder &o) { o.orderDate = QDate(); }},
        {"quote in the order", [](RefundOrder &o) { o.orderNo = QStringLiteral("O'BRIEN/1"); }},
        // The complaint fails after the refund went in: neither stays.
        {"complaint refused", [](RefundOrder &o) { o.stateCode = QStringLiteral("TOOLONG"); }},
    };
    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.what);
        RefundOrder spoilt = order(today());
        spoilt.orderNo = QStringLiteral("ORD/F");
        fault.spoil(spoilt);
        bool failed = false;
        try {
            gateway.save(spoilt);
        } catch (const std::exception &) {
            failed = true;
        }
        if (QLatin1String(fault.what) == QLatin1String("quote in the order")) {
            // A quote is only text to a bound statement.
            EXPECT_FALSE(failed);
            EXPECT_EQ(refunds(), 4);
            EXPECT_EQ(complaints(), 3);
            continue;
        }
        EXPECT_TRUE(failed);
    }
    EXPECT_EQ(refunds(), 4);
    EXPECT_EQ(complaints(), 3);
    EXPECT_FALSE(cnn().inTransaction());
}

// What a refund order may be is checked inside the saving transaction: an amount above 0
// that the table stores as typed, an order not dated after the server's today, and one refund per
// order of a vehicle.
TEST_F(TaxRecords, RefundRefusesABadAmountAFutureOrderAndAnOrderSavedBefore)
{
    using Refusal = RoadTaxRefundGateway::Refusal;
    RoadTaxRefundGateway gateway(cnn());
    const auto refunds = [this] { return count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund")); };
    const qint64 before = refunds();
    const struct
    {
        const char *amount;
        Refusal refusal;
    } amounts[] = {{"0", Refusal::BadAmount},          {"-500", Refusal::BadAmount},
                   {"nan", Refusal::BadAmount},        {"inf", Refusal::BadAmount},
                   {"1e3", Refusal::BadAmount},        {"12A", Refusal::BadAmount},
                   {"1,000", Refusal::BadAmount},      {"10000000000", Refusal::BadAmount},
                   {"9999999999.999", Refusal::BadAmount}, {"", Refusal::BadAmount},
                   // Kept as 0.00 and 12.35: not what the order says.
                   {"0.004", Refusal::BadAmount},      {"12.345", Refusal::BadAmount}};
    for (const auto &a : amounts) {
        RefundOrder o = order(today());
        o.amount = QString::fromLatin1(a.amount);
        EXPECT_EQ(gateway.save(o), a.refusal) << a.amount;
    }
    EXPECT_EQ(gateway.message(Refusal::BadAmount),
              QStringLiteral("REFUND AMOUNT must be a number above 0, of at most 10 digits before"
                             " the point and 2 after it."));
    EXPECT_EQ(gateway.amountLength(), 13);

    RefundOrder future = order(today().addDays(1));
    EXPECT_EQ(gateway.save(future), Refusal::FutureOrder);
    EXPECT_EQ(gateway.message(Refusal::FutureOrder),
              QStringLiteral("Order Date Must Not Be Greater Than Current  Date"));
    EXPECT_EQ(refunds(), before);

    // The column's largest amount is taken.
    RefundOrder largest = order(today());
    largest.amount = QStringLiteral(" 9999999999.99 ");
    EXPECT_EQ(gateway.save(largest), Refusal::None);
    EXPECT_EQ(refunds(), before + 1);

    // One order saved from two workstations at once is stored once.
    std::atomic<int> stored = 0;
    RefundOrder again = order(today());
    again.orderNo = QStringLiteral("ORD/11");
    atOnce(2, [&](db::Connection &connection, int) {
        const Refusal r = RoadTaxRefundGateway(connection).save(again);
        if (r == Refusal::None)
            ++stored;
        else
            EXPECT_EQ(r, Refusal::AlreadySaved);
    });
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE order_no = 'ORD/11'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no ="
                                   " 'DQ12  0001' AND complain = 'Tax Refunded'")),
              2);
}

TEST_F(TaxRecords, RefundReportByDaysAndByStoredNumber)
{
    RoadTaxRefundGateway gateway(cnn());
    const QString head = app::globals().strOfficeHead;
    const auto byDays = TaxRefundReport::fill(
        gateway.refundsEnteredBetween(today().addDays(-5), today().addDays(-5)), head);
    ASSERT_TRUE(byDays);
    const report::RenderedDocument doc = byDays->render();
    EXPECT_EQ(column(doc, "REGN_NO"), QStringList{QStringLiteral("DQ12  0001")});
    EXPECT_EQ(column(doc, "REFUND_AMT"), QStringList{QStringLiteral("1500.00")});
    EXPECT_EQ(column(doc, "ORDER_DT"),
              QStringList{today().addDays(-10).toString(QStringLiteral("dd-MM-yy"))});
    EXPECT_EQ(printed(doc, "lblRTOName"), head);
    EXPECT_FALSE(TaxRefundReport::fill(gateway.refundsEnteredBetween(today().addDays(-4), today()),
                                       head));
    EXPECT_TRUE(TaxRefundReport::fill(gateway.refundsOf(QStringLiteral("DQ12  0001")), head));
    // The number has to be typed as stored, blanks of the series included.
    EXPECT_FALSE(TaxRefundReport::fill(gateway.refundsOf(QStringLiteral("DQ120001")), head));
}

TEST_F(TaxRecords, ReceiptLookUpsPreferPaidAndLatestRows)
{
    RoadTaxReceiptGateway receipts(cnn());
    using D = RoadTaxReceiptGateway::Desk;
    using B = RoadTaxReceiptGateway::By;
    EXPECT_EQ(receipts.clearedTill(QStringLiteral("DQ12  0001")), QStringLiteral("31-Dec-2040"));
    EXPECT_EQ(receipts.clearedTill(QStringLiteral("DQ12  0002")), QStringLiteral(" "));

    // A paid arrear row comes before the open one of the same vehicle.
    const db::Recordset paid = receipts.receipt(D::ArrearTax, B::RegnNo, QStringLiteral("DQ12  0001"));
    EXPECT_EQ(paid.text(QStringLiteral("receipt_no")), QStringLiteral("TQ120001"));
    // A cancelled receipt reads as blank with 0 amounts and keeps its period.
    const db::Recordset cancelled =
        receipts.receipt(D::ArrearTax, B::RegnNo, QStringLiteral("DQ12  0004"));
    EXPECT_EQ(cancelled.text(QStringLiteral("receipt_no")), QStringLiteral(" "));
    EXPECT_EQ(cancelled.number(QStringLiteral("amount")), 0);
    EXPECT_EQ(cancelled.date(QStringLiteral("tax_fr")), QDate(1998, 1, 1));
    EXPECT_TRUE(receipts.receipt(D::ArrearTax, B::ReceiptNo, QStringLiteral("TQ120004")).isEmpty());

    struct Case
    {
        D desk;
        B by;
        const char *value;
        const char *receipt; ///< empty: not found
    };
    const Case cases[] = {
        {D::Lifetime, B::ReceiptNo, "LQ120001", "LQ120001"},
        {D::Lifetime, B::ReceiptNo, "AQ120001", ""},
        {D::AdditionalTax, B::ReceiptNo, "LQ120001", ""},
        {D::AdditionalTax, B::RegnNo, "DQ12  0001", "AQ120001"},
        // Latest first: the lifetime receipt of September before the additional one of August.
        {D::AnyMiscAccount, B::RegnNo, "DQ12  0001", "LQ120001"},
        {D::AnyMiscAccount, B::ReceiptNo, "AQ120002", "AQ120002"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const db::Recordset row = receipts.receipt(c.desk, c.by, QString::fromLatin1(c.value));
        EXPECT_EQ(row.isEmpty() ? QString() : row.text(QStringLiteral("receipt_no")),
                  QString::fromLatin1(c.receipt));
    }
}

TEST_F(TaxRecords, LifetimeQueryFindsShortStoredNumbersThroughTheOwner)
{
    RoadTaxReceiptGateway receipts(cnn());
    using B = RoadTaxReceiptGateway::By;
    const db::Recordset shortKey = receipts.lifetimeWithOwner(B::RegnNo, QStringLiteral("DQ12X 0006"));
    ASSERT_FALSE(shortKey.isEmpty());
    EXPECT_EQ(shortKey.text(QStringLiteral("receipt_no")), QStringLiteral("LQ120002"));
    EXPECT_EQ(shortKey.text(QStringLiteral("o_name")), QStringLiteral("SHORT KEY SIX"));
    // An empty penalty reads 0 and the total is amount plus service fee.
    EXPECT_EQ(app::valueText(shortKey.value(QStringLiteral("pnlty"))), QStringLiteral("0"));
    EXPECT_EQ(app::valueText(shortKey.value(QStringLiteral("totamt"))), QStringLiteral("790.3"));
    EXPECT_EQ(app::valueText(shortKey.value(QStringLiteral("regn_dt")), app::TimeOfDay::ShownWhenSet),
              QStringLiteral("10.06.1995 09:30:00"));
    EXPECT_FALSE(receipts.lifetimeWithOwner(B::ReceiptNo, QStringLiteral("LQ120001")).isEmpty());
    EXPECT_TRUE(receipts.lifetimeWithOwner(B::ReceiptNo, QStringLiteral("AQ120001")).isEmpty());
    // A lifetime receipt whose converted number has no owner is not found.
    exec(QStringLiteral("DELETE FROM owner WHERE regn_no = 'DQ12  0005'"));
    EXPECT_TRUE(receipts.lifetimeWithOwner(B::ReceiptNo, QStringLiteral("LQ120003")).isEmpty());
}

TEST_F(TaxRecords, TaxPendingCountsLatestClearancesEndingInTheRange)
{
    // A NULL in an exclusion list must not empty the report.
    exec(QStringLiteral("INSERT INTO re_assign (rcpt_no, old_regn_no) VALUES ('DQ12NULL', NULL)"));
    const auto printout = TaxPendingReport::fill(cnn(), QDate(1999, 3, 1), QDate(1999, 3, 31),
                                                 app::globals().strOfficeHead);
    ASSERT_TRUE(printout);
    const report::RenderedDocument doc = printout->render();
    // 0011 and 0012 (on the last day, at ten) are goods carriers, 0013 a jeep; 0014 renewed,
    // 0015 .. 0018 left the register.
    EXPECT_EQ(column(doc, "Text2"), (QStringList{QStringLiteral("GOODS CARRIER"), QStringLiteral("JEEP")}));
    EXPECT_EQ(column(doc, "Text1"), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(printed(doc, "lblTotReg"), QStringLiteral("3"));
    EXPECT_EQ(printed(doc, "lblTotReg").toDouble(), columnSum(doc, "Text1"));
    EXPECT_EQ(printed(doc, "lblDtTax"), QStringLiteral("From - 01-Mar-1999 To - 31-Mar-1999"));
    // One day: the vehicles whose clearance ends that day.
    const db::Recordset oneDay = TaxPendingReport::counts(cnn(), QDate(1999, 3, 1), QDate(1999, 3, 1));
    ASSERT_EQ(oneDay.recordCount(), 1);
    EXPECT_EQ(oneDay.text(QStringLiteral("cldsc")), QStringLiteral("JEEP"));
    EXPECT_FALSE(TaxPendingReport::fill(cnn(), QDate(1999, 2, 1), QDate(1999, 2, 27), QString()));
}

TEST_F(TaxRecords, RoadTaxReportTotalsItsLines)
{
    RoadTaxCriteria byDays;
    byDays.from = QDate(1999, 4, 5);
    byDays.to = QDate(1999, 4, 6);
    byDays.text = QStringLiteral("Date: From-05/04/1999 To-06/04/1999");
    const auto printout = RoadTaxReport::fill(cnn(), byDays, app::globals().strOfficeHead);
    ASSERT_TRUE(printout);
    const report::RenderedDocument doc = printout->render();
    // The line of half past ten on the last day is in.
    EXPECT_EQ(column(doc, "Text1"), (QStringList{QStringLiteral("DQ12  0001"), QStringLiteral("DQ12  0002")}));
    EXPECT_EQ(printed(doc, "lblTot"), QStringLiteral("2"));
    EXPECT_EQ(printed(doc, "lblTotAmt"), QStringLiteral("350"));
    EXPECT_EQ(printed(doc, "lblTotFine"), QStringLiteral("10"));
    EXPECT_EQ(printed(doc, "lblTotAll"), QStringLiteral("360"));
    EXPECT_EQ(printed(doc, "lblTotAmt").toDouble(), columnSum(doc, "Text2"));
    EXPECT_EQ(printed(doc, "lblTotFine").toDouble(), columnSum(doc, "Text3"));

    struct Case
    {
        const char *what;
        RoadTaxCriteria criteria;
        int lines;
    };
    RoadTaxCriteria user = byDays;
    user.user = QStringLiteral("CLERK1");
    RoadTaxCriteria unpadded;
    unpadded.byNumber = true;
    unpadded.regnNo = QStringLiteral("DQ12  1");
    RoadTaxCriteria padded = unpadded;
    padded.regnNo = QStringLiteral("DQ12  0001");
    RoadTaxCriteria empty = byDays;
    empty.from = empty.to = QDate(1999, 4, 7);
    const Case cases[] = {{"one user", user, 1},
                          {"number not zero-filled", unpadded, 0},
                          {"number as stored, whatever the days", padded, 1},
                          {"a line without amounts", empty, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RoadTaxReport::lines(cnn(), c.criteria).recordCount(), c.lines);
    }
    // Ordered by number alone: one vehicle's lines come as the database gives them, here the
    // later receipt first, as it was stored.
    exec(QStringLiteral("INSERT INTO rd_tax (recp_no, r_reg_no, tax_amt, fine, recp_dt, deal_cd)"
                        " VALUES ('RQ129002', 'DQ12  0021', 10, 0, DATE '1999-06-02', 'CASHIER1'),"
                        " ('RQ129001', 'DQ12  0021', 10, 0, DATE '1999-06-01', 'CASHIER1')"));
    RoadTaxCriteria twoLines;
    twoLines.byNumber = true;
    twoLines.regnNo = QStringLiteral("DQ12  0021");
    const db::Recordset lines = RoadTaxReport::lines(cnn(), twoLines);
    QStringList receipts;
    for (const db::Recordset::Row &row : lines.rows())
        receipts << row.value(3).toString();
    EXPECT_EQ(receipts, (QStringList{QStringLiteral("RQ129002"), QStringLiteral("RQ129001")}));
    const auto noAmounts = RoadTaxReport::fill(cnn(), empty, QString());
    ASSERT_TRUE(noAmounts);
    EXPECT_EQ(printed(noAmounts->render(), "lblTotAll"), QStringLiteral("0"));
}

TEST_F(TaxRecords, CancelledTokensListRepeatedVehiclesOnceInOneStatement)
{
    int statements = 0;
    cnn().setTracer([&](const QString &, const db::Params &) { ++statements; });
    const db::Recordset lines = CancelledTaxTokens::repeated(cnn(), QDate(1999, 5, 1), QDate(1999, 5, 2));
    cnn().setTracer({});
    EXPECT_EQ(statements, 1);
    QStringList numbers;
    for (const db::Recordset::Row &row : lines.rows())
        numbers << row.value(0).toString();
    // DQ12 0002 has one line only; DQ12 0003's three lines (one late on the last day) once.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("DQ12  0001"), QStringLiteral("DQ12  0001"),
                                    QStringLiteral("DQ12  0003"), QStringLiteral("DQ12  0003"),
                                    QStringLiteral("DQ12  0003")}));
    // One day: the lines of that day whatever their time.
    EXPECT_EQ(CancelledTaxTokens::repeated(cnn(), QDate(1999, 5, 2), QDate(1999, 5, 2)).recordCount(), 2);
    EXPECT_TRUE(CancelledTaxTokens::repeated(cnn(), QDate(1999, 5, 1), QDate(1999, 5, 1)).isEmpty());

    // Ordered by number alone: one vehicle's lines come as the database gives them, here the
    // later receipt number first, as it was stored.
    exec(QStringLiteral("INSERT INTO rd_tax_cancel (recp_no, r_reg_no, tax_amt, fine, recp_dt,"
                        " deal_cd, cancel_dt) VALUES"
                        " ('RQ12C102', 'DQ12  0031', 10, 0, DATE '1999-07-01', 'CASHIER1',"
                        "  DATE '1999-07-01'),"
                        " ('RQ12C101', 'DQ12  0031', 10, 0, DATE '1999-07-01', 'CASHIER1',"
                        "  DATE '1999-07-01')"));
    QStringList receipts;
    for (const db::Recordset::Row &row :
         CancelledTaxTokens::repeated(cnn(), QDate(1999, 7, 1), QDate(1999, 7, 1)).rows())
        receipts << row.value(3).toString();
    EXPECT_EQ(receipts, (QStringList{QStringLiteral("RQ12C102"), QStringLiteral("RQ12C101")}));
}

TEST_F(TaxRecords, MonitorTakesTheEarliestRepaymentWithinSixtyDays)
{
    const db::Recordset rows = CancelledTaxTokens::monitor(cnn(), QDate(1999, 3, 1), QDate(1999, 3, 1));
    QStringList seen;
    for (const db::Recordset::Row &row : rows.rows())
        seen << row.value(0).toString() + QLatin1Char('|') + row.value(2).toString() + QLatin1Char('|')
                    + app::valueText(row.value(3));
    // 30 April is the 60th day; 1 May is not; a receipt of the same day counts; a line by a
    // user id that is no user is not listed. The lines come in no set order.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("DQ12  0011|ANIL KUMAR DAS|30.04.1999"),
                                 QStringLiteral("DQ12  0012|RINA BORA|"),
                                 QStringLiteral("DQ12  0013|ANIL KUMAR DAS|01.03.1999")}));
}

TEST_F(TaxRecords, ClearanceDetailsListRemarkedNumbersAndPrintOncePerEntry)
{
    RoadTaxClearGateway details(cnn());
    EXPECT_EQ(details.numbersWithRemark(QDate(1999, 6, 10), QDate(1999, 6, 12)),
              QStringList{QStringLiteral("DQ12  0021")});
    // The range covers its last day whole.
    EXPECT_EQ(details.numbersWithRemark(QDate(1999, 6, 12), QDate(1999, 6, 12)),
              QStringList{QStringLiteral("DQ12  0021")});
    const auto found = details.search(QStringLiteral("DQ12  0021"), QDate(1999, 6, 1), QDate(1999, 6, 30));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->clearFrom, QStringLiteral("01/04/1999"));
    EXPECT_EQ(found->clearTo, QStringLiteral("31/03/2030"));
    EXPECT_EQ(found->amount, QStringLiteral("500"));
    EXPECT_EQ(found->dealer, QStringLiteral("MOHAN SAIKIA"));
    EXPECT_EQ(found->vehicleClass, QStringLiteral("BUS"));
    // A vehicle without remark is still shown when its number is typed.
    const auto nil = details.search(QStringLiteral("DQ12  0022"), QDate(1999, 6, 1), QDate(1999, 6, 30));
    ASSERT_TRUE(nil);
    EXPECT_EQ(nil->remark, QStringLiteral("NIL"));
    EXPECT_TRUE(nil->amount.isEmpty());
    EXPECT_FALSE(details.search(QStringLiteral("DQ12  0001"), QDate(1999, 6, 1), QDate(1999, 6, 30)));

    // The details block is printed once for each clearance entered in the range, the same
    // texts each time: DQ12 0021 has two in June. One entered by a user id that is no user,
    // and one of another month, are not among them.
    EXPECT_EQ(nil->entries, 1);
    ASSERT_EQ(found->entries, 2);
    exec(QStringLiteral("INSERT INTO tax_clear (regn_no, clear_fr, clear_to, tax_opt, op_dt,"
                        " deal_cd, remark) VALUES"
                        " ('DQ12  0021', DATE '2031-04-01', DATE '2032-03-31', 'E',"
                        "  DATE '1999-06-20', 'NOUSER', 'THIRD'),"
                        " ('DQ12  0021', DATE '2031-04-01', DATE '2032-03-31', 'E',"
                        "  DATE '1999-07-01', 'CLERK1', 'FOURTH')"));
    EXPECT_EQ(details.search(QStringLiteral("DQ12  0021"), QDate(1999, 6, 1), QDate(1999, 6, 30))
                  ->entries,
              2);
    const report::RenderedDocument doc = TaxClearReport::fill(*found).render();
    EXPECT_EQ(column(doc, "Label4"),
              QStringList({QStringLiteral("DQ12  0021"), QStringLiteral("DQ12  0021")}));
    EXPECT_EQ(column(doc, "Label8"), QStringList({QStringLiteral("500"), QStringLiteral("500")}));
    EXPECT_EQ(column(doc, "Label1"),
              QStringList({QStringLiteral("Tax Clear Details"), QStringLiteral("Tax Clear Details")}));
    EXPECT_EQ(column(TaxClearReport::fill(*nil).render(), "Label4"),
              QStringList{QStringLiteral("DQ12  0022")});
}

} // namespace
} // namespace qeb::taxreports::test
