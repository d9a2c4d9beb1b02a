// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/DlForwardingLetterWindow.h"

namespace qeb::postal {

/// The DL forwarding letter again: a same-day reprint of an inward number, or the letter of a
/// manual licence.
class frmDLForwardingLtrRe : public DlForwardingLetterWindow
{
    Q_OBJECT

public:
    explicit frmDLForwardingLtrRe(QWidget *parent = nullptr);
};

} // namespace qeb::postal
