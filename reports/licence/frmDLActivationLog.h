// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::licence {

/// The approved applications of one licence or of a period, with the dates of each service
/// and the days it took.
class frmDLActivationLog : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDLActivationLog(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::licence
