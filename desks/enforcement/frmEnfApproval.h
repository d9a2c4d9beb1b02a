// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseDisplay.h"
#include "desks/enforcement/EnfForm.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::enforcement {

/// The approval of an unpaid case: approved, the collection desk takes its fee; not
/// approved, it refuses it.
class frmEnfApproval : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfApproval(QWidget *parent = nullptr);
    ~frmEnfApproval() override;

    /// The answer to a number that names no unpaid case.
    static QString notFoundMessage();
    /// The answer to a Save whose case another workstation approved since it was shown.
    static QString decidedMeanwhileMessage();

private:
    void lookUp();
    void save();

    QLineEdit *m_txtENF_NO = nullptr;
    QRadioButton *m_optApproved = nullptr;
    QRadioButton *m_optNotApproved = nullptr;
    QPushButton *m_cmdSave = nullptr;
    std::unique_ptr<EnfCaseDisplay> m_display;
};

} // namespace qeb::enforcement
