// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::dlcard {

/// A second copy of the DL card fee receipt of an application.
class frmCardcashPelorinReprint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardcashPelorinReprint(QWidget *parent = nullptr);

private:
    bool lookup();
    void reprint();

    QLineEdit *txtRecptNo;
    QLineEdit *txtDlno;
    QLineEdit *txtName;
    QLineEdit *txtDOB;
    QLineEdit *txtFees;
    QPushButton *cmdGenerate;
    QPushButton *cmdExit;
};

} // namespace qeb::dlcard
