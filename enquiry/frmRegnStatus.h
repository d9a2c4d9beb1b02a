// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enquiry {

/// The vehicles of the state's own series registered on one day, by vehicle class.
class frmRegnStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRegnStatus(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::enquiry
