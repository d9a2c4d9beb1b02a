// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/letters/RcLetterGateway.h"

class QLineEdit;
class QPushButton;

namespace qeb::postal {

/// The RC forwarding letter of one postal-fee receipt, printed once (frmRcForwardingLtr) or
/// again on its first day (frmRcForwardingLtrReprint, which also releases a receipt).
class RcForwardingLetterWindow : public ui::Form
{
    Q_OBJECT
public:
    RcForwardingLetterWindow(RcLetterGateway::Mode mode, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void printLetter();
    void allowReprint();

    RcLetterGateway::Mode m_mode;
    QLineEdit *m_txtRcptNo = nullptr;
};

class frmRcForwardingLtr : public RcForwardingLetterWindow
{
    Q_OBJECT
public:
    explicit frmRcForwardingLtr(QWidget *parent = nullptr)
        : RcForwardingLetterWindow(RcLetterGateway::Mode::First, parent)
    {
    }
};

class frmRcForwardingLtrReprint : public RcForwardingLetterWindow
{
    Q_OBJECT
public:
    explicit frmRcForwardingLtrReprint(QWidget *parent = nullptr)
        : RcForwardingLetterWindow(RcLetterGateway::Mode::Reprint, parent)
    {
    }
};

} // namespace qeb::postal
