// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/licence/LicCountGateway.h"

#include <QDate>

namespace qeb::licence {

/// The licences issued in a period by kind and status, counted by sex (rptPL_NPL).
class LicCountReport
{
public:
    /// "Professional License" and the like for the printout; the list's own text for the
    /// public-service and "PL Others" kinds.
    static QString printedKind(LicenceKind kind);

    /// The counts of one kind on rptPL_NPL.
    static report::Report plNpl(const SexCounts &counts, LicenceKind kind, LicenceStatus status,
                                const QDate &from, const QDate &to, const QString &heading);
};

} // namespace qeb::licence
