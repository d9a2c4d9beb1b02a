// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmPostalOfferLetterReprint.h"

namespace qeb::postal {

// Opens the shared permit letter window in Reprint mode; its behaviour comes from that base.
frmPostalOfferLetterReprint::frmPostalOfferLetterReprint(QWidget *parent)
    : PermitLetterWindow(PermitLetterWindow::Mode::Reprint, parent)
{
}

} // namespace qeb::postal
