// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleQueryListGateway.h"

#include "platform/db/Connection.h"

namespace qeb::vehicle {

// Runs the queries that fill the drop-down lists of the dynamic vehicle query. Each fixed list has
// its own statement on one code table, giving descriptions in sorted order, except the
// registration types, which come with their codes and in no set order. Body types are read
// separately because they can be narrowed to one vehicle class.
db::Recordset VehicleQueryListGateway::rows(List list)
{
    switch (list) {
    case List::VehicleClass:
        return m_cnn.query(QStringLiteral("SELECT cl_desc FROM vhclass_cd ORDER BY cl_desc"));
    case List::Fuel:
        return m_cnn.query(QStringLiteral("SELECT descp FROM fuel ORDER BY descp"));
    case List::Norms:
        return m_cnn.query(
            QStringLiteral("SELECT description FROM veh_norms ORDER BY description"));
    case List::RegnType:
        return m_cnn.query(QStringLiteral("SELECT code, regdesc FROM regn_type"));
    case List::Ownership:
        return m_cnn.query(QStringLiteral("SELECT odesc FROM owcode ORDER BY odesc"));
    case List::Dealer:
        return m_cnn.query(QStringLiteral("SELECT dealer FROM dealer ORDER BY dealer"));
    case List::Manufacturer:
        return m_cnn.query(QStringLiteral("SELECT m_name FROM maker ORDER BY m_name"));
    }
    // Reached only by a value outside the enumeration; the caller then gets an empty recordset.
    return {};
}

db::Recordset VehicleQueryListGateway::bodyTypes(const QString &classDesc)
{
    if (classDesc.isEmpty())
        return m_cnn.query(QStringLiteral("SELECT code, bdesc FROM bd_type"));
    // The map table links body types to class codes, so the description is first resolved to its
    // code.
    return m_cnn.query(QStringLiteral("SELECT a.code, a.bdesc FROM bd_type a"
                                      " JOIN bd_type_map b ON a.code = b.bd_code"
                                      " JOIN vhclass_cd c ON b.vh_class = c.class_cd"
                                      " WHERE c.cl_desc = ?"),
                       {classDesc});
}

} // namespace qeb::vehicle
