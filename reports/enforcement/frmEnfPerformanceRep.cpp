// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmEnfPerformanceRep.h"

namespace qeb::enforcementreports {

// It is static because the constructor needs the result to initialise the base class, before any
// member of this object can be used.
EnfCollectionSpec frmEnfPerformanceRep::spec()
{
    EnfCollectionSpec s;
    s.name = QStringLiteral("frmEnfPerformanceRep");
    s.caption = QStringLiteral("ENFORCEMENT PERFORMANCE REPORT");
    s.taxCollection = {QStringLiteral("All Cases"),
                       QStringLiteral("Tax && Fees Collected with other RTA")};
    // Paired by position with the captions above: the first choice is All, the second OtherOffice.
    // Both lists must change together.
    s.taxCollectionValues = {EnfCollectionCriteria::TaxCollection::All,
                             EnfCollectionCriteria::TaxCollection::OtherOffice};
    s.formatDefault = 1;
    s.performance = true;
    return s;
}

frmEnfPerformanceRep::frmEnfPerformanceRep(QWidget *parent)
    : EnfCollectionForm(spec(), parent)
{
}

} // namespace qeb::enforcementreports
