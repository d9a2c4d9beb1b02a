// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/tax/RoadTaxClearGateway.h"

namespace qeb::taxreports {

/// The printout of one vehicle's clearance details (rptTaxExamp).
class TaxClearReport
{
public:
    /// The details block of @p texts, printed once for each of its clearance entries, the same
    /// texts each time.
    static report::Report fill(const TaxClearTexts &texts);
};

} // namespace qeb::taxreports
