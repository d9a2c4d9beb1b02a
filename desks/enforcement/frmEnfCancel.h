// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseDisplay.h"
#include "desks/enforcement/EnfForm.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

/// The cancellation of a case without a receipt: it is copied into the cancel table with the
/// moment and the user, and removed from the cases.
class frmEnfCancel : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfCancel(QWidget *parent = nullptr);
    ~frmEnfCancel() override;

    /// The answer to a number that names no unpaid case.
    static QString notFoundMessage();

private:
    void lookUp();
    void cancelCase();

    QLineEdit *m_txtENF_NO = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    std::unique_ptr<EnfCaseDisplay> m_display;
};

} // namespace qeb::enforcement
