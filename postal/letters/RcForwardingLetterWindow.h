// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/ForwardingLetterWindow.h"
#include "postal/letters/PostalRcLetterGateway.h"

namespace qeb::postal {

/// The RC forwarding letter of one postal-fee receipt, printed once (frmRcForwardingLtr) or
/// again on its first day (frmRcForwardingLtrReprint, which also releases a receipt).
class RcForwardingLetterWindow : public ForwardingLetterWindow
{
    Q_OBJECT

public:
    RcForwardingLetterWindow(PostalRcLetterGateway::Mode mode, QWidget *parent = nullptr);

private:
    void printLetter() override;
    void allowReprint() override;

    PostalRcLetterGateway::Mode m_mode;
    QLineEdit *m_txtRcptNo = nullptr;
};

} // namespace qeb::postal
