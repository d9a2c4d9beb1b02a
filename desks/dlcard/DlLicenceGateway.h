// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookService.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// What every licence gateway starts from: the connection and the licence
/// schema, trimmed and checked before any statement is built with it.
class DlLicenceGateway
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    DlLicenceGateway(db::Connection &connection, const QString &schema);

protected:
    /// The licence cashiers' receipt book (one table for every licence desk).
    app::ReceiptBookRules licenceBookRules() const;

    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::dlcard
