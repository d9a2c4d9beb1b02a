// SPDX-License-Identifier: LicenseRef-QEB
// The arrear tax day report and consolidated report, filled and laid out
// without their windows.
#include "tests/desks/tax/TaxFixture.h"

#include "desks/tax/TaxConsolidatedReport.h"
#include "desks/tax/TaxDayReport.h"

#include <QLocale>

namespace qeb::tax::test {
namespace {

// An empty subclass gives these tests a suite name of their own; the connection and the helpers
// they call come from TaxFixture.
class ArrearReports : public TaxFixture
{
};

QString dayText(const QDate &day)
{
    // The C locale keeps the month in English whatever the machine is set to, so 5 March 2024
    // gives "05-Mar-2024".
    return QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
}

TEST_F(ArrearReports, DayReportListsTheCashiersOwnReceiptsAndTheCancelledOnes)
{
    // The day is taken from the database server, not from this machine, because rows inserted in
    // these tests are dated with SQL's current_date and the two have to agree around midnight.
    const QDate today = cnn().serverToday();
    // The user code goes in with a trailing blank on purpose: the report must still find
    // CASHIER1's rows and print the code without the blank.
    TaxDayReport day(cnn(), QStringLiteral("CASHIER1 "), today);
    std::optional<report::Report> printout =
        day.build(QStringLiteral("RTO KELMORE"), /*directPrint=*/true);
    // build() gives an empty optional when it refuses, so this has to stop the test before the
    // report is dereferenced.
    ASSERT_TRUE(printout.has_value());
    const report::RenderedDocument doc = printout->render();
    // Own receipts of the day only: not CASHIER2's, not yesterday's.
    EXPECT_EQ(column(doc, "RECEIPT_NO"),
              QStringList({"CB020031", "CB020032", "MAN/0457"}));
    // The serial number counts the lines of this printout from 1 and is independent of the receipt
    // number.
    EXPECT_EQ(column(doc, "SLNO"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(doc, "REG_NO"), QStringList({"DT01  0007", "DT01  0016", "DT01  0019"}));
    // The receipt without a penalty still has its total.
    EXPECT_EQ(column(doc, "PENELTY"), QStringList({"0", "", "0"}));
    // The line totals add up to the cash collection: 2640 + 1290.5 + 500 = 4430.5.
    EXPECT_EQ(column(doc, "EXPTOTALALL"), QStringList({"2640", "1290.5", "500"}));
    EXPECT_EQ(printed(doc, "lblCashCollection"), QStringLiteral("4430.5"));
    // Adding up the printed column proves that the footer agrees with the lines above it, not just
    // with a figure worked out separately.
    EXPECT_EQ(columnSum(doc, "EXPTOTALALL"), 4430.5);
    // Only the listed receipts are counted; the cancelled ones named further down do not raise the
    // 3.
    EXPECT_EQ(printed(doc, "lblreceiptCount"), QStringLiteral("3"));
    EXPECT_EQ(printed(doc, "lbluser"), QStringLiteral("CASHIER1"));
    EXPECT_EQ(printed(doc, "lblDatedon"), dayText(today));
    EXPECT_EQ(printed(doc, "lblRTOName"), QStringLiteral("RTO KELMORE"));
    // The half rupee of 4430.5 is spelled as fifty paisa. This report writes "RS." in capitals
    // where the consolidated one writes "Rs.".
    EXPECT_EQ(printed(doc, "lblInWords"),
              QStringLiteral("(RS. Four Thousand Four Hundred Thirty And Paisa Fifty Only)"));
    // Both desks' cancelled receipts of the day, whoever cancelled them.
    EXPECT_EQ(cancelledPairs(printed(doc, "labelCancelreceipt")),
              QStringList({"CB020033-DT01  0020", "CB020034-DK000 0002"}));

    // Previewed, the heading and the words stay empty.
    const report::RenderedDocument preview = day.build(QStringLiteral("RTO KELMORE"), false)
                                                 ->render();
    // The same report object is built a second time here, so a build must leave nothing behind:
    // the heading and words of the direct print may not show up in the preview.
    EXPECT_EQ(printed(preview, "lblRTOName"), QString());
    EXPECT_EQ(printed(preview, "lblInWords"), QString());
    // The figures do not depend on the way of printing; only the heading and the words do.
    EXPECT_EQ(printed(preview, "lblCashCollection"), QStringLiteral("4430.5"));

    // A cancelled receipt without its vehicle is still listed by its number.
    exec(QStringLiteral("UPDATE tpx_can_tax_arrear SET reg_no = NULL WHERE receipt_no = 'CB020033'"));
    // build() reads the rows anew on each call, so the update made just before is seen by the same
    // object. The hyphen stays even though nothing follows it.
    EXPECT_EQ(cancelledPairs(printed(day.build(QStringLiteral("RTO KELMORE"), true)->render(),
                                     "labelCancelreceipt")),
              QStringList({"CB020033-", "CB020034-DK000 0002"}));
}

TEST_F(ArrearReports, DayReportOfADayWithoutReceiptsIsRefused)
{
    // Three cases follow: a day with cancelled receipts only, a user with no receipts on a day
    // when others have some, and a cashier whose optional amounts are all NULL. The first two are
    // refused with an empty optional, the third must print.
    const QDate today = cnn().serverToday();
    // Every receipt of the day cancelled: only the cancelled list would remain.
    EXPECT_FALSE(TaxDayReport(cnn(), QStringLiteral("CASHIER1"), today.addDays(-2))
                     .build(QString(), true)
                     .has_value());
    EXPECT_FALSE(TaxDayReport(cnn(), QStringLiteral("CLERK1"), today)
                     .build(QString(), true)
                     .has_value());
    // A day on which nothing has a penalty or a service fee totals all the same.
    exec(QStringLiteral("UPDATE tpx_tax_arrear SET penelty = NULL, service_fee = NULL"
                        " WHERE usr_cd = 'CASHIER2'"));
    // The total is read after the penalty and fee were set to NULL. CASHIER2's receipt is 250 plus
    // a fee of 40, which the consolidated test shows as 290; without the fee 250 must remain,
    // where plain SQL addition with a NULL would give NULL.
    const report::RenderedDocument doc =
        TaxDayReport(cnn(), QStringLiteral("CASHIER2"), today).build(QString(), true)->render();
    EXPECT_EQ(printed(doc, "lblCashCollection"), QStringLiteral("250"));
    // CASHIER1's report names two cancelled receipts for this same day, CASHIER2's names none, so
    // the list depends on the cashier reported on.
    EXPECT_EQ(printed(doc, "labelCancelreceipt"), QString());
    // The refusal carries no text of its own; the wording comes from this static function, which
    // needs no report object.
    EXPECT_EQ(TaxDayReport::noRecordMessage(),
              QStringLiteral("There Is No Such Record On This Date Or User."));
}

// Builds criteria with both dates ticked, the ordinary case. The refusal test writes its criteria
// out in full because it needs the flags off.
TaxConsolidatedReport::Criteria range(const QString &cashier, const QDate &from, const QDate &to)
{
    // The order is cashier, From given, From, To given, To. Each flag is separate from its date,
    // so a date that was not given can be told from one that is invalid.
    return {cashier, true, from, true, to};
}

TEST_F(ArrearReports, ConsolidatedForAllCashiersHasALinePerCashierAndDay)
{
    // The row inserted next has an amount and a fee but no receipt number, which is what makes it
    // unpaid. Had it counted, CASHIER2's line would grow by 999 + 40 = 1039.
    const QDate today = cnn().serverToday();
    // A receipt cleared by the correction keeps its day but is no paid line.
    exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, receipt_dt, amount,"
                        " service_fee, usr_cd) VALUES ('DT01  0030', 'GV', current_date, 999,"
                        " 40, 'CASHIER2')"));
    // The range is yesterday to today with both ends included, so a cashier with receipts on both
    // days gets two lines.
    TaxConsolidatedReport con(cnn(), range(TaxConsolidatedReport::allCashiers(),
                                           today.addDays(-1), today));
    // build() reports success as Refusal::None and keeps the result for report(), so it has to be
    // called, and checked, before report() is used. The date and time of printing are passed in as
    // text, which keeps the expected output independent of the clock.
    ASSERT_EQ(con.build(QStringLiteral("RTO KELMORE"), QStringLiteral("05-Mar-2024"),
                        QStringLiteral("03:45 PM")),
              TaxConsolidatedReport::Refusal::None);
    const report::RenderedDocument doc = con.report()->render();
    // The layout follows the cashier chosen: this name belongs to the grouped report for all
    // cashiers, and a single cashier gets another one.
    EXPECT_EQ(con.report()->name(), QStringLiteral("rptConTaxReport"));
    // Lines are ordered by cashier first and by day within the cashier, so CASHIER1's two days
    // stand together.
    EXPECT_EQ(column(doc, "USR_CD"), QStringList({"CASHIER1", "CASHIER1", "CASHIER2"}));
    // The lines print their day with dots and a numeric month, unlike the range in the heading,
    // which uses dayText().
    const QString shortDay = QStringLiteral("dd.MM.yyyy");
    EXPECT_EQ(column(doc, "Text1"),
              QStringList({QLocale::c().toString(today.addDays(-1), shortDay),
                           QLocale::c().toString(today, shortDay),
                           QLocale::c().toString(today, shortDay)}));
    // CASHIER2's count of 1 shows that the row without a receipt number is left out of the count
    // as well as of the sums.
    EXPECT_EQ(column(doc, "TOTRCP"), QStringList({"1", "3", "1"}));
    EXPECT_EQ(column(doc, "TOTAMOUNT"), QStringList({"450", "4350.5", "250"}));
    EXPECT_EQ(column(doc, "TOTSERFEE"), QStringList({"40", "80", "40"}));
    // Each line is amount plus service fee: 450 + 40 = 490, 4350.5 + 80 = 4430.5 and 250 + 40 =
    // 290. The middle one equals the cash collection of CASHIER1's day report.
    EXPECT_EQ(column(doc, "ARREAR"), QStringList({"490", "4430.5", "290"}));
    // The grand total is the sum of the lines, the unpaid row left out.
    EXPECT_EQ(printed(doc, "labelTOTAL"), QStringLiteral("5210.5"));
    // 490 + 4430.5 + 290 = 5210.5; with the unpaid row it would have been 6249.5.
    EXPECT_EQ(columnSum(doc, "ARREAR"), 5210.5);
    EXPECT_EQ(printed(doc, "lblInWords"),
              QStringLiteral("(Rs. Five Thousand Two Hundred Ten And Paisa Fifty Only)"));
    EXPECT_EQ(printed(doc, "lbluser"), QStringLiteral("All Cashier"));
    // Both ends of the range are printed, joined by " To ".
    EXPECT_EQ(printed(doc, "lblDatedon"),
              dayText(today.addDays(-1)) + QStringLiteral(" To ") + dayText(today));
    EXPECT_EQ(printed(doc, "lblRptDate"), QStringLiteral("05-Mar-2024"));
    EXPECT_EQ(printed(doc, "lblRptTime"), QStringLiteral("03:45 PM"));
    EXPECT_EQ(printed(doc, "lblRTOName"), QStringLiteral("RTO KELMORE"));
    EXPECT_EQ(printed(doc, "Label13"), QStringLiteral("Page 1 of 1"));
}

TEST_F(ArrearReports, ConsolidatedForOneCashierHasALinePerReceipt)
{
    // One named cashier over the same two days switches the report from totals per day to single
    // receipts.
    const QDate today = cnn().serverToday();
    TaxConsolidatedReport con(cnn(), range(QStringLiteral("CASHIER1"), today.addDays(-1), today));
    // Office name, date and time may be empty; they only fill labels and are no ground for
    // refusal.
    ASSERT_EQ(con.build(QString(), QString(), QString()), TaxConsolidatedReport::Refusal::None);
    const report::RenderedDocument doc = con.report()->render();
    EXPECT_EQ(con.report()->name(), QStringLiteral("rptDtlTaxReport"));
    // The detail layout reuses the column names of the grouped one with other contents: TOTRCP is
    // a running number here, not a count of receipts, and it runs on across the days.
    EXPECT_EQ(column(doc, "TOTRCP"), QStringList({"1", "2", "3", "4"}));
    // TOTAMOUNT holds the receipt number in this layout, and the line total stands in Text5.
    EXPECT_EQ(column(doc, "TOTAMOUNT"),
              QStringList({"CB020020", "CB020031", "CB020032", "MAN/0457"}));
    // An empty penalty prints as 0 and counts as 0 in its line.
    EXPECT_EQ(column(doc, "Text3"), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(column(doc, "Text5"), QStringList({"490", "2640", "1290.5", "500"}));
    // 490 + 2640 + 1290.5 + 500 = 4920.5, the same as CASHIER1's two lines in the grouped report,
    // 490 + 4430.5.
    EXPECT_EQ(printed(doc, "labelTOTAL"), QStringLiteral("4920.5"));
    EXPECT_EQ(columnSum(doc, "Text5"), 4920.5);
    EXPECT_EQ(printed(doc, "lbluser"), QStringLiteral("CASHIER1"));

    // From and To on one day give that day alone.
    TaxConsolidatedReport oneDay(cnn(), range(QStringLiteral("CASHIER1"), today.addDays(-1),
                                             today.addDays(-1)));
    // Equal dates are a valid range of one day. Only yesterday's receipt may remain, which also
    // shows that the To date does not reach into the next day.
    ASSERT_EQ(oneDay.build(QString(), QString(), QString()), TaxConsolidatedReport::Refusal::None);
    EXPECT_EQ(column(oneDay.report()->render(), "TOTAMOUNT"), QStringList({"CB020020"}));
}

TEST_F(ArrearReports, ConsolidatedRefusals)
{
    using Refusal = TaxConsolidatedReport::Refusal;
    const QDate today = cnn().serverToday();
    // A fixed date will do here, since check() looks at the criteria alone and takes no
    // connection.
    const QDate day(2024, 3, 5);
    // Each row is complete up to the point it tests. A ticked To without a valid date is told
    // apart from an unticked one, and To may equal From but not lie before it.
    const struct
    {
        TaxConsolidatedReport::Criteria criteria;
        Refusal refusal;
        const char *message;
    } checks[] = {
        {{QString(), true, day, true, day}, Refusal::NoCashier, "Please select user id."},
        {{QStringLiteral("All Cashier"), false, {}, true, day}, Refusal::NoFromDate,
         "Enter From Date."},
        {{QStringLiteral("All Cashier"), true, day, false, {}}, Refusal::NoToDate,
         "Enter To Date."},
        {{QStringLiteral("All Cashier"), true, day, true, {}}, Refusal::ToNotADate,
         "Invalid Date."},
        {{QStringLiteral("All Cashier"), true, day, true, day.addDays(-1)},
         Refusal::ToBeforeFrom, "To date is less than from date."},
        {{QStringLiteral("All Cashier"), true, day, true, day}, Refusal::None, ""},
    };
    for (const auto &c : checks) {
        // check() is static, so a window can test its input before it makes a report.
        EXPECT_EQ(TaxConsolidatedReport::check(c.criteria), c.refusal) << c.message;
        EXPECT_EQ(TaxConsolidatedReport::message(c.refusal), QString::fromLatin1(c.message));
    }

    // No row in the range at all, or of that cashier.
    EXPECT_EQ(TaxConsolidatedReport(cnn(), range(QStringLiteral("All Cashier"), day.addYears(-30),
                                                 day.addYears(-29)))
                  .build(QString(), QString(), QString()),
              Refusal::NoReceipt);
    // The range is ordinary, but this user has no rows in it; the answer is the same as for a
    // range without rows.
    EXPECT_EQ(TaxConsolidatedReport(cnn(), range(QStringLiteral("ADMIN"), today, today))
                  .build(QString(), QString(), QString()),
              Refusal::NoReceipt);
    EXPECT_EQ(TaxConsolidatedReport::message(Refusal::NoReceipt),
              QStringLiteral("No receipt found for the given date range."));
    // Rows in the range, none of them paid.
    exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, receipt_dt, amount, usr_cd)"
                        " VALUES ('DT01  0031', DATE '2001-01-01', 5, 'CLERK1')"));
    // The inserted row has no receipt number. Rows exist, so the answer is NoPaid and not
    // NoReceipt: the range is first tested for rows and then for paid ones. The range of the first
    // case ends in 1995 and cannot touch this row of 2001.
    EXPECT_EQ(TaxConsolidatedReport(cnn(), range(QStringLiteral("CLERK1"), QDate(2001, 1, 1),
                                                 QDate(2001, 1, 1)))
                  .build(QString(), QString(), QString()),
              Refusal::NoPaid);
    EXPECT_EQ(TaxConsolidatedReport::message(Refusal::NoPaid),
              QStringLiteral("There Is No Such Record On This Date Or User"));
}

TEST_F(ArrearReports, TheCashierListOffersEveryUser)
{
    const QStringList list = TaxConsolidatedReport::cashierList(cnn());
    // first() on an empty list is not allowed, so the test stops here if nothing came back.
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), QStringLiteral("All Cashier"));
    EXPECT_TRUE(list.contains(QStringLiteral("CASHIER1")));
    EXPECT_TRUE(list.contains(QStringLiteral("CLERK1")));
    // One entry for each user, whether or not the user has receipts, plus the "All Cashier" entry
    // at the top.
    EXPECT_EQ(list.size(), count(QStringLiteral("SELECT count(*) FROM users")) + 1);
}

} // namespace
} // namespace qeb::tax::test
