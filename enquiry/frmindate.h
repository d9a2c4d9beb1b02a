// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerPatternSearch.h"

namespace qeb::enquiry {

/// Vehicles by a piece of their chassis number.
class frmindate : public OwnerPatternSearchForm
{
    Q_OBJECT
public:
    explicit frmindate(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
