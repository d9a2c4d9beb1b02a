// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/forms/FormsCancelWindow.h"

namespace qeb::forms {

/// Cancels the user's own sale lines of today.
class frmSaleFormCancel : public FormsCancelWindow
{
    Q_OBJECT

public:
    explicit frmSaleFormCancel(QWidget *parent = nullptr);

private:
    void fill() override;
    void cancelTicked() override;
};

} // namespace qeb::forms
