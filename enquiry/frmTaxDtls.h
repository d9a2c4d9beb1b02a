// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerEnquiryForm.h"

class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/// Every tax clearance period recorded for one registration number, the latest first.
class frmTaxDtls : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    explicit frmTaxDtls(QWidget *parent = nullptr);

private:
    /// False when nothing was found (the focus goes back into the box).
    bool search();

    QLineEdit *m_txtRegNo = nullptr;
    QPushButton *m_command1 = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::enquiry
