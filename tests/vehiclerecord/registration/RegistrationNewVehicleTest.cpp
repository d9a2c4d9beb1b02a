// SPDX-License-Identifier: LicenseRef-QEB
// The registration of a new vehicle: its number, its rows and its money in one transaction,
// and the checks made before it.
#include "RegistrationFixture.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

using namespace qeb;

namespace newvehicle {
namespace {

// Tests updateNewVehicle(), which takes one filled-in record and stores the vehicle, its side rows
// and its money together or not at all, and then the lookups made before a registration. Tests
// start from vehicle(), change a few fields, call the method and compare its outcome and the rows
// read back by written(). Unlike the money tests, they open no transaction of their own, since the
// call under test commits or undoes its work itself. The receipt book moves on with each
// successful draw, so within one test the order of the calls decides which number is expected.
const QString kUser = QStringLiteral("REGCASH1");
// Ties the rows together: the inspection, the fitness fee and the owner row all carry this
// chassis, so a test can look for leftovers even when it does not know the vehicle number.
const QString kChassis = QStringLiteral("NVCH1");

class RegistrationNewVehicle : public test::RegistrationFixture
{
protected:
    void SetUp() override
    {
        // Runs before the statements below, which replace the heads of three codes. Code 60, the
        // choice-number fee, gets a receipt head like 19.
        RegistrationFixture::SetUp();
        // Purpose 19 draws a receipt, 0 is the fitness head; the chassis was inspected.
        cnn().exec(QStringLiteral("DELETE FROM action_head WHERE pur_cd IN ('19', '0', '60')"));
        cnn().exec(QStringLiteral("INSERT INTO action_head (pur_cd, acct_type) VALUES ('19', 'R'), ('0', 'F'),"
                                  " ('60', 'R')"));
        // An inspection with no vehicle number is one not yet taken by a registration; registering
        // the chassis writes the number into f_reg_no.
        cnn().exec(QStringLiteral("INSERT INTO fitness_info (f_chasi_no, f_reg_no) VALUES (?, NULL)"), {kChassis});
    }

    /// A car registered with its registration fee (300) and fitness fee (200), paid in cash.
    static vehiclerecord::NewVehicle vehicle()
    {
        vehiclerecord::NewVehicle v;
        v.rcptDt = QDate(2024, 4, 10);
        v.userName = kUser;
        v.payMode = QStringLiteral("C");
        v.taxMode = QStringLiteral("L");
        v.chasiNo = kChassis;
        v.oName = QStringLiteral("NEW OWNER");
        v.fitCatg = QStringLiteral("LMV");
        v.vhClass = 7;
        v.otherOffDtls = {QString(), QString(), QString(), QString()};
        v.draftDtls = {QString()};
        v.roadTaxVals = QList<double>(11, 0.0);
        // The five fee lists run in parallel, one position per line. The null dates in feeFromDt
        // and feeUptoDt mean the lines have no period.
        v.feeCodes = {19, 0};
        v.fees = {300, 200};
        v.fines = {0, 0};
        v.feeFromDt = {QDate(), QDate()};
        v.feeUptoDt = {QDate(), QDate()};
        v.regDate = QDate(2024, 4, 10);
        v.owCode = 1;
        v.regnType = QStringLiteral("N");
        v.hp = QStringLiteral("80");
        v.seatCap = 5;
        v.unLdWt = 900;
        // A half on purpose: the owner row is expected to hold 1301, so this weight is rounded up
        // to a whole number.
        v.ldWt = 1300.5;
        v.fitnessValid = QDate(2039, 4, 9);
        v.hypoCd = QStringLiteral("N");
        v.pvtCommercial = QStringLiteral("P");
        v.purchaseDt = QDate(2024, 4, 1);
        v.saleAmt = 500000;
        v.cubicCap = 1197;
        v.floorArea = 0;
        return v;
    }

    /// Every row the registration writes, for a number, and the book's next number.
    QStringList written(const QString &number)
    {
        const db::Params n{number};
        QStringList all;
        all << rows(QStringLiteral("SELECT concat_ws('|', 'owner', o_name, coalesce(owner_cd, '-'), regn_type,"
                                   " coalesce(vh_class, '-'), hp, coalesce(seat_cap::text, '-'),"
                                   " coalesce(stand_cap::text, '-'), unld_wt, ld_wt, chasi_no,"
                                   " coalesce(to_char(purchase_dt, 'DD-MM-YYYY'), '-'), sale_amt, cubic_cap,"
                                   " coalesce(rcpt_no, '-'), coalesce(floor_area::text, '-'), vch_catg, tax_opt)"
                                   " FROM owner WHERE regn_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'account', recp_no, pur_cd, fees) FROM account"
                                   " WHERE a_reg_no = ? ORDER BY pur_cd"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'fitness', recp_no, fees, chasi_no) FROM fitness_fee"
                                   " WHERE f_reg_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'inspection', f_chasi_no) FROM fitness_info WHERE f_reg_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'tax', recp_no, tax_amt) FROM rd_tax WHERE r_reg_no = ?"), n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'tax paid', recp_no, tax_total, d.draft_num) FROM rd_taxpaid p"
                                   " LEFT JOIN tax_draft d ON p.draft_cd = ',' || d.draft_cd || ',' WHERE regn_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'clearance', tax_opt, pur_cd) FROM tax_clear WHERE regn_no = ?"), n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'other office', off_rcpt_no, off_rcpt_amt) FROM oth_off_payment"
                                   " WHERE veh_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'trailer', ld_wt, ul_wt) FROM trailer WHERE regn_no = ?"
                                   " ORDER BY ld_wt"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'booking', app_auth, coalesce(file_no, 'NULL'), recp_no,"
                                   " amount, used, name) FROM fancy_register WHERE regn_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'temporary', to_char(tmp_regn_valid, 'DD-MM-YYYY'))"
                                   " FROM tmp_regn_dtl WHERE regn_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'other state', old_regn_no,"
                                   " coalesce(to_char(entry_dt, 'DD-MM-YYYY'), '-')) FROM other_stat_veh"
                                   " WHERE new_regn_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT concat_ws('|', 'replaces', old_regn_no) FROM veh_conversion"
                                   " WHERE new_regn_no = ?"),
                    n)
            << rows(QStringLiteral("SELECT 'book ' || current_no FROM rcptno_mast WHERE prefix = 'DRB'"));
        return all;
    }

    /// The owner row of vehicle() under @p receipt.
    static QString ownerRow(const QString &receipt)
    {
        return QStringLiteral("owner|NEW OWNER|1|N|7|80.00|5|-|900|1301|NVCH1|01-04-2024|500000.00|1197.00|%1|-|LMV|L")
            .arg(receipt);
    }
};

TEST_F(RegistrationNewVehicle, GivenChoiceOrProvisionalNumberCarriesTheRecordAndItsMoney)
{
    struct Case
    {
        const char *name;
        QString vehNo;
        QString fancyNo;
        QString expectedNumber; ///< empty: a provisional number
        QString receipt;
    };
    // The receipts rise from DRB1001 to DRB1003 because the book is not set back between cases, so
    // the order of the cases matters. The second case gives a choice number without approval
    // particulars, which registers the vehicle but makes no booking row.
    const QList<Case> cases = {
        {"given", QStringLiteral("DR18N 0101"), QString(), QStringLiteral("DR18N 0101"), QStringLiteral("DRB1001")},
        {"choice wins over given", QStringLiteral("DR18N 0102"), QStringLiteral("DR18N 0777"),
         QStringLiteral("DR18N 0777"), QStringLiteral("DRB1002")},
        {"blanks are no number", QStringLiteral("   "), QStringLiteral("  "), QString(), QStringLiteral("DRB1003")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has put its number on the inspection; it is released so that this case
        // can claim it again.
        cnn().exec(QStringLiteral("UPDATE fitness_info SET f_reg_no = NULL WHERE f_chasi_no = ?"), {kChassis});
        vehiclerecord::NewVehicle v = vehicle();
        v.vehNo = c.vehNo;
        v.fancyNo = c.fancyNo;
        v.roadTaxVals = {1000, 0, 0, 0, 1000, 0, 0, 0, 0, 0, 0};
        // The receipt is part of the draft number, so each case has its own draft and the joined
        // row shows which one paid the tax.
        v.draftDtls = {QStringLiteral("1000"), QStringLiteral("NVD") + c.receipt, QStringLiteral("B1"),
                       QStringLiteral("01/04/2024"), QStringLiteral("BR"), QStringLiteral("D")};
        // A provisional number starts with month and year, so April 2024 would give 0424.
        const QString month = QDateTime::currentDateTime().toString(QStringLiteral("MMyy"));
        const vehiclerecord::NewVehicleOutcome out = reg().updateNewVehicle(v);
        ASSERT_TRUE(test::doneWith(out.result, c.receipt));
        QString number = c.expectedNumber;
        if (number.isEmpty()) {
            // The outcome carries the number inside single quotes, ten digits between them. mid(1,
            // 10) strips the quotes to give the number as the tables hold it.
            ASSERT_TRUE(QRegularExpression(QStringLiteral("^'\\d{10}'$")).match(out.vehNo).hasMatch()) << out.vehNo.toStdString();
            number = out.vehNo.mid(1, 10);
            EXPECT_EQ(number.left(4), month);
        }
        EXPECT_EQ(out.vehNo, QLatin1Char('\'') + number + QLatin1Char('\''));
        // The next book number is worked out from the receipt: the digits after the three letters
        // of DRB1001 give 1001, so the book must stand at 1002.
        EXPECT_EQ(written(number),
                  (QStringList{ownerRow(c.receipt), "account|" + c.receipt + "|19|300.00",
                               "fitness|" + c.receipt + "|200.00|NVCH1", "inspection|NVCH1",
                               "tax|" + c.receipt + "|1000.00", "tax paid|" + c.receipt + "|1000.00|NVD" + c.receipt,
                               "clearance|L|58",
                               "book " + QString::number(c.receipt.mid(3).toInt() + 1)}));
    }
}

TEST_F(RegistrationNewVehicle, KindOfRegistrationDecidesItsSideRows)
{
    struct Case
    {
        QString regnType;
        bool otherState;
        bool replacement;
        QStringList sideRows;
        QDate purchaseDtBack;
    };
    // Type T uses the purchase date as the end of the temporary registration and type O as the
    // date of entry, so neither hands it back. Type N keeps it as the purchase date, and its
    // other-state row then has no entry date.
    const QList<Case> cases = {
        {QStringLiteral("T"), false, false, {QStringLiteral("temporary|30-06-2024")}, QDate()},
        {QStringLiteral("O"), true, false, {QStringLiteral("other state|KL01 7|30-06-2024")}, QDate()},
        {QStringLiteral("N"), true, true,
         {QStringLiteral("other state|KL01 7|-"), QStringLiteral("replaces|KL01 7")}, QDate(2024, 6, 30)},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.regnType.toStdString());
        vehiclerecord::NewVehicle v = vehicle();
        v.vehNo = QStringLiteral("DR18N 020") + QString::number(++i);
        v.regnType = c.regnType;
        v.otherState = c.otherState;
        v.replacement = c.replacement;
        // Set in every case, also for T, where no side row may come of it: the flags otherState
        // and replacement decide, not the presence of an old number.
        v.oldVehNo = QStringLiteral("KL01 7");
        v.purchaseDt = QDate(2024, 6, 30);
        // With no fee lines, no receipt number is needed and the test can look at the side rows
        // alone.
        v.feeCodes = {};
        v.fees = {};
        const vehiclerecord::NewVehicleOutcome out = reg().updateNewVehicle(v);
        ASSERT_TRUE(test::doneWith(out.result));
        EXPECT_EQ(out.purchaseDt, c.purchaseDtBack);
        QStringList side = written(v.vehNo).filter(QRegularExpression(QStringLiteral("^(temporary|other state|replaces)")));
        EXPECT_EQ(side, c.sideRows);
        // The purchase date is the purchase only for the other types.
        EXPECT_EQ(scalar(QStringLiteral("SELECT to_char(purchase_dt, 'DD-MM-YYYY') FROM owner WHERE regn_no = ?"),
                         {v.vehNo})
                      .toString(),
                  c.purchaseDtBack.isValid() ? QStringLiteral("30-06-2024") : QString());
    }
}

TEST_F(RegistrationNewVehicle, ZerosLeaveOwnerColumnsEmptyButNotTheCubicCapacity)
{
    vehiclerecord::NewVehicle v = vehicle();
    v.vehNo = QStringLiteral("DR18N 0301");
    // Owner code, class, seats and laden weight of 0 are stored as NULL and read back as dashes,
    // while a cubic capacity of 0 stays 0.00. The unladen weight keeps its 900 to show that a
    // value other than zero is still written.
    v.owCode = 0;
    v.vhClass = 0;
    v.seatCap = 0;
    v.ldWt = 0;
    v.cubicCap = 0;
    v.feeCodes = {};
    v.fees = {};
    ASSERT_TRUE(test::doneWith(reg().updateNewVehicle(v).result));
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', coalesce(owner_cd, '-'), coalesce(vh_class, '-'),"
                                  " coalesce(seat_cap::text, '-'), coalesce(ld_wt::text, '-'), cubic_cap, unld_wt)"
                                  " FROM owner WHERE regn_no = ?"),
                   {v.vehNo}),
              QStringList{"-|-|-|-|0.00|900"});
}

TEST_F(RegistrationNewVehicle, TrailersAndChoiceNumberBooking)
{
    vehiclerecord::NewVehicle v = vehicle();
    v.fancyNo = QStringLiteral("DR18N 0786");
    v.approvAuth = QStringLiteral("RTO");
    v.appDt = QStringLiteral("01/04/2024");
    // One trailer per entry, laden weight first, then the separator ">?<", then the unladen
    // weight.
    v.trailers = {QStringLiteral("5000>?<2000"), QStringLiteral("7000>?<2500")};
    // Two choice-number lines: the last one's amount, to the nearest whole number.
    v.feeCodes = {19, 60, 60};
    // 2500.5 is booked as 2500.00, so a half goes down here, while the laden weight 1300.5 in
    // ownerRow() goes up to 1301. The two roundings are not interchangeable.
    v.fees = {300, 1000, 2500.5};
    v.fines = {0, 0, 0};
    v.feeFromDt = QList<QDate>(3, QDate());
    v.feeUptoDt = QList<QDate>(3, QDate());
    vehiclerecord::NewVehicleOutcome out = reg().updateNewVehicle(v);
    ASSERT_TRUE(test::doneWith(out.result, QStringLiteral("DRB1001")));
    // Without a file number the outcome holds the bare word NULL, with no quotes; the column
    // itself is NULL, which written() also shows as that word.
    EXPECT_EQ(out.fileNo, QStringLiteral("NULL"));
    const QStringList rowsOfBooking = written(v.fancyNo);
    EXPECT_EQ(rowsOfBooking.filter(QRegularExpression(QStringLiteral("^(trailer|booking)"))),
              (QStringList{"trailer|5000|2000", "trailer|7000|2500", "booking|RTO|NULL|DRB1001|2500.00|1|NEW OWNER"}));

    // A file number comes back quoted; a booking needs all three of its particulars.
    v.fancyNo = QStringLiteral("DR18N 0787");
    v.fileNo = QStringLiteral("F7");
    v.trailers = {};
    out = reg().updateNewVehicle(v);
    EXPECT_EQ(out.fileNo, QStringLiteral("'F7'"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fancy_register WHERE regn_no = ? AND file_no = 'F7'"),
                    {v.fancyNo}),
              1);
    v.fancyNo = QStringLiteral("DR18N 0788");
    // One character is too short for an authority, so no booking is made. The file number then
    // comes back as it was given, F7 without quotes, and the vehicle is still registered.
    v.approvAuth = QStringLiteral("R");
    out = reg().updateNewVehicle(v);
    EXPECT_EQ(out.fileNo, QStringLiteral("F7"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fancy_register WHERE regn_no = ?"), {v.fancyNo}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE regn_no = ?"), {v.fancyNo}), 1);
}

TEST_F(RegistrationNewVehicle, PaidElsewhereOrVeryOldPostsNoFeeLines)
{
    // Fees paid at another office: its receipt, its payment row, the record, no fee lines.
    vehiclerecord::NewVehicle v = vehicle();
    v.vehNo = QStringLiteral("DR18N 0401");
    // Office, amount, date and receipt number. KM77 becomes the receipt of the owner row, so
    // nothing is drawn from the book.
    v.otherOffDtls = {QStringLiteral("KELMARK"), QStringLiteral("500"), QStringLiteral("01/04/2024"),
                      QStringLiteral("KM77")};
    EXPECT_TRUE(test::doneWith(reg().updateNewVehicle(v).result, QStringLiteral("KM77")));
    // The owner and payment rows are the whole result: no account or fitness fee rows although
    // vehicle() has two fee lines, and the inspection is not claimed. Leaving out the lines is the
    // choice of updateNewVehicle(), as postNewVehicleFeeLines() called directly does store them
    // under another office's receipt.
    EXPECT_EQ(written(v.vehNo), (QStringList{ownerRow(QStringLiteral("KM77")), "other office|KM77|500.00", "book 1001"}));

    // A very old vehicle: no owner row and no fee lines, but its road tax and trailer.
    v = vehicle();
    v.vehNo = QStringLiteral("DR18N 0402");
    v.veryOldVeh = true;
    // Only the receipt number is filled in: OLD9 is used for the tax rows, but with no office or
    // amount there is no other-office row.
    v.otherOffDtls = {QString(), QString(), QString(), QStringLiteral("OLD9")};
    v.roadTaxVals = {1000, 0, 0, 0, 1000, 1000, 0, 0, 0, 0, 0};
    v.trailers = {QStringLiteral("5000>?<2000")};
    EXPECT_TRUE(test::doneWith(reg().updateNewVehicle(v).result, QStringLiteral("OLD9")));
    EXPECT_EQ(written(v.vehNo), (QStringList{"tax|OLD9|1000.00", "tax paid|OLD9|1000.00", "clearance|L|58", "trailer|5000|2000",
                                              "book 1001"}));
}

TEST_F(RegistrationNewVehicle, RefusalOrErrorLeavesNothing)
{
    // A vehicle that already holds the number one case asks for; its owner name is checked after
    // each case to show that it was not overwritten.
    cnn().exec(QStringLiteral("INSERT INTO owner (regn_no, o_name) VALUES ('DR18N 0599', 'HOLDER')"));
    struct Case
    {
        const char *name;
        // Applied to the record after the common fields are set, so a case can override any of
        // them, the number included.
        std::function<void(vehiclerecord::NewVehicle &)> change;
        QString result; ///< exact, or the start of an error
    };
    const QList<Case> cases = {
        {"no book", [](vehiclerecord::NewVehicle &) {}, QStringLiteral("Error: NoBook")},
        {"trailer without its separator", [](vehiclerecord::NewVehicle &v) { v.trailers = {QStringLiteral("5000")}; },
         QStringLiteral("Error:The trailer \"5000\" has no laden and unladen weight.")},
        {"trailer weight no number", [](vehiclerecord::NewVehicle &v) { v.trailers = {QStringLiteral("5t>?<2000")}; },
         QStringLiteral("Error:The trailer's laden weight \"5t\" is not a number.")},
        {"number already registered", [](vehiclerecord::NewVehicle &v) { v.vehNo = QStringLiteral("DR18N 0599"); },
         QStringLiteral("Error:")},
        {"choice-number fee too large",
         [](vehiclerecord::NewVehicle &v) {
             // The choice number equals the vehicle number set in the loop, so the comparison of
             // written() before and after looks at the right vehicle here too.
             v.fancyNo = QStringLiteral("DR18N 0598");
             v.approvAuth = QStringLiteral("RTO");
             v.appDt = QStringLiteral("01/04/2024");
             v.feeCodes = {19, 60};
             v.fees = {300, 40000};
         },
         QStringLiteral("Error:The choice-number fee 40000 is too large.")},
        {"other-office particulars short", [](vehiclerecord::NewVehicle &v) { v.otherOffDtls = {QString(), QString()}; },
         QStringLiteral("Error:The other office particulars have no element 2.")},
    };
    // No vehicle has this number yet, so the list is just the book line. Comparing it after each
    // case also proves that a receipt number drawn before the failure went back.
    const QStringList before = written(QStringLiteral("DR18N 0598"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool noBook = c.result == QLatin1String("Error: NoBook");
        // Set anew for each case, so the expiry of the first one does not last into the others.
        // Both the user's own book and the '-All-' book are covered, as either could supply a
        // number.
        cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = ? WHERE user_id IN ('REGCASH1', '-All-')"),
                   {noBook ? QStringLiteral("Y") : QString()});
        vehiclerecord::NewVehicle v = vehicle();
        v.vehNo = QStringLiteral("DR18N 0598");
        // A draft and the road tax are written before the failing step.
        v.draftDtls = {QStringLiteral("300"), QStringLiteral("ND1"), QStringLiteral("B1"),
                       QStringLiteral("01/04/2024"), QStringLiteral("BR"), QStringLiteral("D")};
        v.roadTaxVals = {1000, 0, 0, 0, 1000, 1000, 0, 0, 0, 0, 0};
        c.change(v);
        const vehiclerecord::NewVehicleOutcome out = reg().updateNewVehicle(v);
        // A missing receipt number has a refusal of its own; every other case here, bad input or a
        // key already taken, ends as Failed with the reason in the detail.
        EXPECT_EQ(out.result.refusal, noBook ? vehiclerecord::Refusal::NoReceiptNumber : vehiclerecord::Refusal::Failed);
        if (c.result == QLatin1String("Error:"))
            EXPECT_TRUE(out.result.detail.startsWith(c.result)) << out.result.detail.toStdString();
        else
            EXPECT_EQ(out.result.detail, c.result);
        // On failure the number comes back as it was given, without the quotes that a successful
        // registration puts around it.
        EXPECT_EQ(out.vehNo, v.vehNo);
        EXPECT_EQ(written(QStringLiteral("DR18N 0598")), before);
        // Drafts, like the claim on the inspection checked next, do not appear in the list of
        // written() for this number, so they are counted separately.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_draft WHERE draft_num = 'ND1'")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_info WHERE f_reg_no IS NOT NULL AND f_chasi_no = ?"),
                        {kChassis}),
                  0);
        EXPECT_EQ(rows(QStringLiteral("SELECT o_name FROM owner WHERE regn_no = 'DR18N 0599'")), QStringList{"HOLDER"});
    }

    // Under a provisional or a choice number the refusal leaves no vehicle either.
    cnn().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE user_id IN ('REGCASH1', '-All-')"));
    vehiclerecord::NewVehicle v = vehicle();
    EXPECT_TRUE(test::refusedAs(reg().updateNewVehicle(v).result, vehiclerecord::Refusal::NoReceiptNumber,
                                QStringLiteral("Error: NoBook")));
    v.fancyNo = QStringLiteral("DR18N 0597");
    v.approvAuth = QStringLiteral("RTO");
    v.appDt = QStringLiteral("01/04/2024");
    EXPECT_TRUE(test::refusedAs(reg().updateNewVehicle(v).result, vehiclerecord::Refusal::NoReceiptNumber,
                                QStringLiteral("Error: NoBook")));
    // Counted by chassis, because the provisional number of the refused attempt is not known to
    // the test.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE chasi_no = ?"), {kChassis}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fancy_register WHERE regn_no = 'DR18N 0597'")), 0);
}

// The provisional number is the workstation's second: when a vehicle holds it already, the
// owner row is refused by its key and the whole registration with it, nothing written.
TEST_F(RegistrationNewVehicle, AProvisionalNumberHeldAlreadyFailsTheRegistration)
{
    // Every second of the next half minute is held already.
    const QDateTime start = QDateTime::currentDateTime();
    // Takes the numbers of seconds 0 to 29 from now, in the same month, year, hour, minute and
    // second pattern that a provisional number follows. addSecs() carries over into the next
    // minute or hour. The registration below has to run within that half minute to meet a number
    // already held.
    for (int s = 0; s < 30; ++s)
        cnn().exec(QStringLiteral("INSERT INTO owner (regn_no, o_name) VALUES (?, 'EARLIER')"),
                   {start.addSecs(s).toString(QStringLiteral("MMyyHHmmss"))});
    const vehiclerecord::NewVehicleOutcome out = reg().updateNewVehicle(vehicle());
    EXPECT_EQ(out.result.refusal, vehiclerecord::Refusal::Failed);
    EXPECT_TRUE(out.result.detail.startsWith(QStringLiteral("Error:"))) << out.result.detail.toStdString();
    // No number was given and none was kept, so the outcome has none to show.
    EXPECT_TRUE(out.vehNo.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE o_name = 'EARLIER'")), 30);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE chasi_no = ?"), {kChassis}), 0);
    // The receipt for the registration fee is undone along with the rest, which leaves the book at
    // 1001.
    EXPECT_EQ(rows(QStringLiteral("SELECT 'book ' || current_no FROM rcptno_mast WHERE prefix = 'DRB'")),
              QStringList{"book 1001"});
}

// An omitted tax mode fails a registration whose owner row or road tax writes it; one that
// writes neither (a very old vehicle without road tax) is done.
TEST_F(RegistrationNewVehicle, AnOmittedTaxModeFailsTheStatementThatWritesIt)
{
    struct Case
    {
        const char *name;
        bool veryOld;
        bool roadTax;
        bool done;
    };
    // Two statements write the tax mode: the owner row, and the road tax when there is some. A
    // very old vehicle has no owner row, so the second case can fail only on its road tax, and the
    // third writes neither.
    const Case cases[] = {
        {"owner row", false, false, false},
        {"road tax of a very old vehicle", true, true, false},
        {"very old vehicle without road tax", true, false, true},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vehiclerecord::NewVehicle v = vehicle();
        v.vehNo = QStringLiteral("DR18N 061") + QString::number(++i);
        // Leaves the mode without a value, which differs from an empty text.
        v.taxMode.reset();
        v.veryOldVeh = c.veryOld;
        // Gives the very old vehicle its receipt number, so a refusal for want of a receipt cannot
        // hide the result under test.
        if (c.veryOld)
            v.otherOffDtls = {QString(), QString(), QString(), QStringLiteral("OLD9")};
        if (c.roadTax)
            v.roadTaxVals = {1000, 0, 0, 0, 1000, 1000, 0, 0, 0, 0, 0};
        const vehiclerecord::NewVehicleOutcome out = reg().updateNewVehicle(v);
        if (c.done) {
            EXPECT_TRUE(test::doneWith(out.result, QStringLiteral("OLD9")));
            continue;
        }
        EXPECT_EQ(out.result.refusal, vehiclerecord::Refusal::Failed);
        EXPECT_EQ(out.result.detail, QStringLiteral("Error:No tax mode was given."));
        // Just the book line, at its first number: no owner, fee or tax row stays behind.
        EXPECT_EQ(written(v.vehNo), QStringList{"book 1001"});
    }
}

// The choice-number booking is made when the approval date, the number and the authority each
// have two characters or more; an approval date that is no date is written empty.
TEST_F(RegistrationNewVehicle, ABookingNeedsTwoCharactersOfEachParticular)
{
    struct Case
    {
        const char *appDt;
        bool booked;
        const char *dtOfApp;
    };
    // "NA" has two characters, so it passes the length test and is booked with a NULL date, shown
    // as a dash. "1" is too short, so there is no booking, and its null dtOfApp is never read.
    const Case cases[] = {{"01/04/2024", true, "01-04-2024"}, {"NA", true, "-"}, {"1", false, nullptr}};
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.appDt);
        vehiclerecord::NewVehicle v = vehicle();
        v.fancyNo = QStringLiteral("DR18N 079") + QString::number(++i);
        v.approvAuth = QStringLiteral("RTO");
        v.appDt = QString::fromLatin1(c.appDt);
        const vehiclerecord::NewVehicleOutcome out = reg().updateNewVehicle(v);
        // Too short a date costs only the booking; the registration itself must succeed in all
        // three cases.
        ASSERT_TRUE(out.result.done()) << out.result.detail.toStdString();
        // Coalesce keeps the two outcomes apart: a booking without a date gives one dash, no
        // booking gives an empty list.
        EXPECT_EQ(rows(QStringLiteral("SELECT coalesce(to_char(dt_of_app, 'DD-MM-YYYY'), '-') FROM fancy_register"
                                      " WHERE regn_no = ?"),
                       {v.fancyNo}),
                  c.booked ? QStringList{QString::fromLatin1(c.dtOfApp)} : QStringList{});
    }
}

TEST_F(RegistrationNewVehicle, ChecksBeforeARegistration)
{
    // Two chassis with a fee each: NVCH2 has no inspection, while the chassis from SetUp() has
    // one. The verification inserted next belongs to receipt RG180302, so it covers only the
    // second.
    cnn().exec(QStringLiteral("INSERT INTO fitness_fee (recp_no, chasi_no, appl_name, fees) VALUES"
                              " ('RG180301', 'NVCH2', 'FEE ONLY', 100), ('RG180302', ?, 'INSPECTED', 100)"),
               {kChassis});
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd, verified_flag) VALUES"
                              " ('RG180302', 'X', 11, 'Y')"));
    struct Case
    {
        QString chassis;
        bool anyFitness;
        bool newVehicle;
    };
    // DR18CH01 is a registered chassis; NVCH2 has only a fitness fee.
    const QList<Case> fitness = {{QStringLiteral("DR18CH01"), true, true},
                                 {QStringLiteral("NVCH2"), true, false},
                                 {QStringLiteral("NOSUCH"), false, false}};
    for (const Case &c : fitness) {
        SCOPED_TRACE(c.chassis.toStdString());
        // Asked plainly, a fitness fee alone is enough; with the second argument true it is not,
        // which is why NVCH2 changes from true to false.
        EXPECT_EQ(reg().chkOwnerFitness(c.chassis), c.anyFitness);
        EXPECT_EQ(reg().chkOwnerFitness(c.chassis, true), c.newVehicle);
    }

    EXPECT_EQ(column(reg().getNewComVehRec(kChassis), QStringLiteral("appl_name")), QStringList{"INSPECTED"});
    // The second argument asks for a verified receipt as well. It finds the row now because the
    // flag is 'Y', and finds nothing once the flag is turned to 'N' further down.
    EXPECT_EQ(column(reg().getNewComVehRec(kChassis, true), QStringLiteral("appl_name")), QStringList{"INSPECTED"});
    // Another office's inspection is read alone, whatever else is asked.
    const db::Recordset other = reg().getNewComVehRec(kChassis, true, true);
    // The recordset has no applicant column at all, so with the third argument true the rows come
    // from a query without the fitness fee.
    EXPECT_FALSE(other.hasField(QStringLiteral("appl_name")));
    EXPECT_EQ(other.recordCount(), 1);
    // With the fourth argument true the fee row is found for a chassis that was never inspected.
    EXPECT_EQ(column(reg().getNewComVehRec(QStringLiteral("NVCH2"), false, false, true), QStringLiteral("appl_name")),
              QStringList{"FEE ONLY"});
    cnn().exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = 'N' WHERE rcpt_no = 'RG180302'"));
    EXPECT_EQ(reg().getNewComVehRec(kChassis, true).recordCount(), 0);

    // Each number is put to both checks and passes only one, so a vehicle from another state is
    // not taken for a replacement, nor the other way round.
    EXPECT_TRUE(reg().chkOtherState(QStringLiteral("KL01 4411")));
    EXPECT_FALSE(reg().chkOtherState(QStringLiteral("DR17  0005")));
    EXPECT_TRUE(reg().ChkReplacement(QStringLiteral("DR17  0005")));
    EXPECT_FALSE(reg().ChkReplacement(QStringLiteral("KL01 4411")));
}

} // namespace
} // namespace newvehicle
