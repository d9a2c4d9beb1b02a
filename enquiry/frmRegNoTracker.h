// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerEnquiryForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/// Booked fancy numbers by registration number or by running series, with fee date, amount
/// and user.
class frmRegNoTracker : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    explicit frmRegNoTracker(QWidget *parent = nullptr);

private:
    void loadSeries();
    void showBookings();

    QRadioButton *m_optSeriesWise = nullptr;
    QRadioButton *m_optNumberWise = nullptr;
    QComboBox *m_cboSeries = nullptr;
    QGroupBox *m_frameRegnNo = nullptr;
    QLineEdit *m_txtRegSeries = nullptr;
    QLineEdit *m_txtRegNum = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QPushButton *m_cmdExit = nullptr;
    ui::ReportListView *m_lvwRegNo = nullptr;
};

} // namespace qeb::enquiry
