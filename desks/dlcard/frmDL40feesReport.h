// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlDayReportWindow.h"

namespace qeb::dlcard {

/// The day's DL card fee receipts of the logged-on cashier, cancelled ones named.
class frmDL40feesReport : public DlDayReportWindow
{
    Q_OBJECT

public:
    explicit frmDL40feesReport(QWidget *parent = nullptr);
};

} // namespace qeb::dlcard
