// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QString>

#include <optional>

namespace qeb::taxreports {

/// The report of tax refunds (TaxRefundReport), one line per refund the gateway read.
class TaxRefundReport
{
public:
    /// The report of @p refunds under @p officeHead; nothing when there is none.
    static std::optional<report::Report> fill(const db::Recordset &refunds,
                                              const QString &officeHead);
};

} // namespace qeb::taxreports
