// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmReAssingDtls.h"

namespace qeb::enquiry {

// Opens the shared NumberChangeForm for reassignments, adding nothing of its own.
frmReAssingDtls::frmReAssingDtls(QWidget *parent)
    : NumberChangeForm(Kind::Reassignment, parent)
{
}

} // namespace qeb::enquiry
