// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerEnquiryForm.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/**
 * @brief The design shared by the re-assignment and replacement details: a vehicle's other
 * number and the particulars of the change, found from the new or the old number when the
 * focus leaves the number box.
 */
class NumberChangeForm : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    enum class Kind { Reassignment, Replacement };

    NumberChangeForm(Kind kind, QWidget *parent = nullptr);

private:
    void search();

    Kind m_kind;
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QLineEdit *m_txtRegAssign = nullptr;
    ui::ReportListView *m_list = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::enquiry
