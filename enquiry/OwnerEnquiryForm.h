// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

namespace qeb::enquiry {

/**
 * @brief A window of the vehicle and owner enquiries, with their keys: Enter moves on only
 * from the controls where the window handles it (it says which), Esc closes none of them, and
 * no box is coloured as it takes the focus. Enter on a focused button clicks it. A box that
 * must not select its text on Tab either (as the toolkit's text box does) has the plain
 * focus style of its window.
 */
class OwnerEnquiryForm : public ui::Form
{
    Q_OBJECT

public:
    explicit OwnerEnquiryForm(QWidget *parent = nullptr);
};

} // namespace qeb::enquiry
