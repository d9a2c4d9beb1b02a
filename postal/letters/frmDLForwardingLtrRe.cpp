// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmDLForwardingLtrRe.h"

namespace qeb::postal {

// Opens the shared DL letter window in Reprint mode and adds nothing else.
frmDLForwardingLtrRe::frmDLForwardingLtrRe(QWidget *parent)
    : DlForwardingLetterWindow(PostalDlLetterGateway::Mode::Reprint, parent)
{
}

} // namespace qeb::postal
