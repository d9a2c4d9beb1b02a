// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxWindowParts.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// Cancels the arrear receipt recorded on a vehicle's case.
class frmTaxCancel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxCancel(QWidget *parent = nullptr);

private:
    bool lookUp();
    void cancelReceipt();
    void clearRow();

    QLineEdit *m_txtRegNo = nullptr;
    TaxReceiptBoxes m_row;
    QPushButton *m_cmdReprint = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::tax
