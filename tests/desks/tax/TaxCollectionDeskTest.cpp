// SPDX-License-Identifier: LicenseRef-QEB
// The lifetime-difference, additional-arrear and miscellaneous desks without their
// windows: the rules and refusals, the collections in one transaction, and the four tax
// desks numbering from one cashier's book at once.
#include "tests/desks/tax/CollectionFixture.h"

#include "desks/tax/TaxAdditionalArrearGateway.h"
#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/TaxLifetimeGateway.h"
#include "desks/tax/TaxMiscCollectionGateway.h"
#include "platform/db/DbError.h"

#include <QSet>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>

namespace qeb::tax::test {
namespace {

using Lifetime = TaxLifetimeGateway;
using Additional = TaxAdditionalArrearGateway;
using Misc = TaxMiscCollectionGateway;

QDateTime at(int year, int month, int day, int h = 0, int m = 0)
{
    return QDateTime(QDate(year, month, day), QTime(h, m));
}

TEST(LifetimeRules, MonthsBetweenAsTheServerCountsThem)
{
    const struct
    {
        QDateTime later, earlier;
        double months;
    } cases[] = {
        {at(2024, 3, 15), at(2021, 3, 15), 36},             // same day of the month
        {at(2024, 3, 15, 18), at(2021, 3, 15), 36},         // time ignored then
        {at(2024, 2, 29), at(2023, 11, 30), 3},             // both last days of their months
        {at(2024, 3, 16), at(2024, 3, 15), 1.0 / 31},       // a day over 31
        {at(2024, 3, 15, 12), at(2024, 2, 16), 1 - 1.0 / 31 + 0.5 / 31},
        {at(2024, 1, 10), at(2024, 2, 10), -1},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Lifetime::monthsBetween(c.later, c.earlier), c.months, 1e-12)
            << c.later.toString().toStdString();
    EXPECT_EQ(Lifetime::ageYears(QDate(2019, 6, 1), at(2024, 6, 1, 9)), 5);
}

TEST(LifetimeRules, PenaltyByDaysSinceTheFirstOfApril2005)
{
    const QDateTime start = at(2005, 4, 1);
    const struct
    {
        int days;
        double amount, penalty;
    } cases[] = {{15, 1250, 0},   {16, 1250, 312.5}, {45, 1250, 312.5}, {46, 1250, 625},
                 {75, 1250, 625}, {76, 1250, 1250},  {7000, 1250, 1250}, {16, 1250.5, 312.5},
                 {46, 1251.5, 626}, {76, 99999.5, 99999.5}};
    for (const auto &c : cases) {
        EXPECT_EQ(Lifetime::penalty(c.amount, start.addDays(c.days)), c.penalty)
            << c.days << " days on " << c.amount;
    }
    // Half a day rounds to the even day.
    EXPECT_EQ(Lifetime::penaltyDays(start.addDays(15).addSecs(12 * 3600)), 16);
    EXPECT_EQ(Lifetime::penaltyDays(start.addDays(16).addSecs(12 * 3600)), 16);
    EXPECT_EQ(Lifetime::penaltyDays(start.addDays(16).addSecs(12 * 3600 + 1)), 17);
}

/// What the lifetime window sends for @p key: the vehicle and figures of its look-up on
/// @p cnn, the service charge of 40, CASHIER1.
Lifetime::Collection lifetimeCollectionOf(db::Connection &cnn, const QString &key)
{
    const Lifetime::Vehicle v = Lifetime(cnn).lookUp(key);
    EXPECT_EQ(v.refusal, Lifetime::Refusal::None) << key.toStdString();
    return {v.key, v.ownerName, v.registered, v.amount, v.penalty, 40, QStringLiteral("CASHIER1")};
}

class LifetimeDesk : public CollectionFixture
{
protected:
    /// The lifetime receipts, the vehicles marked lifetime and the book, to show that a
    /// refused collection wrote nothing and took no number.
    QString written()
    {
        return scalarText(QStringLiteral(
                   "SELECT (SELECT count(*) FROM tpx_misc_account) || '/' || (SELECT count(*)"
                   " FROM owner WHERE tax_opt = 'L') || '/' || current_no"
                   " FROM tpx_carduserreceipt WHERE book_no = 'CB02'"));
    }
};

TEST_F(LifetimeDesk, LookUpRefusals)
{
    const struct
    {
        const char *key;
        Lifetime::Refusal refusal;
        const char *message;
    } cases[] = {
        {"DW01  0002", Lifetime::Refusal::NotTwoWheeler, "This is not a two wheeler number....."},
        {"DW01  0008", Lifetime::Refusal::NotTwoWheeler, "This is not a two wheeler number....."},
        {"DW01  0003", Lifetime::Refusal::NoVehicle, "Vehicle Number does not exists...."},
        {"DW01  0004", Lifetime::Refusal::AlreadyPaid,
         "Lifetime Tax already paid for this vehicle number"},
        {"DW01  0009", Lifetime::Refusal::AlreadyPaid,
         "Lifetime Tax already paid for this vehicle number"},
        {"DW01  0005", Lifetime::Refusal::AlreadyPaid,
         "Lifetime Tax already paid for this vehicle number"},
        {"DW01  0006", Lifetime::Refusal::NotCleared, ""},
        {"DW01  0007", Lifetime::Refusal::NoRate,
         "No lifetime tax rate is defined for this class, engine size and age."},
        {"DW01' OR '1'='1", Lifetime::Refusal::NoVehicle, "Vehicle Number does not exists...."},
    };
    Lifetime desk(cnn());
    for (const auto &c : cases) {
        const Lifetime::Vehicle v = desk.lookUp(QString::fromLatin1(c.key));
        EXPECT_EQ(v.refusal, c.refusal) << c.key;
        EXPECT_EQ(Lifetime::message(v.refusal), QString::fromLatin1(c.message)) << c.key;
    }
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    EXPECT_EQ(desk.lookUp(QStringLiteral("DW01  0001")).refusal, Lifetime::Refusal::CounterClosed);
    EXPECT_EQ(Lifetime::message(Lifetime::Refusal::CounterClosed),
              QStringLiteral("Tax counter is closed ...."));
    exec(QStringLiteral("DELETE FROM tax_parameter WHERE param_cd = 7777"));
    EXPECT_EQ(desk.lookUp(QStringLiteral("DW01  0001")).refusal, Lifetime::Refusal::CounterClosed);
}

TEST_F(LifetimeDesk, LookUpFindsTheRateBandByEngineAndAge)
{
    Lifetime desk(cnn());
    const Lifetime::Vehicle v = desk.lookUp(QStringLiteral("DW01  0001"));
    ASSERT_EQ(v.refusal, Lifetime::Refusal::None);
    EXPECT_EQ(v.ownerName, QStringLiteral("LIFETIME ONE"));
    EXPECT_EQ(v.age, 3); // registered three years ago to the day
    EXPECT_EQ(v.vehicleClass, QStringLiteral("4"));
    EXPECT_EQ(v.cubicCapacity, 150);
    EXPECT_EQ(v.clearTo, QDate(2034, 12, 31));
    EXPECT_EQ(v.amount, 1250);
    EXPECT_EQ(v.penalty, 1250); // long past 75 days

    // Band edges: cc equal to UPCC takes that band; an age equal to UYEAR the next one.
    const struct
    {
        double cc;
        int years;
        double rate;
    } edges[] = {{150, 3, 1250}, {151, 3, 2000}, {150, 5, 1000}, {150, 10, 750}, {10000, 40, 2000}};
    for (const auto &e : edges) {
        exec(QStringLiteral("UPDATE owner SET cubic_cap = ?, regn_dt = current_date - ? * interval"
                            " '1 year' WHERE regn_no = 'DW01  0001'"),
             {e.cc, e.years});
        const Lifetime::Vehicle band = desk.lookUp(QStringLiteral("DW01  0001"));
        EXPECT_EQ(band.age, e.years);
        EXPECT_EQ(band.amount, e.rate) << e.cc << " cc, " << e.years << " years";
    }
}

TEST_F(LifetimeDesk, CollectionWritesTheReceiptTheOptionAndTheBookTogether)
{
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '000123', end_no = '000124'"
                        " WHERE book_no = 'CB02'"));
    addTwoWheeler(QStringLiteral("DW01  0011"));
    addTwoWheeler(QStringLiteral("DW01  0012"));
    Lifetime desk(cnn());
    const Lifetime::Collection c = lifetimeCollectionOf(cnn(), QStringLiteral("DW01  0001"));
    ASSERT_TRUE(c.registered.isValid());
    const Lifetime::Receipt r = desk.collect(c);
    ASSERT_EQ(r.refusal, Lifetime::Refusal::None);
    EXPECT_EQ(r.receiptNo, QStringLiteral("CB02000123"));
    EXPECT_FALSE(r.bookClosed);
    EXPECT_EQ(bookNumber(), QStringLiteral("000124"));
    const db::Recordset row = query(QStringLiteral(
        "SELECT reg_no, name, receipt_dt, prd_fr, prd_to, amnt, pnlty, service_fee, usr_cd,"
        " tax_mode FROM tpx_misc_account WHERE receipt_no = 'CB02000123'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("reg_no")), QStringLiteral("DW01  0001"));
    EXPECT_EQ(row.text(QStringLiteral("name")), QStringLiteral("LIFETIME ONE"));
    EXPECT_EQ(row.date(QStringLiteral("receipt_dt")), today());
    EXPECT_EQ(row.date(QStringLiteral("prd_fr")), c.registered);
    EXPECT_EQ(row.date(QStringLiteral("prd_to")), today());
    EXPECT_EQ(row.number(QStringLiteral("amnt")), 1250);
    EXPECT_EQ(row.number(QStringLiteral("pnlty")), 1250);
    EXPECT_EQ(row.number(QStringLiteral("service_fee")), 40);
    EXPECT_EQ(row.text(QStringLiteral("usr_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(row.text(QStringLiteral("tax_mode")), QStringLiteral("L"));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT tax_opt FROM owner WHERE regn_no = 'DW01  0001'")),
              QStringLiteral("L"));

    // Collected already: refused inside the transaction, the book untouched.
    EXPECT_EQ(desk.collect(c).refusal, Lifetime::Refusal::AlreadyPaid);
    EXPECT_EQ(bookNumber(), QStringLiteral("000124"));
    // The last number closes the book; then there is none.
    EXPECT_TRUE(desk.collect(lifetimeCollectionOf(cnn(), QStringLiteral("DW01  0011"))).bookClosed);
    EXPECT_EQ(desk.collect(lifetimeCollectionOf(cnn(), QStringLiteral("DW01  0012"))).refusal,
              Lifetime::Refusal::NoBook);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account WHERE reg_no ="
                                   " 'DW01  0012'")),
              0);
}

// The window sends only a vehicle that passed its look-up, but the collection checks it again
// under the vehicle's lock: one the look-up refuses, or refuses since, is refused with the
// look-up's own refusal, and nothing is written.
TEST_F(LifetimeDesk, TheCollectionRefusesAVehicleTheLookUpRefuses)
{
    Lifetime desk(cnn());
    const Lifetime::Collection accepted = lifetimeCollectionOf(cnn(), QStringLiteral("DW01  0001"));
    const QString before = written();
    const struct
    {
        const char *key;
        Lifetime::Refusal refusal;
    } refused[] = {
        {"DW01  0006", Lifetime::Refusal::NotCleared},
        {"DW01  0007", Lifetime::Refusal::NoRate},
        {"DW01  0002", Lifetime::Refusal::NotTwoWheeler},
        {"DW01  0008", Lifetime::Refusal::NotTwoWheeler},
        {"DW01  0003", Lifetime::Refusal::NoVehicle},
        {"DW01  0004", Lifetime::Refusal::AlreadyPaid},
        {"DW01  0005", Lifetime::Refusal::AlreadyPaid},
    };
    for (const auto &c : refused) {
        Lifetime::Collection sent = accepted;
        sent.key = QString::fromLatin1(c.key);
        const Lifetime::Receipt r = desk.collect(sent);
        EXPECT_EQ(r.refusal, c.refusal) << c.key;
        EXPECT_TRUE(r.receiptNo.isEmpty()) << c.key;
    }

    // DW01 0001 passed its look-up; what changes before the save stops it.
    const struct
    {
        const char *what, *change, *undo;
        Lifetime::Refusal refusal;
    } since[] = {
        {"clearance taken away", "DELETE FROM tax_clear WHERE regn_no = 'DW01  0001'",
         "INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt) VALUES"
         " ('DW01  0001', DATE '2020-01-01', DATE '2020-01-01', DATE '2034-12-31', 'O')",
         Lifetime::Refusal::NotCleared},
        {"lifetime clearance added",
         "INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, remark) VALUES"
         " ('DW01  0001', DATE '2021-01-01', DATE '2021-01-01', DATE '2040-01-01', 'L', 'LTT')",
         "DELETE FROM tax_clear WHERE regn_no = 'DW01  0001' AND remark = 'LTT'",
         Lifetime::Refusal::AlreadyPaid},
        {"class changed", "UPDATE owner SET vh_class = '7' WHERE regn_no = 'DW01  0001'",
         "UPDATE owner SET vh_class = '4' WHERE regn_no = 'DW01  0001'",
         Lifetime::Refusal::NotTwoWheeler},
        {"rate band gone", "UPDATE tpx_lifetime_tax SET veh_cd = '9' WHERE veh_cd = '4'",
         "UPDATE tpx_lifetime_tax SET veh_cd = '4' WHERE veh_cd = '9'",
         Lifetime::Refusal::NoRate},
        {"counter closed", "UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777",
         "UPDATE tax_parameter SET amt_type = 'Y' WHERE param_cd = 7777",
         Lifetime::Refusal::CounterNotOpened},
    };
    for (const auto &c : since) {
        exec(QString::fromLatin1(c.change));
        EXPECT_EQ(desk.collect(accepted).refusal, c.refusal) << c.what;
        exec(QString::fromLatin1(c.undo));
    }
    EXPECT_EQ(written(), before);
    EXPECT_EQ(desk.collect(accepted).refusal, Lifetime::Refusal::None);
}

TEST_F(LifetimeDesk, TheCollectionRefusesFiguresTheLookUpWouldNotGive)
{
    Lifetime desk(cnn());
    const Lifetime::Collection accepted = lifetimeCollectionOf(cnn(), QStringLiteral("DW01  0001"));
    const QString before = written();
    const struct
    {
        const char *what;
        std::function<void(Lifetime::Collection &)> spoil;
        Lifetime::Refusal refusal;
    } cases[] = {
        {"amount short", [](Lifetime::Collection &c) { c.amount = 1000; },
         Lifetime::Refusal::FiguresChanged},
        {"no penalty", [](Lifetime::Collection &c) { c.penalty = 0; },
         Lifetime::Refusal::FiguresChanged},
        {"another registration day", [](Lifetime::Collection &c) { c.registered = c.registered.addDays(1); },
         Lifetime::Refusal::FiguresChanged},
        {"another owner", [](Lifetime::Collection &c) { c.ownerName = QStringLiteral("SOMEONE"); },
         Lifetime::Refusal::FiguresChanged},
        {"negative service fee", [](Lifetime::Collection &c) { c.serviceFee = -40; },
         Lifetime::Refusal::BadServiceFee},
        {"service fee in paise", [](Lifetime::Collection &c) { c.serviceFee = 40.5; },
         Lifetime::Refusal::BadServiceFee},
        {"service fee not a number",
         [](Lifetime::Collection &c) { c.serviceFee = std::numeric_limits<double>::quiet_NaN(); },
         Lifetime::Refusal::BadServiceFee},
    };
    for (const auto &c : cases) {
        Lifetime::Collection sent = accepted;
        c.spoil(sent);
        const Lifetime::Receipt r = desk.collect(sent);
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
        EXPECT_TRUE(r.receiptNo.isEmpty()) << c.what;
    }
    // The rate edited after the look-up: the figures shown are no longer the vehicle's.
    exec(QStringLiteral("UPDATE tpx_lifetime_tax SET rate = 1300 WHERE veh_cd = '4' AND rate = 1250"));
    EXPECT_EQ(desk.collect(accepted).refusal, Lifetime::Refusal::FiguresChanged);
    EXPECT_EQ(Lifetime::message(Lifetime::Refusal::FiguresChanged),
              QStringLiteral("The vehicle's details or amounts have changed since it was looked"
                             " up. Look it up again."));
    EXPECT_EQ(Lifetime::message(Lifetime::Refusal::BadServiceFee),
              QStringLiteral("Service Fee must be a whole amount of 0 or more."));
    EXPECT_EQ(written(), before);
    // Looked up again, it is collected at the new rate.
    const Lifetime::Collection again = lifetimeCollectionOf(cnn(), QStringLiteral("DW01  0001"));
    EXPECT_EQ(again.amount, 1300);
    EXPECT_EQ(desk.collect(again).refusal, Lifetime::Refusal::None);
}

// The vehicle's tax option is set on exactly its one row, or the receipt is not kept.
TEST_F(LifetimeDesk, AnOptionThatIsNotSetUndoesTheReceipt)
{
    const Lifetime::Collection c = lifetimeCollectionOf(cnn(), QStringLiteral("DW01  0001"));
    const QString before = written();
    m_db.adminExec(QStringLiteral(
        "CREATE FUNCTION test_keep_owner() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RETURN NULL; END $$;"
        "CREATE TRIGGER test_owner_kept BEFORE UPDATE ON owner FOR EACH ROW"
        " EXECUTE FUNCTION test_keep_owner()"));
    try {
        Lifetime(cnn()).collect(c);
        ADD_FAILURE() << "the receipt was kept";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("The vehicle's tax option could not be set to lifetime."));
    }
    EXPECT_EQ(written(), before);
}

class AdditionalDesk : public CollectionFixture
{
};

TEST_F(AdditionalDesk, CheckRefusalsAndFigures)
{
    const struct
    {
        const char *regNo;
        Additional::Refusal refusal;
        const char *message;
        bool critical;
    } cases[] = {
        {"DX01  0005", Additional::Refusal::NoVehicle, "Vehicle not found.", false},
        {"DX01  0002", Additional::Refusal::BlackListed, "Vehicle is Black listed", true},
        {"DX01  0004", Additional::Refusal::NotDue, "Arrear not due", true},
        {"DX01  0003", Additional::Refusal::AlreadyPaid,
         "Additional Arrear of Tax Already Paid or not due", true},
        {"  DX01  0001 ", Additional::Refusal::None, "", false},
    };
    Additional desk(cnn());
    for (const auto &c : cases) {
        const Additional::Vehicle v = desk.check(QString::fromLatin1(c.regNo), 40);
        EXPECT_EQ(v.refusal, c.refusal) << c.regNo;
        EXPECT_EQ(Additional::message(v.refusal), QString::fromLatin1(c.message));
        EXPECT_EQ(Additional::isCritical(v.refusal), c.critical);
    }
    EXPECT_EQ(desk.check(QStringLiteral("DX01  0002"), 40).complaint,
              QStringLiteral("EMITTED EXCESSIVE PL"));
    const Additional::Vehicle v = desk.check(QStringLiteral("DX01  0001"), 40);
    EXPECT_EQ(v.months, 9);
    EXPECT_EQ(v.amount, 765);
    EXPECT_EQ(v.penalty, 0);
    EXPECT_EQ(v.serviceFee, 40);
    EXPECT_EQ(v.total, 805);
    EXPECT_EQ(v.validTo, QDate(2004, 3, 31));
    // No clearance: nothing to show, still collectable.
    const Additional::Vehicle uncleared = desk.check(QStringLiteral("DX01  0006"), 40);
    EXPECT_EQ(uncleared.refusal, Additional::Refusal::None);
    EXPECT_FALSE(uncleared.validTo.isValid());
}

TEST_F(AdditionalDesk, CollectionMarksEveryListedRowOfTheVehicle)
{
    // A number stored wider than the book's END_NO is issued in the book's width.
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '000057' WHERE book_no = 'CB02'"));
    Additional desk(cnn());
    const Additional::Collection c{QStringLiteral("DX01  0001"), 765, 0, 40,
                                   QStringLiteral("CASHIER1")};
    const Additional::Receipt r = desk.collect(c);
    ASSERT_EQ(r.refusal, Additional::Refusal::None);
    EXPECT_EQ(r.receiptNo, QStringLiteral("CB020057"));
    EXPECT_EQ(bookNumber(), QStringLiteral("0058"));
    // The day the paper prints is the day the rows were stamped with.
    EXPECT_EQ(r.day, cnn().scalar(QStringLiteral("SELECT receipt_dt FROM tpx_misc_account"
                                                 " WHERE receipt_no = 'CB020057'"))
                         .toDate());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_atax_difference WHERE reg_no ="
                                   " 'DX01  0001' AND receipt_no = 'CB020057'"
                                   " AND arrear_paid = 805 AND usr_cd = 'CASHIER1'"
                                   " AND receipt_dt = current_date AND log_dt = current_date")),
              2);
    const db::Recordset row = query(QStringLiteral(
        "SELECT name, prd_fr, prd_to, amnt, pnlty, service_fee, tax_mode, receipt_dt"
        " FROM tpx_misc_account WHERE receipt_no = 'CB020057'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_TRUE(row.isNull(QStringLiteral("name")));
    EXPECT_EQ(row.date(QStringLiteral("prd_fr")), QDate(2003, 1, 1));
    EXPECT_EQ(row.date(QStringLiteral("prd_to")), QDate(2003, 9, 15));
    EXPECT_EQ(row.number(QStringLiteral("amnt")), 765);
    EXPECT_EQ(row.text(QStringLiteral("tax_mode")), QStringLiteral("A"));
    EXPECT_EQ(row.date(QStringLiteral("receipt_dt")), today());
    // Paid now: a second collection is refused and takes no number.
    const Additional::Receipt again = desk.collect(c);
    EXPECT_EQ(again.refusal, Additional::Refusal::AlreadyPaid);
    EXPECT_EQ(bookNumber(), QStringLiteral("0058"));
}

TEST_F(AdditionalDesk, TheCollectionRefusesFiguresTheCheckWouldNotGive)
{
    Additional desk(cnn());
    const QString paidRows = QStringLiteral("SELECT count(*) FROM tpx_atax_difference WHERE reg_no ="
                                            " 'DX01  0001' AND receipt_no IS NOT NULL");
    const QString receipts = QStringLiteral("SELECT count(*) FROM tpx_misc_account");
    const auto paidBefore = count(paidRows);
    const auto receiptsBefore = count(receipts);
    const QString numberBefore = bookNumber();
    const double nan = std::nan("");
    const struct
    {
        const char *name;
        double amount;
        double penalty;
        double serviceFee;
    } cases[] = {
        {"amount short of the months", 700, 0, 40},  {"a penalty", 765, 10, 40},
        {"negative service fee", 765, 0, -40},       {"service fee in paise", 765, 0, 40.5},
        {"service fee not a number", 765, 0, nan},   {"negative amount", -765, 0, 40},
        {"service fee beyond its column", 765, 0, 1e13},
    };
    for (const auto &c : cases) {
        const Additional::Receipt r = desk.collect(
            {QStringLiteral("DX01  0001"), c.amount, c.penalty, c.serviceFee,
             QStringLiteral("CASHIER1")});
        EXPECT_EQ(r.refusal, Additional::Refusal::BadAmounts) << c.name;
        EXPECT_TRUE(r.receiptNo.isEmpty()) << c.name;
    }
    // Nothing was written and no number was taken.
    EXPECT_EQ(count(paidRows), paidBefore);
    EXPECT_EQ(count(receipts), receiptsBefore);
    EXPECT_EQ(bookNumber(), numberBefore);
    EXPECT_EQ(desk.collect({QStringLiteral("DX01  0001"), 765, 0, 40, QStringLiteral("CASHIER1")})
                  .refusal,
              Additional::Refusal::None);
}

TEST_F(AdditionalDesk, AComplaintFiledAfterTheCheckStopsTheCollection)
{
    Additional desk(cnn());
    ASSERT_EQ(desk.check(QStringLiteral("DX01  0001"), 40).refusal, Additional::Refusal::None);
    // Another desk blacklists the vehicle while the cashier takes the money.
    exec(QStringLiteral("INSERT INTO veh_black_list (regn_no, complain_type, complain,"
                        " complain_dt) VALUES ('DX01  0001', 2, 'Tax Refunded', current_date)"));
    const Additional::Receipt r =
        desk.collect({QStringLiteral("DX01  0001"), 765, 0, 40, QStringLiteral("CASHIER1")});
    EXPECT_EQ(r.refusal, Additional::Refusal::BlackListed);
    EXPECT_EQ(r.complaint, QStringLiteral("Tax Refunded"));
    EXPECT_TRUE(r.receiptNo.isEmpty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_atax_difference"
                                   " WHERE reg_no = 'DX01  0001' AND receipt_no IS NULL")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account"
                                   " WHERE reg_no = 'DX01  0001'")),
              0);

    // Once the complaint is acted on, the vehicle pays.
    exec(QStringLiteral("UPDATE veh_black_list SET action_taken = 'CLEARED'"
                        " WHERE regn_no = 'DX01  0001'"));
    EXPECT_EQ(desk.collect({QStringLiteral("DX01  0001"), 765, 0, 40, QStringLiteral("CASHIER1")})
                  .refusal,
              Additional::Refusal::None);
}

TEST_F(AdditionalDesk, AVehicleGoneAfterTheCheckIsNotCharged)
{
    Additional desk(cnn());
    ASSERT_EQ(desk.check(QStringLiteral("DX01  0001"), 40).refusal, Additional::Refusal::None);
    exec(QStringLiteral("UPDATE owner SET regn_no = 'DX01  9991' WHERE regn_no = 'DX01  0001'"));
    const Additional::Receipt r =
        desk.collect({QStringLiteral("DX01  0001"), 765, 0, 40, QStringLiteral("CASHIER1")});
    EXPECT_EQ(r.refusal, Additional::Refusal::NoVehicle);
    EXPECT_TRUE(r.receiptNo.isEmpty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account"
                                   " WHERE reg_no = 'DX01  0001'")),
              0);
}

TEST(MiscRules, FeesAndChecksByHeadAndCounter)
{
    const struct
    {
        const char *head;
        int service, postal;
        bool locked;
    } fees[] = {{"Postal Fee", 0, 50, true},
                {"Lamination Fees", 0, 0, false},
                {" Lamination Fees ", 0, 0, false},
                {"IDP", 40, 0, false},
                {"", 40, 0, false}};
    for (const auto &f : fees) {
        const QString head = QString::fromLatin1(f.head);
        EXPECT_EQ(Misc::serviceFee(head, 40), f.service) << f.head;
        EXPECT_EQ(Misc::postalFee(head), f.postal) << f.head;
        EXPECT_EQ(Misc::amountLocked(head), f.locked) << f.head;
    }

    const QDate today(2024, 3, 5);
    const struct
    {
        const char *counter, *head;
        QDate from, to;
        bool referenceRequired;
        const char *reference, *amount;
        Misc::Refusal refusal;
    } checks[] = {
        {"TAX", "Arrear of Tax", {}, {}, true, " ", "10", Misc::Refusal::NoReference},
        {"TAX", "Arrear of Tax", {}, {}, false, "", "10", Misc::Refusal::None},
        {"TAX", "Arrear of Tax", {}, {}, true, "D1", " ", Misc::Refusal::NoAmount},
        {"TAX", "Arrear of Tax", today, {}, true, "D1", "10", Misc::Refusal::None},
        {"TAX", "Arrear of Tax", today.addDays(1), {}, true, "D1", "10", Misc::Refusal::FutureFrom},
        {"TAX", "Tax for Reciprocal Permit", today.addDays(1), {}, true, "D1", "10",
         Misc::Refusal::None},
        {"FEES", "Lamination Fees", today.addDays(9), {}, true, "D1", "10", Misc::Refusal::None},
        {"LIC", "IDP", today.addDays(1), {}, true, "D1", "10", Misc::Refusal::FutureFrom},
        {"TAX", "Arrear of Tax", today, today, true, "D1", "10", Misc::Refusal::None},
        {"TAX", "Arrear of Tax", today, today.addDays(-1), true, "D1", "10",
         Misc::Refusal::ToBeforeFrom},
        {"TAX", "Arrear of Tax", {}, today.addDays(-100), true, "D1", "10", Misc::Refusal::None},
    };
    for (const auto &c : checks) {
        Misc::Entry e;
        e.counter = QString::fromLatin1(c.counter);
        e.head = QString::fromLatin1(c.head);
        e.referenceRequired = c.referenceRequired;
        e.reference = QString::fromLatin1(c.reference);
        e.amount = QString::fromLatin1(c.amount);
        e.fromFilled = c.from.isValid();
        e.from = c.from;
        e.toFilled = c.to.isValid();
        e.to = c.to;
        EXPECT_EQ(Misc::checkEntry(e, today), c.refusal) << c.counter << "/" << c.head;
        EXPECT_EQ(Misc::toBeforeFrom(e), c.refusal == Misc::Refusal::ToBeforeFrom);
    }
    // A filled box that holds no date.
    Misc::Entry bad;
    bad.reference = QStringLiteral("D1");
    bad.amount = QStringLiteral("1");
    bad.fromFilled = true;
    EXPECT_EQ(Misc::checkEntry(bad, today), Misc::Refusal::InvalidFrom);
    bad.fromFilled = false;
    bad.toFilled = true;
    EXPECT_EQ(Misc::checkEntry(bad, today), Misc::Refusal::InvalidTo);
    // A From day in the future is refused before a To box that holds no date.
    bad.counter = QStringLiteral("TAX");
    bad.head = QStringLiteral("Arrear of Tax");
    bad.fromFilled = true;
    bad.from = today.addDays(1);
    EXPECT_EQ(Misc::checkEntry(bad, today), Misc::Refusal::FutureFrom);
    EXPECT_EQ(Misc::message(Misc::Refusal::ToBeforeFrom),
              QStringLiteral("Date to cannot be earlier than date from."));
}

class MiscDesk : public CollectionFixture
{
protected:
    /// A receipt of arrear tax for DW01  0001: 500, fine 20, service fee 40.
    static Misc::Collection arrearTax()
    {
        Misc::Collection c;
        c.counter = QStringLiteral("TAX");
        c.head = QStringLiteral("Arrear of Tax");
        c.headNo = QStringLiteral("1");
        c.regnKey = QStringLiteral("DW01  0001");
        c.series = QStringLiteral("DW01  ");
        c.number = QStringLiteral("0001");
        c.user = QStringLiteral("CASHIER1");
        c.amount = 500;
        c.fine = 20;
        c.serviceFee = 40;
        c.total = 560;
        c.reference = QStringLiteral("DCR/9");
        return c;
    }
};

TEST_F(MiscDesk, GenerateStoresOneRowInTheBooksWidth)
{
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET book_no = 'MC7', current_no = '0012',"
                        " end_no = '0013' WHERE book_no = 'CB02'"));
    Misc desk(cnn());
    EXPECT_EQ(desk.currentNumber(QStringLiteral("CASHIER1")), QStringLiteral("0012"));
    EXPECT_EQ(desk.departments(),
              (QStringList{QStringLiteral("FEES"), QStringLiteral("LIC"), QStringLiteral("TAX")}));
    EXPECT_EQ(desk.heads(QStringLiteral("TAX")).first(), QStringLiteral("Arrear of Tax"));
    EXPECT_EQ(desk.headNumber(QStringLiteral("Lamination Fees")), QStringLiteral("80"));
    EXPECT_EQ(desk.headNumber(QStringLiteral("No Such Head")), QString());
    EXPECT_EQ(desk.ownerName(QStringLiteral("DW01  0001 ")), QStringLiteral("LIFETIME ONE"));

    Misc::Collection c = arrearTax();
    c.from = QDate(2024, 4, 1);
    c.to = QDate(2024, 6, 30);
    const Misc::Receipt r = desk.generate(c);
    ASSERT_EQ(r.refusal, Misc::Refusal::None);
    EXPECT_EQ(r.receiptNo, QStringLiteral("MC70012"));
    EXPECT_EQ(r.at.date(), cnn().scalar(QStringLiteral("SELECT arrear_dt FROM"
                                                       " tpx_arrear_tax_collection"
                                                       " WHERE arrear_rcpt_no = 'MC70012'"))
                               .toDate());
    EXPECT_EQ(scalarText(QStringLiteral("SELECT current_no FROM tpx_carduserreceipt"
                                        " WHERE book_no = 'MC7'")),
              QStringLiteral("0013"));
    const db::Recordset row = query(QStringLiteral(
        "SELECT * FROM tpx_arrear_tax_collection WHERE arrear_rcpt_no = 'MC70012'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("arrear_regn_no")), QStringLiteral("DW01  0001"));
    EXPECT_EQ(row.integer(QStringLiteral("headno")), 1);
    EXPECT_EQ(row.number(QStringLiteral("arrear_amount")), 560);
    EXPECT_EQ(row.number(QStringLiteral("pfeeamount")), 0);
    EXPECT_EQ(row.date(QStringLiteral("arrear_dt")), today());
    EXPECT_EQ(row.date(QStringLiteral("frd")), QDate(2024, 4, 1));
    EXPECT_EQ(row.date(QStringLiteral("tod")), QDate(2024, 6, 30));
    EXPECT_EQ(row.text(QStringLiteral("remarks")), QStringLiteral("DCR/9"));
    EXPECT_EQ(row.text(QStringLiteral("dept_cd")), QStringLiteral("TAX"));
    EXPECT_TRUE(row.isNull(QStringLiteral("cancel")));

    // At the licence counter: no vehicle, no head number, no period; the book's last number.
    Misc::Collection lic;
    lic.counter = QStringLiteral("LIC");
    lic.user = QStringLiteral("CASHIER1");
    lic.regnKey = QString();
    lic.amount = 200;
    lic.total = 200;
    const Misc::Receipt last = desk.generate(lic);
    EXPECT_EQ(last.receiptNo, QStringLiteral("MC70013"));
    EXPECT_TRUE(last.bookClosed);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT count(*) FROM tpx_arrear_tax_collection WHERE arrear_rcpt_no = 'MC70013'"
                  " AND arrear_regn_no IS NULL AND headno IS NULL AND frd IS NULL"
                  " AND tod IS NULL")),
              1);
    const Misc::Receipt none = desk.generate(lic);
    EXPECT_EQ(none.refusal, Misc::Refusal::NoBook);
    EXPECT_EQ(Misc::message(none.refusal),
              QStringLiteral("All Receipt has used. Please Issue Receipt."));
}

// No window sends these, but the paying transaction is the last line: no reference for a
// head shown with its number, no amount, amounts below 0, a total that is not the sum of its
// parts or too large for its column, a From day after the server's today, a To day before
// From, a head that is not in the counter's list or carries another head's number, and
// registration boxes that no longer show the vehicle looked up are refused there, and nothing
// is taken.
TEST_F(MiscDesk, GenerateRefusesAmountsAHeadAndAPeriodTheWindowWouldRefuse)
{
    const QDate today = cnn().serverToday();
    const struct
    {
        const char *what;
        std::function<void(Misc::Collection &)> spoil;
        Misc::Refusal refusal;
    } cases[] = {
        {"no reference", [](Misc::Collection &c) { c.reference.clear(); },
         Misc::Refusal::NoReference},
        {"a reference of blanks", [](Misc::Collection &c) { c.reference = QStringLiteral("  "); },
         Misc::Refusal::NoReference},
        {"no amount", [](Misc::Collection &c) { c.amount.reset(); }, Misc::Refusal::NoAmount},
        {"negative amount", [](Misc::Collection &c) { c.amount = -5000; c.total = -4940; },
         Misc::Refusal::BadAmounts},
        {"negative fine", [](Misc::Collection &c) { c.fine = -20; c.total = 520; },
         Misc::Refusal::BadAmounts},
        {"negative service fee", [](Misc::Collection &c) { c.serviceFee = -40; c.total = 480; },
         Misc::Refusal::BadAmounts},
        {"total not the sum", [](Misc::Collection &c) { c.total = 5600; },
         Misc::Refusal::BadAmounts},
        {"total too large",
         [](Misc::Collection &c) { c.amount = 1e10; c.total = 1e10 + 60; },
         Misc::Refusal::BadAmounts},
        {"not a number",
         [](Misc::Collection &c) { c.fine = std::numeric_limits<double>::quiet_NaN(); },
         Misc::Refusal::BadAmounts},
        {"more decimals than the receipt keeps",
         [](Misc::Collection &c) {
             c.fine += 0.005;
             c.total += 0.005;
         },
         Misc::Refusal::BadAmounts},
        {"from tomorrow", [&](Misc::Collection &c) { c.from = today.addDays(1); },
         Misc::Refusal::FutureFrom},
        {"a head of another counter",
         [](Misc::Collection &c) { c.head = QStringLiteral("Lamination Fees"); },
         Misc::Refusal::BadHead},
        {"a head not listed", [](Misc::Collection &c) { c.head = QStringLiteral("No Such Head"); },
         Misc::Refusal::BadHead},
        {"another head's number", [](Misc::Collection &c) { c.headNo = QStringLiteral("8"); },
         Misc::Refusal::BadHead},
        {"to before from",
         [&](Misc::Collection &c) {
             c.from = today.addDays(-1);
             c.to = today.addDays(-2);
         },
         Misc::Refusal::ToBeforeFrom},
        {"a series edited after the look-up",
         [](Misc::Collection &c) { c.series = QStringLiteral("DK000 "); },
         Misc::Refusal::VehicleChanged},
        {"a number typed and never looked up",
         [](Misc::Collection &c) { c.regnKey.clear(); }, Misc::Refusal::VehicleChanged},
    };
    const auto written = [this] {
        return count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection"));
    };
    const qint64 before = written();
    for (const auto &c : cases) {
        Misc::Collection spoilt = arrearTax();
        c.spoil(spoilt);
        EXPECT_EQ(Misc(cnn()).generate(spoilt).refusal, c.refusal) << c.what;
    }
    EXPECT_EQ(written(), before);
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    EXPECT_EQ(Misc::message(Misc::Refusal::BadAmounts),
              QStringLiteral("AMOUNT, FINE, Service Fee and Postal Fee must each be 0 or more,"
                             " TOTAL must be their sum, and each must fit the receipt."));
    EXPECT_EQ(Misc::message(Misc::Refusal::VehicleChanged),
              QStringLiteral("The registration number has been changed since it was looked up."
                             " Look it up again."));

    // After Clear the head is shown without its number and the reference box is shut: no
    // reference is asked. An amount of 0 is an amount.
    Misc::Collection cleared = arrearTax();
    cleared.headNo.clear();
    cleared.reference.clear();
    cleared.amount = 0;
    cleared.total = 60;
    EXPECT_EQ(Misc(cnn()).generate(cleared).refusal, Misc::Refusal::None);
    EXPECT_EQ(written(), before + 1);

    // A head that takes a later From day, and at the FEES counter, is paid.
    Misc::Collection reciprocal = arrearTax();
    reciprocal.head = QStringLiteral("Tax for Reciprocal Permit");
    reciprocal.headNo = QStringLiteral("8");
    reciprocal.from = today.addDays(30);
    EXPECT_EQ(Misc(cnn()).generate(reciprocal).refusal, Misc::Refusal::None);
    EXPECT_EQ(written(), before + 2);
}

// The windows check the counters before paying; a counter closed after that check is
// refused inside the paying transaction, with no receipt and no number taken.
TEST_F(MiscDesk, ACounterClosedAfterTheWindowsCheckIsRefusedInsideThePayment)
{
    const QString user = QStringLiteral("CASHIER1");
    const auto misc = [&] {
        Misc::Collection c;
        c.counter = QStringLiteral("FEES");
        c.user = user;
        c.amount = c.total = 10;
        return Misc(cnn()).generate(c).refusal;
    };
    const struct
    {
        const char *desk;
        int counter;
        std::function<bool()> refused;
    } desks[] = {
        {"arrear", 7777,
         [&] {
             return TaxArrearDeskGateway(cnn())
                        .collect(arrearAsLookedUp(cnn(), QStringLiteral("DT01  0002"), user))
                        .refusal
                    == TaxArrearDeskGateway::Refusal::CounterClosed;
         }},
        {"lifetime", 7777,
         [&] {
             return Lifetime(cnn())
                        .collect({QStringLiteral("DW01  0001"), QStringLiteral("X"),
                                  QDate(2020, 1, 1), 1250, 0, 40, user})
                        .refusal
                    == Lifetime::Refusal::CounterNotOpened;
         }},
        {"additional", 7777,
         [&] {
             return Additional(cnn()).collect({QStringLiteral("DX01  0001"), 765, 0, 40, user})
                        .refusal
                    == Additional::Refusal::CounterClosed;
         }},
        {"misc_tax", 7777, [&] { return misc() == Misc::Refusal::TaxCounterClosed; }},
        {"misc_fee", 8888, [&] { return misc() == Misc::Refusal::FeeCounterClosed; }},
    };
    const qint64 receipts = count(QStringLiteral(
        "SELECT (SELECT count(*) FROM tpx_misc_account)"
        " + (SELECT count(*) FROM tpx_arrear_tax_collection)"
        " + (SELECT count(*) FROM tpx_tax_arrear WHERE switch = 'P')"));
    for (const auto &d : desks) {
        SCOPED_TRACE(d.desk);
        exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = ?"),
             {d.counter});
        EXPECT_TRUE(d.refused());
        exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'Y' WHERE param_cd = ?"),
             {d.counter});
    }
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    EXPECT_EQ(count(QStringLiteral("SELECT (SELECT count(*) FROM tpx_misc_account)"
                                   " + (SELECT count(*) FROM tpx_arrear_tax_collection)"
                                   " + (SELECT count(*) FROM tpx_tax_arrear WHERE switch = 'P')")),
              receipts);
}

TEST_F(MiscDesk, TheFourTaxDesksNumberFromOneBookAtOnce)
{
    // Twelve receipts of one cashier on twelve connections: three on each desk.
    addTwoWheeler(QStringLiteral("DW01  0011"));
    addTwoWheeler(QStringLiteral("DW01  0012"));
    std::mutex guard;
    QStringList numbers;
    atOnce(12, [&](db::Connection &connection, int i) {
        const QString user = QStringLiteral("CASHIER1");
        const int n = i / 4 + 1;
        QString taken;
        switch (i % 4) {
        case 0: {
            const auto r = TaxArrearDeskGateway(connection).collect(
                arrearAsLookedUp(connection, QStringLiteral("DT01  000%1").arg(n), user));
            EXPECT_EQ(r.refusal, TaxArrearDeskGateway::Refusal::None);
            taken = r.number;
            break;
        }
        case 1: {
            const QString key = QStringList{QStringLiteral("DW01  0001"), QStringLiteral("DW01  0011"),
                                            QStringLiteral("DW01  0012")}
                                    .at(n - 1);
            const auto r = Lifetime(connection).collect(lifetimeCollectionOf(connection, key));
            EXPECT_EQ(r.refusal, Lifetime::Refusal::None);
            taken = r.receiptNo.mid(4);
            break;
        }
        case 2: {
            const auto r = Additional(connection).collect(
                {QStringLiteral("DX01  00%1").arg(n + 6, 2, 10, QLatin1Char('0')), 765, 0, 40, user});
            EXPECT_EQ(r.refusal, Additional::Refusal::None);
            taken = r.receiptNo.mid(4);
            break;
        }
        default: {
            Misc::Collection c;
            c.counter = QStringLiteral("FEES");
            c.user = user;
            c.amount = 10;
            c.total = 10;
            const auto r = Misc(connection).generate(c);
            EXPECT_EQ(r.refusal, Misc::Refusal::None);
            taken = r.receiptNo.mid(4);
            break;
        }
        }
        std::lock_guard<std::mutex> lock(guard);
        numbers << QString::number(taken.toLongLong());
    });
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 12);
    EXPECT_EQ(bookNumber(), QStringLiteral("0054"));

    // Two workstations collecting one additional-tax vehicle: one receipt.
    std::atomic<int> stored = 0;
    atOnce(2, [&](db::Connection &connection, int) {
        const auto r = Additional(connection).collect(
            {QStringLiteral("DX01  0010"), 765, 0, 40, QStringLiteral("CASHIER1")});
        if (r.refusal == Additional::Refusal::None)
            ++stored;
        else
            EXPECT_EQ(r.refusal, Additional::Refusal::AlreadyPaid);
    });
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(bookNumber(), QStringLiteral("0055"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account WHERE reg_no ="
                                   " 'DX01  0010'")),
              1);
}

} // namespace
} // namespace qeb::tax::test
