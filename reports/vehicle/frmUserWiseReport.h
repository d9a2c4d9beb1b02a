// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// One user's temporary-registration fee or tax receipts of a day.
class frmUserWiseReport : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmUserWiseReport(QWidget *parent = nullptr);

    /// Set by the opener before the window is shown: "UserWiseFeeColl" or "UserWiseTaxColl".
    QString StrRepo;

private:
    static app::ReportDeclaration declaration();
    std::optional<report::Report> report();
};

} // namespace qeb::vehicle
