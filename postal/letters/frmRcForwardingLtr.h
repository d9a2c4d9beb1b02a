// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/RcForwardingLetterWindow.h"

namespace qeb::postal {

/// The RC forwarding letter of a postal-fee receipt, printed once.
class frmRcForwardingLtr : public RcForwardingLetterWindow
{
    Q_OBJECT

public:
    explicit frmRcForwardingLtr(QWidget *parent = nullptr);
};

} // namespace qeb::postal
