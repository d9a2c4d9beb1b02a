// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxArrearCaseGateway.h"
#include "desks/tax/TaxWindowParts.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// Prints the receipt recorded on a vehicle's arrear case again; writes nothing.
class frmTaxRePrint : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxRePrint(QWidget *parent = nullptr);

private:
    bool lookUp();
    void reprint();
    void clearRow();

    QLineEdit *m_txtRegNo = nullptr;
    TaxReceiptBoxes m_row;
    QPushButton *m_cmdReprint = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdExit = nullptr;
    TaxArrearCase m_found;
};

} // namespace qeb::tax
