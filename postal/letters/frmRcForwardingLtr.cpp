// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmRcForwardingLtr.h"

namespace qeb::postal {

// Opens the shared RC letter window in First mode and adds nothing else.
frmRcForwardingLtr::frmRcForwardingLtr(QWidget *parent)
    : RcForwardingLetterWindow(PostalRcLetterGateway::Mode::First, parent)
{
}

} // namespace qeb::postal
