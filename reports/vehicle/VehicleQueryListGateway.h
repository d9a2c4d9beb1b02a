// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::vehicle {

/// The drop-down lists of the dynamic vehicle query: one text column, or a code and its
/// description.
class VehicleQueryListGateway
{
public:
    /// The lists of the dynamic query, by the names of their boxes.
    enum class List { VehicleClass, Fuel, Norms, RegnType, Ownership, Dealer, Manufacturer };

    explicit VehicleQueryListGateway(db::Connection &cnn) : m_cnn(cnn) {}

    db::Recordset rows(List list);
    /// The body types (code and description) of the class described @p classDesc; every
    /// body type when it is empty.
    db::Recordset bodyTypes(const QString &classDesc);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehicle
