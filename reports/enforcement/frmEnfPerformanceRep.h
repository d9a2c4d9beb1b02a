// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "reports/enforcement/EnfCollectionForm.h"

namespace qeb::enforcementreports {

/// The performance report: the cases' own and other offices' amounts.
class frmEnfPerformanceRep : public EnfCollectionForm
{
    Q_OBJECT

public:
    explicit frmEnfPerformanceRep(QWidget *parent = nullptr);
    static EnfCollectionSpec spec();
};

} // namespace qeb::enforcementreports
