// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportQueries.h"

#include "access/UserLookup.h"

#include "platform/db/Connection.h"

namespace qeb::access {

// Runs the reads of one access report with the statement and the trimming rule its definition
// carries. fullName keeps a missing user (nothing) apart from one without a name (empty text).
AccessReportQueries::AccessReportQueries(db::Connection &connection,
                                         const AccessReportDefinition &definition)
    : m_cnn(connection)
    , m_definition(definition)
{
}

std::optional<QString> AccessReportQueries::fullName(const QString &userId)
{
    const auto name = UserLookup::comments(m_cnn, userId);
    if (!name)
        return std::nullopt;
    return name->toString();
}

db::Recordset AccessReportQueries::reportRows(const QString &choice)
{
    const QString value = m_definition.trimsChoice ? choice.trimmed() : choice;
    // Exactly one value is bound, so reportSql must contain exactly one placeholder. With
    // trimsChoice set, " ABC " is compared as "ABC".
    return m_cnn.query(m_definition.reportSql, {value});
}

} // namespace qeb::access
