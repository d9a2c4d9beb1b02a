// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfForm.h"

class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enforcement {

/// The receipt certificate: the paid receipts of a vehicle, and the numbered certificate of
/// the one selected.
class frmEnfPrintRcptCert : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfPrintRcptCert(QWidget *parent = nullptr);

private:
    void search();
    void view();
    void clearAll();
    void selectionChanged();

    QLineEdit *m_txtRegSr = nullptr;
    QLineEdit *m_txtRegNo = nullptr;
    ui::ReportListView *m_lvwReceipts = nullptr;
    QPushButton *m_cmdView = nullptr;
};

} // namespace qeb::enforcement
