// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleCancelRegisterGateway.h"

#include "app/LookedUpText.h"

namespace qeb::vehicle {

namespace {

// Builds and runs the queries of a register of cancelled or newly registered vehicles: the choices
// of its two filters, a listing and a count per type and class. Both detail() and summary() take
// their FROM part and bound values from from(), so the same days and filters apply to each. That
// part names the vehicles a, the class b and the type c, and the SELECT lists depend on these
// aliases. The two all-choices texts head the choice lists and are compared with the criteria
// again in from(), so the lists and the test must share them.
const QString kAllTypes = QStringLiteral("ALL TYPE");
const QString kAllClasses = QStringLiteral("ALL CLASS");

/// The rows of the option with their joins, and the values bound to them in order.
QString from(const VehicleCancelRegisterGateway::Criteria &c, db::Params &params)
{
    QString sql;
    // The last day is bound as the day after it with a strict <, so times on that day count: a
    // range to 31/03/2024 gives < 01/04/2024. The assignment replaces whatever the caller's list
    // held, so it must come before the filter values are appended.
    params = {c.from, c.to.addDays(1)};
    if (c.registrations) {
        // Registrations of this state only: numbers that begin with DV.
        sql = QStringLiteral(" FROM (SELECT a.regn_no, a.regn_dt AS entdate, a.regn_type, a.vh_class"
                             " FROM owner a WHERE a.regn_dt >= ? AND a.regn_dt < ?"
                             " AND substr(a.regn_no, 1, 2) = 'DV') a");
    } else {
        // A cancelled number without a vehicle record has no type and class.
        sql = QStringLiteral(" FROM (SELECT a.regn_no, a.cancel_dt AS entdate,"
                             " coalesce(b.regn_type, 'NA') AS regn_type,"
                             " coalesce(b.vh_class, '0') AS vh_class"
                             " FROM rc_cancel a LEFT JOIN owner b ON a.regn_no = b.regn_no"
                             " WHERE a.cancel_dt >= ? AND a.cancel_dt < ?) a");
    }
    // The code tables (tables without a key) one row per code: a code held twice counts and
    // lists a vehicle once.
    if (c.classText.trimmed() == kAllClasses) {
        sql += app::leftJoinOnePerCode(QStringLiteral("vhclass_cd"), QStringLiteral("class_cd"),
                                       QStringLiteral("cl_desc"), QStringLiteral("b"),
                                       QStringLiteral("a.vh_class"));
    } else {
        // The inner join is what filters: vehicles of other classes find no row in b and drop out.
        // The placeholder inside the subquery comes after the two dates, so the class is bound
        // third.
        sql += QStringLiteral(" JOIN %1 b ON a.vh_class = b.class_cd")
                   .arg(app::onePerCode(
                       QStringLiteral("(SELECT class_cd, cl_desc FROM vhclass_cd WHERE cl_desc = ?) v"),
                       {QStringLiteral("class_cd")}, {QStringLiteral("cl_desc")}));
        params << c.classText.trimmed();
    }
    if (c.typeText.trimmed() == kAllTypes) {
        sql += app::leftJoinOnePerCode(QStringLiteral("regn_type"), QStringLiteral("code"),
                                       QStringLiteral("regdesc"), QStringLiteral("c"),
                                       QStringLiteral("a.regn_type"));
    } else {
        sql += QStringLiteral(" JOIN %1 c ON a.regn_type = c.code")
                   .arg(app::onePerCode(
                       QStringLiteral("(SELECT code, regdesc FROM regn_type WHERE regdesc = ?) v"),
                       {QStringLiteral("code")}, {QStringLiteral("regdesc")}));
        // Bound last, as its placeholder is the last: with both filters chosen the order is from,
        // the day after to, class, type.
        params << c.typeText.trimmed();
    }
    return sql;
}

QStringList itemsOf(db::Connection &cnn, const QString &first, const QString &sql)
{
    QStringList items{first};
    const db::Recordset rows = cnn.query(sql);
    for (const db::Recordset::Row &row : rows.rows())
        items << row.value(0).toString();
    return items;
}

} // namespace

QStringList VehicleCancelRegisterGateway::regnTypes(db::Connection &cnn)
{
    return itemsOf(cnn, kAllTypes, QStringLiteral("SELECT regdesc FROM regn_type ORDER BY regdesc"));
}

QStringList VehicleCancelRegisterGateway::vehicleClasses(db::Connection &cnn)
{
    return itemsOf(cnn, kAllClasses,
                       QStringLiteral("SELECT cl_desc FROM vhclass_cd ORDER BY cl_desc"));
}

db::Recordset VehicleCancelRegisterGateway::detail(db::Connection &cnn, const Criteria &c)
{
    db::Params params;
    // Must run before the query is put together, as it also fills params.
    const QString source = from(c, params);
    // Other types still get an old_regn_no column, holding a blank, so the result has the same
    // fields whichever type is chosen.
    const QString old = c.typeText.trimmed() == QLatin1String("REPLACEMENT VEHICLE")
                            ? QStringLiteral("d.old_regn_no")
                            : QStringLiteral("' '::text AS old_regn_no");
    return cnn.query(QStringLiteral("SELECT a.regn_no, coalesce(b.cl_desc, 'Unknown') AS vhclassname,"
                                    " a.entdate, coalesce(c.regdesc, 'Unknown') AS regntype, ")
                         + old + source
                         + QStringLiteral(" LEFT JOIN veh_conversion d ON a.regn_no = d.new_regn_no"
                                          " ORDER BY c.regdesc, b.cl_desc"),
                     params);
}

db::Recordset VehicleCancelRegisterGateway::summary(db::Connection &cnn, const Criteria &c)
{
    db::Params params;
    const QString source = from(c, params);
    // Grouping uses the descriptions as stored and 'Unknown' is put in only for display, so
    // vehicles without a description share one row.
    return cnn.query(QStringLiteral("SELECT count(a.regn_no) AS subtot,"
                                    " coalesce(b.cl_desc, 'Unknown') AS vhclassname,"
                                    " coalesce(c.regdesc, 'Unknown') AS regntype")
                         + source
                         + QStringLiteral(" GROUP BY c.regdesc, b.cl_desc ORDER BY c.regdesc, b.cl_desc"),
                     params);
}

} // namespace qeb::vehicle
