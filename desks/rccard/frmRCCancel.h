// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// Cancels an RC card fee receipt of the current day.
class frmRCCancel : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRCCancel(QWidget *parent = nullptr);

private:
    bool lookup();
    void cancel();

    QLineEdit *m_txtRcptNo;
    QLineEdit *m_txtRegNo;
    QLineEdit *m_txtRemark;
    QPushButton *m_cmdCancel;
    QPushButton *m_cmdExit;
};

} // namespace qeb::rccard
