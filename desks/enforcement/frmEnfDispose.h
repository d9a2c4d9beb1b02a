// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseView.h"
#include "desks/enforcement/EnfForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

/// Disposal: a paid case is marked disposed of once the vehicle is released.
class frmEnfDispose : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfDispose(QWidget *parent = nullptr);

    /// The answer to a number that is no paid, undisposed case.
    static QString notFoundMessage();

private:
    bool lookUp();
    void dispose();
    void emptyDetails();

    QLineEdit *m_txtEnfNo = nullptr;
    QLabel *m_lblRcptNo = nullptr;
    EnfCaseView m_view;
    QPushButton *m_cmdDispose = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::enforcement
