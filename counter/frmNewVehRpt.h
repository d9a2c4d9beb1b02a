// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::counter {

/// The day-wise approval report: New Vehicle and All Vehicle for one typed day.
app::ReportDeclaration frmNewVehRptDeclaration();

} // namespace qeb::counter
