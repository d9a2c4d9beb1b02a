// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

namespace qeb::enquiry {

/**
 * @brief A window of the vehicle and owner enquiries, with their keys: Enter moves on only
 * from the controls where the window handles it (it says which), Esc closes none of them, and
 * no box is coloured or selected as it takes the focus. Enter on a focused button clicks it.
 */
class OwnerEnquiryForm : public ui::Form
{
    Q_OBJECT

public:
    explicit OwnerEnquiryForm(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
