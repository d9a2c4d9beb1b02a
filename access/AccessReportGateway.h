// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessReportDefinition.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::access {

/// The reads behind one access report window. Nothing here writes.
class AccessReportGateway
{
public:
    AccessReportGateway(db::Connection &connection, const AccessReportDefinition &definition);

    /**
     * @brief The full name of the user with exactly this id: empty when the user has none,
     * nothing when there is no such user.
     */
    std::optional<QString> fullName(const QString &userId);
    /// The rows the report prints for @p choice (trimmed first where the window trims it).
    db::Recordset reportRows(const QString &choice);

private:
    db::Connection &m_cnn;
    const AccessReportDefinition &m_definition;
};

} // namespace qeb::access
