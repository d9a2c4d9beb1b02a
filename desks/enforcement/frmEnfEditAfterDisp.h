// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCase.h"
#include "desks/enforcement/EnfCaseEditForm.h"

class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

/// Correction of a paid and disposed case; its receipt and disposal stay as they are.
class frmEnfEditAfterDisp : public EnfCaseEditForm
{
    Q_OBJECT

public:
    explicit frmEnfEditAfterDisp(QWidget *parent = nullptr);

    /// The five lines answering a number that is no disposed case.
    static QString notFoundMessage();

private:
    void buildControls();
    bool find();
    void emptyCase();
    void feeAmountLeft() override;
    bool numberEntered() override;
    EditFields fields() const;
    void save() override;
    void clear() override;

    QPushButton *m_cmdShow = nullptr;
    QLineEdit *m_txtDisp = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtRcptDt = nullptr;
    QLineEdit *m_txtCashierCD = nullptr;

    /// The case last shown: the save writes to it and writes back what it does not change.
    EnfCase m_shown;
};

} // namespace qeb::enforcement
