// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;

namespace qeb::ui {
class DatePicker;
class ReportListView;
}

namespace qeb::taxreports {

/// The cancelled road-tax lines of vehicles cancelled twice or more in a range of days.
class frmCanlRcpt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmCanlRcpt(QWidget *parent = nullptr);

private:
    void search();

    ui::DatePicker *m_from = nullptr;
    ui::DatePicker *m_to = nullptr;
    ui::ReportListView *m_list = nullptr;
    QLabel *m_lblTot = nullptr;
};

} // namespace qeb::taxreports
