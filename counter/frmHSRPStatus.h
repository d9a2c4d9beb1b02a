// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
class ReportListView;
} // namespace qeb::ui

namespace qeb::counter {

/// Where the plate orders of new and re-assigned registrations stand, by registration number,
/// receipt number or a range of receipt dates.
class frmHSRPStatus : public ui::Form
{
    Q_OBJECT

public:
    explicit frmHSRPStatus(QWidget *parent = nullptr);

private:
    void setSearchMode(int index);
    /// The registration key of the two number boxes.
    QString registrationKey() const;
    /// The criteria of the chosen search pass; otherwise its refusal is shown.
    bool criteriaPass();
    void search();

    QRadioButton *m_optSearch[3] = {};
    QGroupBox *m_frameRegNo = nullptr;
    QGroupBox *m_frameRecptNo = nullptr;
    QGroupBox *m_frameDateRange = nullptr;
    QLineEdit *m_txtRegNoSeries = nullptr;
    QLineEdit *m_txtRegNoDigit = nullptr;
    QLineEdit *m_txtRecptNo = nullptr;
    ui::MaskedDateBox *m_mskFrom = nullptr;
    ui::MaskedDateBox *m_mskTo = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QPushButton *m_cmdClose = nullptr;
    ui::ReportListView *m_lvwResult = nullptr;
};

} // namespace qeb::counter
