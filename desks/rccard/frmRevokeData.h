// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// Puts a printed RC card back into the print queue for a reprint.
class frmRevokeData : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRevokeData(QWidget *parent = nullptr);

private:
    void revoke();

    QLineEdit *m_txtAppno;
    QPushButton *m_cmdGen;
    QPushButton *m_cmdExit;
};

} // namespace qeb::rccard
