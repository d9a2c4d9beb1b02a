// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDLReceiptMaster.h"

namespace qeb::dlcard {

// Opens the shared DlReceiptMasterWindow in Desk mode and gives it this desk's object name and
// title.
frmDLReceiptMaster::frmDLReceiptMaster(QWidget *parent)
    : DlReceiptMasterWindow(Mode::Desk, parent)
{
    setObjectName(QStringLiteral("frmDLReceiptMaster"));
    setWindowTitle(QStringLiteral("DL Receipt Master :"));
}

} // namespace qeb::dlcard
