// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::counter {

/// Lets a vehicle whose plate order is exported but not fitted pass without its plates.
class frmHSRPExempt : public ui::Form
{
    Q_OBJECT

public:
    explicit frmHSRPExempt(QWidget *parent = nullptr);

    /// Checks the vehicle of the window's key and shows its export details.
    void CheckHsrpExport();
    /// Empties the export details and the remarks.
    void ClearHsrpDetails();

private:
    void leaveNumber();
    /// Forgets the last check: its key, its export details, and Proceed.
    void dropCheck();
    void proceed();

    QLineEdit *m_txtReg = nullptr;
    QLineEdit *m_txtNo = nullptr;
    QLineEdit *m_txtUpldDt = nullptr;
    QLineEdit *m_txtUpldBy = nullptr;
    QLineEdit *m_txtRemarks = nullptr;
    QPushButton *m_cmdProceed = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QString m_regnKey;    ///< the vehicle of the last check
    QString m_exportFile; ///< the export file of the last check that found an order
};

} // namespace qeb::counter
