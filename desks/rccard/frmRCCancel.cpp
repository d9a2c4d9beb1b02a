// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmRCCancel.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/ReceiptTextLookup.h"
#include "app/ReceiptBox.h"
#include "desks/rccard/RcCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

// Cancels a card fee receipt after showing the registration number it belongs to. Leaving the
// receipt box runs lookup(), which only fills that number or reports that there is none. cancel()
// sends the receipt number and the remark to the gateway and turns its result into a message and a
// place for the focus. The conditions for cancelling are decided by the gateway, not by this
// window.
frmRCCancel::frmRCCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRCCancel"));
    setWindowTitle(QStringLiteral("RC Cancel :"));

    auto *frame = new QGroupBox(
        QStringLiteral("Enter The Receipt No  for  Plastic  Card  ::"), this);
    auto *grid = new QGridLayout(frame);
    m_txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
    grid->addWidget(m_txtRcptNo, 0, 0, 1, 2);
    m_txtRegNo = ui::addRowBox(grid, 1, QStringLiteral("txtRegNo"),
                               QStringLiteral("Registration. No. :"), true);
    m_txtRemark = ui::addRowBox(grid, 2, QStringLiteral("txtRemark"), QStringLiteral("Remarks :"));
    m_txtRemark->setMaxLength(100);
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    ui::makeUpperCase(m_txtRemark);

    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel..."));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *buttons = ui::buttonRow({m_cmdCancel, m_cmdExit});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    ui::chainTabOrder({m_txtRcptNo, m_txtRegNo, m_txtRemark, m_cmdCancel, m_cmdExit});

    addLeaveCheck(m_txtRcptNo, [this] { return lookup(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmRCCancel::cancel);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

bool frmRCCancel::lookup()
{
    app::guarded([&] {
        // An empty result stands for an unknown receipt as well as one already cancelled, so a
        // single message covers both.
        const auto regn = RcCancelGateway(db::cnnMain()).lookup(m_txtRcptNo->text());
        if (!regn)
            ui::Messages::information(
                QStringLiteral("There Is No Such Receipt No./Receipt Already Cancel !!!"));
        else
            m_txtRegNo->setText(*regn);
    });
    // The focus is let go even when nothing was found, so the message informs but does not hold
    // the user in the box.
    return true;
}

void frmRCCancel::cancel()
{
    app::guarded([&] {
        // There is no default branch: a Result added to the gateway needs its own case here, or
        // the click ends without a message. Each return leaves only the lambda.
        switch (RcCancelGateway(db::cnnMain()).cancel(m_txtRcptNo->text(), m_txtRemark->text())) {
        case RcCancelGateway::Result::NoRemark:
            ui::Messages::information(QStringLiteral("Please Insert The Remark !!!"));
            // Each refusal puts the focus on the box to correct and keeps the typed text.
            m_txtRemark->setFocus();
            return;
        case RcCancelGateway::Result::NotToday:
            ui::Messages::information(
                QStringLiteral("Receipt No. Can't Be Canceled (Not Today's Receipt) !!!"));
            m_txtRcptNo->setFocus();
            return;
        case RcCancelGateway::Result::SharedNumber:
            ui::Messages::information(app::sharedReceiptNumberMessage());
            m_txtRcptNo->setFocus();
            return;
        case RcCancelGateway::Result::Cancelled:
            ui::Messages::information(QStringLiteral("The Receipt Has Been Canceled. !!!"));
            // Only a completed cancellation empties the boxes, ready for the next receipt.
            app::clearControls(this);
            m_txtRcptNo->setFocus();
            return;
        }
    });
}

} // namespace qeb::rccard
