// SPDX-License-Identifier: LicenseRef-QEB
// The dynamic query's criteria text and the vehicles each of its two statements selects,
// over the DV15 vehicles alone.
#include "app/DayText.h"
#include "tests/reports/vehicle/VehicleQueryFixture.h"

#include "reports/vehicle/VehicleQueryCriteria.h"

#include <QSet>

#include <functional>

namespace qeb::vehicle::test {
namespace {

// Runs the composed statements on the database and turns their rows into short strings, so that a
// case can state what it expects as a plain list. The lists are compared whole, so a test fails on
// a wrong order as well as on a missing, extra or repeated vehicle.
class VehicleQueryComposition : public VehicleQueryFixture
{
protected:
    void SetUp() override
    {
        VehicleQueryFixture::SetUp();
        // Comes after the base set-up, whose database it deletes from. Without it a criterion that
        // other demo vehicles meet too would add them to the expected lists and counts.
        keepOnlyOwnVehicles();
    }

    /// The numbers the detail statement selects: "1" for DV15 0001, "Z1" for DZ15 0001.
    QStringList detail(const VehicleQueryCriteria &c)
    {
        const VehicleQueryStatement s = composeDetailQuery(c, today());
        QStringList numbers;
        // The named recordset lives through the loop. A temporary with rows() called on it in the
        // loop's head could be gone before the first pass.
        const db::Recordset rows = query(s.sql, s.params);
        for (const auto &row : rows.rows()) {
            const QString regn = row.value(0).toString();
            // The last four characters hold the number, and the conversion drops its leading
            // zeros: "DV15  0021" gives "0021" and then "21".
            const QString n = QString::number(regn.right(4).toInt());
            // Without the prefix DV15 0001 and DZ15 0001 would both read "1" and a mix-up of the
            // two would pass.
            numbers << (regn.startsWith(QLatin1String("DZ")) ? QStringLiteral("Z") + n : n);
        }
        return numbers;
    }
    // The class-wise statement gives the count in column 0 and the class in column 1. They are
    // turned round to "class=count", as in "MOTOR CAR=3", and stay in the statement's order.
    QStringList classWise(const VehicleQueryCriteria &c)
    {
        const VehicleQueryStatement s = composeClassWiseQuery(c, today());
        QStringList counts;
        const db::Recordset rows = query(s.sql, s.params);
        for (const auto &row : rows.rows())
            counts << row.value(1).toString() + QLatin1Char('=') + row.value(0).toString();
        return counts;
    }
    /// The detail rows counted per class, as the class-wise statement should count them.
    QStringList detailPerClass(const VehicleQueryCriteria &c)
    {
        const VehicleQueryStatement s = composeDetailQuery(c, today());
        QStringList classes;
        const db::Recordset rows = query(s.sql, s.params);
        for (const auto &row : rows.rows())
            classes << row.value(3).toString();
        // Sorting brings equal classes together, which the stepping below relies on. It also sets
        // the order in which the class-wise statement has to return its classes for the two lists
        // to be equal.
        classes.sort();
        QStringList texts;
        for (qsizetype i = 0; i < classes.size();) {
            // Counts the class over the whole list, which is its run since the list is sorted.
            // With three MOTOR CAR entries before two trucks, i = 0 gives n = 3 and the next pass
            // starts at 3. The entry at i counts itself, so n is at least 1 and the loop ends.
            const qsizetype n = classes.count(classes.at(i));
            texts << classes.at(i) + QStringLiteral("=%1").arg(n);
            i += n;
        }
        return texts;
    }
};

// Ends with its own line break. A date range follows it directly, while the other criteria bring a
// break in front, so fuel alone leaves an empty line between the heading and "Fuel :".
const QString kHead = QStringLiteral("The given search criteria is as follows:\r\n");
[[maybe_unused]] const QString kVan = QStringLiteral("QC FIFTEEN VAN");
[[maybe_unused]] const QString kTruck = QStringLiteral("QC FIFTEEN TRUCK");

// One row of the table: how to fill the criteria, and what the text and the two statements should
// then give.
struct Case
{
    const char *name;
    // Gets freshly made criteria, so a field it does not set keeps its default.
    std::function<void(VehicleQueryCriteria &)> set;
    QString text;          ///< after the heading; "<today>" stands for the server's date
    QStringList vehicles;  ///< the detail statement's vehicles, in its order
    // Left empty it means that the case states no counts, not that it expects none.
    QStringList perClass; ///< the class-wise counts ("class=count"), when the case checks them
};

TEST_F(VehicleQueryComposition, CriteriaTextAndSelectedVehicles)
{
    // Local to the test, so the cases that use it capture by reference. They are called only in
    // the loop below, while it still exists.
    const QString mar94 = QStringLiteral("01/03/1994");
    // The vehicles are expected grouped by class, in the order of the class-wise counts. From
    // 01/04/1994 on, 21, 22 and 23 are the three motor cars, 6 and 8 the trucks, 7 and 9 the vans
    // and 4 the one of unknown class, which makes 3, 2, 2 and 1. The text shows a measure as it
    // was typed, even where only its leading number filters: "8 OR 1=1" is printed whole and
    // counts as 8.
    const Case cases[] = {
        {"registration range, the whole To day",
         [&](auto &c) { c.fromDate = mar94; c.toDate = QStringLiteral("05/03/1994"); },
         QStringLiteral("Reg. Date From :01-Mar-1994 :  To :05-Mar-1994"),
         {QStringLiteral("2"), QStringLiteral("1")}, {QStringLiteral("QC FIFTEEN TRUCK=1"), QStringLiteral("QC FIFTEEN VAN=1")}},
        {"From without To ends at the server's date",
         [](auto &c) { c.fromDate = QStringLiteral("01/04/1994"); },
         QStringLiteral("Reg. Date From :01-Apr-1994 :  To :<today>"),
         {QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("6"),
          QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("4")},
         {QStringLiteral("MOTOR CAR=3"), QStringLiteral("QC FIFTEEN TRUCK=2"), QStringLiteral("QC FIFTEEN VAN=2"), QStringLiteral("Unknown=1")}},
        {"To without From is no criterion; fuel drops unknown fuel",
         [](auto &c) { c.toDate = QStringLiteral("05/03/1994"); c.fuel = QStringLiteral("QF HYDROGEN"); },
         QStringLiteral("\r\nFuel :QF HYDROGEN"),
         {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("Z1"), QStringLiteral("4")},
         {QStringLiteral("QC FIFTEEN VAN=3"), QStringLiteral("Unknown=1")}},
        {"IS NOT a tax mode drops vehicles without one",
         [&](auto &c) {
             // The range also holds vehicle 2, which is exempted, and vehicle 3, which has no tax
             // option. Neither is expected: "not exempted" still asks for a tax mode.
             c.fromDate = mar94; c.toDate = QStringLiteral("31/05/1994");
             // The operator is held twice: operatorText is what the criteria text prints,
             // operatorSql what the statement compares with. The next case sets only the second,
             // so its text has two blanks between "Tax mode" and the value.
             c.taxMode = QStringLiteral("Exempted"); c.operatorText = QStringLiteral("IS NOT");
             c.operatorSql = QStringLiteral("!=");
         },
         QStringLiteral("Reg. Date From :01-Mar-1994 :  To :31-May-1994\r\nTax mode IS NOT Exempted"),
         {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("7"),
          QStringLiteral("9"), QStringLiteral("Z1"), QStringLiteral("4")}, {}},
        {"tax mode without operator",
         [](auto &c) { c.taxMode = QStringLiteral("Life Time"); c.operatorSql = QStringLiteral("="); },
         QStringLiteral("\r\nTax mode  Life Time"),
         {QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("1"),
          QStringLiteral("Z1")}, {}},
        {"tax defaulter: latest clearance, none is no defaulter",
         [](auto &c) { c.taxDefaulter = QStringLiteral("01/01/1997"); },
         QStringLiteral("\r\nTax Valid Upto :01-Jan-1997"),
         {QStringLiteral("6"), QStringLiteral("1")}, {QStringLiteral("QC FIFTEEN TRUCK=1"), QStringLiteral("QC FIFTEEN VAN=1")}},
        {"fitness defaulter",
         [](auto &c) { c.fitnessDefaulter = QStringLiteral("01/01/1997"); },
         QStringLiteral("\r\nFitness Valid Upto :01-Jan-1997"),
         {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("9"),
          QStringLiteral("4")}, {}},
        {"AC alone reads without a comma",
         [](auto &c) { c.ac = true; }, QStringLiteral("\r\nAC fitted"),
         {QStringLiteral("1"), QStringLiteral("3")}, {}},
        {"all three fittings",
         [](auto &c) { c.ac = c.audio = c.video = true; },
         QStringLiteral("\r\nAudio fitted, AC fitted, Video fitted"), {}, {}},
        {"cubic capacity compares as a number",
         [](auto &c) { c.cubicCap = QStringLiteral("1000"); },
         QStringLiteral("\r\nCubic Capacity>= : 1000"),
         {QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("2"),
          QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("7"),
          QStringLiteral("9"), QStringLiteral("4")}, {}},
        {"horse power with decimals, laden weight",
         [](auto &c) { c.horsePower = QStringLiteral("100.5"); c.ladenWt = QStringLiteral(" 9000"); },
         QStringLiteral("\r\nLaden wt.>= : 9000\r\nHorse Power>= : 100.5"),
         {QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("8")}, {}},
        {"a pasted measure counts by the number it begins with",
         [](auto &c) { c.seatCap = QStringLiteral("8 OR 1=1"); },
         QStringLiteral("\r\nSeating Capacity>= : 8 OR 1=1"), {QStringLiteral("3")}, {}},
        {"the no-objection tick reads owner_noc, each vehicle once",
         [](auto &c) { c.noc = true; c.fuel = QStringLiteral("QF HYDROGEN"); },
         QStringLiteral("\r\nFuel :QF HYDROGEN"), {QStringLiteral("5")}, {QStringLiteral("QC FIFTEEN VAN=1")}},
        {"cancelled registrations",
         [&](auto &c) { c.rcCancel = true; c.fromDate = mar94; c.toDate = QStringLiteral("31/05/1994"); },
         QStringLiteral("Reg. Date From :01-Mar-1994 :  To :31-May-1994"),
         {QStringLiteral("7"), QStringLiteral("4")}, {QStringLiteral("QC FIFTEEN VAN=1"), QStringLiteral("Unknown=1")}},
        {"replaced twice counts once",
         [&](auto &c) { c.replacement = true; c.fromDate = mar94; },
         QStringLiteral("Reg. Date From :01-Mar-1994 :  To :<today>"),
         {QStringLiteral("6")}, {QStringLiteral("QC FIFTEEN TRUCK=1")}},
        {"body type: description in the detail, code in the class-wise count",
         [](auto &c) { c.bodyType = QStringLiteral("QBV:QB VAN BODY"); },
         QStringLiteral("\r\nBody Type :QBV:QB VAN BODY"),
         {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("9"),
          QStringLiteral("4")}, {QStringLiteral("QC FIFTEEN VAN=4"), QStringLiteral("Unknown=1")}},
        {"registration type",
         [](auto &c) { c.regnType = QStringLiteral("V:REPLACEMENT VEHICLE"); },
         QStringLiteral("\r\nRegn. Type :V:REPLACEMENT VEHICLE"),
         {QStringLiteral("8"), QStringLiteral("9")}, {QStringLiteral("QC FIFTEEN TRUCK=1"), QStringLiteral("QC FIFTEEN VAN=1")}},
        {"class and manufacturer",
         [](auto &c) { c.vehicleClass = kVan; c.manufacturer = QStringLiteral("QM FIFTEEN WORKS"); },
         QStringLiteral("\r\nVeh. Class :QC FIFTEEN VAN\r\nManufacturer :QM FIFTEEN WORKS"),
         {QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("9")}, {}},
        {"norms, ownership and dealer",
         [](auto &c) {
             // The three are set together, so one expected list checks how they narrow the
             // selection jointly.
             c.norms = QStringLiteral("QN EURO"); c.ownership = QStringLiteral("QO TRUST");
             c.dealer = QStringLiteral("QD FIFTEEN MOTORS");
         },
         QStringLiteral("\r\nNorms :QN EURO\r\nOwnership Code :QO TRUST\r\nDealer :QD FIFTEEN MOTORS"),
         {QStringLiteral("1"), QStringLiteral("3")}, {}},
        {"a quote in a value is a value",
         [](auto &c) { c.manufacturer = QStringLiteral("X' OR '1'='1"); },
         QStringLiteral("\r\nManufacturer :X' OR '1'='1"), {}, {}},
    };
    const QString todayText = app::toDayText(today());
    for (const Case &k : cases) {
        // Names the case in a failure message. The checks below are EXPECTs, so one failing case
        // does not keep the rest from running.
        SCOPED_TRACE(k.name);
        VehicleQueryCriteria c;
        k.set(c);
        QString text = kHead + k.text;
        // The server's date differs from run to run and so cannot stand in the table. A text
        // without the mark is left unchanged.
        text.replace(QStringLiteral("<today>"), todayText);
        EXPECT_EQ(buildCriteriaText(c, today()), text);
        EXPECT_EQ(detail(c), k.vehicles);
        if (!k.perClass.isEmpty()) {
            EXPECT_EQ(classWise(c), k.perClass);
        }
        // Each selected vehicle counts once in the class-wise statement.
        if (c.vehicleClass.isEmpty()) {
            // Also covers the cases that state no counts, and those that select nothing, where
            // both lists must be empty. A case that names a class is left out of this comparison.
            EXPECT_EQ(classWise(c), detailPerClass(c));
        }
    }
}

// Some fields only narrow a search that another field has started. Set alone, they must leave the
// criteria text empty.
TEST_F(VehicleQueryComposition, MeasuresAndHistoryAloneAreNoCriterion)
{
    // The ticks never show in the text, even beside a real criterion: in the table above, noc with
    // a fuel prints only the fuel line. Seating and cubic capacity do count alone when above zero,
    // so they stand here with "abc" and "0", which both come to nothing.
    const std::function<void(VehicleQueryCriteria &)> alone[] = {
        [](auto &c) { c.wheelBase = QStringLiteral("3000"); },
        [](auto &c) { c.cylinders = QStringLiteral("4"); },
        [](auto &c) { c.noc = true; },
        [](auto &c) { c.rcCancel = true; },
        [](auto &c) { c.replacement = true; },
        [](auto &c) { c.toDate = QStringLiteral("05/03/1994"); },
        [](auto &c) { c.seatCap = QStringLiteral("abc"); c.cubicCap = QStringLiteral("0"); },
    };
    for (const auto &set : alone) {
        // Made anew for each setter, so that the settings do not add up.
        VehicleQueryCriteria c;
        set(c);
        // Not even the heading may come back, so an empty text by itself tells that no criterion
        // was given.
        EXPECT_TRUE(buildCriteriaText(c, today()).isEmpty());
    }
    // Beside another criterion the wheelbase and cylinders do filter.
    VehicleQueryCriteria c;
    c.fuel = QStringLiteral("QF BIOGAS");
    c.wheelBase = QStringLiteral("4100");
    c.cylinders = QStringLiteral("6");
    EXPECT_EQ(detail(c), (QStringList{QStringLiteral("2"), QStringLiteral("8")}));
}

// Steps through three known rows in the statement's order and checks the printed columns, mainly
// the texts that stand in for missing data.
TEST_F(VehicleQueryComposition, DetailColumnsAsPrinted)
{
    VehicleQueryCriteria c;
    c.fromDate = QStringLiteral("01/03/1994");
    c.toDate = QStringLiteral("10/03/1994");
    const VehicleQueryStatement s = composeDetailQuery(c, today());
    db::Recordset rows = query(s.sql, s.params);
    // An ASSERT, since the moves below need exactly these three rows to land on the right
    // vehicles.
    ASSERT_EQ(rows.recordCount(), 3);
    rows.moveFirst(); // DV15 0002, a truck
    EXPECT_EQ(rows.text(QStringLiteral("taxmode")), QStringLiteral("Exampted"));
    EXPECT_EQ(rows.text(QStringLiteral("xodesc")), QStringLiteral("NOT AVAILABLE"));
    EXPECT_EQ(rows.text(QStringLiteral("xvhnorms")), QStringLiteral("Unknown"));
    // Address parts are joined by two blanks, and a missing part prints as one blank. Here the
    // part between the lane and the pin code is missing, so 2 + 1 + 2 = 5 blanks stand there.
    EXPECT_EQ(rows.text(QStringLiteral("xfulladd")), QStringLiteral("HOUSE 2  LANE 2     781502"));
    rows.moveNext(); // DV15 0001: two clearances, the latest shown
    EXPECT_EQ(rows.text(QStringLiteral("xregn_no")), QStringLiteral("DV15  0001"));
    EXPECT_EQ(rows.text(QStringLiteral("taxclearupto")), QStringLiteral("31-Mar-1996"));
    EXPECT_EQ(rows.text(QStringLiteral("xfitnessupto")), QStringLiteral("01-Jan-1999"));
    EXPECT_EQ(rows.text(QStringLiteral("taxmode")), QStringLiteral("Life Time"));
    EXPECT_EQ(rows.text(QStringLiteral("xfulladd")), QStringLiteral("HOUSE 1  LANE 1  KELMORE-  781501"));
    EXPECT_EQ(rows.text(QStringLiteral("xbdesc")), QStringLiteral("QB VAN BODY"));
    {
        // A part stored empty takes its one blank, as a missing one does.
        exec(QStringLiteral("UPDATE owner SET add2 = '', pincode = '' WHERE regn_no = 'DV15  0001'"));
        // A second recordset with a position of its own. The first stays on DV15 0001, so the
        // moveNext after this block still reaches DV15 0003.
        db::Recordset again = query(s.sql, s.params);
        again.moveFirst();
        again.moveNext();
        // The empty add2 gives 2 + 1 + 2 = 5 blanks before the town, the empty pincode 2 + 1 = 3
        // at the end.
        EXPECT_EQ(again.text(QStringLiteral("xfulladd")), QStringLiteral("HOUSE 1     KELMORE-   "));
    }
    rows.moveNext(); // DV15 0003: unknown fuel, no clearance, no fitness, no tax option
    EXPECT_EQ(rows.text(QStringLiteral("xfuelname")), QStringLiteral("Unknown"));
    EXPECT_EQ(rows.text(QStringLiteral("taxclearupto")), QStringLiteral("Not Available"));
    EXPECT_EQ(rows.text(QStringLiteral("xfitnessupto")), QStringLiteral("Unknown"));
    // QString() equals an empty string too, so this passes whether the column reads as null or as
    // empty.
    EXPECT_EQ(rows.text(QStringLiteral("taxmode")), QString());
    EXPECT_EQ(rows.text(QStringLiteral("xm_name")), QStringLiteral("NOT AVAILABLE"));
}

// Only composes the statement and runs nothing, so it does without the fixture and its database,
// and a fixed day will do.
TEST(VehicleQueryMeasures, BindTheNumberAMeasureBeginsWith)
{
    const QDate day(2024, 1, 1);
    const struct
    {
        const char *typed;
        // Blanks are passed over, even between digits, so " 1 2" binds 12. Reading stops at the
        // first character that cannot belong to the number, so "8 OR 1=1" binds 8. What comes to
        // zero or less, such as "-3" or "abc", adds no condition.
        double bound; ///< 0: no condition
    } table[] = {{"12", 12},     {"  7.5", 7.5}, {"8 OR 1=1", 8}, {" 1 2", 12},
                 {"-3", 0},      {"abc", 0},     {"", 0},         {"0", 0}};
    for (const auto &row : table) {
        VehicleQueryCriteria c;
        c.seatCap = QString::fromLatin1(row.typed);
        const VehicleQueryStatement s = composeDetailQuery(c, day);
        // Compares two truth values, so it fails both when a condition is missing and when one is
        // there that should not be.
        EXPECT_EQ(s.sql.contains(QStringLiteral("a.seat_cap >= ?")), row.bound > 0) << row.typed;
        if (row.bound > 0) {
            // The number travels as a bound double, apart from the SQL, which holds only the
            // question mark.
            EXPECT_TRUE(s.params.contains(QVariant(row.bound))) << row.typed;
        }
    }
}

} // namespace
} // namespace qeb::vehicle::test
