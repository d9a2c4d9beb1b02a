// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qeb::enquiry {

/// The cancellation of a vehicle's registration certificate: date, approver, authority and
/// reason.
class frmRcCancelInfo : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRcCancelInfo(QWidget *parent = nullptr);

private:
    void search();
    void clearValues();

    QLineEdit *m_txtReg = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QLabel *m_lblCancellDate = nullptr;
    QLabel *m_lblAppBy = nullptr;
    QLabel *m_lblCanAuth = nullptr;
    QPlainTextEdit *m_tbDesc = nullptr;
};

} // namespace qeb::enquiry
