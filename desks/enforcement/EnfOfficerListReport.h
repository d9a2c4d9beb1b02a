// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <optional>

namespace qeb::enforcement {

class EnfOfficerGateway;

/// The list of enforcement officers, EnfOfficerList.
class EnfOfficerListReport
{
public:
    /// Every officer by group, then name; nothing when there is no officer.
    static std::optional<report::Report> fill(EnfOfficerGateway &officers);
};

} // namespace qeb::enforcement
