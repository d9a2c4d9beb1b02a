// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The temporary certificate of registration of one mark, picked from a receipt date's marks
/// or typed (no class of its own).
app::ReportDeclaration frmTempRegCertificateDeclaration();

} // namespace qeb::vehicle
