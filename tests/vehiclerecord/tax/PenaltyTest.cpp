// SPDX-License-Identifier: LicenseRef-QEB
// The late-payment penalty: rule choice, window, free limit with grace, delay, units, caps.
#include "TaxEngineFixture.h"

#include "vehiclerecord/tax/clsPenalty.h"

namespace qeb::test {

/// Reaches the class's private calculations, which nothing in the program calls.
struct PenaltyProbe
{
    // Compiles only while clsPenalty grants access to a struct of this name in qeb::test, so
    // renaming or moving the struct needs a change in that class too.
    static qint64 roundUpAmount(double amount)
    {
        return vehiclerecord::clsPenalty::roundUpAmount(amount);
    }
    static qint64 byMonths(vehiclerecord::clsPenalty &penalty, const char *payMode,
                           qint64 amount, const char *payment, const char *due)
    {
        return penalty.calcPenaltyByMonths(QLatin1String(payMode), amount,
                                           QLatin1String(payment), QLatin1String(due));
    }
};

} // namespace qeb::test

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

// The penalty_slab_param row of a case. The defaults serve tax mode Q, count started months and
// begin at the due date; the cases vary a field or two.
struct Rule
{
    const char *taxMode = "Q";
    const char *rateMode = "M";
    const char *penaltyFrom = "D";
    // Left null, the two dates set no window.
    QDate windowFrom;
    QDate windowTo;
};

// The penalty_slab row of a case. The default is 2 percent a unit, 20 on the tax of 1000 used
// throughout, and a ceiling of 0 means no ceiling.
struct Rate
{
    // Bounds on the counted delay. A delay outside them finds no rate and costs nothing.
    int periodFrom = 0;
    int periodTo = 999;
    double percentRate = 2;
    double flatRate = 0;
    double percentCeil = 0;
    double flatCeil = 0;
    // How many counted months or days make one charged unit, a started unit counting whole: 01-Apr
    // to 15-Jul is four months, so a value of 3 gives two units, 40. A value of 0 charges the rate
    // once.
    int unitValue = 1;
    /// Read only by the by-months penalty.
    const char *rateMode = nullptr;
};

struct Case
{
    const char *name;
    Rule rule;
    Rate rate;
    int grace;
    // Picks the free limit, while taxMode picks the rule: "O" with "Q" applies the Q rule but has
    // no free days.
    const char *payMode;
    const char *taxMode;
    const char *due;
    const char *payment;
    double expected;
};

class Penalty : public test::TaxEngineFixture
{
protected:
    // Empties both tables before writing, so each case is priced by exactly one rule and one rate.
    // Left-over rows would compete under the same penalty code.
    void use(const Rule &rule, const Rate &rate, int grace)
    {
        cnn().exec(QStringLiteral("DELETE FROM penalty_slab"));
        cnn().exec(QStringLiteral("DELETE FROM penalty_slab_param"));
        // An UPDATE, so the row for 9999 must already exist; otherwise the grace would be dropped
        // without an error.
        cnn().exec(QStringLiteral("UPDATE tax_parameter SET amount = ? WHERE param_cd = 9999"), {grace});
        // A limit counts the due date as its first day: 30 days from 01-Apr end on 30-Apr, and 10
        // days end on 10-Apr.
        insert(QStringLiteral("penalty_slab_param"),
               {{"penalty_code", 1}, {"tax_mode", rule.taxMode}, {"rate_mode", rule.rateMode},
                {"month_limit_pay", 10}, {"quarter_limit_pay", 30}, {"halfyr_limit_pay", 45},
                {"year_limit_pay", 60}, {"exemption_from", rule.windowFrom},
                {"exemption_to", rule.windowTo}, {"slab_from_date", QDate(2000, 4, 1)},
                {"slab_to_date", QDate(2099, 3, 31)}, {"penalty_from", rule.penaltyFrom}});
        insertRate(rate);
    }

    // Adds without clearing, so a caller that wants a single rate empties penalty_slab first.
    void insertRate(const Rate &rate)
    {
        insert(QStringLiteral("penalty_slab"),
               {{"penalty_code", 1}, {"penalty_sub_code", 1}, {"period_from", rate.periodFrom},
                {"period_to", rate.periodTo}, {"percent_rate", rate.percentRate},
                {"flat_rate", rate.flatRate}, {"percent_ceil", rate.percentCeil},
                {"flat_ceil", rate.flatCeil}, {"unit_value", rate.unitValue},
                {"slab_from_date", QDate(2000, 4, 1)}, {"slab_to_date", QDate(2099, 3, 31)},
                {"rate_mode", rate.rateMode ? QVariant(QLatin1String(rate.rateMode)) : QVariant()}});
    }
};

} // namespace

TEST_F(Penalty, OfALatePayment)
{
    const Rule q;
    const Rate r;
    Rule days = q;
    days.rateMode = "D";
    // "X" counts from the day after the last free one: free until 30-Apr and paid on 10-May makes
    // 10 days, at a flat 3 a day 30.
    days.penaltyFrom = "X";
    Rate flat = r;
    flat.percentRate = 0;
    flat.flatRate = 3;
    Rate once = r;
    once.unitValue = 0;
    Rate perThree = r;
    perThree.unitValue = 3;
    Rate percentCap = r;
    // 3 percent of 1000 is 30, below the 40 that two months would cost, so the ceiling decides.
    percentCap.percentCeil = 3;
    Rate flatCap = r;
    flatCap.flatCeil = 25;
    Rule window = q;
    // The window recurs each year by day and month, here across the turn of the year. 15-Jan-2021
    // falls inside it and costs nothing; 01-Feb-2021 falls outside and pays for December, January
    // and February, 60.
    window.windowFrom = QDate(1999, 12, 1);
    window.windowTo = QDate(2000, 1, 31);
    Rule fallback = q;
    // An "R" rule serves a tax mode that has no rule of its own, here "Y".
    fallback.taxMode = "R";
    Rule otherRateMode = q;
    otherRateMode.rateMode = "X";
    Rate shortDelays = r;
    // Two months of delay exceed this upper bound, so no rate matches.
    shortDelays.periodTo = 1;
    Rule lowerCase = q;
    lowerCase.rateMode = "m";
    lowerCase.penaltyFrom = "d";

    const Case cases[] = {
        {"on the last free day", q, r, 0, "Q", "Q", "01-Apr-2020", "30-Apr-2020", 0},
        {"a day late counts both months", q, r, 0, "Q", "Q", "01-Apr-2020", "01-May-2020", 40},
        {"grace days move the last free day", q, r, 5, "Q", "Q", "01-Apr-2020", "05-May-2020", 0},
        {"late after the grace", q, r, 5, "Q", "Q", "01-Apr-2020", "06-May-2020", 40},
        {"days from the day after the free limit", days, flat, 0, "Q", "Q", "01-Apr-2020",
         "10-May-2020", 30},
        {"a unit value of 0 charges once", q, once, 0, "Q", "Q", "01-Apr-2020", "15-Jul-2020", 20},
        {"started units of three months", q, perThree, 0, "Q", "Q", "01-Apr-2020", "15-Jul-2020",
         40},
        {"a percentage ceiling", q, percentCap, 0, "Q", "Q", "01-Apr-2020", "01-May-2020", 30},
        {"a flat ceiling", q, flatCap, 0, "Q", "Q", "01-Apr-2020", "01-May-2020", 25},
        {"inside the yearly window", window, r, 0, "Q", "Q", "01-Dec-2020", "15-Jan-2021", 0},
        {"after the yearly window", window, r, 0, "Q", "Q", "01-Dec-2020", "01-Feb-2021", 60},
        {"the R rule stands in", fallback, r, 0, "Q", "Y", "01-Apr-2020", "01-May-2020", 40},
        {"no rule for the mode", q, r, 0, "Q", "Y", "01-Apr-2020", "01-May-2020", 0},
        {"a rate mode that counts nothing", otherRateMode, r, 0, "Q", "Q", "01-Apr-2020",
         "01-May-2020", 0},
        {"no rate for the delay", q, shortDelays, 0, "Q", "Q", "01-Apr-2020", "01-May-2020", 0},
        {"a mode without a free limit counts from the due date", q, r, 0, "O", "Q", "01-Apr-2020",
         "02-May-2020", 40},
        // Every payment date of such a mode is late, also within the grace days.
        {"a mode without a free limit has no grace", q, r, 5, "O", "Q", "01-Apr-2020",
         "03-Apr-2020", 20},
        {"codes in lower case", lowerCase, r, 0, "Q", "Q", "01-Apr-2020", "01-May-2020", 40},
        {"monthly limit", q, r, 0, "M", "Q", "01-Apr-2020", "10-Apr-2020", 0},
        {"monthly limit passed", q, r, 0, "M", "Q", "01-Apr-2020", "11-Apr-2020", 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        use(c.rule, c.rate, c.grace);
        // Built after the rows are written and anew for each case, so nothing an object may keep
        // from an earlier rule reaches the next case.
        clsPenalty penalty(cnn());
        EXPECT_DOUBLE_EQ(penalty.CalculatePenalty(QLatin1String(c.payMode), 1000,
                                                  QLatin1String(c.payment), QLatin1String(c.due), 7,
                                                  0, QLatin1String(c.taxMode)),
                         c.expected);
    }
}

TEST_F(Penalty, FailuresReachTheCaller)
{
    use(Rule{}, Rate{}, 0);
    clsPenalty penalty(cnn());
    // A payment date that does not exist must raise an error, since a returned 0 would read as "no
    // penalty due".
    EXPECT_THROW(penalty.CalculatePenalty(QStringLiteral("Q"), 1000, QStringLiteral("31-Feb-2020"),
                                          QStringLiteral("01-Apr-2020"), 7, 0, QStringLiteral("Q")),
                 std::exception);
    // Both dates are valid this time, so the empty quarterly limit is the only cause left for the
    // error.
    cnn().exec(QStringLiteral("UPDATE penalty_slab_param SET quarter_limit_pay = NULL"));
    EXPECT_THROW(penalty.CalculatePenalty(QStringLiteral("Q"), 1000, QStringLiteral("01-May-2020"),
                                          QStringLiteral("01-Apr-2020"), 7, 0, QStringLiteral("Q")),
                 std::exception);
}

TEST_F(Penalty, RoundingUpTakesTheNextWholeNumber)
{
    const struct
    {
        // Rounds towards positive infinity: 2.1 becomes 3, a whole 2 stays 2, and -2.5 becomes -2,
        // not -3.
        double amount;
        qint64 expected;
    } cases[] = {{2.1, 3}, {2.5, 3}, {3.5, 4}, {2, 2}, {-2.5, -2}};
    for (const auto &c : cases)
        EXPECT_EQ(test::PenaltyProbe::roundUpAmount(c.amount), c.expected) << c.amount;
}

TEST_F(Penalty, ByMonthsCountsFromTheFixedFreeDays)
{
    struct MonthCase
    {
        const char *name;
        // Goes into the rate row, because this calculation reads its mode there and not from the
        // rule.
        const char *rateMode;
        double percentRate;
        double flatRate;
        int periodTo;
        const char *payMode;
        const char *due;
        const char *payment;
        // "M" from 05-Jun to 20-Aug is two months and one more for passing the 7th, 3 x 20 = 60.
        // "D" from 10-Jul to 15-Jul is five days, 100. "H" and "Y" charge fractions of a unit,
        // hence 4 and 5.
        qint64 expected;
    };
    // Tax 1000 at 2 % is 20 a unit.
    const MonthCase cases[] = {
        {"paid in the April it fell due", "M", 2, 0, 999, "Q", "01-Apr-2020", "29-Apr-2020", 0},
        {"monthly, two months and past the 7th", "M", 2, 0, 999, "M", "05-Jun-2020",
         "20-Aug-2020", 60},
        {"monthly, by the 7th", "M", 0, 15, 999, "M", "01-Jun-2020", "05-Jun-2020", 0},
        {"quarterly by days from the 10th", "D", 2, 0, 999, "Q", "01-Jul-2020", "15-Jul-2020",
         100},
        {"half-yearly from a due date past the 15th", "H", 2, 0, 999, "H", "20-Oct-2020",
         "25-Oct-2020", 4},
        {"yearly counts from 30 April", "Y", 2, 0, 999, "Y", "01-Oct-2020", "05-Jan-2021", 5},
        {"an April due date counts days from 30 April", "D", 2, 0, 999, "M", "01-Apr-2020",
         "03-May-2020", 60},
        {"another rate mode charges the rate once", "X", 2, 0, 999, "M", "05-Jun-2020",
         "20-Aug-2020", 20},
        {"no rate for so many months", "M", 2, 0, 1, "M", "05-Jun-2020", "20-Aug-2020", 0},
        {"no rate for the payment day", "M", 2, 0, 999, "M", "05-Jun-2099", "20-Aug-2099", 0},
    };
    for (const MonthCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the rates are replaced. No rule row is written here, as the free days of this
        // calculation are fixed and not read from penalty_slab_param.
        cnn().exec(QStringLiteral("DELETE FROM penalty_slab"));
        Rate rate;
        rate.periodTo = c.periodTo;
        rate.percentRate = c.percentRate;
        rate.flatRate = c.flatRate;
        rate.rateMode = c.rateMode;
        insertRate(rate);
        clsPenalty penalty(cnn());
        // The call takes the payment date before the due date, the reverse of the order in the
        // table above.
        EXPECT_EQ(test::PenaltyProbe::byMonths(penalty, c.payMode, 1000, c.payment, c.due),
                  c.expected);
    }
}
