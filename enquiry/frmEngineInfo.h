// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerPatternSearch.h"

namespace qeb::enquiry {

/// Vehicles by a piece of their engine number.
class frmEngineInfo : public OwnerPatternSearchForm
{
    Q_OBJECT
public:
    explicit frmEngineInfo(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
