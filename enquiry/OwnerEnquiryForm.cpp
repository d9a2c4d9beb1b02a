// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/OwnerEnquiryForm.h"

#include "app/ReportWindow.h"

namespace qeb::enquiry {

// Gives every window derived from this class the same restricted key handling.
OwnerEnquiryForm::OwnerEnquiryForm(QWidget *parent)
    : ui::Form(parent)
{
    app::handleNamedKeysOnly(*this);
}

} // namespace qeb::enquiry
