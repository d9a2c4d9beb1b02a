// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/licence/LicFeesGateway.h"

#include <QDate>

#include <optional>

namespace qeb::licence {

/// The licence fees of a period per payment type, mode and transaction (rptDLFeesConsReport).
class LicFeesReport
{
public:
    /// Nothing when no fee was paid in the period.
    static std::optional<report::Report> fill(LicFeesGateway &gateway, const QDate &from,
                                              const QDate &to, const QString &caption,
                                              const QString &officeHead, const QString &dateText,
                                              const QString &timeText);
};

} // namespace qeb::licence
