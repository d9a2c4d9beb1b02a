// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerPatternSearch.h"

namespace qeb::enquiry {

/// Vehicles by a piece of the first address line.
class frmAddressInfo : public OwnerPatternSearchForm
{
    Q_OBJECT
public:
    explicit frmAddressInfo(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
