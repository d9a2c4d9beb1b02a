// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "reports/enforcement/EnfCollectionForm.h"

namespace qeb::enforcementreports {

/// The collection by date and group: the cases' own amounts, with roll-up totals.
class frmEnfRepGrpDate : public EnfCollectionForm
{
    Q_OBJECT

public:
    explicit frmEnfRepGrpDate(QWidget *parent = nullptr);
    static EnfCollectionSpec spec();
};

} // namespace qeb::enforcementreports
