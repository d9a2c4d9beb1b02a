// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/PermitLetterWindow.h"

namespace qeb::postal {

/// The permit forwarding letter window of supervisors, which also releases a printed letter.
class frmPostalOfferLetterReprint : public PermitLetterWindow
{
    Q_OBJECT

public:
    explicit frmPostalOfferLetterReprint(QWidget *parent = nullptr);
};

} // namespace qeb::postal
