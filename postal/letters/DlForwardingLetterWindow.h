// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/ForwardingLetterWindow.h"
#include "postal/letters/PostalDlLetterGateway.h"

class QRadioButton;

namespace qeb::postal {

/// The DL forwarding letter: the first letter of an inward number (frmDLForwardingLtr), or a
/// same-day reprint and the letters of manual licences (frmDLForwardingLtrRe).
class DlForwardingLetterWindow : public ForwardingLetterWindow
{
    Q_OBJECT

public:
    DlForwardingLetterWindow(PostalDlLetterGateway::Mode mode, QWidget *parent = nullptr);

private:
    void printLetter() override;
    void allowReprint() override;

    PostalDlLetterGateway::Mode m_mode;
    QLineEdit *m_txtRcptNo = nullptr;
    QRadioButton *m_optInwardno = nullptr;
};

} // namespace qeb::postal
