// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::licence {

/// The licence fees of a period of payment days, per payment type, mode and transaction.
app::ReportDeclaration frmDLFeesConsReportDeclaration();

} // namespace qeb::licence
