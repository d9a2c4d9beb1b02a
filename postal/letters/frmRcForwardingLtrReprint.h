// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/RcForwardingLetterWindow.h"

namespace qeb::postal {

/// The RC forwarding letter printed again on its first day; Allow Reprint releases a receipt.
class frmRcForwardingLtrReprint : public RcForwardingLetterWindow
{
    Q_OBJECT

public:
    explicit frmRcForwardingLtrReprint(QWidget *parent = nullptr);
};

} // namespace qeb::postal
