// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceGateway.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::dlcard {

/// The rows a DL card fee receipt prints: the fee row with the holder's
/// licence data, one row per class of vehicle on the licence.
///
/// The licence, class and cashier tables are joined optionally, so every
/// stored fee row yields a printable receipt even when the licence system
/// lacks some of its data.
class DlReceiptQueryGateway : private DlLicenceGateway
{
public:
    using DlLicenceGateway::DlLicenceGateway;

    /// The receipt with this receipt number. Throws db::DbError when more
    /// than one receipt bears it.
    db::Recordset byReceiptNo(const QString &receiptNo);
    /// The receipt of this application number (trimmed, as stored).
    db::Recordset byApplicationNo(const QString &appNo);

private:
    db::Recordset run(const QString &keyColumn, const QString &key);
};

} // namespace qeb::dlcard
