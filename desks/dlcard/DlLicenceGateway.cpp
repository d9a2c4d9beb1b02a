// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlLicenceGateway.h"

#include "app/LicenceSchema.h"

namespace qeb::dlcard {

DlLicenceGateway::DlLicenceGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

app::ReceiptBookRules DlLicenceGateway::licenceBookRules() const
{
    app::ReceiptBookRules rules;
    rules.schema = m_schema;
    rules.table = QStringLiteral("TPX_CARDUSERRECEIPT_PELORIN");
    // A used-up book stays running until it is surrendered at its master, so its cashier gets
    // no new book before that; the usable-book test already keeps its numbers from being used.
    rules.closing = app::ReceiptBookRules::Closing::Never;
    return rules;
}

} // namespace qeb::dlcard
