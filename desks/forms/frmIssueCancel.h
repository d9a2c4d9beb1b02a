// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/forms/FormsCancelGateway.h"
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

    /// The listed issues, as read: a row's data is its place here.
    QList<IssueRow> m_rows;
};

} // namespace qeb::forms
