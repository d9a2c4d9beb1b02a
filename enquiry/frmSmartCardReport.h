// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enquiry {

/// The registration or licence smart cards activated in a range of days, per batch, pair and
/// officers, previewed beside the window.
class frmSmartCardReport : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmSmartCardReport(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::enquiry
