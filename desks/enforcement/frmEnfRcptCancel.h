// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

/// The receipt cancel: a paid receipt of a case not yet disposed of is cancelled with a
/// reason, and the case is unpaid again.
class frmEnfRcptCancel : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfRcptCancel(QWidget *parent = nullptr);

    /// The answer to a receipt that no paid, undisposed case holds.
    static QString notFoundMessage();

private:
    bool lookUp();
    void cancelReceipt();
    void receiptChanged();

    QLineEdit *m_txtRcptNo = nullptr;
    QLabel *m_lblREGNO = nullptr;
    QLabel *m_lblEnfNo = nullptr;
    QLabel *m_lblTotAmt = nullptr;
    QLineEdit *m_txtremark = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdexit = nullptr;
};

} // namespace qeb::enforcement
