// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "counter/CounterDuplicateTaxGateway.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::counter {

/// Prints a duplicate tax token against its approved fee receipt of purpose 72.
class frmDuplicateTax : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDuplicateTax(QWidget *parent = nullptr);

private:
    /// The look-up when the receipt box is left; false keeps the focus there.
    bool lookUp();
    void print();
    void clearControls();
    void clearResults();

    QLineEdit *m_txtReceiptNo = nullptr;
    QLineEdit *m_txtRegNo = nullptr;
    QLineEdit *m_TxtRcptNo = nullptr;
    QLineEdit *m_txtRcptDt = nullptr;
    QLineEdit *m_txtFees = nullptr;
    QLineEdit *m_txtServiceFee = nullptr;
    QLineEdit *m_txtClearTo = nullptr;
    QPushButton *m_cmdDupprint = nullptr;
    QPushButton *m_cmdcancel = nullptr;
    QPushButton *m_cmdexit = nullptr;
    CounterDuplicateTaxGateway::Token m_token;
};

} // namespace qeb::counter
