// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/tax/TaxSlabRateGateway.h"

#include "vehiclerecord/tax/TaxSql.h"
#include "platform/db/Connection.h"

namespace qeb::vehiclerecord {

using namespace taxsql;

namespace {

/// A code-list criterion: the vehicle's code between commas, "ANY" or NULL; any list when the
/// vehicle gives no code.
void addCodeList(QString &sql, db::Params &params, const QString &column, bool given,
                 const QString &value)
{
    // The column name is written into the text three times, while the vehicle's code is bound
    // once, so each call adds exactly one placeholder and one value. The parentheses keep the
    // three alternatives together; without them the OR would loosen every criterion added before.
    sql += QStringLiteral(" AND (%1 LIKE ? ESCAPE '\\' OR %1 = 'ANY' OR %1 IS NULL)").arg(column);
    // The bare "%" matches any list that is not NULL, and NULL lists pass through the third
    // alternative. A vehicle without a code therefore drops no slab here.
    params << (given ? listPattern(value) : QStringLiteral("%"));
}

// Both bounds belong to the range: 5 seats fit a slab of 1 to 5. A slab with a NULL bound is not
// selected, because BETWEEN then yields no true result. Unlike addCodeList(), there is no "not
// given" case, so a figure of 0 is compared as 0.
void addRange(QString &sql, db::Params &params, const QString &lower, const QString &upper,
              const QVariant &value)
{
    sql += QStringLiteral(" AND ? BETWEEN %1 AND %2").arg(lower, upper);
    params << value;
}

} // namespace

TaxSlabRateGateway::TaxSlabRateGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset TaxSlabRateGateway::parameterPeriods(int vchClass)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tax_slab_vch_parm WHERE vch_class = ? ORDER BY eff_fm"),
                       {vchClass});
}

db::Recordset TaxSlabRateGateway::exemptions(const QString &regNo)
{
    return m_cnn.query(QStringLiteral("SELECT exem_fr, exem_to FROM tax_exem WHERE regn_no = ? ORDER BY exem_fr"),
                       {regNo});
}

// The statement text and its parameters grow side by side. Each added fragment brings one
// placeholder and appends one value at the same moment, so a criterion must be added to both in
// the same step or all later values shift.
db::Recordset TaxSlabRateGateway::slabsInForce(const TaxVehicle &vehicle, const QDate &day,
                                               const std::function<bool(const QString &)> &compared)
{
    QString sql = QStringLiteral("SELECT * FROM tax_slab WHERE vch_type = ?"
                                 " AND ? BETWEEN date_from AND date_to AND tax_type = ?");
    db::Params params{vehicle.slabFamily, day, vehicle.taxType};
    // Without a positive figure the slabs are not narrowed by this column at all, so slabs with
    // different other_criteria can come back together.
    if (vehicle.otherCriteria > 0) {
        sql += QStringLiteral(" AND other_criteria = ?");
        params << vehicle.otherCriteria;
    }
    // The class is compared whatever the switches say, and without the "ANY" or NULL alternatives
    // of addCodeList(): a slab whose tax_on_vch is NULL is not found.
    sql += QStringLiteral(" AND tax_on_vch LIKE ? ESCAPE '\\'");
    params << listPattern(QString::number(vehicle.vchClass));
    if (compared(QStringLiteral("chkownership")))
        addCodeList(sql, params, QStringLiteral("ownership"), vehicle.owner > 0,
                    QString::number(vehicle.owner));
    if (compared(QStringLiteral("chkbodychassis")))
        addCodeList(sql, params, QStringLiteral("body"), !vehicle.body.trimmed().isEmpty(),
                    vehicle.body.trimmed());
    // This switch also governs the criteria nested below. With it off, the switches for route
    // class, domain, daily distance and one-way route are not even asked.
    if (compared(QStringLiteral("chkpermittype"))) {
        addCodeList(sql, params, QStringLiteral("permit_type"), vehicle.permitType > 0,
                    QString::number(vehicle.permitType));
        // The service type has no switch of its own. It narrows the slabs only for permit type 101
        // with a positive service type; otherwise the slab's service_type list is ignored.
        if (vehicle.permitType == 101 && vehicle.serviceType > 0)
            addCodeList(sql, params, QStringLiteral("service_type"), true,
                        QString::number(vehicle.serviceType));
        if (compared(QStringLiteral("chkrouteclass")))
            addCodeList(sql, params, QStringLiteral("route_class"), vehicle.routeClass > 0,
                        QString::number(vehicle.routeClass));
        if (compared(QStringLiteral("chkdomain")))
            addCodeList(sql, params, QStringLiteral("domain"), vehicle.domain > 0,
                        QString::number(vehicle.domain));
        // The daily distance is derived from two figures: 4 trips over a one-way route of 30 are
        // compared as 120.
        if (compared(QStringLiteral("chkdistanceday")))
            addRange(sql, params, QStringLiteral("l_distance_day"),
                     QStringLiteral("u_distance_day"), vehicle.noOfTrips * vehicle.routeOneWay);
        if (compared(QStringLiteral("chkrouteoneway")))
            addRange(sql, params, QStringLiteral("l_route_oneway"),
                     QStringLiteral("u_route_oneway"), vehicle.routeOneWay);
    }
    // From here on the criteria no longer depend on the permit switch, each standing on its own.
    if (compared(QStringLiteral("chkseat")))
        addRange(sql, params, QStringLiteral("l_seat"), QStringLiteral("u_seat"), vehicle.seat);
    if (compared(QStringLiteral("chkunladenwt")))
        addRange(sql, params, QStringLiteral("l_wt"), QStringLiteral("u_wt"), vehicle.unladenWt);
    if (compared(QStringLiteral("chkladenwt")))
        addRange(sql, params, QStringLiteral("l_ldn_wt"), QStringLiteral("u_ldn_wt"), vehicle.ladenWt);
    if (compared(QStringLiteral("chkhp")))
        addRange(sql, params, QStringLiteral("l_hp"), QStringLiteral("u_hp"), vehicle.hp);
    if (compared(QStringLiteral("chkcc")))
        addRange(sql, params, QStringLiteral("l_cc"), QStringLiteral("u_cc"), vehicle.cc);
    if (compared(QStringLiteral("chksaleamt")))
        addRange(sql, params, QStringLiteral("l_sale_amt"), QStringLiteral("u_sale_amt"),
                 vehicle.saleAmt);
    if (compared(QStringLiteral("chkfloorarea")))
        addRange(sql, params, QStringLiteral("l_floor_area"), QStringLiteral("u_floor_area"),
                 vehicle.floorArea);
    if (compared(QStringLiteral("chkfuel")))
        addCodeList(sql, params, QStringLiteral("fuel"), vehicle.fuel > 0, QString::number(vehicle.fuel));
    if (compared(QStringLiteral("chkownercategory")))
        addCodeList(sql, params, QStringLiteral("ownercategory"), vehicle.owCatg > 0,
                    QString::number(vehicle.owCatg));
    // Several slabs may match, and all of them are returned; the fixed order by code makes the
    // result repeatable for a caller that works through the rows.
    return m_cnn.query(sql + QStringLiteral(" ORDER BY slab_code"), params);
}

db::Recordset TaxSlabRateGateway::components(const QString &family, qint64 slabCode)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tax_slab_add WHERE vch_type = ? AND slab_code = ?"
                                      " ORDER BY add_code"),
                       {family, slabCode});
}

db::Recordset TaxSlabRateGateway::ageBands(const QString &family, qint64 slabCode)
{
    // Bands that start at the same age are put in order by where they end, the shorter one first.
    return m_cnn.query(QStringLiteral("SELECT * FROM tax_slab_age WHERE vch_type = ? AND slab_code = ?"
                                      " ORDER BY age_from, age_to"),
                       {family, slabCode});
}

db::Recordset TaxSlabRateGateway::levy()
{
    return m_cnn.query(QStringLiteral("SELECT amt_type, amount FROM tax_parameter WHERE param_cd = 1"));
}

} // namespace qeb::vehiclerecord
