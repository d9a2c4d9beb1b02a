// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/LicenceGateway.h"

#include "app/LicenceSchema.h"

namespace qeb::dlcard {

// Keeps the connection and the schema name, trimmed first so that requireLicenceSchema judges the
// same text that is stored.
LicenceGateway::LicenceGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

} // namespace qeb::dlcard
