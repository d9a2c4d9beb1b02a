// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmReplaceDtls.h"

namespace qeb::enquiry {

// Opens the shared number-change form set to its replacement kind.
frmReplaceDtls::frmReplaceDtls(QWidget *parent)
    : NumberChangeForm(Kind::Replacement, parent)
{
}

} // namespace qeb::enquiry
