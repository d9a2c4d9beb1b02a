// SPDX-License-Identifier: LicenseRef-QEB
// The arrear tax desk without its window: the look-up with every refusal, the
// weeks charged, the collection in one transaction and desks collecting at once.
#include "tests/desks/tax/TaxFixture.h"

#include "desks/tax/TaxArrearDeskGateway.h"

#include <QLocale>
#include <QSet>

#include <atomic>
#include <cmath>
#include <ostream>
#include <mutex>

namespace qeb::tax::test {
namespace {

using Refusal = TaxArrearDeskGateway::Refusal;

class ArrearDesk : public TaxFixture
{
};

TEST(ArrearWeeks, APartOfAWeekCountsWhole)
{
    const struct
    {
        QDate taxTo;
        int weeks;
    } cases[] = {{QDate(2003, 9, 15), 0}, {QDate(2003, 9, 22), 1}, {QDate(2003, 9, 23), 2},
                 {QDate(2003, 9, 27), 2}, {QDate(2003, 9, 29), 2}, {QDate(2003, 9, 30), 3},
                 {QDate(2003, 9, 1), 0},  {QDate(2001, 1, 1), 0},  {QDate(2004, 3, 31), 29}};
    for (const auto &c : cases)
        EXPECT_EQ(TaxArrearDeskGateway::weeksCharged(c.taxTo), c.weeks) << c.taxTo.toString().toStdString();
}

struct LookUpCase
{
    const char *regNo;
    Refusal refusal;
    const char *message;
};

void PrintTo(const LookUpCase &c, std::ostream *os)
{
    *os << '"' << c.regNo << '"';
}

class ArrearLookUp : public TaxFixture, public ::testing::WithParamInterface<LookUpCase>
{
};

TEST_P(ArrearLookUp, StopsWithTheDesksMessage)
{
    const TaxArrearDeskGateway::Arrear arrear =
        TaxArrearDeskGateway(cnn()).lookUp(QString::fromLatin1(GetParam().regNo));
    EXPECT_EQ(arrear.refusal, GetParam().refusal);
    EXPECT_EQ(TaxArrearDeskGateway::message(arrear.refusal, arrear.description),
              QString::fromLatin1(GetParam().message));
}

// What the look-up refuses, the collection refuses with the same message, on the case as it
// stands when it is locked, and writes nothing.
TEST_P(ArrearLookUp, TheCollectionRefusesItAlike)
{
    if (GetParam().refusal == Refusal::None)
        GTEST_SKIP() << "collected in the collection tests";
    const QString regNo = QString::fromLatin1(GetParam().regNo).trimmed();
    const auto paidCases = [this] {
        return count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE switch = 'P'"));
    };
    const qint64 paidBefore = paidCases();
    const TaxArrearDeskGateway::Receipt receipt =
        TaxArrearDeskGateway(cnn()).collect({regNo, 0, 0, 40, QStringLiteral("CASHIER1")});
    EXPECT_EQ(receipt.refusal, GetParam().refusal);
    EXPECT_EQ(TaxArrearDeskGateway::message(receipt.refusal, receipt.description),
              QString::fromLatin1(GetParam().message));
    EXPECT_TRUE(receipt.receiptNo.isEmpty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    EXPECT_EQ(paidCases(), paidBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, ArrearLookUp,
    ::testing::Values(
        LookUpCase{"DT01  0099", Refusal::NotDue, "Arrear Of Tax Not Due."},
        LookUpCase{"DT01 0001", Refusal::NotDue, "Arrear Of Tax Not Due."},
        LookUpCase{"DT01  0007", Refusal::AlreadyPaid, "Arrear of Tax  Has Already Been Paid!!!"},
        LookUpCase{"DT01  0008", Refusal::NoCategory, "Vehicle Catagory(Code) Does Not Exist!!!"},
        LookUpCase{"DT01  0009", Refusal::NoBasis,
                   "Please Define The Basis For The Vech. Catagory "},
        LookUpCase{"DT01  0010", Refusal::NoOwner,
                   "There Is No Such Vehicle No. Please Check.!!!"},
        LookUpCase{"DT01  0011", Refusal::NoRate,
                   "Please Define The Tax Rate (Arrear) For The Vech. Catagory GOODS VEHICLE!"},
        LookUpCase{"DT01  0014", Refusal::NoRate,
                   "Please Define The Tax Rate (Arrear) For The Vech. Catagory ODD BASIS"
                   " VEHICLE!"},
        LookUpCase{"DT01  0012", Refusal::NoTaxTo,
                   "Please Contact The Taxing Officer (Tax-To Is  Null) !!!"},
        LookUpCase{"  DT01  0001  ", Refusal::None, ""},
        LookUpCase{"x' OR '1'='1", Refusal::NotDue, "Arrear Of Tax Not Due."}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST_F(ArrearDesk, LookUpFindsTheRateByTheBasisTheCategoryNames)
{
    TaxArrearDeskGateway desk(cnn());
    // Seats of an air-conditioned cab, 3 weeks at 12.5.
    TaxArrearDeskGateway::Arrear cab = desk.lookUp(QStringLiteral("DT01  0006"));
    ASSERT_EQ(cab.refusal, Refusal::None);
    EXPECT_EQ(cab.description, QStringLiteral("MOTOR CAB"));
    EXPECT_EQ(cab.basis, QStringLiteral("S"));
    EXPECT_EQ(cab.attribute, QStringLiteral("4"));
    EXPECT_EQ(cab.acFlag, QStringLiteral("Y"));
    EXPECT_EQ(cab.ownerName, QStringLiteral("CAB SIX"));
    EXPECT_EQ(cab.rate, 12.5);
    EXPECT_EQ(cab.weeks, 3);
    EXPECT_EQ(cab.amount, 37.5);
    EXPECT_EQ(cab.taxFrom, QDate(2003, 4, 1));
    EXPECT_EQ(cab.taxTo, QDate(2003, 9, 30));

    // The same cab without air-conditioning takes the other rate.
    exec(QStringLiteral("UPDATE owner SET ac_fitted = 'N' WHERE regn_no = 'DT01  0006'"));
    EXPECT_EQ(desk.lookUp(QStringLiteral("DT01  0006")).rate, 10);

    // Engine size compares as a number (1498 is below 1501, not above it as a text).
    const TaxArrearDeskGateway::Arrear car = desk.lookUp(QStringLiteral("DT01  0021"));
    ASSERT_EQ(car.refusal, Refusal::None);
    EXPECT_EQ(car.attribute, QStringLiteral("1498"));
    EXPECT_EQ(car.rate, 25);
    EXPECT_EQ(car.weeks, 29);
    EXPECT_EQ(car.amount, 725);

    // Laden weight; a fuel code compares as a text.
    EXPECT_EQ(desk.lookUp(QStringLiteral("DT01  0022")).amount, 16200);
    const TaxArrearDeskGateway::Arrear fuel = desk.lookUp(QStringLiteral("DT01  0013"));
    ASSERT_EQ(fuel.refusal, Refusal::None);
    EXPECT_EQ(fuel.attribute, QStringLiteral("2"));
    EXPECT_EQ(fuel.amount, 120);

    // An end before the charged period charges nothing, never a negative amount.
    const TaxArrearDeskGateway::Arrear early = desk.lookUp(QStringLiteral("DT01  0015"));
    ASSERT_EQ(early.refusal, Refusal::None);
    EXPECT_EQ(early.weeks, 0);
    EXPECT_EQ(early.amount, 0);
}

TEST_F(ArrearDesk, CollectionMarksTheCaseClearsTheFirstComplaintAndAdvancesTheBook)
{
    TaxArrearDeskGateway desk(cnn());
    const TaxArrearDeskGateway::Receipt receipt = desk.collect(
        {QStringLiteral("DT01  0002"), 50, 0, 40, QStringLiteral("CASHIER1")});
    ASSERT_EQ(receipt.refusal, Refusal::None);
    EXPECT_EQ(receipt.receiptNo, QStringLiteral("CB020042"));
    // The paper shows the stored text behind its mark, so the receipt check finds it.
    EXPECT_EQ(receipt.printedNo(), QStringLiteral("GACB020042"));
    EXPECT_FALSE(receipt.bookClosed);
    // The day the paper prints is the day the case was stamped with.
    EXPECT_EQ(receipt.day, cnn().scalar(QStringLiteral("SELECT receipt_dt FROM tpx_tax_arrear"
                                                       " WHERE reg_no = 'DT01  0002'"))
                               .toDate());
    EXPECT_EQ(bookNumber(), QStringLiteral("0043"));

    const db::Recordset row = cnn().query(QStringLiteral(
        "SELECT receipt_no, receipt_dt = current_date AS today, amount, penelty, service_fee,"
        " usr_cd, switch FROM tpx_tax_arrear WHERE reg_no = 'DT01  0002'"));
    EXPECT_EQ(row.text(QStringLiteral("receipt_no")), QStringLiteral("CB020042"));
    EXPECT_TRUE(row.value(QStringLiteral("today")).toBool());
    EXPECT_EQ(row.number(QStringLiteral("amount")), 50);
    EXPECT_EQ(row.number(QStringLiteral("penelty")), 0);
    EXPECT_EQ(row.number(QStringLiteral("service_fee")), 40);
    EXPECT_EQ(row.text(QStringLiteral("usr_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(row.text(QStringLiteral("switch")), QStringLiteral("P"));

    // Only the older of the two arrear complaints is cleared.
    const db::Recordset complaints = cnn().query(QStringLiteral(
        "SELECT action_taken, action_dt = current_date AS today, action_deal_cd"
        " FROM veh_black_list WHERE regn_no = 'DT01  0002' ORDER BY complain_dt"));
    ASSERT_EQ(complaints.recordCount(), 2);
    EXPECT_EQ(complaints.text(QStringLiteral("action_taken")),
              QStringLiteral("ARREAR OF TAX COLLECTED ON")
                  + QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")));
    EXPECT_TRUE(complaints.value(QStringLiteral("today")).toBool());
    EXPECT_EQ(complaints.text(QStringLiteral("action_deal_cd")), QStringLiteral("CASHIER1"));
    db::Recordset second = complaints;
    second.moveNext();
    EXPECT_TRUE(second.isNull(QStringLiteral("action_taken")));

    // A second collection of the same case is refused and changes nothing.
    const TaxArrearDeskGateway::Receipt again = desk.collect(
        {QStringLiteral("DT01  0002"), 50, 0, 40, QStringLiteral("CASHIER1")});
    EXPECT_EQ(again.refusal, Refusal::AlreadyPaid);
    EXPECT_EQ(bookNumber(), QStringLiteral("0043"));
    // A vehicle without a complaint is collected all the same.
    EXPECT_EQ(desk.collect({QStringLiteral("DT01  0003"), 100, 0, 40, QStringLiteral("CASHIER1")})
                  .refusal,
              Refusal::None);
    // A case that is gone is refused as not due, with nothing taken from the book.
    EXPECT_EQ(desk.collect({QStringLiteral("DT01  0099"), 1, 0, 40, QStringLiteral("CASHIER1")})
                  .refusal,
              Refusal::NotDue);
    EXPECT_EQ(bookNumber(), QStringLiteral("0044"));
}

// The collection takes only the figures the look-up gives when it is made: 3 weeks at 120
// for DT01 0005, no penalty, the service charge.
TEST_F(ArrearDesk, TheCollectionRefusesFiguresTheLookUpWouldNotGive)
{
    TaxArrearDeskGateway desk(cnn());
    const TaxArrearDeskGateway::Arrear shown = desk.lookUp(QStringLiteral("DT01  0005"));
    ASSERT_EQ(shown.refusal, Refusal::None);
    ASSERT_EQ(shown.amount, 360);
    const auto untouched = [this] {
        return bookNumber() == QStringLiteral("0042")
               && count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                       " 'DT01  0005' AND switch IS NULL AND receipt_no IS NULL"
                                       " AND amount IS NULL"))
                      == 1
               && count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no ="
                                       " 'DT01  0005' AND action_taken IS NOT NULL"))
                      == 0;
    };
    const TaxArrearDeskGateway::Collection fair{shown.regNo, 360, 0, 40,
                                                QStringLiteral("CASHIER1"), shown.key()};
    const struct
    {
        const char *what;
        double amount;
        double penalty;
        double serviceFee;
    } wrong[] = {{"an amount of the cashier's own", 0, 0, 40},
                 {"a cent less", 359.99, 0, 40},
                 {"a penalty", 360, 5, 40},
                 {"no service fee", 360, 0, 0},
                 {"an amount that is no number", std::nan(""), 0, 40}};
    for (const auto &w : wrong) {
        SCOPED_TRACE(w.what);
        TaxArrearDeskGateway::Collection c = fair;
        c.amount = w.amount;
        c.penalty = w.penalty;
        c.serviceFee = w.serviceFee;
        const TaxArrearDeskGateway::Receipt r = desk.collect(c);
        EXPECT_EQ(r.refusal, Refusal::FiguresChanged);
        EXPECT_TRUE(r.receiptNo.isEmpty());
        EXPECT_TRUE(untouched());
    }
    EXPECT_EQ(TaxArrearDeskGateway::message(Refusal::FiguresChanged),
              QStringLiteral("The arrear has been changed since it was shown. Check the amounts"
                             " and print again."));

    // The rate is corrected after the look-up: the figures shown are no longer charged.
    exec(QStringLiteral("UPDATE tpx_tax_arrear_rate SET rate = 130 WHERE veh_cd = 'GV'"
                        " AND llimit = '3001'"));
    EXPECT_EQ(desk.collect(fair).refusal, Refusal::FiguresChanged);
    EXPECT_TRUE(untouched());

    // Looked up again, the new figures are taken and stored.
    const TaxArrearDeskGateway::Arrear again = desk.lookUp(QStringLiteral("DT01  0005"));
    ASSERT_EQ(again.amount, 390);
    TaxArrearDeskGateway::Collection now = fair;
    now.amount = again.amount;
    ASSERT_EQ(desk.collect(now).refusal, Refusal::None);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0005' AND switch = 'P' AND amount = 390"
                                   " AND penelty = 0 AND service_fee = 40")),
              1);
}

// A vehicle listed for several periods: the desk shows its unpaid case of the earliest
// period and pays exactly the case it showed.
TEST_F(ArrearDesk, OfSeveralCasesTheOneShownIsTheOnePaid)
{
    // The listed case (to 22-Sep-2003, one week) stands first in the table; an earlier
    // period (to 06-Oct-2003, three weeks) and a paid one are listed after it.
    exec(QStringLiteral(
        "INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to, receipt_no, switch)"
        " VALUES ('DT01  0002', 'GV', DATE '2002-04-01', DATE '2003-10-06', NULL, NULL),"
        " ('DT01  0002', 'GV', DATE '2001-04-01', DATE '2002-03-31', 'CB020001', 'P')"));
    TaxArrearDeskGateway desk(cnn());
    const TaxArrearDeskGateway::Arrear shown = desk.lookUp(QStringLiteral("DT01  0002"));
    ASSERT_EQ(shown.refusal, Refusal::None);
    EXPECT_EQ(shown.taxFrom, QDate(2002, 4, 1));
    EXPECT_EQ(shown.weeks, 3);

    // Meanwhile the case shown is corrected by hand: the collection refuses rather than pay
    // another case, and takes no number.
    exec(QStringLiteral("UPDATE tpx_tax_arrear SET tax_to = DATE '2003-10-13'"
                        " WHERE reg_no = 'DT01  0002' AND tax_fr = DATE '2002-04-01'"));
    EXPECT_EQ(desk.collect({QStringLiteral("DT01  0002"), shown.amount, 0, 40,
                            QStringLiteral("CASHIER1"), shown.key()})
                  .refusal,
              Refusal::NotDue);
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));

    const TaxArrearDeskGateway::Arrear again = desk.lookUp(QStringLiteral("DT01  0002"));
    ASSERT_EQ(again.refusal, Refusal::None);
    EXPECT_EQ(again.weeks, 4);
    EXPECT_EQ(again.amount, 200);
    ASSERT_EQ(desk.collect({QStringLiteral("DT01  0002"), again.amount, 0, 40,
                            QStringLiteral("CASHIER1"), again.key()})
                  .refusal,
              Refusal::None);
    EXPECT_EQ(text(QStringLiteral("SELECT string_agg(to_char(tax_fr, 'YYYY') || ':'"
                                  " || coalesce(switch, '-') || ':' || coalesce(amount::text, '-'),"
                                  " ' ' ORDER BY tax_fr) FROM tpx_tax_arrear"
                                  " WHERE reg_no = 'DT01  0002'")),
              QStringLiteral("2001:P:- 2002:P:200.00 2003:-:-"));
    // The listed period is the one shown next.
    EXPECT_EQ(desk.lookUp(QStringLiteral("DT01  0002")).weeks, 1);
}

TEST_F(ArrearDesk, TheBooksLastNumberClosesItAndTheNextCollectionFindsNoBook)
{
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '0500' WHERE book_no = 'CB02'"));
    TaxArrearDeskGateway desk(cnn());
    EXPECT_EQ(desk.nextReceiptNumber(QStringLiteral("CASHIER1")), QStringLiteral("0500"));
    const TaxArrearDeskGateway::Receipt last =
        desk.collect({QStringLiteral("DT01  0001"), 0, 0, 40, QStringLiteral("CASHIER1")});
    ASSERT_EQ(last.refusal, Refusal::None);
    EXPECT_EQ(last.receiptNo, QStringLiteral("CB020500"));
    EXPECT_EQ(last.printedNo(), QStringLiteral("GACB020500"));
    EXPECT_TRUE(last.bookClosed);
    EXPECT_EQ(text(QStringLiteral("SELECT current_no || status FROM tpx_carduserreceipt"
                                  " WHERE book_no = 'CB02'")),
              QStringLiteral("0501C"));
    EXPECT_EQ(desk.nextReceiptNumber(QStringLiteral("CASHIER1")), QStringLiteral("0"));

    const TaxArrearDeskGateway::Receipt none =
        desk.collect({QStringLiteral("DT01  0002"), 50, 0, 40, QStringLiteral("CASHIER1")});
    EXPECT_EQ(none.refusal, Refusal::NoBook);
    EXPECT_EQ(TaxArrearDeskGateway::message(none.refusal),
              QStringLiteral("Receipt book not alloted/finished. Ask for new receipt book."));
    // Refused: the case stays unpaid.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0002' AND switch IS NULL")),
              1);
}

TEST_F(ArrearDesk, DesksCollectingAtOnceNeverShareANumber)
{
    // Five workstations of one cashier collect five cases at once.
    const QStringList cases{QStringLiteral("DT01  0001"), QStringLiteral("DT01  0002"),
                            QStringLiteral("DT01  0003"), QStringLiteral("DT01  0004"),
                            QStringLiteral("DT01  0005")};
    std::mutex guard;
    QStringList numbers;
    atOnce(int(cases.size()), [&](db::Connection &connection, int i) {
        const TaxArrearDeskGateway::Receipt r = TaxArrearDeskGateway(connection).collect(
            arrearAsLookedUp(connection, cases.at(i)));
        EXPECT_EQ(r.refusal, Refusal::None);
        std::lock_guard<std::mutex> lock(guard);
        numbers << r.receiptNo;
    });
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), cases.size());
    EXPECT_EQ(bookNumber(), QStringLiteral("0047"));
    // Every number keeps the book's width.
    EXPECT_TRUE(numbers.contains(QStringLiteral("CB020042")));
    EXPECT_TRUE(numbers.contains(QStringLiteral("CB020046")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT receipt_no) FROM tpx_tax_arrear"
                                   " WHERE reg_no BETWEEN 'DT01  0001' AND 'DT01  0005'")),
              5);

    // Two workstations collecting one case give one receipt.
    std::atomic<int> stored = 0;
    atOnce(2, [&](db::Connection &connection, int) {
        const TaxArrearDeskGateway::Receipt r = TaxArrearDeskGateway(connection).collect(
            {QStringLiteral("DT01  0006"), 37.5, 0, 40, QStringLiteral("CASHIER1")});
        if (r.refusal == Refusal::None)
            ++stored;
        else
            EXPECT_EQ(r.refusal, Refusal::AlreadyPaid);
    });
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(bookNumber(), QStringLiteral("0048"));
}

} // namespace
} // namespace qeb::tax::test
