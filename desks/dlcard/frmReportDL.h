// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlDayReportWindow.h"

namespace qeb::dlcard {

/// The day's fees of the licence-only card desk taken by the logged-on cashier.
class frmReportDL : public DlDayReportWindow
{
    Q_OBJECT

public:
    explicit frmReportDL(QWidget *parent = nullptr);
};

} // namespace qeb::dlcard
