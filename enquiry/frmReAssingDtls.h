// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/NumberChangeDetails.h"

namespace qeb::enquiry {

/// The re-assignment of a registration number.
class frmReAssingDtls : public NumberChangeForm
{
    Q_OBJECT
public:
    explicit frmReAssingDtls(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
