// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

namespace qeb::ui {
class DatePicker;
class ReportListView;
}

namespace qeb::taxreports {

/// Every cancelled road-tax line of a range with who cancelled it and the re-payment.
class frmMonitorTaxCancel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMonitorTaxCancel(QWidget *parent = nullptr);

private:
    void showLines();

    ui::DatePicker *m_from = nullptr;
    ui::DatePicker *m_to = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::taxreports
