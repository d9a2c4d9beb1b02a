// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDLCancel.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/ReceiptBox.h"
#include "desks/dlcard/DlCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::dlcard {

// Cancels a fee receipt by its number, with a remark. Leaving the number box runs lookup, which
// shows the payer and the total fees so that the user can compare them. The button runs cancel,
// which sends the number and the remark to DlCancelGateway and answers each Result with a message.
// cancel doesn't depend on lookup: it reads the boxes itself, and the gateway's answer decides.
// Both run under app::guarded, so an error is shown and the window stays open.
frmDLCancel::frmDLCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDLCancel"));
    setWindowTitle(QStringLiteral("DL Cancel :"));

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter The Receipt No :"), this),
                        QStringLiteral("Frame1"));
    m_txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    m_txtDLNo = ui::named(new QLineEdit(frame), QStringLiteral("txtDLNo"));
    // Filled by lookup for display only; cancel doesn't read it.
    ui::makeReadOnly(m_txtDLNo);
    m_txtRemark = ui::named(new QLineEdit(frame), QStringLiteral("txtRemark"));
    // This limit on typing is set apart from DlCancelGateway::kReasonWidth, which the
    // RemarkTooLong message quotes. A change to one doesn't change the other.
    m_txtRemark->setMaxLength(100);
    ui::makeUpperCase(m_txtRemark);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_txtRcptNo, 0, 0, 1, 2);
    grid->addWidget(
        ui::addCaption(frame, QStringLiteral("License No. :"), QStringLiteral("Label1")), 1, 0);
    grid->addWidget(m_txtDLNo, 1, 1);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Remarks :"), QStringLiteral("Label2")), 2,
                    0);
    grid->addWidget(m_txtRemark, 2, 1);
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel..."));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0, 1, 2);
    layout->addWidget(m_cmdCancel, 1, 0);
    layout->addWidget(m_cmdExit, 1, 1);
    ui::chainTabOrder({m_txtRcptNo, m_txtDLNo, m_txtRemark, m_cmdCancel, m_cmdExit});

    // Leaving the box (also by Enter) looks the receipt up; it never holds the focus.
    addLeaveCheck(m_txtRcptNo, [this] {
        app::guarded([this] { lookup(); });
        return true;
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { app::guarded([this] { cancel(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

namespace {
// Used by both lookup and cancel, so a shared number is refused in the same words at either step.
const QLatin1String kSharedNumber{
    "More Than One Receipt Bears This Receipt No.: It Can't Be Canceled Here !!!"};
}

void frmDLCancel::lookup()
{
    const std::optional<DlCancelGateway::Summary> receipt =
        DlCancelGateway(db::cnnMain(), app::licenceSchema()).lookup(m_txtRcptNo->text());
    // One message covers both an unknown number and a receipt already cancelled, because an empty
    // result doesn't tell them apart.
    if (!receipt) {
        ui::Messages::information(
            QStringLiteral("There Is No Such Receipt No./Receipt Already Cancel !!!"));
        return;
    }
    // With several receipts under one number there is no single payer to show, and cancel refuses
    // such a number as well.
    if (receipt->shared) {
        ui::Messages::information(kSharedNumber);
        return;
    }
    // A payer "PAYER" with fees "200" is shown as "PAYER,     Rs. 200".
    m_txtDLNo->setText(receipt->payer + QStringLiteral(",     Rs. ") + receipt->totalFees);
}

// The window makes no checks of its own before the call; the remark, the day and the number are
// judged through the gateway's Result.
void frmDLCancel::cancel()
{
    using Result = DlCancelGateway::Result;
    const Result result = DlCancelGateway(db::cnnMain(), app::licenceSchema())
                              .cancel(m_txtRcptNo->text(), m_txtRemark->text());
    // There is no default branch, so a new Result value would pass without a message until it gets
    // a case here.
    switch (result) {
    case Result::BlankRemark:
        ui::Messages::information(QStringLiteral("Please Insert The Remark !!!"));
        // Remark refusals put the focus in the remark box, the later ones in the number box. No
        // refusal empties a box, so the user can correct the entry and try again.
        m_txtRemark->setFocus();
        return;
    case Result::RemarkTooLong:
        ui::Messages::information(
            QStringLiteral("The Remark Can't Be Longer Than %1 Characters !!!")
                .arg(DlCancelGateway::kReasonWidth));
        m_txtRemark->setFocus();
        return;
    case Result::NotToday:
        ui::Messages::information(
            QStringLiteral("Receipt No. Can't Be Canceled (Not Today's Receipt) !!!"));
        m_txtRcptNo->setFocus();
        return;
    case Result::SharedNumber:
        ui::Messages::information(kSharedNumber);
        m_txtRcptNo->setFocus();
        return;
    case Result::Cancelled:
        ui::Messages::information(QStringLiteral("The Receipt Has Been Canceled. !!!"));
        // Only a completed cancel clears the window for the next receipt.
        app::clearControls(this);
        m_txtRcptNo->setFocus();
        return;
    }
}

} // namespace qeb::dlcard
