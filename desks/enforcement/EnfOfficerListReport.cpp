// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfOfficerListReport.h"

#include "desks/enforcement/EnfOfficerGateway.h"

namespace qeb::enforcement {

// Builds the officer list printout from the gateway's rows, fetching them first so that an empty
// master ends in nullopt before the report's layout is loaded.
std::optional<report::Report> EnfOfficerListReport::fill(EnfOfficerGateway &officers)
{
    const db::Recordset rows = officers.list();
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("enforcement"), QStringLiteral("EnfOfficerList"));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::enforcement
