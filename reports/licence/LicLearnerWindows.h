// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::licence {

// The learner-licence reports of a range of days: one window each, one declaration.

/// The learner-licence applications, a landscape list.
app::ReportDeclaration frmLernerLcAppDeclaration();
/// The learner-licence approvals.
app::ReportDeclaration frmAppvfLLDeclaration();

} // namespace qeb::licence
