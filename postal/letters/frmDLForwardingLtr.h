// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/DlForwardingLetterWindow.h"

namespace qeb::postal {

/// The first DL forwarding letter of an inward number.
class frmDLForwardingLtr : public DlForwardingLetterWindow
{
    Q_OBJECT

public:
    explicit frmDLForwardingLtr(QWidget *parent = nullptr);
};

} // namespace qeb::postal
