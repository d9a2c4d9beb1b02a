// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enquiry {

/// The smart-card records pushed and the cards activated in a range of days, per day and
/// purpose, on the screen.
class frmSmCrdPusActRpt : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmSmCrdPusActRpt(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::enquiry
