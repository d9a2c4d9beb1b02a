// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/PermitLetterWindow.h"

namespace qeb::postal {

/// The permit forwarding letter of a postal-fee receipt.
class frmPostalOfferLetter : public PermitLetterWindow
{
    Q_OBJECT

public:
    explicit frmPostalOfferLetter(QWidget *parent = nullptr);
};

} // namespace qeb::postal
