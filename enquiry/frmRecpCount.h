// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enquiry {

/// The fee lines of a period of receipt dates (new registrations only, or all services),
/// numbered, and the printout of the period's new-registration applications.
class frmRecpCount : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRecpCount(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::enquiry
