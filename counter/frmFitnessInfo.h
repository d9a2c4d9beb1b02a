// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::counter {

/// The day-wise fitness report of all inspectors or one, opening on "ALL MVI Officer".
app::ReportDeclaration frmFitnessInfoDeclaration();

} // namespace qeb::counter
