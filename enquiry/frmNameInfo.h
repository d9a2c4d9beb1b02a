// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerPatternSearch.h"

namespace qeb::enquiry {

/// Vehicles by their owner's name, with the number found.
class frmNameInfo : public OwnerPatternSearchForm
{
    Q_OBJECT
public:
    explicit frmNameInfo(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
