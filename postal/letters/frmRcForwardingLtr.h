// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/letters/PostalRcLetterGateway.h"

class QLineEdit;
class QPushButton;

namespace qeb::postal {

/// The RC forwarding letter of one postal-fee receipt, printed once (frmRcForwardingLtr) or
/// again on its first day (frmRcForwardingLtrReprint, which also releases a receipt).
class RcForwardingLetterWindow : public ui::Form
{
    Q_OBJECT
public:
    RcForwardingLetterWindow(PostalRcLetterGateway::Mode mode, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void printLetter();
    void allowReprint();

    PostalRcLetterGateway::Mode m_mode;
    QLineEdit *m_txtRcptNo = nullptr;
};

class frmRcForwardingLtr : public RcForwardingLetterWindow
{
    Q_OBJECT
public:
    explicit frmRcForwardingLtr(QWidget *parent = nullptr)
        : RcForwardingLetterWindow(PostalRcLetterGateway::Mode::First, parent)
    {
    }
};

class frmRcForwardingLtrReprint : public RcForwardingLetterWindow
{
    Q_OBJECT
public:
    explicit frmRcForwardingLtrReprint(QWidget *parent = nullptr)
        : RcForwardingLetterWindow(PostalRcLetterGateway::Mode::Reprint, parent)
    {
    }
};

} // namespace qeb::postal
