// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The tax payments of a vehicle from before the program, oldest first.
class TaxHistoryGateway
{
public:
    explicit TaxHistoryGateway(db::Connection &connection);

    /// Columns ReceiptNo, ReceiptDate, TaxFrom, TaxTo and TaxAmount (the six
    /// amounts of a payment together, an empty one counting as 0).
    db::Recordset history(const QString &typedRegNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
