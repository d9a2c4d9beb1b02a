// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::forms {

/// The date-wise form sales of every user between two typed dates (no menu item opens it).
app::ReportDeclaration frmReportDateDeclaration();

} // namespace qeb::forms
