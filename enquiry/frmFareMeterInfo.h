// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QLineEdit;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/// The fare meters recorded at a vehicle's fitness checks, newest first, and the slip that
/// certifies the replacement of its old meter.
class frmFareMeterInfo : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmFareMeterInfo(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
    bool lookUp();

    QLineEdit *m_txtEngNo = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::enquiry
