// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::counter {

/// The day-wise approval report: New Vehicle and All Vehicle for one typed day.
app::ReportDeclaration frmNewVehRpt();
/// The day-wise fitness report of all inspectors or one.
app::ReportDeclaration frmFitnessInfo();
/// The fitness report's window, opening on "ALL MVI Officer".
app::ReportForm *newFitnessInfoWindow();

} // namespace qeb::counter
