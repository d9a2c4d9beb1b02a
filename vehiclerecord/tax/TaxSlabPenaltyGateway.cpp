// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/tax/TaxSlabPenaltyGateway.h"

#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSql.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <limits>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace taxsql;

// Keeps late-payment penalty rules in penalty_slab_param and their rate rows in penalty_slab,
// joined by penalty_code, and looks up the ones that fit a payment. penaltyRule picks a rule by
// tax mode and day, and penaltyRate picks a rate row by penalty code and length of delay. The four
// writes each run in inOwnTransaction, and the two inserts also take a key lock before they read
// the highest number in use. The remaining lookups turn category codes into class ranges and build
// lists of classes and permits. The methods share no state but the connection, which the gateway
// holds for its whole life.
TaxSlabPenaltyGateway::TaxSlabPenaltyGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// The period bounds are inclusive, so with rows 1 to 3 and 3 to 6 a delay of 3 fits both, and the
// lower sub code wins. A delay outside every period, or a null code, gives an empty recordset, so
// check eof() before reading a rate.
db::Recordset TaxSlabPenaltyGateway::penaltyRate(const QVariant &penaltyCode, qint64 delay)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM penalty_slab WHERE penalty_code = ?"
                                      " AND ? BETWEEN period_from AND period_to ORDER BY penalty_sub_code LIMIT 1"),
                       {penaltyCode, delay});
}

// Selects by day instead of by penalty code: the payment date and the number of months must both
// lie in the same row's inclusive ranges. If rows of several codes fit, the lowest code and then
// the lowest sub code decides.
db::Recordset TaxSlabPenaltyGateway::penaltyRateOn(const QDate &paymentDate, qint64 months)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM penalty_slab"
                                      " WHERE ? BETWEEN slab_from_date AND slab_to_date"
                                      " AND ? BETWEEN period_from AND period_to"
                                      " ORDER BY penalty_code, penalty_sub_code LIMIT 1"),
                       {paymentDate, months});
}

// ---- Masters -------------------------------------------------------------------------------

bool TaxSlabPenaltyGateway::InsertPenaltySlab(int penaltyCode, int periodFrom, int periodTo,
                                              double percentRate, double flatRate,
                                              double percentCeil, double flatCeil, int unitValue)
{
    return inOwnTransaction(m_cnn, [&] {
        // The lock has to come before the max() query. Otherwise two inserts for one code could
        // read the same maximum and take the same sub code. The key contains the code, so inserts
        // for different codes do not wait for each other.
        db::lockKey(m_cnn, QStringLiteral("penalty_slab:%1").arg(penaltyCode));
        const QVariant last = m_cnn.scalar(
            QStringLiteral("SELECT max(penalty_sub_code) FROM penalty_slab WHERE penalty_code = ?"),
            {penaltyCode});
        // max() over no rows yields null, so the first rate of a code gets sub code 1; with a
        // highest sub code of 3 the new row gets 4.
        const qint64 subCode = last.isNull() ? 1 : last.toLongLong() + 1;
        m_cnn.exec(QStringLiteral("INSERT INTO penalty_slab (penalty_code, penalty_sub_code, period_from,"
                                  " period_to, percent_rate, flat_rate, percent_ceil, flat_ceil, unit_value)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {penaltyCode, subCode, periodFrom, periodTo, percentRate, flatRate, percentCeil,
                    flatCeil, unitValue});
    });
}

bool TaxSlabPenaltyGateway::UpdatePenaltySlab(int penaltyCode, int penaltySubCode, int periodFrom,
                                              int periodTo, double percentRate, double flatRate,
                                              double percentCeil, double flatCeil, int unitValue)
{
    return inOwnTransaction(m_cnn, [&] {
        // The two key values come last in the list because the placeholders are filled by position
        // and the WHERE clause follows the SET list. The keys themselves do not change, so no
        // numbering lock is needed here. The affected row count goes to requireRows along with the
        // message for a rate that does not exist.
        requireRows(m_cnn.exec(QStringLiteral("UPDATE penalty_slab SET period_from = ?, period_to = ?,"
                                              " percent_rate = ?, flat_rate = ?, percent_ceil = ?, flat_ceil = ?,"
                                              " unit_value = ? WHERE penalty_code = ? AND penalty_sub_code = ?"),
                               {periodFrom, periodTo, percentRate, flatRate, percentCeil, flatCeil, unitValue,
                                penaltyCode, penaltySubCode}),
                    QStringLiteral("No penalty rate %1 of rule %2.").arg(penaltySubCode).arg(penaltyCode));
    });
}

bool TaxSlabPenaltyGateway::InsertPenaltyParam(
    const QString &rateMode, int monthLimit, int quarterLimit, int halfYearLimit, int yearLimit,
    const QString &exemptionFrom, const QString &exemptionTo, const QString &slabFromDate,
    const QString &slabToDate, const QString &penaltyFrom, const QString &vhClass,
    const QString &permitType, const QString &taxMode)
{
    return inOwnTransaction(m_cnn, [&] {
        // The start day is parsed first because both statements below depend on it: it closes the
        // previous rule and opens the new one.
        const QDate from = taxmath::requireDay(slabFromDate);
        // Penalty codes are numbered across the whole table, so this key carries no code, unlike
        // the one for rate rows. It also covers the closing of the previous rule, which relies on
        // the same maximum.
        db::lockKey(m_cnn, QStringLiteral("penalty_slab_param"));
        const QVariant last =
            m_cnn.scalar(QStringLiteral("SELECT max(penalty_code) FROM penalty_slab_param"));
        // An empty table counts as 0, which makes the first rule number 1.
        const qint64 latest = last.isNull() ? 0 : last.toLongLong();
        // Ends the rule with the highest code on the day before the new one starts. penaltyRule
        // compares dates inclusively, so a shared day would fit both: a rule starting on 1 April
        // closes the previous one on 31 March. The row count is not checked, since the first rule
        // has no predecessor.
        m_cnn.exec(QStringLiteral("UPDATE penalty_slab_param SET slab_to_date = ? WHERE penalty_code = ?"),
                   {from.addDays(-1), latest});
        m_cnn.exec(QStringLiteral("INSERT INTO penalty_slab_param (penalty_code, tax_mode, rate_mode,"
                                  " month_limit_pay, quarter_limit_pay, halfyr_limit_pay, year_limit_pay,"
                                  " exemption_from, exemption_to, slab_from_date, slab_to_date,"
                                  " penalty_from, vh_class, permit_type)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {latest + 1, taxMode, rateMode, monthLimit, quarterLimit, halfYearLimit,
                    yearLimit, dateOrNull(exemptionFrom), dateOrNull(exemptionTo), from,
                    dateOrNull(slabToDate), penaltyFrom, vhClass, permitType});
    });
}

// Leaves tax_mode, slab_from_date and slab_to_date as they are, so an edit cannot move a rule to
// another mode or period. The end date changes when InsertPenaltyParam adds a successor.
bool TaxSlabPenaltyGateway::UpdatePenaltyParam(int penaltyCode, const QString &rateMode,
                                               int monthLimit, int quarterLimit, int halfYearLimit,
                                               int yearLimit, const QString &exemptionFrom,
                                               const QString &exemptionTo,
                                               const QString &penaltyFrom, const QString &vhClass,
                                               const QString &permitType)
{
    return inOwnTransaction(m_cnn, [&] {
        requireRows(m_cnn.exec(QStringLiteral("UPDATE penalty_slab_param SET rate_mode = ?, month_limit_pay = ?,"
                                              " quarter_limit_pay = ?, halfyr_limit_pay = ?, year_limit_pay = ?,"
                                              " exemption_from = ?, exemption_to = ?, penalty_from = ?,"
                                              " vh_class = ?, permit_type = ? WHERE penalty_code = ?"),
                               {rateMode, monthLimit, quarterLimit, halfYearLimit, yearLimit,
                                dateOrNull(exemptionFrom), dateOrNull(exemptionTo), penaltyFrom, vhClass,
                                permitType, penaltyCode}),
                    QStringLiteral("No penalty rule %1.").arg(penaltyCode));
    });
}

db::Recordset TaxSlabPenaltyGateway::GetPenaltySlab(int penaltyCode, int subCode)
{
    // Sub code 0 asks for all rates of the rule. InsertPenaltySlab numbers from 1, so 0 does not
    // collide with a sub code it assigned.
    if (subCode != 0)
        return m_cnn.openRecordset(
            QStringLiteral("SELECT * FROM penalty_slab WHERE penalty_code = ? AND penalty_sub_code = ?"
                           " ORDER BY penalty_code, penalty_sub_code"),
            {penaltyCode, subCode});
    return m_cnn.openRecordset(QStringLiteral("SELECT * FROM penalty_slab WHERE penalty_code = ?"
                                              " ORDER BY penalty_code, penalty_sub_code"),
                               {penaltyCode});
}

db::Recordset TaxSlabPenaltyGateway::GetPenaltyParam(int penaltyCode)
{
    // Code 0 lists every rule, as InsertPenaltyParam assigns codes from 1.
    if (penaltyCode != 0)
        return m_cnn.openRecordset(
            QStringLiteral("SELECT * FROM penalty_slab_param WHERE penalty_code = ? ORDER BY penalty_code"),
            {penaltyCode});
    return m_cnn.openRecordset(
        QStringLiteral("SELECT * FROM penalty_slab_param ORDER BY penalty_code"));
}

// ---- Lookups -------------------------------------------------------------------------------

QString TaxSlabPenaltyGateway::getVhClassEffDate(const QString &category, int lowerClass,
                                                 int upperClass, const QString &effDate)
{
    // A row fits when either given bound lies within its class range: for classes 5 to 15, a row
    // covering 10 to 20 fits through 15. Rows dated before effDate are left out, and the
    // descending order puts the latest date first, which is the one returned.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT info_eff_date FROM tax_addl_info WHERE vehicle_type = ?"
                       " AND info_eff_date >= ? AND (? BETWEEN lower_veh_class AND upper_veh_class"
                       " OR ? BETWEEN lower_veh_class AND upper_veh_class)"
                       " ORDER BY info_eff_date DESC"),
        {category, dateOrNull(effDate), lowerClass, upperClass});
    // Callers get the text FALSE instead of a date when nothing fits, so they must test for it
    // before parsing the result.
    if (rs.eof())
        return QStringLiteral("FALSE");
    return taxmath::dayText(rs.date(QStringLiteral("info_eff_date")));
}

db::Recordset TaxSlabPenaltyGateway::getVehicleClasses(QString &category, bool codeFirst)
{
    // Upper-cases the caller's own string, since category is passed by reference; the caller sees
    // the changed text afterwards.
    category = category.toUpper();
    // An unknown category keeps both bounds at 0, so the range then admits only class number 0 and
    // not the whole table.
    int lower = 0;
    int upper = 0;
    if (category == QLatin1String("PV")) {
        lower = 1, upper = 50;
    } else if (category == QLatin1String("PS")) {
        lower = 51, upper = 100;
    } else if (category == QLatin1String("GD")) {
        lower = 101, upper = 150;
    } else if (category == QLatin1String("PG")) {
        lower = 151, upper = 151;
    } else if (category == QLatin1String("OT")) {
        lower = 152, upper = 500;
    } else if (category == QLatin1String("ALL")) {
        lower = 1, upper = 500;
    }
    // Pads the code to three digits, so class 7 reads 007. lpad also cuts longer text to three
    // characters.
    const QString code = QStringLiteral("lpad(btrim(class_cd), 3, '0')");
    // With codeFirst the result has one column, such as 007:description, under the name class_cd.
    // Without it, code and description are separate columns in that order, which GetVehicleClass
    // reads by position.
    const QString select = codeFirst ? code + QStringLiteral(" || ':' || cl_desc AS class_cd")
                                     : code + QStringLiteral(" AS class_cd, cl_desc");
    return m_cnn.openRecordset(QStringLiteral("SELECT %1 FROM vhclass_cd WHERE %2 BETWEEN ? AND ?"
                                              " ORDER BY %2")
                                   .arg(select, QLatin1String(kClassNumber)),
                               {lower, upper});
}

QStringList TaxSlabPenaltyGateway::getPermit(const QString &category)
{
    // A single NORECORDS entry stands for an empty result, so callers must check for it before
    // treating the entries as permits. PV returns it without a query.
    const QStringList none{QStringLiteral("NORECORDS")};
    if (category == QLatin1String("PV"))
        return none;
    // For PS, GD and PG a permit must cover the whole class range, because both ends are tested:
    // for PS, 51 to 120 fits but 60 to 100 does not, as 51 lies outside. SP only needs both bounds
    // at 201 or above. Any other text leaves the filter empty and lists all permits. The
    // comparison is case-sensitive.
    QString where;
    if (category == QLatin1String("PS"))
        where = QStringLiteral(" WHERE 51 BETWEEN lvh_class AND uvh_class AND 100 BETWEEN lvh_class AND uvh_class");
    else if (category == QLatin1String("GD"))
        where = QStringLiteral(" WHERE 101 BETWEEN lvh_class AND uvh_class AND 150 BETWEEN lvh_class AND uvh_class");
    else if (category == QLatin1String("PG"))
        where = QStringLiteral(" WHERE 151 BETWEEN lvh_class AND uvh_class AND 200 BETWEEN lvh_class AND uvh_class");
    else if (category == QLatin1String("SP"))
        where = QStringLiteral(" WHERE lvh_class >= 201 AND uvh_class >= 201");
    const db::Recordset rs =
        m_cnn.query(QStringLiteral("SELECT pdesc, pcode FROM pmt_mast") + where + QStringLiteral(" ORDER BY pcode"));
    QStringList permits;
    for (const db::Recordset::Row &row : rs.rows())
        permits << (row.value(0).toString() + QLatin1Char(':') + app::plainNumber(row.value(1).toDouble()))
                       .trimmed();
    return permits.isEmpty() ? none : permits;
}

QStringList TaxSlabPenaltyGateway::GetVehicleClass()
{
    // Needs a named variable because getVehicleClasses takes the category by non-const reference.
    QString all = QStringLiteral("ALL");
    const db::Recordset rs = getVehicleClasses(all, false);
    requireOpen(rs);
    QStringList classes;
    // Puts the description before the code, giving entries such as description:007. This depends
    // on the two-column form requested with codeFirst false.
    for (const db::Recordset::Row &row : rs.rows())
        classes << row.value(1).toString() + QLatin1Char(':') + row.value(0).toString();
    return classes;
}

// ---- Calculation ---------------------------------------------------------------------------





db::Recordset TaxSlabPenaltyGateway::penaltyRule(const QString &taxMode, const QDate &paymentDate)
{
    // One statement serves both attempts, so the fallback applies the same date test and the same
    // choice of the lowest code.
    const QString ruleSql = QStringLiteral("SELECT * FROM penalty_slab_param WHERE tax_mode = ?"
                                           " AND ? BETWEEN slab_from_date AND slab_to_date"
                                           " ORDER BY penalty_code LIMIT 1");
    db::Recordset rule = m_cnn.query(ruleSql, {taxMode, paymentDate});
    // A rule of the requested mode takes precedence, and mode R is tried only when none covers the
    // day. The result can still be empty after that, so callers must check eof().
    if (rule.eof())
        rule = m_cnn.query(ruleSql, {QStringLiteral("R"), paymentDate});
    return rule;
}


} // namespace qeb::vehiclerecord
