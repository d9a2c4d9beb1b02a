// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

namespace qeb::access {

/**
 * @brief The licence-system menu access report: for one user of the licence system, the
 * login id and designation, and the menu access that goes with it.
 * The user list is read afresh each time it is opened.
 */
class frmPelorinMenu : public ui::Form
{
    Q_OBJECT

public:
    explicit frmPelorinMenu(QWidget *parent = nullptr);

private:
    void fillList();
    void showReport();

    QComboBox *m_cboUser = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QPushButton *m_cmdClose = nullptr;
};

} // namespace qeb::access
