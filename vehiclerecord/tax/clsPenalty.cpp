// SPDX-License-Identifier: LicenseRef-QEB
// The late-payment penalty: the calculation, and a face over the penalty gateway.
#include "vehiclerecord/tax/clsPenalty.h"

#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "vehiclerecord/tax/TaxSlabPenaltyGateway.h"
#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSql.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::vehiclerecord {

using namespace taxsql;

clsPenalty::clsPenalty()
    : clsPenalty(db::cnnMain())
{
}

// The connection goes to the base gateway and is also kept, because the calculation opens further
// gateways on it.
clsPenalty::clsPenalty(db::Connection &connection)
    : TaxSlabPenaltyGateway(connection)
    , m_cnn(connection)
{
}

namespace {

/// Day and month of @p pattern in @p year; a 29 February of another year is 1 March.
QDate inYear(const QDate &pattern, int year)
{
    // Counting on from the first of the month keeps the date valid: 29 February in 2023 is 1
    // February plus 28 days, 1 March, where building it directly would give an invalid date.
    return QDate(year, pattern.month(), 1).addDays(pattern.day() - 1);
}

} // namespace

// ---- Calculation ---------------------------------------------------------------------------

double clsPenalty::CalculatePenalty(const QString &payMode, double amount,
                                    const QString &paymentDate, const QString &dueDate,
                                    int /*vhClass*/, int /*permitType*/, const QString &taxMode)
{
    // Both dates are parsed before the database is read, so a bad text fails early. The rule is
    // chosen by the payment date, not the due date; the vehicle class and permit type have no
    // influence.
    const QDate payment = taxmath::requireDay(paymentDate);
    const QDate due = taxmath::requireDay(dueDate);
    const int grace = graceDays();
    return CalculatePenalty(payMode, amount, payment, due, penaltyRule(taxMode, payment), grace);
}

// Works on a rule and grace days already fetched, and reads only the rate itself. The order
// matters: the exemption window comes first, then the free stretch, then the delay, which selects
// the rate row, and last the ceiling.
double clsPenalty::CalculatePenalty(const QString &payMode, double amount,
                                    const QDate &paymentDate, const QDate &dueDate,
                                    const db::Recordset &rule, int graceDays)
{
    if (rule.eof())
        return 0;

    // The window recurs yearly, so its stored years are ignored and the due date's year is used. A
    // window of 1 December to 31 January with a due date in 2023 runs from 1 December 2023 to 31
    // January 2024; both end days are free.
    if (!rule.isNull(QStringLiteral("exemption_from"))) {
        const QDate windowFrom = inYear(rule.date(QStringLiteral("exemption_from")), dueDate.year());
        QDate windowTo = inYear(rule.date(QStringLiteral("exemption_to")), dueDate.year());
        if (windowTo < windowFrom)
            windowTo = inYear(rule.date(QStringLiteral("exemption_to")), dueDate.year() + 1);
        if (paymentDate >= windowFrom && paymentDate <= windowTo)
            return 0;
    }

    // Only the periodic pay modes have a penalty-free stretch; for any other every payment
    // date counts as late, its delay counted from the due date.
    const bool periodic = payMode == QLatin1String("M") || payMode == QLatin1String("Q")
                          || payMode == QLatin1String("H") || payMode == QLatin1String("Y");
    // Only the limit of the pay mode in use is read, so a NULL in another mode's column does no
    // harm, while a NULL in this one throws.
    int limit = 0;
    if (payMode == QLatin1String("M"))
        limit = int(number(rule, QStringLiteral("month_limit_pay")));
    else if (payMode == QLatin1String("Q"))
        limit = int(number(rule, QStringLiteral("quarter_limit_pay")));
    else if (payMode == QLatin1String("H"))
        limit = int(number(rule, QStringLiteral("halfyr_limit_pay")));
    else if (payMode == QLatin1String("Y"))
        limit = int(number(rule, QStringLiteral("year_limit_pay")));
    // The due date itself is the first free day, hence the minus one: due 1 April with a limit of
    // 15 and 5 grace days, the last free day is 20 April.
    const QDate lastFree = dueDate.addDays(limit - 1 + graceDays);
    if (periodic && paymentDate <= lastFree)
        return 0;

    // With "D" a payment past the free stretch loses it altogether and is counted from the due
    // date; otherwise counting begins on the day after the last free one.
    const QDate start = !periodic
                                || rule.text(QStringLiteral("penalty_from")).trimmed().toUpper()
                                       == QLatin1String("D")
                            ? dueDate
                            : lastFree.addDays(1);
    const QString rateMode = rule.text(QStringLiteral("rate_mode")).trimmed().toUpper();
    qint64 delay = 0;
    if (rateMode == QLatin1String("M")) {
        if (paymentDate > start)
            delay = taxmath::monthsBetween(start, paymentDate) + 1;
    } else if (rateMode == QLatin1String("D")) {
        // Both end days count: from 16 April to 20 April is a delay of 5.
        if (paymentDate > start)
            delay = start.daysTo(paymentDate) + 1;
    } else {
        return 0;
    }

    const db::Recordset rate = TaxSlabPenaltyGateway(m_cnn).penaltyRate(
        number(rule, QStringLiteral("penalty_code")), delay);
    if (rate.eof())
        return 0;
    const double unitValue = number(rate, QStringLiteral("unit_value"));
    // A started unit is charged in full: a delay of 10 with a unit value of 7 makes 2 units. A
    // unit value of 0 charges the rate once, however long the delay, and avoids the division.
    const double units = unitValue == 0 ? 1 : double(roundUpAmount(double(delay) / unitValue));
    const double percentRate = number(rate, QStringLiteral("percent_rate"));
    // A percentage takes precedence, and the flat rate is read only without one. 5 percent of 2000
    // is 100 a unit, so 2 units cost 200.
    const double perUnit = percentRate > 0 ? amount * percentRate / 100
                                           : number(rate, QStringLiteral("flat_rate"));
    double penalty = units * perUnit;
    const double percentCeil = number(rate, QStringLiteral("percent_ceil"));
    const double flatCeil = number(rate, QStringLiteral("flat_ceil"));
    if (percentCeil > 0 || flatCeil > 0) {
        // The percentage ceiling likewise wins over the flat one: 8 percent of 2000 caps a penalty
        // of 200 at 160. When neither is above zero the penalty is unlimited.
        const double cap = percentCeil > 0 ? amount * percentCeil / 100 : flatCeil;
        if (penalty > cap)
            penalty = cap;
    }
    // Returned unrounded, unlike the result of calcPenaltyByMonths().
    return penalty;
}

int clsPenalty::graceDays()
{
    ClsTaxSlab parameters(m_cnn);
    const db::Recordset rs = parameters.GetTaxParameter(9999);
    // A missing parameter row or a NULL amount means no grace. A fractional amount is rounded half
    // to even, so 2.5 gives 2 days.
    if (rs.eof() || rs.isNull(QStringLiteral("amount")))
        return 0;
    return int(app::roundHalfEven(rs.number(QStringLiteral("amount"))));
}

QString clsPenalty::find_DateOfInterval(const QDate &date, const QString &interval,
                                        const QString &firstOrLast)
{
    return ClsTaxSlab::find_DateOfInterval(date, interval, firstOrLast);
}

qint64 clsPenalty::roundUpAmount(double amount)
{
    return taxmath::ceiling(amount);
}

// A calculation apart from CalculatePenalty(): the free days are fixed here, and neither an
// exemption window, grace days nor a ceiling applies.
qint64 clsPenalty::calcPenaltyByMonths(const QString &payMode, qint64 amount,
                                       const QString &paymentDate, const QString &dueDate)
{
    const QDate payment = taxmath::requireDay(paymentDate);
    const QDate due = taxmath::requireDay(dueDate);
    // Calendar months are compared without their days, so 31 May to 1 June already counts as one.
    qint64 months = (payment.year() * 12 + payment.month()) - (due.year() * 12 + due.month());
    if (due.month() == 4 && payment.month() == 4 && payment.year() == due.year())
        return 0;

    int freeDay = 0;
    if (payMode == QLatin1String("M"))
        freeDay = 7;
    else if (payMode == QLatin1String("Q"))
        freeDay = 10;
    else if (payMode == QLatin1String("H"))
        freeDay = 15;
    // Another pay mode outside April has no free day: the days count from the due date.
    QDate lastFree = due;
    // April and the yearly mode are tested first and override the free day of the other modes. A
    // monthly due date of 1 May is free until 7 May; one later than the free day keeps itself as
    // the last free day.
    if (due.month() == 4 || payMode == QLatin1String("Y"))
        lastFree = QDate(due.year(), 4, 30);
    else if (freeDay > 0 && due.day() <= freeDay)
        lastFree = QDate(due.year(), due.month(), freeDay);
    const qint64 days = lastFree.daysTo(payment);
    // Must precede the rate lookup, which selects by this count. Monthly, due 1 May and paid 10
    // June: one calendar month plus one for passing the 7th makes 2, while the days from 7 May
    // come to 34.
    if (freeDay > 0 && payment.day() > freeDay)
        ++months;

    const db::Recordset rate = penaltyRateOn(payment, months);
    if (rate.eof())
        return 0;
    const double percentRate = number(rate, QStringLiteral("percent_rate"));
    const double r = percentRate > 0 ? double(amount) * percentRate / 100
                                     : number(rate, QStringLiteral("flat_rate"));
    const QString mode = rate.text(QStringLiteral("rate_mode"));
    // Stays the plain rate, charged once, when the rate mode is none of those below. The longer
    // modes spread their rate over months: 100 a quarter for 2 months is 66.67.
    double figure = r;
    if (mode == QLatin1String("D"))
        figure = double(days) * r;
    else if (mode == QLatin1String("M"))
        figure = double(months) * r;
    else if (mode == QLatin1String("Q"))
        figure = double(months) * r / 3;
    else if (mode == QLatin1String("H"))
        figure = double(months) * r / 6;
    else if (mode == QLatin1String("Y"))
        figure = double(months) * r / 12;
    // Rounding up happens once, after the division, so 66.67 becomes 67.
    return roundUpAmount(figure);
}

} // namespace qeb::vehiclerecord
