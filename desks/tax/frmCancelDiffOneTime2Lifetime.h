// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/LifetimeTaxWindow.h"

class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// Cancels a lifetime tax difference receipt: finds it by number, shows it, and moves it
/// to the cancelled receipts.
class frmCancelDiffOneTime2Lifetime : public LifetimeTaxWindow
{
    Q_OBJECT
public:
    explicit frmCancelDiffOneTime2Lifetime(QWidget *parent = nullptr);

private:
    void lookUp();
    void cancelReceipt();
    void forget();

    QLineEdit *m_txtno = nullptr;
    QLineEdit *m_txtRegDt = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtRegto = nullptr;
    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtRcptdt = nullptr;
    QLineEdit *m_txtAmount = nullptr;
    QLineEdit *m_txtPenalty = nullptr;
    QLineEdit *m_txtServiceFee = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QPushButton *m_command1 = nullptr;
    /// The receipt the boxes show; Cancel acts on it alone.
    QString m_found;
};

} // namespace qeb::tax
