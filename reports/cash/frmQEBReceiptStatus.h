// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace qeb::cash {

/// Looks up a receipt of the program's own collection desks by its number.
class frmQEBReceiptStatus : public ui::Form
{
    Q_OBJECT

public:
    explicit frmQEBReceiptStatus(QWidget *parent = nullptr);

    /// Looks up the typed number and shows it, or hides the result and says so. Throws
    /// DbError.
    void ReceiptStat();

private:
    void lookUp();

    QLineEdit *m_txtRcptNo = nullptr;
    QGroupBox *m_frmReceiptStatus = nullptr;
    QLabel *m_lblRegnNo = nullptr;
    QLabel *m_lblPurpose = nullptr;
    QLabel *m_lblAmount = nullptr;
    QLabel *m_lblStatus = nullptr;
    QLabel *m_lblReceiptDate = nullptr;
    QLabel *m_lblCashier = nullptr;
};

} // namespace qeb::cash
