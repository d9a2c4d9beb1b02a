// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerEnquiryForm.h"

class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/// The black-list entries held against one vehicle, numbered, with their actions.
class frmOwnDtls : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    explicit frmOwnDtls(QWidget *parent = nullptr);

private:
    void search();

    QLineEdit *m_txtRegn = nullptr;
    QPushButton *m_cmdGO = nullptr;
    QPushButton *m_cmdExit = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::enquiry
