// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmReceiptMasterPelorin.h"

namespace qeb::dlcard {

// Opens the shared receipt master window in its licence-only mode, adding just its own object name
// and title.
frmReceiptMasterPelorin::frmReceiptMasterPelorin(QWidget *parent)
    : DlReceiptMasterWindow(Mode::LicenceOnly, parent)
{
    setObjectName(QStringLiteral("frmReceiptMasterPelorin"));
    setWindowTitle(QStringLiteral("Receipt Master :"));
}

} // namespace qeb::dlcard
