// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;

namespace qeb::ui {
class DatePicker;
class ReportListView;
}

namespace qeb::enforcement {

/// The logged-on cashier's enforcement receipts of one day, on screen and as a statement.
class frmReportEnforcement : public ui::Form
{
    Q_OBJECT

public:
    explicit frmReportEnforcement(QWidget *parent = nullptr);

private:
    void show_();
    void print();

    ui::DatePicker *m_DTPicker1 = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QPushButton *m_cmdGen = nullptr;
    QPushButton *m_cmdExit = nullptr;
    ui::ReportListView *m_ListView1 = nullptr;
    QLabel *m_lblRecpCNT = nullptr;
    QLabel *m_lblCashColl = nullptr;
    QLabel *m_lblCancel = nullptr;
};

} // namespace qeb::enforcement
