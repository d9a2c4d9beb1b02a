// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmPostalOfferLetter.h"

namespace qeb::postal {

// Opens the shared permit letter window in First mode, adding nothing else.
frmPostalOfferLetter::frmPostalOfferLetter(QWidget *parent)
    : PermitLetterWindow(PermitLetterWindow::Mode::First, parent)
{
}

} // namespace qeb::postal
