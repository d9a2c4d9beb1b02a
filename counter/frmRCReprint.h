// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::counter {

/// Releases a vehicle's last printed RC book for printing once more.
class frmRCReprint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRCReprint(QWidget *parent = nullptr);

private:
    void lookup();
    void allow();

    QLineEdit *m_txtRegnNo = nullptr;
    QLineEdit *m_txtRecptNo = nullptr;
    QPushButton *m_cmdAllowReprint = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::counter
