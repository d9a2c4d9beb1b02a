// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

namespace qeb::enquiry {

/// A list of registration columns with an exit button; nothing fills it.
class frmRegnDtls : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRegnDtls(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
