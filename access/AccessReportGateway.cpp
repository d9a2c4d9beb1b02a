// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportGateway.h"

#include "access/AccessUserLookupGateway.h"

#include "platform/db/Connection.h"

namespace qeb::access {

AccessReportGateway::AccessReportGateway(db::Connection &connection,
                                         const AccessReportDefinition &definition)
    : m_cnn(connection)
    , m_definition(definition)
{
}

std::optional<QString> AccessReportGateway::fullName(const QString &userId)
{
    const auto name = AccessUserLookupGateway::comments(m_cnn, userId);
    if (!name)
        return std::nullopt;
    return name->toString();
}

db::Recordset AccessReportGateway::reportRows(const QString &choice)
{
    const QString value = m_definition.trimsChoice ? choice.trimmed() : choice;
    return m_cnn.query(m_definition.reportSql, {value});
}

} // namespace qeb::access
