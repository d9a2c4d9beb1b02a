// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/NumberChangeDetails.h"

namespace qeb::enquiry {

/// The replacement of a vehicle's number, with the receipt of its owner record.
class frmReplaceDtls : public NumberChangeForm
{
    Q_OBJECT
public:
    explicit frmReplaceDtls(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
