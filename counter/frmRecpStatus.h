// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::counter {

/// Follows one fee receipt of the vehicle system: its vehicle, fees and approvals.
class frmRecpStatus : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRecpStatus(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void clearReceiptDisplay();
    /// The look-up of Enter; false when it stopped at a message.
    bool lookUp();
    void listApprovals();

    QLineEdit *m_txtRcptno = nullptr;
    QLineEdit *m_txtvehReno = nullptr;
    QLineEdit *m_txtFeedt = nullptr;
    ui::ReportListView *m_listFees = nullptr;
    ui::ReportListView *m_lvwVerify = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::counter
