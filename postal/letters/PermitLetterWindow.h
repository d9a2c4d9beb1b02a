// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/ForwardingLetterWindow.h"

namespace qeb::postal {

/// The permit forwarding letter of one postal-fee receipt (frmPostalOfferLetter); the reprint
/// window (frmPostalOfferLetterReprint) adds the release of a printed letter for supervisors.
class PermitLetterWindow : public ForwardingLetterWindow
{
    Q_OBJECT

public:
    enum class Mode { First, Reprint };

    PermitLetterWindow(Mode mode, QWidget *parent = nullptr);

private:
    void printLetter() override;
    void allowReprint() override;

    QLineEdit *m_txtReceiptNo = nullptr;
};

} // namespace qeb::postal
