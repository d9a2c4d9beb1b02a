// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/// One fee receipt through the vehicle system and the smart-card pipeline. Leaving the
/// receipt box looks it up; a refusal keeps the focus there.
class frmDorumService : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDorumService(QWidget *parent = nullptr);

private:
    bool lookUp();
    void clearResults();

    QLineEdit *m_txtReceiptNo = nullptr;
    QLabel *m_lblTax = nullptr;
    QLabel *m_lblPush = nullptr;
    QLabel *m_lblActive = nullptr;
    ui::ReportListView *m_fees = nullptr;
    ui::ReportListView *m_approvals = nullptr;
    ui::ReportListView *m_upload = nullptr;
    ui::ReportListView *m_repushed = nullptr;
};

} // namespace qeb::enquiry
