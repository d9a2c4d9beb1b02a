// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmDLForwardingLtr.h"

namespace qeb::postal {

// Opens the shared DL letter window in First mode and adds nothing else.
frmDLForwardingLtr::frmDLForwardingLtr(QWidget *parent)
    : DlForwardingLetterWindow(PostalDlLetterGateway::Mode::First, parent)
{
}

} // namespace qeb::postal
