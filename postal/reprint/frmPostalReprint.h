// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/ForwardingLetterWindow.h"

namespace qeb::postal {

/// The forwarding letter of one RC, DL or permit number printed again for a returned card.
class frmPostalReprint : public ForwardingLetterWindow
{
    Q_OBJECT

public:
    explicit frmPostalReprint(QWidget *parent = nullptr);

private:
    void printLetter() override;

    QLineEdit *m_txtRcptNo = nullptr;
};

} // namespace qeb::postal
