// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/OwnerEnquiryForm.h"

namespace qeb::enquiry {

OwnerEnquiryForm::OwnerEnquiryForm(QWidget *parent)
    : ui::Form(parent)
{
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusHighlight(false);
}

} // namespace qeb::enquiry
