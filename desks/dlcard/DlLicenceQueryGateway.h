// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceGateway.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::dlcard {

/// Read-only look-ups over the licence system's licences and their classes.
class DlLicenceQueryGateway : private DlLicenceGateway
{
public:
    using DlLicenceGateway::DlLicenceGateway;

    /// Licences whose printed number contains @p dlNo (unless the box is
    /// empty) and whose name contains @p name (unless empty), ordered by
    /// name, date and number. Texts are matched literally.
    db::Recordset searchLicences(const QString &dlNo, const QString &name);

    /// The classes of licence @p dlNo: columns x (licence number) and y
    /// (class abbreviation).
    db::Recordset classesOf(const QString &dlNo);
};

} // namespace qeb::dlcard
