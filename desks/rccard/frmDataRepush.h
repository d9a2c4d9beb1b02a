// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcDataRepushGateway.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// Clears a receipt's card staging rows for a repush, with a reason.
class frmDataRepush : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDataRepush(QWidget *parent = nullptr);

private:
    bool lookup();
    void repush();

    QLineEdit *m_txtreceiptno;
    QLineEdit *m_txtcode;
    QLineEdit *m_txtregno;
    QLineEdit *m_TXTREASON;
    QPushButton *m_cmdGenr;
    QPushButton *m_cmdcancel;
    QPushButton *m_cmdExit;
    RcDataRepushGateway::Staged m_staged;
};

} // namespace qeb::rccard
