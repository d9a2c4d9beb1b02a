// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::dlcard {

/// The cancel of a DL card fee receipt of the day, with its reason.
class frmDLCancel : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDLCancel(QWidget *parent = nullptr);

private:
    void lookup();
    void cancel();

    QLineEdit *m_txtRcptNo;
    QLineEdit *m_txtDLNo;
    QLineEdit *m_txtRemark;
    QPushButton *m_cmdCancel;
    QPushButton *m_cmdExit;
};

} // namespace qeb::dlcard
