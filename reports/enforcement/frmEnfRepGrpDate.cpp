// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmEnfRepGrpDate.h"

namespace qeb::enforcementreports {

EnfCollectionSpec frmEnfRepGrpDate::spec()
{
    EnfCollectionSpec s;
    s.name = QStringLiteral("frmEnfRepGrpDate");
    s.caption = QStringLiteral("ENFORCEMENT");
    s.taxCollection = {QStringLiteral("Tax && Fees Collected with this RTA"),
                       QStringLiteral("Tax && Fees Collected with other RTA"),
                       QStringLiteral("All Cases")};
    // Paired by position with the three captions above, so reordering one list means reordering
    // the other. All comes last here, whereas the performance report puts it first; an index from
    // one window does not carry over to the other.
    s.taxCollectionValues = {EnfCollectionCriteria::TaxCollection::ThisOffice,
                             EnfCollectionCriteria::TaxCollection::OtherOffice, EnfCollectionCriteria::TaxCollection::All};
    // The performance flag is not set here, so it keeps the default of EnfCollectionSpec.
    s.formatDefault = 0;
    s.kindDefault = 0;
    return s;
}

frmEnfRepGrpDate::frmEnfRepGrpDate(QWidget *parent)
    : EnfCollectionForm(spec(), parent)
{
}

} // namespace qeb::enforcementreports
