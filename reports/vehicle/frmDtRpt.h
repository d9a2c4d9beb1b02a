// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The day-wise approval reports: a range of approval days and one of five forms.
class frmDtRpt : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDtRpt(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::vehicle
