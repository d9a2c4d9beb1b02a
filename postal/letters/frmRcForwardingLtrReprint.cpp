// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmRcForwardingLtrReprint.h"

namespace qeb::postal {

// Opens the shared RC letter window in Reprint mode; its behaviour comes from that base.
frmRcForwardingLtrReprint::frmRcForwardingLtrReprint(QWidget *parent)
    : RcForwardingLetterWindow(PostalRcLetterGateway::Mode::Reprint, parent)
{
}

} // namespace qeb::postal
