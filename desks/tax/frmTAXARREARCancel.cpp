// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTAXARREARCancel.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "desks/tax/TaxMiscCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

// Cancels one miscellaneous receipt. Leaving the number box runs lookUp(), which shows the
// receipt's total so the cashier can compare it before going on, and the cancel button runs
// cancelReceipt() with the number and the remark. The two steps share no stored result: each
// passes the box text to a new gateway, which answers with a refusal code that decides the message
// and the focus.
frmTAXARREARCancel::frmTAXARREARCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTAXARREARCancel"));
    setWindowTitle(QStringLiteral("Tax Arrear Receipt Cancel :"));
    setFocusHighlight(false);

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter The Receipt No :"), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    grid->addWidget(m_txtRcptNo, 0, 0, 1, 2);
    // Whatever its name suggests, this box shows the receipt's total, as its caption says;
    // lookUp() writes f.total into it.
    m_txtRegNo = ui::addRowBox(grid, 1, QStringLiteral("txtRegNo"), QStringLiteral("Total Amount. :"),
                               true, 0, QStringLiteral("Label1"));
    m_txtremark = ui::addRowBox(grid, 2, QStringLiteral("txtremark"), QStringLiteral("Remarks :"),
                                false, 0, QStringLiteral("Label2"));
    // Typing stops at 100 characters, so a longer reason is cut off in the box, before it reaches
    // the gateway.
    m_txtremark->setMaxLength(100);
    ui::makeUpperCase(m_txtremark);
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel..."));
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(ui::buttonRow({m_cmdCancel, m_cmdexit}));
    ui::chainTabOrder({m_txtRcptNo, m_txtRegNo, m_txtremark, m_cmdCancel, m_cmdexit});

    // The value lookUp() returns decides whether the focus may leave the number box.
    addLeaveCheck(m_txtRcptNo, [this] { return lookUp(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { app::guarded([this] { cancelReceipt(); }); });
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

// Returns whether the number box may be left. The answer starts as true and is changed only after
// a refusal has been shown, so a look-up that breaks off earlier does not trap the cashier in the
// box.
bool frmTAXARREARCancel::lookUp()
{
    bool leave = true;
    app::guarded([this, &leave] {
        const TaxMiscCancelGateway::Found f =
            TaxMiscCancelGateway(db::cnnMain()).lookUp(m_txtRcptNo->text());
        if (f.refusal == TaxMiscCancelGateway::Refusal::None) {
            m_txtRegNo->setText(app::valueText(f.total));
            return;
        }
        ui::Messages::information(TaxMiscCancelGateway::message(f.refusal));
        // A blocked number keeps the focus; an unknown one lets it go.
        leave = f.refusal != TaxMiscCancelGateway::Refusal::Blocked;
    });
    return leave;
}

// Sends the number and remark as they stand now, so the gateway judges the receipt again and does
// not depend on an earlier look-up.
void frmTAXARREARCancel::cancelReceipt()
{
    using Refusal = TaxMiscCancelGateway::Refusal;
    const Refusal r =
        TaxMiscCancelGateway(db::cnnMain()).cancel(m_txtRcptNo->text(), m_txtremark->text());
    // A refusal keeps what was typed, so it can be corrected. A missing remark sends the focus to
    // the remark box, every other refusal to the receipt number.
    if (r != Refusal::None) {
        ui::Messages::information(TaxMiscCancelGateway::message(r));
        (r == Refusal::NoRemark ? m_txtremark : m_txtRcptNo)->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("The Receipt Has Been Canceled. !!!"));
    // Emptied after success alone, which leaves the window ready for the next receipt.
    app::clearControls(this);
    m_txtRcptNo->setFocus();
}

} // namespace qeb::tax
