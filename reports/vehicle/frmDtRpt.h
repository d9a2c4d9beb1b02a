// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The day-wise approval reports: a range of approval days and one of five forms (no class of
/// its own).
app::ReportDeclaration frmDtRptDeclaration();

} // namespace qeb::vehicle
