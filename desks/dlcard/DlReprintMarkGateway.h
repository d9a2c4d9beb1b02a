// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceGateway.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::dlcard {

/// Release of a collected licence card for a second print: the
/// application's fee and hand-over rows get the reprint mark.
class DlReprintMarkGateway : private DlLicenceGateway
{
public:
    /// The two characters appended to a number released for reprint.
    static QString reprintMark() { return QStringLiteral("\\R"); }

    enum class Result { NotHandedOver, Marked };

    using DlLicenceGateway::DlLicenceGateway;

    /// Fee rows whose DL number and (upper-cased) name contain the texts,
    /// ordered by name: columns app_no, dl_number, dl_name.
    db::Recordset search(const QString &dlNo, const QString &name);

    /// Marks both tables or neither; a mark that does not fit its column
    /// fails with db::DbError and leaves both unchanged.
    Result mark(const QString &appNo);
};

} // namespace qeb::dlcard
