// SPDX-License-Identifier: LicenseRef-QEB
// Pricing on a small rate fixture: exemption, slab components, slab amount and tax for a period.
#include "TaxEngineFixture.h"

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

/// The slab result text as the callers read it, built without the product's formatter.
QString slabText(double tax, double exemption = 0, double base = 0, double rebate = 0,
                 double surcharge = 0)
{
    // The order is tax, exemption, penalty base, rebate, surcharge. The format counts a minus sign
    // within its 13 characters, which the product's text does not, so the helper fits only figures
    // that are not negative.
    QStringList parts;
    for (double v : {tax, exemption, base, rebate, surcharge})
        parts << QString::asprintf("%013.2f", v);
    return parts.join(QStringLiteral(", "));
}

QString amountText(qint64 tax, qint64 exemption, qint64 penalty, qint64 rebate, qint64 surcharge,
                   const QString &lastDay)
{
    // The first two columns of the text hold zeros in every result expected here; the five figures
    // and the last day follow.
    QStringList parts{QStringLiteral("0000000000"), QStringLiteral("0000000000")};
    for (qint64 v : {tax, exemption, penalty, rebate, surcharge})
        parts << QString::asprintf("%010lld", v);
    parts << lastDay;
    return parts.join(QStringLiteral(", "));
}

// A vehicle given this number is priced as registered; without a number it counts as new.
const QString kRegistered = QStringLiteral("TZ19  0001");

// Gives each test a set of rates in which a slab family stands for one pricing situation, so that
// a case picks its situation by the family alone.
class TaxCalculation : public test::TaxEngineFixture
{
protected:
    void SetUp() override
    {
        TaxEngineFixture::SetUp();
        classParameters();
        // Rules for one-time tax of class 31, held in a comma-delimited list. With a yearly rate
        // of 1200, a new vehicle pays (8 - 2) x 1200 = 7200, a registered one 5 x 1200 = 6000, and
        // the penalty base is 1 x 1200.
        insert(QStringLiteral("tax_ott"), {{"class_cd", ",31,"}, {"taxmode", "Y"},
                                           {"mintaxmodefornew", 8}, {"taxmodedeductnew", 2},
                                           {"mintaxmodeforold", 5}, {"mintaxmodeforpenalty", 1}});
        slab("TY", 1, {{"flat_rate", 1200}});
        slab("TK", 1, {{"flat_rate", 1000}});
        slab("TB", 1, {{"flat_rate", 40000}});
        // The two slabs meet on 1 October, so a year from April is cut in two: 600 from the first
        // and 1200 from the second make 1800. Surcharges are added whole for each slab, 50 + 70 =
        // 120.
        slab("TS", 1, {{"flat_rate", 1200}, {"surcharge1", 50}, {"date_to", QDate(2021, 9, 30)}});
        slab("TS", 2, {{"flat_rate", 2400}, {"surcharge1", 70}, {"date_from", QDate(2021, 10, 1)}});
        // No slab follows after September, so a full year yields only the 600 of the first half.
        slab("TM", 1, {{"flat_rate", 1200}, {"date_to", QDate(2021, 9, 30)}});
        // A one-time slab is charged whole to a new or first-time vehicle. A registered one pays
        // 6250, which is 10000 x 5 / 8, the minimum for old over the minimum for new vehicles.
        slab("TT", 1, {{"tax_mode", "O"}, {"flat_rate", 10000}});
        slab("TR", 1, {{"flat_rate", 1200}, {"surcharge1", 75}});
        // A yearly request cannot use the one-time slab and stops there, keeping its surcharge of
        // 10. Had it gone on, the second slab would have added tax for the later half.
        slab("TU", 1, {{"tax_mode", "O"}, {"flat_rate", 5000}, {"surcharge1", 10},
                       {"date_to", QDate(2021, 9, 30)}});
        slab("TU", 2, {{"flat_rate", 2400}, {"date_from", QDate(2021, 10, 1)}});
        // Three modes of one rate, each worth 1200 a year, and no yearly row, so a yearly request
        // has to fall back to another mode.
        slab("TF", 1, {{"tax_mode", "M"}, {"flat_rate", 100}});
        slab("TF", 2, {{"tax_mode", "Q"}, {"flat_rate", 300}});
        slab("TF", 3, {{"tax_mode", "H"}, {"flat_rate", 600}});
        // Slab 2 is inserted before slab 1, so that the surcharge of 11 shows the lowest code
        // being taken and not the first row stored. Neither mode converts to a quarterly rate, so
        // the tax stays 0.
        slab("TG", 2, {{"tax_mode", "O"}, {"flat_rate", 1}, {"surcharge1", 22}});
        slab("TG", 1, {{"tax_mode", "L"}, {"flat_rate", 1}, {"surcharge1", 11}});
        // The surcharge is 10 percent of 1200 plus a flat 5, 125 in all, and the rebate is 5
        // percent of 1200, 60.
        slab("TP", 1, {{"flat_rate", 1200}, {"surcharge1", 10}, {"sur_type1", "%"},
                       {"surcharge2", 5}, {"sur_type2", "Rs."}, {"rebate", 5}});
        // A rebate of 100 percent leaves nothing to pay, for the check that such a piece bears no
        // penalty.
        slab("TX", 1, {{"flat_rate", 1200}, {"rebate", 100}});
        // An explicit NULL in a column the pricing needs; the next family does the same with a
        // text column.
        slab("TN", 1, {{"flat_rate", 1200}, {"max_tax", QVariant()}});
        slab("TQ", 1, {{"flat_rate", 1200}, {"sur_type1", QVariant()}});
    }
};

} // namespace

TEST_F(TaxCalculation, SlabAmountAcrossSlabsModesAndOneTimeRules)
{
    struct Case
    {
        const char *name;
        const char *family;
        const char *mode;
        const char *from;
        const char *to;
        bool registered;
        // Makes a vehicle that already has a number pay the one-time slab in full, 10000 in place
        // of 6250.
        bool firstTime;
        QString expected;
    };
    // A stretch that ends on its first day or before it costs nothing, and so does one that starts
    // before any class parameters apply. Both are ordinary answers and carry no error.
    const Case cases[] = {
        {"one yearly slab for a quarter", "TY", "Q", "01-Apr-2021", "30-Jun-2021", false, false,
         slabText(300)},
        {"one yearly slab for a year", "TY", "Y", "01-Apr-2021", "31-Mar-2022", false, false,
         slabText(1200)},
        {"a single day", "TY", "Y", "01-Apr-2021", "01-Apr-2021", false, false, slabText(0)},
        {"an inverted stretch", "TY", "Y", "01-Apr-2022", "01-Apr-2021", false, false, slabText(0)},
        {"two slabs, six months each", "TS", "Y", "01-Apr-2021", "31-Mar-2022", false, false,
         slabText(1800, 0, 0, 0, 120)},
        {"one-time of a registered vehicle", "TY", "O", "01-Apr-2021", "31-Mar-2022", true, false,
         slabText(6000, 0, 1200)},
        {"one-time of a new vehicle", "TY", "O", "01-Apr-2021", "31-Mar-2022", false, false,
         slabText(7200, 0, 1200)},
        {"a penalty base beyond 16 bits", "TB", "O", "01-Apr-2021", "31-Mar-2022", true, false,
         slabText(200000, 0, 40000)},
        {"one-time slab, registered", "TT", "O", "01-Apr-2021", "31-Mar-2022", true, false,
         slabText(6250)},
        {"one-time slab, first time", "TT", "O", "01-Apr-2021", "31-Mar-2022", true, true,
         slabText(10000)},
        {"one-time slab, new vehicle", "TT", "O", "01-Apr-2021", "31-Mar-2022", false, false,
         slabText(10000)},
        {"lifetime from a periodic slab keeps its surcharge", "TR", "L", "01-Apr-2021",
         "31-Mar-2022", false, false, slabText(0, 0, 0, 0, 75)},
        {"a periodic request meets a one-time slab and stops", "TU", "Y", "01-Apr-2021",
         "31-Mar-2022", false, false, slabText(0, 0, 0, 0, 10)},
        {"a later piece without a slab keeps the first", "TM", "Y", "01-Apr-2021", "31-Mar-2022",
         false, false, slabText(600)},
        {"no yearly row: the half-yearly one", "TF", "Y", "01-Apr-2021", "31-Mar-2022", false,
         false, slabText(1200)},
        {"the requested mode first", "TF", "M", "01-Apr-2021", "30-Apr-2021", false, false,
         slabText(100)},
        {"no row of any mode: the lowest slab", "TG", "Q", "01-Apr-2021", "30-Jun-2021", false,
         false, slabText(0, 0, 0, 0, 11)},
        {"percentage and flat surcharges with a rebate", "TP", "Y", "01-Apr-2021", "31-Mar-2022",
         false, false, slabText(1200, 0, 0, 60, 125)},
        {"no class parameters at the start", "TY", "Y", "01-Apr-1990", "31-Mar-1991", false,
         false, slabText(0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxVehicle v = vehicle(QLatin1String(c.family));
        if (c.registered)
            v.regNo = kRegistered;
        v.firstTimeComing = c.firstTime;
        const TaxSlabResult r = engine().GetTaxSlabAmt(v, QLatin1String(c.mode), QLatin1String(c.from),
                                                       QLatin1String(c.to));
        EXPECT_EQ(r.text(), c.expected);
        // Several cases expect zeros, which a failure gives as well; the empty reason tells the
        // two apart.
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    }
}

TEST_F(TaxCalculation, AFailureGivesZeroFiguresWithItsReason)
{
    // GetTaxSlabAmt does not throw. It turns a failure into zero figures and puts the reason in
    // the error field, so a caller has to read that field before it takes a zero as the tax.
    const TaxSlabResult r = engine().GetTaxSlabAmt(vehicle(QStringLiteral("TN")), QStringLiteral("Y"),
                                                   QStringLiteral("01-Apr-2021"),
                                                   QStringLiteral("31-Mar-2022"));
    EXPECT_EQ(r.text(), slabText(0));
    // The reason names the column that was empty, which is what points to the faulty rate row.
    EXPECT_TRUE(r.error.contains(QStringLiteral("MAX_TAX"))) << r.error.toStdString();

    // The family is a good one, so only the end date can be the cause.
    const TaxSlabResult notADate = engine().GetTaxSlabAmt(
        vehicle(QStringLiteral("TY")), QStringLiteral("Y"), QStringLiteral("01-Apr-2021"),
        QStringLiteral("someday"));
    EXPECT_EQ(notADate.text(), slabText(0));
    EXPECT_FALSE(notADate.error.isEmpty());

    // A missing text is as much a failure as a missing number.
    const TaxSlabResult noType = engine().GetTaxSlabAmt(
        vehicle(QStringLiteral("TQ")), QStringLiteral("Y"), QStringLiteral("01-Apr-2021"),
        QStringLiteral("31-Mar-2022"));
    EXPECT_EQ(noType.text(), slabText(0));
    EXPECT_TRUE(noType.error.contains(QStringLiteral("SUR_TYPE1"), Qt::CaseInsensitive))
        << noType.error.toStdString();
}

TEST_F(TaxCalculation, SlabComponents)
{
    // One slab row with its optional components, priced for one vehicle. Each case gets a family
    // of its own, and whatever it does not set keeps the helper's default.
    struct Case
    {
        const char *name;
        QVariantMap slabValues;
        QList<QVariantMap> components;
        // Sets the measures the slab or component reads; the vehicle is otherwise the plain one of
        // the fixture.
        std::function<void(TaxVehicle &)> particulars;
        QString expected;
    };
    // Blocks count once started: 2500 in blocks of 1000 is three, 300. Floor area goes up to the
    // next tenth and is then charged pro rata: 12.34 becomes 12.4, and 12.4 / 10 x 100 = 124. A
    // component counts from its lower bound: 2100 from 1001 in blocks of 500 is three blocks, 150,
    // but from 0 it is five, 250.
    const QList<Case> cases = {
        {"started blocks of weight", {{"flat_rate", 100}, {"unit_no", 1000}, {"unit_on", 1}}, {},
         [](TaxVehicle &v) { v.unladenWt = 2500; }, slabText(300)},
        {"floor area pro rata",
         {{"flat_rate", 100}, {"unit_no", 10}, {"unit_on", 10}}, {},
         [](TaxVehicle &v) { v.floorArea = 12.34; }, slabText(124)},
        {"percentage of a fixed amount", {{"percent_upto", 500000}, {"sale_percent", 6}}, {},
         [](TaxVehicle &v) { v.saleAmt = 123; }, slabText(30000)},
        {"percentage of the sale amount", {{"sale_percent", 2}}, {},
         [](TaxVehicle &v) { v.saleAmt = 300000; }, slabText(6000)},
        {"seats less the deduction", {{"flat_rate", 10}, {"unit_no", 1}, {"seat_deduct", 2}}, {},
         [](TaxVehicle &v) { v.seat = 12; }, slabText(100)},
        {"component in blocks above its lower bound", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", 1001}, {"u_range", 5000}, {"no_of_unit", 500}, {"flat_rate", 50}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1150)},
        {"component in blocks from zero", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", 0}, {"u_range", 5000}, {"no_of_unit", 500}, {"flat_rate", 50}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1250)},
        {"component once", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", 1001}, {"u_range", 5000}, {"flat_rate", 50}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1050)},
        {"component out of range adds not even its minimum", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", 6000}, {"u_range", 9000}, {"flat_rate", 50}, {"min_tax", 200}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1000)},
        // An empty lower bound skips no row, but a measure is never "not below" it: no block.
        {"component with an empty lower bound counts no block", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", QVariant()}, {"u_range", 5000}, {"no_of_unit", 500},
           {"flat_rate", 50}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1000)},
        {"component with an empty lower bound and no unit counts no block", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", QVariant()}, {"u_range", 5000}, {"flat_rate", 50}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1000)},
        {"component with an empty lower bound adds its minimum", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", QVariant()}, {"u_range", 5000}, {"no_of_unit", 500},
           {"flat_rate", 50}, {"min_tax", 200}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1200)},
        {"component with an empty upper bound counts its blocks", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"l_range", 1001}, {"u_range", QVariant()}, {"no_of_unit", 500},
           {"flat_rate", 50}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1150)},
        {"component with no block adds its minimum", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"u_range", 5000}, {"no_of_unit", 500}, {"flat_rate", 50}, {"min_tax", 200}}},
         [](TaxVehicle &) {}, slabText(1200)},
        {"component capped", {{"flat_rate", 1000}},
         {{{"tax_on", 1}, {"u_range", 99999}, {"no_of_unit", 100}, {"flat_rate", 50}, {"max_tax", 120}}},
         [](TaxVehicle &v) { v.unladenWt = 2100; }, slabText(1120)},
        {"per trailer: the second trailer ends the row", {{"flat_rate", 1000}},
         {{{"tax_on", -2}, {"l_range", 1000}, {"u_range", 5000}, {"flat_rate", 100}}},
         [](TaxVehicle &v) {
             // A trailer is a text of three fields parted by ">?<": the weight used by code -2,
             // the laden weight added by code -4 and the value used by code -3. Here 2000 is in
             // range and adds 100; 9000 is not, which ends the row, so 3000 is never counted.
             v.trailers = {"2000>?<0>?<1", "9000>?<0>?<1", "3000>?<0>?<1"};
         },
         slabText(1100)},
        {"per trailer, every one in range", {{"flat_rate", 1000}},
         {{{"tax_on", -2}, {"l_range", 1000}, {"u_range", 5000}, {"flat_rate", 100}}},
         [](TaxVehicle &v) { v.trailers = {"2000>?<0>?<1", "3000>?<0>?<1"}; }, slabText(1200)},
        {"largest laden weight without a trailer", {{"flat_rate", 1000}},
         {{{"tax_on", -4}, {"l_range", 10000}, {"u_range", 20000}, {"flat_rate", 500}}},
         [](TaxVehicle &v) { v.ladenWt = 15000; }, slabText(1500)},
        {"largest laden weight with a trailer", {{"flat_rate", 1000}},
         {{{"tax_on", -4}, {"l_range", 10000}, {"u_range", 20000}, {"flat_rate", 500}}},
         [](TaxVehicle &v) {
             // Neither weight reaches the lower bound of 10000 alone; their sum of 12000 does, so
             // the component applies.
             v.ladenWt = 8000;
             v.trailers = {"0>?<4000>?<1"};
         },
         slabText(1500)},
        {"number of trailers", {{"flat_rate", 1000}},
         {{{"tax_on", -1}, {"l_range", 1}, {"u_range", 99}, {"no_of_unit", 1}, {"flat_rate", 150}}},
         [](TaxVehicle &v) { v.trailers = {"0>?<0>?<0", "0>?<0>?<0"}; }, slabText(1300)},
        {"a share of the trailer's value", {{"flat_rate", 1000}},
         {{{"tax_on", -3}, {"u_range", 99999}, {"flat_rate", -1}, {"sale_percent", 10}}},
         [](TaxVehicle &v) { v.trailers = {"0>?<500>?<2000"}; }, slabText(1200)},
        {"a component raises the rebate", {{"flat_rate", 1000}, {"rebate", 5}},
         {{{"tax_on", 0}, {"u_range", 999}, {"flat_rate", -3}, {"sale_percent", 10}}},
         [](TaxVehicle &) {}, slabText(1000, 0, 0, 150)},
        {"the slab's maximum", {{"flat_rate", 1000}, {"max_tax", 1200}},
         {{{"tax_on", 0}, {"u_range", 99}, {"flat_rate", 500}}}, [](TaxVehicle &) {},
         slabText(1200)},
        {"the slab's minimum", {{"flat_rate", 100}, {"min_tax", 250}}, {}, [](TaxVehicle &) {},
         slabText(250)},
        {"an age band halves the tax", {{"flat_rate", 1000}}, {},
         [](TaxVehicle &v) { v.regDate = QStringLiteral("01-Apr-2011"); }, slabText(500)},
        {"an age band with a fixed tax and a trailer", {{"flat_rate", 1000}}, {},
         [](TaxVehicle &v) {
             // An age of 5.5 years falls in the second band, which replaces the 1000 by a flat 800
             // and adds a flat 100 for the trailer.
             v.regDate = QStringLiteral("01-Oct-2015");
             v.trailers = {"0>?<0>?<0"};
         },
         slabText(900)},
        {"no registration date, no age rule", {{"flat_rate", 1000}}, {}, [](TaxVehicle &) {},
         slabText(1000)},
        {"a trailer that is no number fails", {{"flat_rate", 1000}},
         {{{"tax_on", -2}, {"u_range", 99999}, {"flat_rate", 100}}},
         [](TaxVehicle &v) { v.trailers = {"heavy>?<0>?<1"}; }, slabText(0)},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new family for each case keeps the rows of earlier cases out of its price, since
        // nothing is deleted between them.
        const QString family = QStringLiteral("C%1").arg(++n);
        slab(family, 1, c.slabValues);
        int add = 0;
        // Components are numbered from 1 within their slab. The cap and the minimum of a component
        // apply to its own amount, before the limits of the slab apply to the total: 1000 + 500 is
        // cut to a slab maximum of 1200.
        for (const QVariantMap &component : c.components)
            this->component(family, 1, ++add, component);
        // Every family gets both age bands, but only a vehicle with a registration date can meet
        // them. One registered on 01-Apr-2011 is 10 years old at the start and pays 50 percent of
        // 1000.
        insert(QStringLiteral("tax_slab_age"), {{"vch_type", family}, {"slab_code", 1}, {"age_from", 9.5},
                                                {"age_to", 10.5}, {"amt_type", "%"}, {"amount", 50},
                                                {"tr_amt_type", "%"}, {"tr_amount", 0}});
        insert(QStringLiteral("tax_slab_age"), {{"vch_type", family}, {"slab_code", 1}, {"age_from", 5},
                                                {"age_to", 6}, {"amt_type", "Rs."}, {"amount", 800},
                                                {"tr_amt_type", "Rs."}, {"tr_amount", 100}});
        TaxVehicle v = vehicle(family);
        c.particulars(v);
        // A yearly rate asked for a full year, so the flat rate reaches the result unconverted.
        EXPECT_EQ(engine()
                      .GetTaxSlabAmt(v, QStringLiteral("Y"), QStringLiteral("01-Apr-2021"),
                                     QStringLiteral("31-Mar-2022"))
                      .text(),
                  c.expected);
    }
}

// An age band's amount is a flat amount unless its type reads "%"; an empty type is no text to
// compare, so the comparison is not met and the amount is the percentage.
TEST_F(TaxCalculation, AnAgeBandsEmptyAmountTypeReadsAsAPercentage)
{
    const struct
    {
        const char *name;
        // An empty value and a blank one part ways: NULL gives 50 percent of 1000, 500, but two
        // blanks give a flat 50. Blanks around "%" do not matter.
        QVariant amountType;
        // Counts only when the vehicle has a trailer: 10 percent of 1000 is 100, on top of the
        // flat 50 for the vehicle, 150.
        QVariant trailerAmountType;
        bool trailer;
        QString expected;
    } cases[] = {
        {"an empty type: 50 percent of 1000", QVariant(), QStringLiteral("Rs."), false,
         slabText(500)},
        {"a blank type is a type other than \"%\": 50 flat", QStringLiteral("  "),
         QStringLiteral("Rs."), false, slabText(50)},
        {"a \"%\" type padded with blanks", QStringLiteral(" % "), QStringLiteral("Rs."), false,
         slabText(500)},
        {"an empty trailer type: 10 percent of 1000 on top", QStringLiteral("Rs."), QVariant(),
         true, slabText(150)},
        {"an empty trailer type without a trailer", QStringLiteral("Rs."), QVariant(), false,
         slabText(50)},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString family = QStringLiteral("A%1").arg(++n);
        // The base of 1000 keeps the two readings of 50 apart, 500 as a percentage and 50 as an
        // amount.
        slab(family, 1, {{"flat_rate", 1000}});
        insert(QStringLiteral("tax_slab_age"),
               {{"vch_type", family}, {"slab_code", 1}, {"age_from", 9.5}, {"age_to", 10.5},
                {"amt_type", c.amountType}, {"amount", 50}, {"tr_amt_type", c.trailerAmountType},
                {"tr_amount", 10}});
        TaxVehicle v = vehicle(family);
        // Exactly 10 years before the start of the priced year, inside the band from 9.5 to 10.5.
        v.regDate = QStringLiteral("01-Apr-2011");
        if (c.trailer)
            v.trailers = {"0>?<0>?<0"};
        EXPECT_EQ(engine()
                      .GetTaxSlabAmt(v, QStringLiteral("Y"), QStringLiteral("01-Apr-2021"),
                                     QStringLiteral("31-Mar-2022"))
                      .text(),
                  c.expected);
    }
}

TEST_F(TaxCalculation, ExemptedMonthsOfAPiece)
{
    struct Case
    {
        const char *name;
        QDate exemFrom;
        QDate exemTo;
        const char *mode;
        double tax;
        const char *from;
        const char *to;
        double expected;
    };
    // A month at the edge counts only when the exemption begins or ends on its first day. From 1
    // June to 1 September is therefore four months, 400 at 100 a month; 15 June to 20 August
    // leaves only July, 100; and 1 to 30 June leaves none. A quarterly 301 for two months is
    // 200.67, rounded up to 201.
    const Case cases[] = {
        {"no exemption", {}, {}, "Y", 1200, "01-Apr-2009", "31-Mar-2010", 0},
        {"whole months from the first", {2009, 6, 1}, {2009, 9, 1}, "Y", 1200, "01-Apr-2009",
         "31-Mar-2010", 400},
        {"broken months left out", {2009, 6, 15}, {2009, 8, 20}, "Y", 1200, "01-Apr-2009",
         "31-Mar-2010", 100},
        {"less than a whole month", {2009, 6, 1}, {2009, 6, 30}, "Y", 1200, "01-Apr-2009",
         "31-Mar-2010", 0},
        // Clipped to the piece, whose last day (31st) drops its own month.
        {"an exemption enclosing the piece", {2009, 1, 1}, {2010, 12, 31}, "Y", 1200, "01-Apr-2009",
         "31-Mar-2010", 1100},
        {"one-time tax has no monthly share", {2009, 6, 1}, {2009, 9, 1}, "O", 1200,
         "01-Apr-2009", "31-Mar-2010", 0},
        {"quarterly share rounded up", {2009, 4, 1}, {2009, 5, 1}, "Q", 301, "01-Apr-2009",
         "30-Jun-2009", 201},
        {"outside the piece", {2011, 4, 1}, {2011, 9, 1}, "Y", 1200, "01-Apr-2009", "31-Mar-2010",
         0},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A number for each case, padded to four digits, so that an exemption stored for one case
        // is not found by the next.
        const QString regNo = QStringLiteral("TE19  %1").arg(++n, 4, 10, QLatin1Char('0'));
        // A case without dates stores no row, which is how the answer for a vehicle without an
        // exemption is reached.
        if (c.exemFrom.isValid())
            insert(QStringLiteral("tax_exem"),
                   {{"regn_no", regNo}, {"exem_fr", c.exemFrom}, {"exem_to", c.exemTo}});
        EXPECT_EQ(engine().GetExmpTaxAmt(regNo, QLatin1String(c.from), QLatin1String(c.to), c.tax,
                                         QLatin1String(c.mode)),
                  c.expected);
    }
}

TEST_F(TaxCalculation, TaxForASpanCutIntoPeriods)
{
    struct Case
    {
        const char *name;
        const char *family;
        // Decides how a span is cut: class 31 in periods running from the start day, class 32 at
        // calendar periods with the broken months first, and class 33 from the first of the
        // starting month.
        int vchClass;
        const char *mode;
        const char *from;
        const char *to;
        // The last day is the end of the last period charged, which can lie past the requested
        // end: a quarter from 15-May runs to 14-Aug although only 20-Jun was asked for. With
        // nothing to price it is empty.
        QString expected;
    };
    // For class 32, 15-May to 31-Dec is May and June as single months, 200, and two calendar
    // quarters of 300, 800 in all. For class 31, a month from 31-Jan ends on 27-Feb, and the next
    // runs from 28-Feb to 27-Mar, so two months are charged.
    const Case cases[] = {
        {"nothing to price", "TY", 31, "Q", "01-Jul-2020", "30-Jun-2020",
         amountText(0, 0, 0, 0, 0, QString())},
        {"lifetime in one piece", "TY", 31, "L", "15-May-2020", "20-Jun-2020",
         amountText(0, 0, 0, 0, 0, QStringLiteral("20-Jun-2020"))},
        {"one-time in one piece", "TY", 31, "O", "15-May-2020", "20-Jun-2020",
         amountText(7200, 0, 0, 0, 0, QStringLiteral("20-Jun-2020"))},
        {"quarters from the start day", "TY", 31, "Q", "15-May-2020", "20-Jun-2020",
         amountText(300, 0, 0, 0, 0, QStringLiteral("14-Aug-2020"))},
        {"calendar quarters after broken months", "TY", 32, "Q", "15-May-2020", "31-Dec-2020",
         amountText(800, 0, 0, 0, 0, QStringLiteral("31-Dec-2020"))},
        {"a calendar half-year", "TY", 32, "H", "01-Oct-2020", "31-Mar-2021",
         amountText(600, 0, 0, 0, 0, QStringLiteral("31-Mar-2021"))},
        {"months clamped at the month's end", "TY", 31, "M", "31-Jan-2021", "10-Mar-2021",
         amountText(200, 0, 0, 0, 0, QStringLiteral("27-Mar-2021"))},
        {"a calendar year from mid-April", "TY", 32, "Y", "15-Apr-2020", "31-Mar-2021",
         amountText(1200, 0, 0, 0, 0, QStringLiteral("31-Mar-2021"))},
        {"calendar months start on the first", "TY", 33, "Q", "15-May-2020", "20-Jun-2020",
         amountText(300, 0, 0, 0, 0, QStringLiteral("31-Jul-2020"))},
        // Each month's 83.33 counts as its result carries it: twelve make 999.96, rounded up to
        // 1000 (the unrounded twelfths sum to a hair above 1000, which would make 1001).
        {"a yearly rate that twelve months do not divide", "TK", 31, "M", "01-Jan-2021", "31-Dec-2021",
         amountText(1000, 0, 0, 0, 0, QStringLiteral("31-Dec-2021"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The payment date in 2000 lies before every due date used here, so no case bears a
        // penalty.
        EXPECT_EQ(engine()
                      .GetTaxAmt(vehicle(QLatin1String(c.family), c.vchClass), QLatin1String(c.mode),
                                 QStringLiteral("01-Jan-2000"), QLatin1String(c.from),
                                 QLatin1String(c.to))
                      .text(),
                  c.expected);
    }
}

TEST_F(TaxCalculation, TaxForASpanWithPenaltyAndLevy)
{
    // Demo rules: quarterly payments free for 30 days plus 30 days' grace, then 2 per cent a
    // month from the due date.
    const TaxVehicle quarterly = vehicle(QStringLiteral("TY"));
    // Paid on 15-Jul, after the 60 free days from 01-Apr. April to July are four started months,
    // so the penalty is 4 x 2 percent of 300, 24.
    EXPECT_EQ(engine()
                  .GetTaxAmt(quarterly, QStringLiteral("Q"), QStringLiteral("15-Jul-2020"),
                             QStringLiteral("01-Apr-2020"), QStringLiteral("30-Jun-2020"))
                  .text(),
              amountText(300, 0, 24, 0, 0, QStringLiteral("30-Jun-2020")));

    // A piece whose rebate takes all its tax bears no penalty.
    EXPECT_EQ(engine()
                  .GetTaxAmt(vehicle(QStringLiteral("TX")), QStringLiteral("Q"),
                             QStringLiteral("15-Jul-2020"), QStringLiteral("01-Apr-2020"),
                             QStringLiteral("30-Jun-2020"))
                  .text(),
              amountText(300, 0, 0, 300, 0, QStringLiteral("30-Jun-2020")));

    // An exemption enclosing the piece exempts its whole months (the last, broken by the
    // piece's end, is left out); the penalty is figured on what remains.
    TaxVehicle exempted = quarterly;
    // The exemption is looked up by registration number, so the vehicle needs one. April and May
    // are exempt, 200, and four months at 2 percent on the remaining 100 give 8.
    exempted.regNo = kRegistered;
    insert(QStringLiteral("tax_exem"), {{"regn_no", kRegistered},
                                        {"exem_fr", QDate(2019, 1, 1)},
                                        {"exem_to", QDate(2022, 1, 1)}});
    EXPECT_EQ(engine()
                  .GetTaxAmt(exempted, QStringLiteral("Q"), QStringLiteral("15-Jul-2020"),
                             QStringLiteral("01-Apr-2020"), QStringLiteral("30-Jun-2020"))
                  .text(),
              amountText(300, 200, 8, 0, 0, QStringLiteral("30-Jun-2020")));

    const TaxVehicle yearly = vehicle(QStringLiteral("TK"));
    // Row 1 holds the levy, reported in the surcharge column, and is inserted only now because it
    // would alter the results above. The blank after "%" is ignored, so 2 percent of 1000 gives
    // 20.
    insert(QStringLiteral("tax_parameter"), {{"param_cd", 1}, {"amt_type", "% "}, {"amount", 2}});
    EXPECT_EQ(engine()
                  .GetTaxAmt(yearly, QStringLiteral("Y"), QStringLiteral("01-Jan-2020"),
                             QStringLiteral("01-Apr-2020"), QStringLiteral("31-Mar-2021"))
                  .text(),
              amountText(1000, 0, 0, 0, 20, QStringLiteral("31-Mar-2021")));
    // Any levy type other than a percentage is taken as an amount, here a flat 50.
    cnn().exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'Rs.', amount = 50 WHERE param_cd = 1"));
    EXPECT_EQ(engine()
                  .GetTaxAmt(yearly, QStringLiteral("Y"), QStringLiteral("01-Jan-2020"),
                             QStringLiteral("01-Apr-2020"), QStringLiteral("31-Mar-2021"))
                  .text(),
              amountText(1000, 0, 0, 0, 50, QStringLiteral("31-Mar-2021")));

    // Unlike GetTaxSlabAmt, this call passes a failure on as an exception and returns no zero
    // figures.
    EXPECT_THROW(engine().GetTaxAmt(yearly, QStringLiteral("Y"), QStringLiteral("tomorrow"),
                                    QStringLiteral("01-Apr-2020"), QStringLiteral("31-Mar-2021")),
                 std::exception);
}

TEST_F(TaxCalculation, ReadsThatCannotChangeAreMadeOncePerCall)
{
    TaxVehicle v = vehicle(QStringLiteral("TY"));
    v.regNo = kRegistered;
    // Only the difference counts, so the statements that set up the fixture do not matter.
    const qint64 before = cnn().statementCount();
    engine().GetTaxAmt(v, QStringLiteral("Q"), QStringLiteral("01-Jan-2000"),
                       QStringLiteral("01-Apr-2020"), QStringLiteral("31-Mar-2022"));
    // The sum is 14. A read moved from once a call to once a quarter would send eight statements
    // where one was sent, and so raise it to 21.
    const qint64 sent = cnn().statementCount() - before;
    // Eight quarters: the class parameters, the slab's components, the exemptions, the grace
    // days, the penalty rule (two look-ups: none applies to a payment in 2000) and the levy are
    // read once; each quarter sends its slab query.
    EXPECT_EQ(sent, 1 + 1 + 1 + 1 + 2 + 1 + 8);
}

TEST_F(TaxCalculation, EveryMeasureCountsItsFigure)
{
    // One unit of 1 a unit: the tax is the figure, every started unit counted whole (floor
    // area pro rata).
    TaxVehicle v;
    // Each measure has a figure of its own, so reading the wrong one changes the tax and fails the
    // case.
    v.vchClass = 31;
    v.seat = 12;
    v.unladenWt = 2500;
    v.ladenWt = 16000;
    v.hp = 120.4;
    v.cc = 1498;
    v.saleAmt = 300000;
    v.noOfTrips = 4;
    v.routeOneWay = 35;
    v.standing = 20;
    v.regDate = QStringLiteral("01-Oct-2015"); // 5.5 years at the start
    v.floorArea = 12.34;
    // The codes that are not a plain copy: 3 takes 120.4 up to 121, 6 multiplies 4 trips by 35 to
    // 140, 9 takes 5.5 years up to 6, and 10 takes 12.34 only up to the next tenth, 12.4.
    const std::pair<int, double> measures[] = {{0, 12},      {1, 2500}, {2, 16000}, {3, 121},
                                               {4, 1498},    {5, 300000}, {6, 140}, {7, 35},
                                               {8, 20},      {9, 6},    {10, 12.4}};
    for (const auto &[code, figure] : measures) {
        SCOPED_TRACE(code);
        // A family for each code, so that its slab is the only one found. No age band is stored
        // for it, so the registration date serves only as the measure of age.
        v.slabFamily = QStringLiteral("M%1").arg(code);
        slab(v.slabFamily, 1, {{"flat_rate", 1}, {"unit_no", 1}, {"unit_on", code}});
        EXPECT_EQ(engine()
                      .GetTaxSlabAmt(v, QStringLiteral("Y"), QStringLiteral("01-Apr-2021"),
                                     QStringLiteral("31-Mar-2022"))
                      .text(),
                  slabText(figure));
    }
}
