// SPDX-License-Identifier: LicenseRef-QEB
// The cancellations, day reports, head-wise statement and receipt check of the
// lifetime-difference, additional-arrear and miscellaneous desks, and their receipts.
#include "app/CounterSwitches.h"
#include "app/DayText.h"
#include "tests/desks/tax/CollectionFixture.h"
#include "tests/support/PreviewInspection.h"

#include "desks/tax/MiscAccountDayReport.h"
#include "desks/tax/MiscDayReport.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "desks/tax/TaxLifetimeReceiptPrinter.h"
#include "desks/tax/TaxMiscReceiptPrinter.h"
#include "desks/tax/TaxLifetimeGateway.h"
#include "desks/tax/TaxMiscCancelGateway.h"

#include <QMap>

#include <algorithm>
#include <atomic>

namespace qeb::tax::test {
namespace {

using Lifetime = TaxLifetimeGateway;
using Cancel = TaxMiscCancelGateway;

// Adds nothing to the shared fixture and only gives these tests a suite name of their own. Several
// of them change the same seeded receipts, such as LT000001 and MX000001, so each one counts on
// starting from the fixture's rows and not on what another test left behind.
class CollectionRecords : public CollectionFixture
{
};

// Follows one lifetime receipt through find, cancel and a second cancel. Cancelling is a move: the
// row is copied to tpx_can_tax_arrear with who cancelled it and when, then leaves
// tpx_misc_account, and it is this absence that refuses a repeat.
TEST_F(CollectionRecords, LifetimeCancellationMovesTheReceiptOnce)
{
    Lifetime desk(cnn());
    EXPECT_EQ(desk.find(QStringLiteral("NO SUCH")).refusal, Lifetime::Refusal::NotFound);
    EXPECT_EQ(Lifetime::message(Lifetime::Refusal::NotFound),
              QStringLiteral("Number not found......... "));
    // LT000002 exists but belongs to the additional-tax desk. find names that reason with
    // NotLifetime, while cancel answers the same number with a plain NotFound, so the two methods
    // do not share one refusal for this case.
    EXPECT_EQ(desk.find(QStringLiteral("LT000002")).refusal, Lifetime::Refusal::NotLifetime);
    EXPECT_EQ(Lifetime::message(Lifetime::Refusal::NotLifetime),
              QStringLiteral("This vehicle has not paid lifetime Tax....."));
    // An additional-tax receipt is never cancelled here.
    EXPECT_EQ(desk.cancel(QStringLiteral("LT000002"), QStringLiteral("ADMIN")),
              Lifetime::Refusal::NotFound);

    // Blanks around the typed number are ignored, but the two blanks inside the registration
    // number DW01  0009 belong to the stored value and must come back untouched.
    const Lifetime::Found f = desk.find(QStringLiteral("  LT000001 "));
    ASSERT_EQ(f.refusal, Lifetime::Refusal::None);
    EXPECT_EQ(f.regNo, QStringLiteral("DW01  0009"));
    EXPECT_EQ(f.name, QStringLiteral("CANCEL NINE"));
    EXPECT_EQ(f.penalty.toDouble(), 312.5);
    EXPECT_EQ(f.user, QStringLiteral("CASHIER1"));

    // Backdating the receipt shows that this desk has no same-day rule, unlike the miscellaneous
    // desk. It also sets the receipt date and the cancellation date two days apart, so the checks
    // on the copy can tell receipt_dt from cancel_on.
    exec(QStringLiteral("UPDATE tpx_misc_account SET receipt_dt = current_date - 2"
                        " WHERE receipt_no = 'LT000001'"));
    EXPECT_EQ(desk.cancel(QStringLiteral(" LT000001"), QStringLiteral("ADMIN")),
              Lifetime::Refusal::None);
    // The copy must keep the receipt's own date and cashier: usr_cd stays CASHIER1, who took the
    // money, and ADMIN appears in cancel_by alone.
    const db::Recordset copy = query(QStringLiteral(
        "SELECT reg_no, receipt_dt, amount, penelty, usr_cd, service_fee, cancel_by, cancel_on"
        " FROM tpx_can_tax_arrear WHERE receipt_no = 'LT000001'"));
    ASSERT_EQ(copy.recordCount(), 1);
    EXPECT_EQ(copy.text(QStringLiteral("reg_no")), QStringLiteral("DW01  0009"));
    EXPECT_EQ(copy.date(QStringLiteral("receipt_dt")), today().addDays(-2));
    EXPECT_EQ(copy.number(QStringLiteral("penelty")), 312.5);
    EXPECT_EQ(copy.text(QStringLiteral("usr_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(copy.text(QStringLiteral("cancel_by")), QStringLiteral("ADMIN"));
    EXPECT_EQ(copy.date(QStringLiteral("cancel_on")), today());
    // The other half of the move. If the original stayed behind, the receipt would stand as live
    // and cancelled at once.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account WHERE receipt_no ="
                                   " 'LT000001'")),
              0);
    // Gone: a second cancellation copies nothing.
    EXPECT_EQ(desk.cancel(QStringLiteral("LT000001"), QStringLiteral("ADMIN")),
              Lifetime::Refusal::NotFound);
    // Still one copy after the refused second attempt, so a repeat leaves no duplicate in the
    // cancelled table.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear WHERE receipt_no ="
                                   " 'LT000001'")),
              1);
    // The vehicle may be collected again.
    EXPECT_NE(desk.lookUp(QStringLiteral("DW01  0009")).refusal, Lifetime::Refusal::AlreadyPaid);
}

// Cancelling here marks the row instead of moving it: cancel and remarks are filled in and the
// receipt stays in tpx_arrear_tax_collection. The test goes through the refusals first, then one
// success, then two connections competing for a single receipt.
TEST_F(CollectionRecords, MiscCancellationOnItsOwnDayOnly)
{
    Cancel gateway(cnn());
    // What lookUp alone decides. It does not judge the date: MX000004 is found here without
    // refusal, and only cancel turns it away later as not today's. An already cancelled number and
    // an empty one both read as NotFound.
    const struct
    {
        const char *number;
        Cancel::Refusal lookUp;
    } finds[] = {{" MX000005", Cancel::Refusal::Blocked},
                 {"MX000006", Cancel::Refusal::NotFound},
                 {"", Cancel::Refusal::NotFound},
                 {"MX000004", Cancel::Refusal::None},
                 {" MX000001 ", Cancel::Refusal::None}};
    for (const auto &f : finds)
        EXPECT_EQ(gateway.lookUp(QString::fromLatin1(f.number)).refusal, f.lookUp) << f.number;
    EXPECT_EQ(gateway.lookUp(QStringLiteral("MX000002")).total.toDouble(), 250);

    // The rows run in order against the same data, so the successful cancel of MX000001 must stand
    // before the SECOND attempt that expects NotFound. A remark of blanks counts as no remark. An
    // unknown number gets the NotToday answer from cancel, whereas MX000006, which was cancelled
    // earlier, gets NotFound.
    const struct
    {
        const char *number, *remark;
        Cancel::Refusal refusal;
        const char *message;
    } cancels[] = {
        {"MX000001", "   ", Cancel::Refusal::NoRemark, "Please Insert The Remark !!!"},
        {"MX000004", "WRONG", Cancel::Refusal::NotToday,
         "Receipt No. Can't Be Canceled (Not Today's Receipt) !!!"},
        {"NOSUCH", "WRONG", Cancel::Refusal::NotToday,
         "Receipt No. Can't Be Canceled (Not Today's Receipt) !!!"},
        {"MX000005", "WRONG", Cancel::Refusal::Blocked, "The Receipt Has Been Blocked. !!!"},
        {"MX000006", "AGAIN", Cancel::Refusal::NotFound,
         "There Is No Such Receipt No./Receipt Already Cancel !!!"},
        {" MX000001 ", " WRONG AMOUNT ", Cancel::Refusal::None, ""},
        {"MX000001", "SECOND", Cancel::Refusal::NotFound,
         "There Is No Such Receipt No./Receipt Already Cancel !!!"},
    };
    // The tax counter closed after the window opened: nothing is cancelled.
    const QString open = scalarText(QStringLiteral("SELECT amt_type FROM tax_parameter"
                                                   " WHERE param_cd = 7777"));
    // The gateway was built while the counter was open, so the refusal below shows that cancel
    // reads the switch at the time of the call and does not rely on what held at construction.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    // The receipt is live, of today and given a proper remark, which leaves the closed counter as
    // the one reason to refuse. That nothing was changed is proved further on, when the same
    // receipt is cancelled successfully.
    EXPECT_EQ(gateway.cancel(QStringLiteral("MX000001"), QStringLiteral("WRONG")),
              Cancel::Refusal::CounterClosed);
    EXPECT_EQ(Cancel::message(Cancel::Refusal::CounterClosed),
              app::CounterSwitches::text(app::CounterText::TaxClosedAskAuthority));
    // The saved value has to go back before the loop, or the cancels in the table would meet the
    // closed counter instead of the refusals they expect.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = ? WHERE param_cd = 7777"), {open});
    // Checks the refusal and its text together. For a successful cancel the message is the empty
    // string, so a caller has nothing to show.
    for (const auto &c : cancels) {
        const Cancel::Refusal r =
            gateway.cancel(QString::fromLatin1(c.number), QString::fromLatin1(c.remark));
        EXPECT_EQ(r, c.refusal) << c.number;
        EXPECT_EQ(Cancel::message(r), QString::fromLatin1(c.message));
    }
    // Joining the columns checks them in one go, since in SQL a null in any of them would make the
    // whole text null. The remark is stored without its outer blanks, and the user code is still
    // that of the cashier who issued the receipt.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT cancel || '/' || remarks || '/' || arrear_user_cd"
                                        " FROM tpx_arrear_tax_collection"
                                        " WHERE arrear_rcpt_no = 'MX000001'")),
              QStringLiteral("C/WRONG AMOUNT/CASHIER1"));
    // The refused AGAIN must not replace the remark left by the first cancellation.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT remarks FROM tpx_arrear_tax_collection"
                                        " WHERE arrear_rcpt_no = 'MX000006'")),
              QStringLiteral("WRONG HEAD"));
    // The two are MX000006, cancelled in the seeded data, and MX000001, cancelled above. A third
    // would mean that one of the refused rows was marked after all.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection"
                                   " WHERE cancel IS NOT NULL")),
              2);

    // Two workstations cancelling one receipt of another cashier: one cancels, the other
    // is refused and the first remark stays.
    std::atomic<int> done = 0;
    // Both workers get a connection of their own and build their own gateway on it, so the
    // database has to settle the race and no shared object can. The counter is atomic because both
    // may raise it at the same time.
    atOnce(2, [&](db::Connection &connection, int i) {
        const Cancel::Refusal r = Cancel(connection).cancel(QStringLiteral("MX000007"),
                                                            QStringLiteral("BY %1").arg(i));
        if (r == Cancel::Refusal::None)
            ++done;
        else
            EXPECT_EQ(r, Cancel::Refusal::NotFound);
    });
    // Exactly one success. Two would mean that both had seen the receipt as live and the later
    // remark had replaced the earlier one.
    EXPECT_EQ(done, 1);
    // Which worker wins is not fixed, so the check accepts the remark of either and looks at the
    // common beginning alone.
    EXPECT_TRUE(scalarText(QStringLiteral("SELECT remarks FROM tpx_arrear_tax_collection"
                                          " WHERE arrear_rcpt_no = 'MX000007'"))
                    .startsWith(QStringLiteral("BY ")));
}

// Two receipts that carry one number (from books whose texts met before the masters
// refused such books): a cancel that finds a receipt by its number touches neither.
TEST_F(CollectionRecords, ANumberThatTwoReceiptsCarryIsNeitherCancelled)
{
    // The second row takes its number and date from MX000001 but has another vehicle, cashier and
    // amount. Both are therefore live receipts of the same day, and nothing but the shared number
    // can be the cause of the refusal.
    exec(QStringLiteral("INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no,"
                        " arrear_user_cd, arrear_amount, arrear_dt) SELECT arrear_rcpt_no,"
                        " 'DW01  0008', 'CASHIER2', 99, arrear_dt FROM tpx_arrear_tax_collection"
                        " WHERE arrear_rcpt_no = 'MX000001'"));
    Cancel misc(cnn());
    EXPECT_EQ(misc.lookUp(QStringLiteral("MX000001")).refusal, Cancel::Refusal::SharedNumber);
    EXPECT_EQ(misc.cancel(QStringLiteral("MX000001"), QStringLiteral("WRONG")),
              Cancel::Refusal::SharedNumber);
    EXPECT_EQ(Cancel::message(Cancel::Refusal::SharedNumber),
              QStringLiteral("More than one receipt carries this number: it cannot be"
                             " cancelled here."));
    // Both rows must still be unmarked. An update by number alone would have cancelled the other
    // cashier's receipt along with the intended one.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection"
                                   " WHERE arrear_rcpt_no = 'MX000001' AND cancel IS NULL")),
              2);

    // The same clash for the lifetime desk: a second mode L row under LT000001 that belongs to
    // another vehicle and cashier.
    exec(QStringLiteral("INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt,"
                        " tax_mode, usr_cd) VALUES ('DW01  0008', 'LT000001', current_date, 'L',"
                        " 'CASHIER2')"));
    Lifetime lifetime(cnn());
    EXPECT_EQ(lifetime.find(QStringLiteral("LT000001")).refusal, Lifetime::Refusal::SharedNumber);
    EXPECT_EQ(lifetime.cancel(QStringLiteral("LT000001"), QStringLiteral("ADMIN")),
              Lifetime::Refusal::SharedNumber);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account"
                                   " WHERE receipt_no = 'LT000001'")),
              2);
    // Since this desk copies before the receipt is gone from the live table, a refusal must also
    // leave no copy behind.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear"
                                   " WHERE receipt_no = 'LT000001'")),
              0);
}

// The report is chosen by cashier, day and tax mode. Cancelled receipts are kept out of its rows
// and named in a label, so they do not enter the count or the cash total.
TEST_F(CollectionRecords, LifetimeDayReportListsOwnModeLRowsAndBothDesksCancellations)
{
    // A fixed time of day makes the printed 03:45 PM predictable. The date stays the real current
    // one because the rows are stored with the server's current_date.
    const QDateTime now(today(), QTime(15, 45));
    MiscAccountDayReport mine(cnn(), QStringLiteral("CASHIER1"), today(), QStringLiteral("L"));
    const std::optional<report::Report> report = mine.lifetime(QStringLiteral("OFFICE"), now);
    ASSERT_TRUE(report);
    const report::RenderedDocument doc = report->render();
    // The office heads the report once, not every page.
    const auto &header = report->layout().sections.at(
        size_t(report->layout().sectionIndex(report::SectionKind::ReportHeader)));
    EXPECT_TRUE(std::any_of(header.elements.begin(), header.elements.end(),
                            [](const report::LayoutElement &e) { return e.name == "lblRTOName"; }));
    EXPECT_EQ(column(doc, "RECEIPT_NO"), QStringList{QStringLiteral("LT000001")});
    EXPECT_EQ(column(doc, "EXPTOTALALL"), QStringList{QStringLiteral("1602.5")});
    EXPECT_EQ(printed(doc, "lblCashCollection"), QStringLiteral("1602.5"));
    EXPECT_EQ(columnSum(doc, "EXPTOTALALL"), 1602.5);
    EXPECT_EQ(printed(doc, "lblreceiptCount"), QStringLiteral("1"));
    // The label holds pairs of receipt number and vehicle. These two receipts are absent from the
    // report's rows, which confirms that the list is gathered separately.
    EXPECT_EQ(cancelledPairs(printed(doc, "labelCancelreceipt")),
              QStringList({"CB020033-DT01  0020", "CB020034-DK000 0002"}));
    EXPECT_EQ(printed(doc, "lblRTOName"), QStringLiteral("OFFICE"));
    EXPECT_EQ(printed(doc, "lbluser"), QStringLiteral("CASHIER1"));
    EXPECT_EQ(printed(doc, "lblRptTime"), QStringLiteral("03:45 PM"));
    EXPECT_TRUE(printed(doc, "lblInWords").startsWith(QStringLiteral("(Rs.")));

    // Once cancelled, the receipt leaves the rows and joins the cancelled list; a day with
    // no receipt left gives nothing.
    ASSERT_EQ(TaxLifetimeGateway(cnn()).cancel(QStringLiteral("LT000001"), QStringLiteral("ADMIN")),
              TaxLifetimeGateway::Refusal::None);
    // The same report object is asked again and sees the cancellation, so each call reads the
    // table anew. The result is an empty optional, not a report without lines, even though there
    // are cancellations that could be listed.
    EXPECT_FALSE(mine.lifetime(QString(), now));
    exec(QStringLiteral("INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt, amnt,"
                        " pnlty, service_fee, usr_cd, tax_mode) VALUES"
                        " ('DW01  0001', 'LT000010', current_date + interval '23 hours', 1000,"
                        " 250, 40, 'CASHIER1', 'L'), ('DW01  0006', 'LT000011', current_date,"
                        " NULL, 0, 40, 'CASHIER1', 'L')"));
    // The optional is used without a check because the two rows just inserted guarantee a report.
    // LT000010, stamped 23 hours into the day, must be among its lines, so the day has to reach up
    // to the next midnight and not stop at its first moment.
    const report::RenderedDocument after = mine.lifetime(QString(), now)->render();
    QStringList stored;
    const db::Recordset rows = cnn().query(QStringLiteral(
        "SELECT receipt_no FROM tpx_misc_account WHERE usr_cd = 'CASHIER1'"
        " AND receipt_dt >= current_date AND receipt_dt < current_date + 1 AND tax_mode = 'L'"));
    for (const db::Recordset::Row &row : rows.rows())
        stored << row.at(0).toString();
    EXPECT_EQ(column(after, "RECEIPT_NO"), stored); // as the table gives them
    // Sorting waits until the report's order has been compared with the table's. A query without
    // ORDER BY promises no order, so the comparison with fixed numbers needs a sorted list.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("LT000010"), QStringLiteral("LT000011")}));
    EXPECT_EQ(printed(after, "lblreceiptCount"), QStringLiteral("1")); // an empty amount is not counted
    // LT000010 brings 1000 + 250 + 40 = 1290. LT000011 has no amount but its service fee of 40 was
    // taken, giving 1290 + 40 = 1330. The total thus covers a receipt that the count of 1 leaves
    // out.
    EXPECT_EQ(printed(after, "lblCashCollection"), QStringLiteral("1330"));
    // The line without an amount shows what it took, so the lines add up to the total.
    EXPECT_TRUE(totalIsColumnSum(after, "lblCashCollection", "EXPTOTALALL"));
    EXPECT_TRUE(printed(after, "labelCancelreceipt").contains(QStringLiteral("LT000001-DW01  0009")));
    // Another cashier's day holds only his own.
    const report::RenderedDocument other =
        MiscAccountDayReport(cnn(), QStringLiteral("CASHIER2"), today(), QStringLiteral("L"))
            .lifetime(QString(), now)
            ->render();
    EXPECT_EQ(column(other, "RECEIPT_NO"), QStringList{QStringLiteral("LT000003")});
}

// The mode A counterpart of the lifetime report. Its additional() takes neither office nor time,
// and the label for the amount in words is called lblInWord here, without the final s used by the
// other reports.
TEST_F(CollectionRecords, AdditionalDayReportListsOwnModeARows)
{
    // One row has a penalty of 0 and the other has none at all. Both must come to 765 + 40 = 805,
    // since adding a null in SQL would otherwise make the whole sum null.
    exec(QStringLiteral("INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt, amnt,"
                        " pnlty, service_fee, usr_cd, tax_mode) VALUES"
                        " ('DX01  0007', 'LT000012', current_date, 765, 0, 40, 'CASHIER1', 'A'),"
                        " ('DX01  0008', 'LT000013', current_date, 765, NULL, 40, 'CASHIER1', 'A')"));
    const std::optional<report::Report> report =
        MiscAccountDayReport(cnn(), QStringLiteral("CASHIER1"), today(), QStringLiteral("A"))
            .additional();
    ASSERT_TRUE(report);
    const report::RenderedDocument doc = report->render();
    EXPECT_EQ(column(doc, "RECEIPT_NO"), (QStringList{QStringLiteral("LT000002"),
                                                      QStringLiteral("LT000012"),
                                                      QStringLiteral("LT000013")}));
    // A missing penalty does not take a receipt out of the count, whereas a missing amount does in
    // the lifetime report.
    EXPECT_EQ(printed(doc, "lblreceiptCount"), QStringLiteral("3"));
    // Three receipts of 805 each: 3 x 805 = 2415, the figure that is spelled out in words below.
    EXPECT_EQ(printed(doc, "lblCashCollection"), QStringLiteral("2415"));
    EXPECT_EQ(column(doc, "EXPTOTALALL").last(), QStringLiteral("805")); // no penalty taken
    EXPECT_TRUE(totalIsColumnSum(doc, "lblCashCollection", "EXPTOTALALL"));
    EXPECT_EQ(printed(doc, "labelCancelreceipt"), QString());
    EXPECT_EQ(printed(doc, "lblInWord"), QStringLiteral("(Rs. Two Thousand Four Hundred Fifteen Only)"));
    EXPECT_EQ(printed(doc, "lblDatedon"), app::toDayText(today()));
    EXPECT_FALSE(MiscAccountDayReport(cnn(), QStringLiteral("CASHIER2"), today(),
                                      QStringLiteral("A"))
                     .additional());
}

// Two views of one cashier's day, by receipt and by head, must reach the same total. The test
// checks this on the seeded rows, again after a postal fee is added, and finally on a day without
// receipts.
TEST_F(CollectionRecords, MiscDayStatementAndHeadWiseAgree)
{
    MiscDayReport day(cnn(), QStringLiteral("CASHIER1"), today());
    const std::optional<MiscDayReport::Day> d = day.read();
    ASSERT_TRUE(d);
    // The blocked receipt MX000005 still counts, as its money was taken. MX000006 is cancelled,
    // MX000004 is of another day and MX000007 of another cashier, so none of these enters the 4 or
    // the 500.
    EXPECT_EQ(d->count, 4);
    EXPECT_EQ(d->total, 500);
    EXPECT_EQ(d->cancelled, QStringLiteral("CANCELLED :   MX000006,"));

    const report::RenderedDocument detail =
        day.detail(QStringLiteral("Report On MISC. Collection"))->render();
    EXPECT_EQ(column(detail, "ARREAR_RCPT_NO"),
              (QStringList{QStringLiteral("MX000001"), QStringLiteral("MX000002"),
                           QStringLiteral("MX000003"), QStringLiteral("MX000005")}));
    EXPECT_EQ(columnSum(detail, "ARREAR_AMOUNT"), 500);
    EXPECT_EQ(printed(detail, "lblCashCollection"), QStringLiteral("500"));
    EXPECT_EQ(printed(detail, "can"), QStringLiteral("CANCELLED :   MX000006,"));
    EXPECT_EQ(printed(detail, "Label1"), QStringLiteral("Report On MISC. Collection"));
    EXPECT_EQ(printed(detail, "lblInWords"), QStringLiteral("(RS. Five Hundred Only)"));

    const QDateTime now(today(), QTime(9, 5));
    // The date is passed as ready text and printed as given: 05/03/2024 appears on the statement
    // although the report was built for today.
    const report::RenderedDocument heads =
        day.headWise(QStringLiteral("Report On MISC. Collection"), QStringLiteral("05/03/2024"),
                     QStringLiteral("OFFICE"), now)
            .render();
    // One line per head and the postal line, as the server gives them.
    QMap<QString, QString> lines;
    const QStringList names = column(heads, "Text1");
    const QStringList amounts = column(heads, "Text2");
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(names.size(), amounts.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        lines.insert(names.at(i), amounts.at(i));
    // 250 + 100 + 100 + 50 = 500, the same as the day's total. The postal fees have a line of
    // their own and are not part of the head amounts. The map ignores the order of the lines,
    // which is compared with heads() just below.
    EXPECT_EQ(lines, (QMap<QString, QString>{{QStringLiteral("IDP"), QStringLiteral("250")},
                                             {QStringLiteral("Lamination Fees"), QStringLiteral("100")},
                                             {QStringLiteral("Misc."), QStringLiteral("100")},
                                             {QStringLiteral("Postal Fee"), QStringLiteral("50")}}));
    QStringList grouped;
    const db::Recordset headRows = day.heads();
    for (const db::Recordset::Row &row : headRows.rows())
        grouped << row.at(0).toString();
    EXPECT_EQ(names, grouped);
    EXPECT_EQ(printed(heads, "lblTotal"), QStringLiteral("500"));
    EXPECT_EQ(printed(heads, "lblRepHDR"), QStringLiteral("Report On MISC. Collection(Head Wise)"));
    EXPECT_EQ(printed(heads, "lblDatedon"), QStringLiteral("05/03/2024"));
    EXPECT_EQ(printed(heads, "Label5"), QStringLiteral("HEAD"));

    // A postal fee on another head is taken out of that head's line.
    exec(QStringLiteral("UPDATE tpx_arrear_tax_collection SET pfeeamount = 35,"
                        " arrear_amount = 285 WHERE arrear_rcpt_no = 'MX000002'"));
    const db::Recordset split = day.heads();
    double total = 0;
    for (const db::Recordset::Row &row : split.rows())
        total += row.at(1).toDouble();
    // MX000002 rose from 250 to 285, of which 35 is postage, so the day goes from 500 to 535. If
    // the 35 stayed in the head's line as well as in the postal line, the sum would be 570.
    EXPECT_EQ(total, 535);
    EXPECT_EQ(day.read()->total, 535);

    // Another day of the cashier: no live receipt, yet the head-wise statement holds the
    // postal line at 0.
    MiscDayReport empty(cnn(), QStringLiteral("CASHIER1"), today().addDays(-30));
    // read and detail return an empty optional for a day without live receipts, but headWise
    // returns a report in any case, so callers of the first two must test the result before using
    // it.
    EXPECT_FALSE(empty.read());
    EXPECT_FALSE(empty.detail(QString()));
    const report::RenderedDocument none =
        empty.headWise(QString(), QString(), QString(), now).render();
    EXPECT_EQ(column(none, "Text1"), QStringList{QStringLiteral("Postal Fee")});
    EXPECT_EQ(column(none, "Text2"), QStringList{QStringLiteral("0")});
    EXPECT_EQ(printed(none, "lblTotal"), QStringLiteral("0"));
}

// The check is bound to no cashier or day, unlike the day report. Cancelled receipts are left out
// whichever way the search is made.
TEST_F(CollectionRecords, ReceiptCheckFindsLiveReceiptsByVehicleOrNumber)
{
    TaxMiscDayGateway check(cnn());
    QStringList numbers;
    const db::Recordset found = check.byRegistration(QStringLiteral("DW01  0001"));
    for (const db::Recordset::Row &row : found.rows())
        numbers << row.at(0).toString();
    // Every live receipt of the vehicle, of any day and cashier, as the table gives them.
    QStringList stored;
    const db::Recordset table = query(QStringLiteral(
        "SELECT arrear_rcpt_no FROM tpx_arrear_tax_collection"
        " WHERE arrear_regn_no = 'DW01  0001' AND cancel IS NULL"));
    for (const db::Recordset::Row &row : table.rows())
        stored << row.at(0).toString();
    EXPECT_EQ(numbers, stored);
    numbers.sort();
    // MX000004 is of an earlier day and MX000007 of another cashier, and both are found along with
    // the current cashier's own receipts of today.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("MX000001"), QStringLiteral("MX000003"),
                                    QStringLiteral("MX000004"), QStringLiteral("MX000007")}));
    // An empty registration number finds nothing; it does not act as a search without a condition.
    EXPECT_TRUE(check.byRegistration(QString()).isEmpty());
    EXPECT_TRUE(check.byReceipt(QStringLiteral("MX000006")).isEmpty()); // cancelled
    EXPECT_EQ(check.byReceipt(QStringLiteral("  MX000002 ")).recordCount(), 1);
}

// Uses no fixture and no database: the printers get their values directly, so the test covers the
// filling of the labels and nothing of how a receipt is stored or read.
TEST(CollectionReceipts, EveryValueInItsLabel)
{
    const report::RenderedDocument life =
        TaxLifetimeReceiptPrinter::fill({QStringLiteral("CB020042"), QDate(2024, 3, 5),
                                         QStringLiteral("DW01  0001"), QStringLiteral("1250"),
                                         QStringLiteral("LIFETIME TAX ARREAR"),
                                         QStringLiteral("40"), QStringLiteral("312.5")},
                                        QStringLiteral("OFFICE"))
            .render();
    // Some labels carry leading blanks as part of their text. They are compared exactly, since
    // trimming them would move the value on the printed form.
    const QString ten(10, QLatin1Char(' '));
    EXPECT_EQ(qeb::test::printed(life, "lblChallanNo"), QStringLiteral("CB020042"));
    EXPECT_EQ(qeb::test::printed(life, "lblChallanDt"), ten + QStringLiteral("05-Mar-2024"));
    EXPECT_EQ(qeb::test::printed(life, "lblVehNo"), ten + QStringLiteral("DW01  0001"));
    EXPECT_EQ(qeb::test::printed(life, "lblExpire"), QStringLiteral("LIFETIME TAX ARREAR"));
    EXPECT_EQ(qeb::test::printed(life, "PNLTY"), QStringLiteral("312.5"));
    EXPECT_EQ(qeb::test::printed(life, "Label1"), QStringLiteral("./- as per Penalty"));
    // The total is the amount, the service fee and the penalty together: 1250 + 40 + 312.5 =
    // 1602.5. The wording in between is left open, with the beginning and the closing Only
    // checked.
    EXPECT_TRUE(qeb::test::printed(life, "lblTotAmt")
                    .startsWith(QString(29, QLatin1Char(' ')) + QStringLiteral("1602.5/-\n(in words) ")));
    EXPECT_TRUE(qeb::test::printed(life, "lblTotAmt").endsWith(QStringLiteral(" Only")));
    EXPECT_EQ(qeb::test::printed(life, "lblRTOName"), QStringLiteral("OFFICE"));

    const report::RenderedDocument add =
        TaxArrearReceiptPrinter::fillAdditional(
            {QStringLiteral("CB020042"), QDate(2024, 3, 5), QStringLiteral("DX01  0001"),
             QDate(2003, 1, 1), QDate(2003, 9, 15), QStringLiteral("765"), QStringLiteral("40")},
            QStringLiteral("OFFICE"), QDate(2024, 3, 5))
            .render();
    // The additional-tax receipt takes no penalty value, so its total is 765 + 40 = 805.
    EXPECT_TRUE(qeb::test::printed(add, "lblTotAmt").contains(QStringLiteral("805/-")));
    EXPECT_EQ(qeb::test::printed(add, "lblTaxPeriod"), QString(30, QLatin1Char(' ')) + QStringLiteral("01-Jan-2003")
                                                + QString(20, QLatin1Char(' '))
                                                + QStringLiteral("15-Sep-2003\n"));
    EXPECT_EQ(qeb::test::printed(add, "lblTokenNo"), ten + QStringLiteral("CB020042\n Dtd.05-Mar-2024"));
    EXPECT_EQ(qeb::test::printed(add, "Label2"), QString());
    EXPECT_EQ(qeb::test::printed(add, "lblReprintDate"), QStringLiteral("05-Mar-2024"));

    // The values arrive as text, including date masks that were left unfilled. The object is not
    // const because its head is changed near the end to print a second receipt.
    TaxMiscReceiptValues m{QStringLiteral(" DCR/1 "), QStringLiteral("200"), QString(), QString(),
                           QStringLiteral("CB0242"), QStringLiteral("IDP"),
                           QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), QString(),
                           QStringLiteral("40"), QStringLiteral("0"), QStringLiteral("240")};
    const report::RenderedDocument lic =
        TaxMiscReceiptPrinter::fill(m, QStringLiteral("OFFICE"), QDate(2024, 3, 5), QStringLiteral("03:45 PM"))
            .render();
    EXPECT_EQ(qeb::test::printed(lic, "Label7"), QStringLiteral("DCR/1"));
    EXPECT_EQ(qeb::test::printed(lic, "lblAmount"), QStringLiteral(" Amount :: Rs. 200"));
    // An empty registration number or name leaves its label wholly blank, while the empty fine
    // further down keeps its caption with no figure after it.
    EXPECT_EQ(qeb::test::printed(lic, "lblRegNo"), QString());
    EXPECT_EQ(qeb::test::printed(lic, "lblNm"), QString());
    EXPECT_EQ(qeb::test::printed(lic, "Label3"),
              QStringLiteral("IDP  From :  __/__/____   To : __/__/____"));
    EXPECT_EQ(qeb::test::printed(lic, "Label4"), QStringLiteral(" Fine     :: Rs. "));
    EXPECT_EQ(qeb::test::printed(lic, "Label6"), QStringLiteral(" Service Fees:: Rs. 40  Postal Fees:: Rs. 0"));
    EXPECT_EQ(qeb::test::printed(lic, "Label5"), QStringLiteral(" Total :: Rs. 240"));
    EXPECT_EQ(qeb::test::printed(lic, "lblRcptTime"), QStringLiteral("03:45 PM"));
    // Nothing but the head changes between the two receipts, so it is the head that decides
    // whether postal fees are printed: IDP shows them even at 0, Lamination Fees drops that part
    // of the line.
    m.head = QStringLiteral("Lamination Fees");
    EXPECT_EQ(qeb::test::printed(TaxMiscReceiptPrinter::fill(m, QString(), QDate(2024, 3, 5), QString()).render(), "Label6"),
              QStringLiteral(" Service Fees:: Rs. 40"));
}

// Checks where the figures stand as well as their text. A long amount must not be cut, wrapped or
// pushed into the caption that completes it on the same line.
TEST(CollectionReceipts, LifetimeAmountsStandWholeBeforeTheirCaptions)
{
    // The amount and the penalty as the desk takes them, up to the largest its columns hold.
    const struct
    {
        // The figures grow from a usual receipt to ten digits before the point and two after it,
        // with the penalty as wide as the amount in the last case.
        const char *amount;
        const char *penalty;
    } cases[] = {{"1250", "312.5"},
                 {"12500", "6250"},
                 {"12345.75", "3086.5"},
                 {"9999999999.99", "9999999999.99"}};
    for (const auto &c : cases) {
        const report::RenderedDocument doc =
            TaxLifetimeReceiptPrinter::fill({QStringLiteral("CB020042"), QDate(2024, 3, 5),
                                             QStringLiteral("DW01  0001"),
                                             QString::fromLatin1(c.amount),
                                             QStringLiteral("LIFETIME TAX ARREAR"),
                                             QStringLiteral("40"), QString::fromLatin1(c.penalty)},
                                            QStringLiteral("OFFICE"))
                .render();
        // Adds the amount to any failure message from the checks below, which otherwise would not
        // tell which of the four cases was being printed.
        SCOPED_TRACE(c.amount);
        // "1250./- as per Lifetime Tax arrears", "312.5./- as per Penalty": each figure on
        // its caption's line and ending where its described box ends.
        // figure, its caption, and the room the layout leaves between the figure's box and it
        const struct
        {
            const char *figure;
            const char *caption;
            // Taken as the caption's left edge less the right edge of the figure's box: 2112 -
            // (1584 + 435) = 93 for the tax and 2112 - (1584 + 384) = 144 for the penalty. A
            // change to these positions in the layout has to be repeated here.
            int gap;
        } figures[] = {{"lblTaxAmt", "lblSpecialFee", 2112 - (1584 + 435)},
                       {"PNLTY", "Label1", 2112 - (1584 + 384)}};
        for (const auto &f : figures) {
            expectFitsItsLines(doc, f.figure);
            const auto box = doc.find(QString::fromLatin1(f.figure));
            const auto words = doc.find(QString::fromLatin1(f.caption));
            // Both elements are dereferenced below, so a missing one must end the test here.
            ASSERT_TRUE(box && words) << f.figure;
            // With right alignment a longer figure grows to the left and its last digit stays next
            // to the caption.
            EXPECT_TRUE(box->alignment & Qt::AlignRight) << f.figure;
            // An exact match, so a box that was widened or shifted to make room for a long figure
            // fails even if it does not yet touch the caption.
            EXPECT_EQ(words->left() - (box->left() + box->width()), f.gap) << f.figure;
            // The box may be at most 30 units taller than its caption, which keeps a long figure
            // from being accommodated by a second line.
            EXPECT_LE(box->height(), words->height() + 30) << f.figure;
        }
        EXPECT_EQ(placed(doc, "lblTaxAmt"), QString::fromLatin1(c.amount));
        EXPECT_EQ(placed(doc, "PNLTY"), QString::fromLatin1(c.penalty));
    }
}

} // namespace
} // namespace qeb::tax::test
