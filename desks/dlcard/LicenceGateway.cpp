// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/LicenceGateway.h"

#include "desks/dlcard/LicenceTables.h"

namespace qeb::dlcard {

LicenceGateway::LicenceGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    requireLicenceSchema(m_schema);
}

} // namespace qeb::dlcard
