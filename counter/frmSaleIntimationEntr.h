// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::counter {

/// Records that the owner of a registered vehicle has reported its sale.
class frmSaleIntimationEntr : public ui::Form
{
    Q_OBJECT

public:
    explicit frmSaleIntimationEntr(QWidget *parent = nullptr);

private:
    bool leaveRegistration();
    void save();
    void resetDates();

    QLineEdit *m_txtRegn = nullptr;
    QLabel *m_lblOname = nullptr;
    QLineEdit *m_txtSaleTo = nullptr;
    ui::DatePicker *m_DTPicker1 = nullptr;
    ui::DatePicker *m_DTPicker2 = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_CmdExit = nullptr;
};

} // namespace qeb::counter
