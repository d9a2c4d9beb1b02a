// SPDX-License-Identifier: LicenseRef-QEB
// What happens to an arrear receipt after the desk: its printout, the
// cancellation, the hand correction and the old payments of a vehicle.
#include "tests/desks/tax/TaxFixture.h"
#include "tests/support/HeldLock.h"
#include "tests/support/HeldTable.h"
#include "tests/support/PreviewInspection.h"

#include "app/CounterSwitches.h"
#include "app/ReceiptBookService.h"
#include "desks/tax/TaxArrearCancelGateway.h"
#include "desks/tax/TaxArrearCaseGateway.h"
#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/TaxArrearModifyGateway.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "desks/tax/TaxHistoryGateway.h"
#include "platform/db/DbError.h"

#include <QLocale>

#include <atomic>

namespace qeb::tax::test {
namespace {

// Supplies the database tests below with the connection cnn() and the SQL helpers they use, and
// adds one of its own for fresh unpaid cases. The tests lean on rows that are there before they
// start, such as DT01 0007 paid under CB020031 or DT01 0016 paid under CB020032, so a change to
// that starting data shifts the numbers expected here.
class ArrearRecords : public TaxFixture
{
protected:
    /// An unpaid arrear case of a goods vehicle for 2003 under @p regNo.
    void addUnpaidCase(const QString &regNo)
    {
        // The receipt columns and switch are left out on purpose: the tests recognise an unpaid
        // case by switch IS NULL and a paid one by 'P', so a value given here would spoil the
        // counts made after a refused save.
        exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to)"
                            " VALUES (?, 'GV', DATE '2003-04-01', DATE '2003-12-31')"),
             {regNo});
    }
};

// Fills the printer with values, renders the document and reads each label back by its name. It
// needs no database, so it stands outside the fixture, and it compares whole texts, padding and
// line breaks included.
TEST(ArrearReceipt, EveryValueIsInItsLabel)
{
    // Several labels carry ten leading blanks as part of their text. The comparisons are exact, so
    // a change to the padding in the printer has to be matched here.
    const QString ten(10, QLatin1Char(' '));
    // The values go in by position: receipt number and date, registration number, start and end of
    // the tax period, tax amount, service fee. Three neighbouring dates share a type, so a swapped
    // pair would still compile; the different days used here make a swap show up in the labels.
    TaxArrearReceiptValues values{QStringLiteral("GA0457"), QDate(2006, 3, 5),
                                  QStringLiteral("DT01  0006"), QDate(2003, 9, 15),
                                  QDate(2003, 9, 30), QStringLiteral("37.5"), QStringLiteral("40")};
    // The printing day, 6 March, differs from the receipt day, 5 March, so the checks can tell
    // which of the two dates reached a label.
    const report::RenderedDocument desk =
        TaxArrearReceiptPrinter::fill(values, QStringLiteral("RTO KELMORE"), QDate(2006, 3, 6),
                                      false)
            .render();
    EXPECT_EQ(qeb::test::printed(desk, "lblChallanNo"), QStringLiteral("GA0457"));
    EXPECT_EQ(qeb::test::printed(desk, "lblChallanDt"), ten + QStringLiteral("05-Mar-2006"));
    EXPECT_EQ(qeb::test::printed(desk, "lblRegnNo"), ten + QStringLiteral("DT01  0006"));
    EXPECT_EQ(qeb::test::printed(desk, "lblVehNo"), ten + QStringLiteral("DT01  0006"));
    // The tax period is printed twice from the same two dates: here with From and To captions and
    // 20 blanks between them, and in lblTaxPeriod without captions behind 30 leading blanks. Both
    // texts end in a line break.
    EXPECT_EQ(qeb::test::printed(desk, "lblExpire"), QStringLiteral("From :15-Sep-2003") + QString(20, ' ')
                                             + QStringLiteral("To:30-Sep-2003\n"));
    EXPECT_EQ(qeb::test::printed(desk, "lblTokenNo"), ten + QStringLiteral("GA0457\n Dtd.05-Mar-2006"));
    EXPECT_EQ(qeb::test::printed(desk, "lblTaxPeriod"), QString(30, ' ') + QStringLiteral("15-Sep-2003")
                                                + QString(20, ' ')
                                                + QStringLiteral("30-Sep-2003\n"));
    EXPECT_EQ(qeb::test::printed(desk, "lblTaxAmt"), QStringLiteral("37.5"));
    EXPECT_EQ(qeb::test::printed(desk, "lblSpecialFee"), QStringLiteral("./- as Arrear of Tax"));
    EXPECT_EQ(qeb::test::printed(desk, "lblServiceCharge"), QStringLiteral("40"));
    // 37.5 + 40 = 77.5, a half rounded to the even 78.
    EXPECT_EQ(qeb::test::printed(desk, "lblTotAmt"),
              QString(29, ' ') + QStringLiteral("78/-\n(in words) Seventy Eight Only"));
    EXPECT_EQ(qeb::test::printed(desk, "lblRTOName"), QStringLiteral("RTO KELMORE"));
    EXPECT_EQ(qeb::test::printed(desk, "Label1"), QStringLiteral("Arrear Of Tax"));
    // The desk's receipt prints the day without the reprint caption.
    EXPECT_EQ(qeb::test::printed(desk, "Label2"), QString());
    EXPECT_EQ(qeb::test::printed(desk, "lblReprintDt"), QStringLiteral("06-Mar-2006"));
    EXPECT_EQ(desk.pageCount, 1);

    // A reprint says so, whatever was printed before it.
    values.taxAmount = QStringLiteral("36.5");
    // The same values object is filled in again with a smaller tax, a later printing day and the
    // last argument set to true, which is what turns on the reprint caption in Label2.
    const report::RenderedDocument reprint =
        TaxArrearReceiptPrinter::fill(values, QStringLiteral("RTO KELMORE"), QDate(2006, 3, 7),
                                      true)
            .render();
    EXPECT_EQ(qeb::test::printed(reprint, "Label2"), QStringLiteral("Tax Receipt Reprinted On :"));
    EXPECT_EQ(qeb::test::printed(reprint, "lblReprintDt"), QStringLiteral("07-Mar-2006"));
    // 36.5 + 40 = 76.5 goes down to the even 76, while 77.5 above went up to 78. Rounding halves
    // upwards would give 77 here, so the two totals together pin the rule, and the amount in words
    // has to follow the rounded figure.
    EXPECT_EQ(qeb::test::printed(reprint, "lblTotAmt"),
              QString(29, ' ') + QStringLiteral("76/-\n(in words) Seventy Six Only"));
}

TEST(ArrearReceipt, EveryValueFitsOnItsLineAndTheAmountLeadsIntoItsCaption)
{
    // The amounts grow from four characters to eleven, so the layout is tried with a short and a
    // long text in the same box.
    for (const char *amount : {"37.5", "12345.75", "99999999.99"}) {
        const TaxArrearReceiptValues values{
            QStringLiteral("GACB020042"), QDate(2024, 12, 31), QStringLiteral("DT01  0006"),
            QDate(2003, 9, 15), QDate(2024, 11, 30), QString::fromLatin1(amount),
            QStringLiteral("40")};
        const report::RenderedDocument doc =
            TaxArrearReceiptPrinter::fill(values, QStringLiteral("RTO KELMORE"),
                                          QDate(2024, 12, 31), false)
                .render();
        // These labels are checked one by one through the fixture's helper for each amount,
        // together with a ten-character receipt number, so a box that is too narrow is reported by
        // its own name.
        for (const char *name : {"lblChallanNo", "lblChallanDt", "lblRegnNo", "lblVehNo",
                                 "lblExpire", "lblTokenNo", "lblTaxPeriod", "lblTaxAmt",
                                 "lblServiceCharge", "lblSpecialFee", "lblReprintDt"})
            expectFitsItsLines(doc, name);
        // The period's two dates on the token part stand on one line.
        EXPECT_EQ(placed(doc, "lblExpire"), QStringLiteral("From :15-Sep-2003") + QString(20, ' ')
                                                + QStringLiteral("To:30-Nov-2024\n"));
        // "37.5./- as Arrear of Tax": the amount ends where its caption begins.
        const auto taxAmt = doc.find(QStringLiteral("lblTaxAmt"));
        const auto caption = doc.find(QStringLiteral("lblSpecialFee"));
        EXPECT_EQ(taxAmt->text, QString::fromLatin1(amount));
        // The alignment is a set of flags that may hold a vertical part as well, so the right-hand
        // flag is masked out instead of comparing the whole value.
        EXPECT_TRUE(taxAmt->alignment & Qt::AlignRight);
        // Right alignment alone would not join the two texts. The amount's box must also end
        // exactly where the caption's box starts and share its top, so that the last digit meets
        // the "./-" however many digits there are.
        EXPECT_EQ(taxAmt->left() + taxAmt->width(), caption->left());
        EXPECT_EQ(taxAmt->top(), caption->top());
    }
}

// Follows one cancellation through everything it touches: the copy among the cancelled receipts,
// the case itself, the complaint against the vehicle, and the desk's look-up afterwards. The last
// part repeats the call to show that it cannot take effect twice.
TEST_F(ArrearRecords, CancellationRestoresTheCaseAndKeepsACopyOfTheReceipt)
{
    TaxArrearCancelGateway cancel(cnn());
    // Collected by CASHIER1, cancelled by another user on another day: allowed.
    EXPECT_EQ(cancel.cancel(QStringLiteral(" DT01  0007"), QStringLiteral("CB020031"),
                            QStringLiteral("ADMIN")),
              TaxArrearCancelGateway::Outcome::Cancelled);
    // The dates are compared with current_date inside the query, so the database's own day is the
    // reference and no date of the machine running the test enters the check.
    const db::Recordset copy = cnn().query(QStringLiteral(
        "SELECT reg_no, receipt_dt = current_date AS same_day, amount, penelty, usr_cd,"
        " service_fee, cancel_by, cancel_on = current_date AS today"
        " FROM tpx_can_tax_arrear WHERE receipt_no = 'CB020031'"));
    ASSERT_EQ(copy.recordCount(), 1);
    // The copy keeps the number as typed, blanks around it included.
    EXPECT_EQ(copy.text(QStringLiteral("reg_no")), QStringLiteral(" DT01  0007"));
    EXPECT_TRUE(copy.value(QStringLiteral("same_day")).toBool());
    EXPECT_EQ(copy.number(QStringLiteral("amount")), 2600);
    EXPECT_EQ(copy.number(QStringLiteral("service_fee")), 40);
    // The copy names two people: usr_cd remains the cashier who collected the money, and cancel_by
    // is the user passed to cancel(). Overwriting the first with the second would lose who took
    // the payment.
    EXPECT_EQ(copy.text(QStringLiteral("usr_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(copy.text(QStringLiteral("cancel_by")), QStringLiteral("ADMIN"));
    EXPECT_TRUE(copy.value(QStringLiteral("today")).toBool());
    // The case is emptied, not deleted: receipt number, switch, amount and fee return to NULL
    // while the category and the period stay. One count over all conditions makes sure they hold
    // on the same row.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0007' AND receipt_no IS NULL AND switch IS NULL"
                                   " AND amount IS NULL AND service_fee IS NULL"
                                   " AND veh_cd = 'GV' AND tax_to IS NOT NULL")),
              1);
    // The complaint is in force again, and the case can be collected again.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no ="
                                   " 'DT01  0007' AND action_taken IS NULL"
                                   " AND action_dt IS NULL AND action_deal_cd IS NULL")),
              1);
    EXPECT_EQ(TaxArrearDeskGateway(cnn()).lookUp(QStringLiteral("DT01  0007")).refusal,
              TaxArrearDeskGateway::Refusal::None);

    // Cancelled once: a second cancellation finds nothing to cancel.
    EXPECT_EQ(cancel.cancel(QStringLiteral("DT01  0007"), QStringLiteral("CB020031"),
                            QStringLiteral("ADMIN")),
              TaxArrearCancelGateway::Outcome::NoRecord);
    // Still one copy, so the repeated call added no second row before it answered NoRecord.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear"
                                   " WHERE receipt_no = 'CB020031'")),
              1);
}

// Tries the refusals one after another on the same paid case and asks after them whether the data
// still stands as before. The steps build on each other: the duplicate number set up in the middle
// has to be undone before the closed counter can be tested.
TEST_F(ArrearRecords, ARefusedCancellationChangesNothing)
{
    TaxArrearCancelGateway cancel(cnn());
    // Unchanged means that DT01 0016 is still paid under CB020032 and that the table of cancelled
    // receipts still holds its two rows. The test later renames a number in that table but adds no
    // row, so the same check stays valid to the end.
    const auto unchanged = [this] {
        return count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                    " 'DT01  0016' AND switch = 'P'"
                                    " AND receipt_no = 'CB020032'"))
                   == 1
               && count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear"))
                      == 2;
    };
    // Paid under another number now (shown number stale), or not paid at all.
    EXPECT_EQ(cancel.cancel(QStringLiteral("DT01  0016"), QStringLiteral("CB020099"),
                            QStringLiteral("ADMIN")),
              TaxArrearCancelGateway::Outcome::NoRecord);
    // Here the receipt number exists but belongs to DT01 0016, while DT01 0001 is unpaid. Vehicle
    // and number must match on one case; a number known elsewhere is not enough.
    EXPECT_EQ(cancel.cancel(QStringLiteral("DT01  0001"), QStringLiteral("CB020032"),
                            QStringLiteral("ADMIN")),
              TaxArrearCancelGateway::Outcome::NoRecord);
    EXPECT_TRUE(unchanged());
    // The number is already among the cancelled receipts: nothing is written.
    exec(QStringLiteral("INSERT INTO veh_black_list (regn_no, complain_type, action_taken)"
                        " VALUES ('DT01  0016', 5, 'ARREAR OF TAX COLLECTED ON01-Jan-2024')"));
    // Gives an existing cancelled row the number CB020032 instead of inserting a new one, which
    // keeps the row count at the two that unchanged() expects.
    exec(QStringLiteral("UPDATE tpx_can_tax_arrear SET receipt_no = 'CB020032'"
                        " WHERE receipt_no = 'CB020034'"));
    EXPECT_EQ(cancel.cancel(QStringLiteral("DT01  0016"), QStringLiteral("CB020032"),
                            QStringLiteral("ADMIN")),
              TaxArrearCancelGateway::Outcome::NoRecord);
    EXPECT_TRUE(unchanged());
    // The complaint inserted above must still carry its action_taken. A cancellation that reopened
    // the complaint and then failed on the duplicate copy without undoing its work would be caught
    // here.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no ="
                                   " 'DT01  0016' AND action_taken IS NOT NULL")),
              1);
    EXPECT_EQ(TaxArrearCancelGateway::message(TaxArrearCancelGateway::Outcome::NoRecord),
              QStringLiteral("There Is No Such Record!!!"));

    // A paid receipt, but the tax counter was closed after the window opened.
    exec(QStringLiteral("UPDATE tpx_can_tax_arrear SET receipt_no = 'CB020034'"
                        " WHERE receipt_no = 'CB020032'"));
    // With the duplicate number removed just before, nothing else about the receipt stands in the
    // way, so CounterClosed can come only from this setting. It is changed after the gateway was
    // created, which shows that cancel() looks at the setting when it is called.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    const auto closed = cancel.cancel(QStringLiteral("DT01  0016"), QStringLiteral("CB020032"),
                                      QStringLiteral("ADMIN"));
    EXPECT_EQ(closed, TaxArrearCancelGateway::Outcome::CounterClosed);
    EXPECT_EQ(TaxArrearCancelGateway::message(closed),
              app::CounterSwitches::text(app::CounterText::TaxClosedAskAuthority));
    EXPECT_TRUE(unchanged());
}

TEST_F(ArrearRecords, TwoWorkstationsCancellingOneReceiptCancelItOnce)
{
    // Atomic because both workers may add to it at the same moment; a plain int would be a data
    // race and could hide a double cancellation.
    std::atomic<int> cancelled = 0;
    atOnce(2, [&](db::Connection &connection, int) {
        if (TaxArrearCancelGateway(connection)
                .cancel(QStringLiteral("DT01  0007"), QStringLiteral("CB020031"),
                        QStringLiteral("ADMIN"))
            == TaxArrearCancelGateway::Outcome::Cancelled)
            ++cancelled;
    });
    // Exactly one is required: 2 would mean that both workstations cancelled the receipt, 0 that
    // they blocked each other out.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear"
                                   " WHERE receipt_no = 'CB020031'")),
              1);
}

using ModifyRefusal = TaxArrearModifyGateway::Refusal;

/// A correction with a payment, as CLERK1 types it on 5 March 2006: the receipt of
/// 2 February 2004, both dates typed.
TaxArrearModifyGateway::Correction paidCorrection(const QString &regNo, const QString &vehCd,
                                                  const QDate &taxTo, const QString &receiptNo,
                                                  const QString &amount)
{
    // The member shown is left unset, so save() has just the registration number to go by. A test
    // that has to bind the correction to one of several cases sets it afterwards.
    TaxArrearModifyGateway::Correction c;
    c.regNo = regNo;
    c.vehCd = vehCd;
    c.taxTo = taxTo;
    c.taxToTyped = true;
    c.receiptNo = receiptNo;
    c.receiptDate = QDate(2004, 2, 2);
    c.receiptDateTyped = true;
    c.amount = amount;
    c.user = QStringLiteral("CLERK1");
    // This day goes into the complaint's text, as 05.03.2006, while the receipt row keeps 2
    // February 2004. Keeping the two far apart shows which one was written where.
    c.workstationDay = QDate(2006, 3, 5);
    return c;
}

// check() looks at the typed values alone and is called without a gateway object, so this test
// needs no database.
TEST(ArrearCorrection, TheBoxesAreCheckedInTheWindowsOrder)
{
    const QDate day(2004, 1, 31);
    const struct
    {
        // The rows below fill this by position: registration number, category, end of tax period,
        // receipt number, receipt date, amount, then receiptDateTyped and taxToTyped. Swapping the
        // two flags in the struct would still compile and silently change what the rows mean.
        TaxArrearModifyGateway::Correction correction;
        ModifyRefusal refusal;
    } cases[] = {
        {{QStringLiteral(" "), QStringLiteral("GV"), day, {}, {}, {}, false, true}, ModifyRefusal::NoRegNo},
        {{QStringLiteral("DT01  0001"), {}, day, {}, {}, {}, false, true}, ModifyRefusal::NoVehicleCode},
        {{QStringLiteral("DT01  0001"), QStringLiteral("GV"), {}, {}, {}, {}, false, false}, ModifyRefusal::NoTaxTo},
        {{QStringLiteral("DT01  0001"), QStringLiteral("GV"), day, QStringLiteral("R1"), {}, QStringLiteral("100"), false, true}, ModifyRefusal::ReceiptIncomplete},
        {{QStringLiteral("DT01  0001"), QStringLiteral("GV"), day, {}, day, {}, true, true}, ModifyRefusal::ReceiptIncomplete},
        {{QStringLiteral("DT01  0001"), QStringLiteral("GV"), day, QStringLiteral("R1"), day, QStringLiteral(" "), true, true}, ModifyRefusal::ReceiptIncomplete},
        {{QStringLiteral("DT01  0001"), QStringLiteral("GV"), day, QStringLiteral("R1"), day, QStringLiteral("100"), true, true}, ModifyRefusal::None},
        {{QStringLiteral("DT01  0001"), QStringLiteral("GV"), day, {}, {}, {}, false, true}, ModifyRefusal::None},
    };
    // Receipt number, date and amount go together: all three or none. A number and an amount
    // without a date, a date alone, or an amount of one blank are each ReceiptIncomplete, while
    // leaving all three out passes as a correction without a payment.
    for (const auto &c : cases)
        EXPECT_EQ(TaxArrearModifyGateway::check(c.correction), c.refusal)
            << int(c.refusal);
}

// Runs through the outcomes of save() in turn, reusing one correction and changing a field at a
// time. The order matters: the second save is refused because the first one paid the case.
TEST_F(ArrearRecords, CorrectionRecordsAPaymentOnlyOnAnUnpaidCase)
{
    TaxArrearModifyGateway modify(cnn());
    // Sorted before the comparison, so the test fixes which codes are offered but not the order in
    // which the gateway returns them.
    QStringList codes = modify.vehicleCodes();
    codes.sort();
    EXPECT_EQ(codes, QStringList({"FV", "GV", "LG", "MC", "NB", "TC", "XB"}));

    // The registration and receipt numbers are typed with outer blanks, yet the row is found as
    // 'DT01  0002' and stores TR/77. The two blanks inside the registration number belong to it
    // and must survive the trimming.
    TaxArrearModifyGateway::Correction c = paidCorrection(
        QStringLiteral(" DT01  0002 "), QStringLiteral("LG"), QDate(2004, 1, 31),
        QStringLiteral(" TR/77 "), QStringLiteral("812.5"));
    EXPECT_EQ(modify.save(c), ModifyRefusal::None);
    const db::Recordset row = cnn().query(QStringLiteral(
        "SELECT veh_cd, tax_to, receipt_no, receipt_dt, amount, service_fee, penelty, usr_cd,"
        " switch, tax_fr FROM tpx_tax_arrear WHERE reg_no = 'DT01  0002'"));
    EXPECT_EQ(row.text(QStringLiteral("veh_cd")), QStringLiteral("LG"));
    EXPECT_EQ(row.date(QStringLiteral("tax_to")), QDate(2004, 1, 31));
    EXPECT_EQ(row.text(QStringLiteral("receipt_no")), QStringLiteral("TR/77"));
    EXPECT_EQ(row.date(QStringLiteral("receipt_dt")), QDate(2004, 2, 2));
    EXPECT_EQ(row.number(QStringLiteral("amount")), 812.5);
    // The correction carries neither a service fee nor a penalty, and a hand-recorded payment
    // stores 0 for both, whereas a cancelled or otherwise unpaid case has NULL in service_fee.
    EXPECT_EQ(row.number(QStringLiteral("service_fee")), 0);
    EXPECT_EQ(row.number(QStringLiteral("penelty")), 0);
    EXPECT_EQ(row.text(QStringLiteral("usr_cd")), QStringLiteral("CLERK1"));
    EXPECT_EQ(row.text(QStringLiteral("switch")), QStringLiteral("P"));
    // The correction types only the end of the period; its start has to come through the save
    // untouched.
    EXPECT_EQ(row.date(QStringLiteral("tax_fr")), QDate(2003, 4, 1));
    // The complaint carries the workstation's day in its short form.
    EXPECT_EQ(text(QStringLiteral("SELECT action_taken FROM veh_black_list WHERE regn_no ="
                                  " 'DT01  0002' ORDER BY complain_dt LIMIT 1")),
              QStringLiteral("ARREAR OF TAX COLLECTED ON05.03.2006"));

    // Paid now: a second save is refused and changes nothing.
    c.vehCd = QStringLiteral("GV");
    // The category was changed to GV first, so that a save which reported AlreadyPaid but had
    // already written the row would show up in the next check.
    EXPECT_EQ(modify.save(c), ModifyRefusal::AlreadyPaid);
    EXPECT_EQ(text(QStringLiteral("SELECT veh_cd FROM tpx_tax_arrear WHERE reg_no ="
                                  " 'DT01  0002'")),
              QStringLiteral("LG"));
    // No case at all: said so, instead of "updated".
    c.regNo = QStringLiteral("DT01  0099");
    EXPECT_EQ(modify.save(c), ModifyRefusal::NoRecord);
    EXPECT_EQ(modify.message(ModifyRefusal::NoRecord),
              QStringLiteral("There Is No Such Record!!!"));

    // Without a payment only the category and the period change; the case stays
    // unpaid, and a vehicle without a complaint has none written.
    TaxArrearModifyGateway::Correction plain;
    // Number, date and amount of a receipt all stay unset, which check() accepts as a correction
    // without a payment.
    plain.regNo = QStringLiteral("DT01  0003");
    plain.vehCd = QStringLiteral("TC");
    plain.taxTo = QDate(2003, 12, 31);
    plain.taxToTyped = true;
    plain.user = QStringLiteral("CLERK1");
    EXPECT_EQ(modify.save(plain), ModifyRefusal::None);
    // usr_cd is written even though nothing was paid, so a filled usr_cd does not mark a paid
    // case; switch and receipt_no do.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0003' AND veh_cd = 'TC' AND switch IS NULL"
                                   " AND receipt_no IS NULL AND amount IS NULL"
                                   " AND usr_cd = 'CLERK1' AND tax_to = DATE '2003-12-31'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no ="
                                   " 'DT01  0003'")),
              0);

    // An amount the column would not store as typed is refused inside the save, before
    // the complaint is touched: nothing of the save stays.
    TaxArrearModifyGateway::Correction bad = c;
    bad.regNo = QStringLiteral("DT01  0005");
    // Each text breaks the rule in its own way: letters, a minus sign, the special values NaN and
    // Infinity, three decimals in 0.004 and 12.345, eleven digits before the point, and an
    // exponent. 1e3 would read as 1000 in many number parsers, so it must be refused by its form.
    for (const char *amount : {"12X", "-5000", "NaN", "Infinity", "0.004", "12.345",
                               "12345678901", "1e3"}) {
        bad.amount = QString::fromLatin1(amount);
        EXPECT_EQ(modify.save(bad), ModifyRefusal::BadAmount) << amount;
    }
    // After all eight attempts the complaint has no action_taken and the case no switch, so none
    // of them left half a payment behind.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no ="
                                   " 'DT01  0005' AND action_taken IS NOT NULL")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0005' AND switch IS NULL")),
              1);
    EXPECT_EQ(modify.message(ModifyRefusal::BadAmount),
              QStringLiteral("Amount must be a number of 0 or more, of at most 10 digits"
                             " before the point and 2 after it."));
}

TEST_F(ArrearRecords, CorrectionTakesNoNumberAReceiptBookHasStillToGive)
{
    // The cashiers' books: CB01 closed after 0100, CB02 running at 0042 of 0500, CB03 at its
    // last number 0050.
    const struct
    {
        // For CB02 the numbers 42 to 500 are still to give, both ends included: 0042 and 0500 are
        // refused, 0041 and 0501 accepted, which exposes an error of one at either end. A book
        // standing at its last number still has that one to give, hence the refusal of CB030050.
        const char *receiptNo;
        ModifyRefusal refusal;
    } cases[] = {
        {"CB020042", ModifyRefusal::BookStillGives},   // the next number of a running book
        {" CB02 0500 ", ModifyRefusal::BookStillGives}, // its last, typed with blanks
        {"cb020043", ModifyRefusal::BookStillGives},   // in small letters, as a look-up reads it
        {"GACB020044", ModifyRefusal::BookStillGives}, // as the arrear receipt prints it
        {"CB030050", ModifyRefusal::BookStillGives},   // another cashier's last number
        {"CB020041", ModifyRefusal::None},             // given already: a receipt paid
        {"CB010099", ModifyRefusal::None},             // of a closed book
        {"CB020501", ModifyRefusal::None},             // past the book's end
        {"CB0242", ModifyRefusal::BookStillGives},     // without its zeros, as older desks wrote it
        {"CB02042", ModifyRefusal::None},              // in another width
        {"TR/79", ModifyRefusal::None},                // another office's receipt
    };
    TaxArrearModifyGateway modify(cnn());
    // Each number is tried on a vehicle of its own, so an accepted payment cannot make the next
    // case AlreadyPaid. The eleven rows use DT01 0080 to DT01 0090; the pattern "00%1" yields four
    // digits as long as the counter has two.
    int vehicle = 80;
    for (const auto &c : cases) {
        const QString regNo = QStringLiteral("DT01  00%1").arg(vehicle++);
        addUnpaidCase(regNo);
        EXPECT_EQ(modify.save(paidCorrection(regNo, QStringLiteral("GV"), QDate(2003, 12, 31),
                                             QString::fromLatin1(c.receiptNo),
                                             QStringLiteral("500"))),
                  c.refusal)
            << c.receiptNo;
        // A refused number leaves the case unpaid.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no = ?"
                                       " AND switch = 'P'"),
                        {regNo}),
                  c.refusal == ModifyRefusal::None ? 1 : 0)
            << c.receiptNo;
    }
    EXPECT_EQ(modify.message(ModifyRefusal::BookStillGives),
              QStringLiteral("This receipt number is still to be given from a receipt book of"
                             " this office: type the number of the receipt that was paid."));
    // The desk then gives its next number to its own receipt alone.
    EXPECT_EQ(TaxArrearDeskGateway(cnn())
                  .collect(arrearAsLookedUp(cnn(), QStringLiteral("DT01  0002")))
                  .receiptNo,
              QStringLiteral("CB020042"));
    // btrim finds the number whatever blanks are stored around it. One row means that the desk's
    // receipt is the sole holder and that no refused correction above left the same number behind.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear"
                                   " WHERE btrim(receipt_no) = 'CB020042'")),
              1);
}

// Checks that save() waits for work on the receipt books that is not yet committed and judges the
// typed number by what the books say afterwards, instead of by the state it would have seen on
// arrival.
TEST_F(ArrearRecords, CorrectionWeighsTheBooksAsTheyStandOnceADeskOrAnAllotmentEnds)
{
    // What another workstation holds and writes before it commits, and the number then typed.
    const struct
    {
        const char *name;
        // This step runs on the other workstation and takes what the correction has to wait for.
        // The write step follows before the commit and may be empty, as it is for the desk, whose
        // taking of a number is already the change.
        std::function<void(db::Connection &)> hold;
        std::function<void(db::Connection &)> write;
        const char *receiptNo;
    } cases[] = {
        {"a desk taking CB020042",
         [](db::Connection &cnn) {
             // Once 0042 is taken, the book's next number is 0043, the very one the correction
             // types. ASSERT_TRUE leaves just this lambda when it fails, and it needs a function
             // returning void.
             ASSERT_TRUE(app::ReceiptBookService(cnn).take(QStringLiteral("CASHIER1")));
         },
         [](db::Connection &) {}, "CB020043"},
        {"a book allotted meanwhile",
         [](db::Connection &cnn) { app::ReceiptBookService(cnn).lockAllotments(); },
         [](db::Connection &cnn) {
             // CB04001 is number 1 of this book written in the three digits of its end number 100.
             // Until the row is committed no book covers that number, so a correction that did not
             // wait would accept it.
             cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no,"
                                     " start_no, end_no, current_no, status)"
                                     " VALUES (99, 'CLERK1', 'CB04', '1', '100', '1', 'R')"));
         },
         "CB04001"},
    };
    int vehicle = 90;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString regNo = QStringLiteral("DT01  00%1").arg(vehicle++);
        addUnpaidCase(regNo);
        // The correction waits for the other workstation, then finds the number still to give.
        const ModifyRefusal refused = qeb::test::whileHeld<ModifyRefusal>(
            m_db, cnn(), c.hold, c.write, [&](db::Connection &second) {
                // The save runs on the connection handed in, not on cnn(), because a session does
                // not wait for locks that it holds itself.
                return TaxArrearModifyGateway(second).save(
                    paidCorrection(regNo, QStringLiteral("GV"), QDate(2003, 12, 31),
                                   QString::fromLatin1(c.receiptNo), QStringLiteral("500")));
            });
        EXPECT_EQ(refused, ModifyRefusal::BookStillGives);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no = ?"
                                       " AND switch IS NULL"),
                        {regNo}),
                  1);
    }
}

// Gives one vehicle two unpaid cases and has the one on display paid while the correction is still
// being typed. The correction must then fail rather than slip over to the other case, which would
// also fit the registration number.
TEST_F(ArrearRecords, CorrectionWritesOnlyTheCaseShown)
{
    exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to) VALUES"
                        " ('DT01  0077', 'GV', DATE '2003-04-01', DATE '2003-12-31'),"
                        " ('DT01  0077', 'GV', DATE '2004-01-01', DATE '2004-06-30')"));
    // The test takes whichever case the look-up returns and works from its dates, so it does not
    // depend on which of the two comes first.
    const std::optional<TaxArrearCase> shown = TaxArrearCaseGateway(cnn()).find(
        QStringLiteral("DT01  0077"), TaxArrearCaseGateway::Order::UnpaidFirst);
    ASSERT_TRUE(shown);
    ASSERT_FALSE(shown->paid);
    // The key holds registration number, period and category, and nothing about the payment. It
    // therefore still points at the same row once that row is paid, and save() can answer
    // AlreadyPaid.
    const auto keyOf = [](const TaxArrearCase &c) {
        return TaxArrearDeskGateway::CaseKey{c.regNo, c.taxFrom, c.taxTo, c.vehCd};
    };
    TaxArrearModifyGateway::Correction c =
        paidCorrection(QStringLiteral("DT01  0077"), QStringLiteral("GV"), shown->taxTo,
                       QStringLiteral("TR/78"), QStringLiteral("500"));
    c.shown = keyOf(*shown);

    // The desk pays the case shown while the clerk types: the correction is refused and the
    // vehicle's other case is not given the typed payment.
    exec(QStringLiteral("UPDATE tpx_tax_arrear SET switch = 'P', receipt_no = 'GA0001'"
                        " WHERE reg_no = 'DT01  0077' AND tax_fr = ?"),
         {shown->taxFrom});
    EXPECT_EQ(TaxArrearModifyGateway(cnn()).save(c), ModifyRefusal::AlreadyPaid);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0077' AND receipt_no IS NULL AND switch IS NULL")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear"
                                   " WHERE receipt_no = 'TR/78'")),
              0);

    // The other case shown, it takes the correction, and the paid one keeps its receipt.
    const db::Recordset unpaid = query(QStringLiteral(
        "SELECT tax_fr, tax_to FROM tpx_tax_arrear WHERE reg_no = 'DT01  0077'"
        " AND switch IS NULL"));
    // Copied for the registration number and category, which both cases share; the two dates are
    // then replaced. The other copied fields do not enter the key.
    TaxArrearCase other = *shown;
    other.taxFrom = unpaid.date(QStringLiteral("tax_fr"));
    other.taxTo = unpaid.date(QStringLiteral("tax_to"));
    // If both cases had the same start, the checks below could not tell them apart and would prove
    // nothing, so the test stops here.
    ASSERT_NE(other.taxFrom, shown->taxFrom);
    // The end of the period has to follow the case as well, because save() writes taxTo into the
    // row; leaving the first case's date would change the period of the second.
    c.taxTo = other.taxTo;
    c.shown = keyOf(other);
    EXPECT_EQ(TaxArrearModifyGateway(cnn()).save(c), ModifyRefusal::None);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0077' AND receipt_no = 'TR/78' AND tax_fr = ?"),
                    {other.taxFrom}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0077' AND receipt_no = 'GA0001' AND tax_fr = ?"),
                    {shown->taxFrom}),
              1);
}

TEST_F(ArrearRecords, CaseLookUpsFindTheRowByTheNumberWithoutOuterBlanks)
{
    using Order = TaxArrearCaseGateway::Order;
    TaxArrearCaseGateway cases(cnn());
    // Outer blanks are dropped, but the two inside the number count: the same number typed with a
    // single blank finds nothing further down.
    const std::optional<TaxArrearCase> paid =
        cases.find(QStringLiteral("  DT01  0019 "), Order::LatestReceiptFirst);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->receiptNo, QStringLiteral("MAN/0457"));
    // A stored 0 is shown as "0", while the amount of an unpaid case, never stored, gives an empty
    // text below. The two must stay distinguishable.
    EXPECT_EQ(TaxArrearCase::amountText(paid->amount), QStringLiteral("500"));
    EXPECT_EQ(TaxArrearCase::amountText(paid->serviceFee), QStringLiteral("0"));
    EXPECT_TRUE(paid->paid);
    EXPECT_FALSE(cases.find(QStringLiteral("DT01 0019"), Order::LatestReceiptFirst).has_value());
    const std::optional<TaxArrearCase> open =
        cases.find(QStringLiteral("DT01  0001"), Order::UnpaidFirst);
    ASSERT_TRUE(open.has_value());
    EXPECT_TRUE(open->receiptNo.isEmpty());
    EXPECT_EQ(TaxArrearCase::amountText(open->amount), QString());
    // findPaid does not fall back to an unpaid case: the vehicle has a case, as the look-up just
    // before shows, but the result is empty.
    EXPECT_FALSE(cases.findPaid(QStringLiteral("DT01  0001")).has_value());
    EXPECT_EQ(cases.findPaid(QStringLiteral("DT01  0016"))->user, QStringLiteral("CASHIER1"));
}

// A vehicle listed for several periods: the reprint and the cancellation find the case with
// the latest receipt, the correction the unpaid case the desk would collect, whichever of them
// the table holds first.
TEST_F(ArrearRecords, ACaseLookUpTakesTheCaseItsWindowNeeds)
{
    using Order = TaxArrearCaseGateway::Order;
    // DT01 0001 is listed unpaid; a paid case of an earlier period is listed after it.
    // DT01 0007 is listed paid; an unpaid case of a later period is listed after it.
    exec(QStringLiteral(
        "INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to, receipt_no, receipt_dt,"
        " amount, penelty, service_fee, usr_cd, switch) VALUES"
        " ('DT01  0001', 'GV', DATE '2002-04-01', DATE '2003-03-31', 'CB020011',"
        "  DATE '2005-06-01', 700, 0, 40, 'CASHIER2', 'P'),"
        " ('DT01  0007', 'GV', DATE '2004-09-15', DATE '2004-12-31', NULL, NULL, NULL, NULL,"
        "  NULL, NULL, NULL)"));
    TaxArrearCaseGateway cases(cnn());
    const std::optional<TaxArrearCase> receipt =
        cases.find(QStringLiteral("DT01  0001"), Order::LatestReceiptFirst);
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->receiptNo, QStringLiteral("CB020011"));
    EXPECT_EQ(cases.findPaid(QStringLiteral("DT01  0001"))->receiptNo, QStringLiteral("CB020011"));
    const std::optional<TaxArrearCase> unpaid =
        cases.find(QStringLiteral("DT01  0007"), Order::UnpaidFirst);
    ASSERT_TRUE(unpaid.has_value());
    EXPECT_FALSE(unpaid->paid);
    EXPECT_EQ(unpaid->taxFrom, QDate(2004, 9, 15));
    // And the other way round.
    EXPECT_FALSE(cases.find(QStringLiteral("DT01  0001"), Order::UnpaidFirst)->paid);
    EXPECT_EQ(cases.find(QStringLiteral("DT01  0007"), Order::LatestReceiptFirst)->receiptNo,
              QStringLiteral("CB020031"));

    // Of two receipts, the later day's; of two unpaid cases, the earlier period.
    exec(QStringLiteral(
        "INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to, receipt_no, receipt_dt,"
        " switch) VALUES"
        " ('DT01  0001', 'GV', DATE '2001-04-01', DATE '2002-03-31', 'CB020012',"
        "  DATE '2006-01-02', 'P'),"
        " ('DT01  0007', 'GV', DATE '2003-01-01', DATE '2003-03-31', NULL, NULL, NULL)"));
    // CB020012 of 2 January 2006 wins over CB020011 of 1 June 2005 although it covers an earlier
    // tax period, so the receipt's day decides and not the period.
    EXPECT_EQ(cases.find(QStringLiteral("DT01  0001"), Order::LatestReceiptFirst)->receiptNo,
              QStringLiteral("CB020012"));
    EXPECT_EQ(cases.findPaid(QStringLiteral("DT01  0001"))->receiptNo, QStringLiteral("CB020012"));
    // The period starting 1 January 2003 comes before the one of 15 September 2004, even though
    // its row was inserted later.
    EXPECT_EQ(cases.find(QStringLiteral("DT01  0007"), Order::UnpaidFirst)->taxFrom,
              QDate(2003, 1, 1));
}

// Two cases carrying one hand-typed receipt number, cancelled at two workstations at once:
// the number is cancelled once, and the other case keeps its payment.
TEST_F(ArrearRecords, TwoCasesOfOneNumberCancelledAtOnceCancelItOnce)
{
    // DT01 0019 already carries MAN/0457, so from here two paid cases share one receipt number.
    exec(QStringLiteral("UPDATE tpx_tax_arrear SET receipt_no = 'MAN/0457'"
                        " WHERE reg_no = 'DT01  0016'"));
    // Each worker cancels a different vehicle, so they work on different case rows and locking the
    // case cannot keep them apart. What they have in common is the receipt number of the copy.
    const QStringList vehicles{QStringLiteral("DT01  0019"), QStringLiteral("DT01  0016")};
    std::atomic<int> cancelled = 0;
    // Refusals are counted apart from successes, so an outcome that is neither Cancelled nor
    // NoRecord lands in no counter and makes the totals of one and one fail.
    std::atomic<int> refused = 0;
    // Each gets as far as writing the copy before either may write it.
    qeb::test::whileTableHeld(m_db, QStringLiteral("tpx_can_tax_arrear"), 2,
                              [&](db::Connection &connection, int i) {
                                  const auto outcome = TaxArrearCancelGateway(connection).cancel(
                                      vehicles.at(i), QStringLiteral("MAN/0457"),
                                      QStringLiteral("ADMIN"));
                                  if (outcome == TaxArrearCancelGateway::Outcome::Cancelled)
                                      ++cancelled;
                                  else if (outcome == TaxArrearCancelGateway::Outcome::NoRecord)
                                      ++refused;
                              });
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear"
                                   " WHERE receipt_no = 'MAN/0457'")),
              1);
    // The refused cancel wrote nothing: one case is still paid under the number.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear"
                                   " WHERE receipt_no = 'MAN/0457' AND switch = 'P'")),
              1);
}

TEST_F(ArrearRecords, HistoryListsOldPaymentsOldestFirstWithTheirAmountsTogether)
{
    // The vehicle number is passed with outer blanks, and the result must still hold the three old
    // payments.
    db::Recordset rs = TaxHistoryGateway(cnn()).history(QStringLiteral(" DT01  0001 "));
    // The names are compared as an ordered list, so renaming a column of the history or moving it
    // fails here.
    EXPECT_EQ(rs.fieldNames(), QStringList({"ReceiptNo", "ReceiptDate", "TaxFrom", "TaxTo",
                                            "TaxAmount"}));
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text(QStringLiteral("ReceiptNo")), QStringLiteral("OLD/0101"));
    EXPECT_EQ(rs.number(QStringLiteral("TaxAmount")), 1560);
    rs.moveLast();
    EXPECT_EQ(rs.date(QStringLiteral("ReceiptDate")), QDate(2002, 7, 3));
    // The amounts of the second and third rows are collected and sorted as text, because the test
    // leaves open which of the two comes first; it fixes just the first row and the date of the
    // last.
    QStringList lastTwo;
    for (int i = 1; i < 3; ++i) {
        rs.move(i);
        lastTwo << rs.text(QStringLiteral("TaxAmount"));
    }
    lastTwo.sort();
    EXPECT_EQ(lastTwo, QStringList({"0", "1200"}));
    // A vehicle without old payments gives an empty result, which the caller can tell by
    // isEmpty().
    EXPECT_TRUE(TaxHistoryGateway(cnn()).history(QStringLiteral("DT01  0002")).isEmpty());
}

} // namespace
} // namespace qeb::tax::test
