// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/forms/FormsCancelWindow.h"

namespace qeb::forms {

/// Cancels the user's own issues of forms made today.
class frmIssueCancel : public FormsCancelWindow
{
    Q_OBJECT

public:
    explicit frmIssueCancel(QWidget *parent = nullptr);

private:
    void fill() override;
    void cancelTicked() override;
};

} // namespace qeb::forms
