// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The temporary registrations receipted in a period (no class of its own).
app::ReportDeclaration frmTempDtRptDeclaration();

} // namespace qeb::vehicle
