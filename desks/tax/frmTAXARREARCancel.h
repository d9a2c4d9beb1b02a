// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// Cancels a miscellaneous receipt of the current day with a reason.
class frmTAXARREARCancel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTAXARREARCancel(QWidget *parent = nullptr);

private:
    bool lookUp();
    void cancelReceipt();

    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtRegNo = nullptr;
    QLineEdit *m_txtremark = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdexit = nullptr;
};

} // namespace qeb::tax
