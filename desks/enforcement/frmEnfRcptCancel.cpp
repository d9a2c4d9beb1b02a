// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfRcptCancel.h"

#include "app/CounterSwitches.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReceiptTextLookup.h"
#include "app/ReportRefusal.h"
#include "app/Today.h"
#include "app/ReceiptBox.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

// Looks up the case held by a typed receipt number and, after a confirmation and a remark, asks
// the gateway to cancel the receipt. The look-up runs when the receipt box is left or Enter is
// pressed in it; it fills the case labels and enables Cancel. The cancel sends the receipt
// together with the list number and registration number read back from those labels, so a look-up
// has to come first. A change to the receipt text empties the labels and the remark. The message
// given here serves both a failed look-up and a cancel whose case is gone.
QString frmEnfRcptCancel::notFoundMessage()
{
    return QStringLiteral("There Is No Such Receipt No. OR  Receipt Already Cancel  OR  Receipt"
                          " already disposed !!!");
}

frmEnfRcptCancel::frmEnfRcptCancel(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfRcptCancel"),
              QStringLiteral("Enforcement Receipt Cancel ::"), Focus::Yellow, parent)
{
    // Enter acts only in the receipt box, where it looks the receipt up.
    setEnterMovesFocus(false);

    auto *layout = new QVBoxLayout(this);
    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Enter The Receipt No :"), this),
                             QStringLiteral("Frame1"));
    auto *row = new QHBoxLayout(frame1);
    m_txtRcptNo = ui::named(new QLineEdit(frame1), QStringLiteral("txtRcptNo"));
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    row->addWidget(m_txtRcptNo);
    layout->addWidget(frame1);

    auto *frame2 = ui::named(new QGroupBox(this), QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(frame2);
    // Makes one sunken box for a value of the case; the minimum width keeps it visible while it is
    // empty.
    const auto value = [frame2](const char *name) {
        auto *label = ui::named(new QLabel(frame2), QString::fromLatin1(name));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(120);
        return label;
    };
    m_lblREGNO = value("lblREGNO");
    m_lblEnfNo = value("lblEnfNo");
    m_lblTotAmt = value("lblTotAmt");
    m_txtremark = ui::named(new QLineEdit(frame2), QStringLiteral("txtremark"));
    grid->addWidget(ui::addCaption(frame2, QStringLiteral("REGN_NO :"), QStringLiteral("Label1")),
                    0, 0);
    grid->addWidget(m_lblREGNO, 0, 1);
    grid->addWidget(ui::addCaption(frame2, QStringLiteral("Sizure List No. :"),
                                   QStringLiteral("Label3")), 1, 0);
    grid->addWidget(m_lblEnfNo, 1, 1);
    grid->addWidget(ui::addCaption(frame2, QStringLiteral("Total Amt. :"),
                                   QStringLiteral("Label4")), 2, 0);
    grid->addWidget(m_lblTotAmt, 2, 1);
    grid->addWidget(ui::addCaption(frame2, QStringLiteral("Remarks :"), QStringLiteral("Label2")),
                    3, 0);
    grid->addWidget(m_txtremark, 3, 1);
    layout->addWidget(frame2);

    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&CANCEL..."));
    // Only a look-up that finds a case turns this on.
    m_cmdCancel->setEnabled(false);
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&XIT"));
    layout->addLayout(ui::buttonRow({m_cmdCancel, m_cmdexit}));
    ui::chainTabOrder({m_txtRcptNo, m_txtremark, m_cmdCancel, m_cmdexit});

    // The look-up's answer decides whether the box may be left. The Enter handler below runs the
    // same look-up but drops the answer, since Enter does not move the focus here.
    addLeaveCheck(m_txtRcptNo, [this] { return lookUp(); });
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRcptNo)
            lookUp();
    });
    // textChanged also fires when the code itself empties the box, as it does after a cancel.
    connect(m_txtRcptNo, &QLineEdit::textChanged, this, &frmEnfRcptCancel::receiptChanged);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmEnfRcptCancel::cancelReceipt);
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

void frmEnfRcptCancel::receiptChanged()
{
    m_lblEnfNo->clear();
    m_lblREGNO->clear();
    m_lblTotAmt->clear();
    m_txtremark->clear();
}

bool frmEnfRcptCancel::lookUp()
{
    const QString receipt = m_txtRcptNo->text().trimmed();
    // An empty box can be left freely, with no message.
    if (receipt.isEmpty())
        return true;
    std::optional<EnfCase> found;
    bool shared = false;
    // An error while reading lets the operator leave the box; false is kept for a receipt that was
    // looked up and refused.
    if (!app::guarded([&] {
            EnfCaseGateway cases(db::cnnMain());
            // A shared number is not looked up at all: found stays empty, and the flag then picks
            // the message for the refusal.
            shared = cases.receiptShared(receipt);
            if (!shared)
                found = cases.byReceipt(receipt);
        }))
        return true;
    if (!found) {
        // No case to cancel until the next look-up.
        m_cmdCancel->setEnabled(false);
        // The name of the receipt box goes with the message, so that the refusal is tied to the
        // box it is about.
        app::showRefusal(this, {shared ? app::sharedReceiptNumberMessage() : notFoundMessage(),
                                m_txtRcptNo->objectName()});
        return false;
    }
    // These texts are more than display: cancelReceipt reads the list number and the registration
    // number back from the labels to name the case.
    m_lblREGNO->setText(found->regnNo);
    m_lblEnfNo->setText(found->enfNo);
    m_lblTotAmt->setText(plainNumber(found->amount()));
    m_cmdCancel->setEnabled(true);
    return true;
}

void frmEnfRcptCancel::cancelReceipt()
{
    const QString receipt = m_txtRcptNo->text().trimmed();
    // The question comes before the remark is checked, so a missing remark is reported only after
    // the operator has said yes. A remark of blanks counts as missing.
    if (!ui::Messages::show(ui::MessageKind::YesNo,
                             QStringLiteral("Do you want to CANCEL this receipt...")))
        return;
    if (m_txtremark->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Insert The Remark !!!"));
        m_txtremark->setFocus();
        return;
    }
    // Two answers are kept apart: done is false when an error broke off the work, cancelled is
    // true only when the gateway reports the cancel. The success message needs both.
    bool cancelled = false;
    const bool done = app::guarded([&] {
        EnfCaseGateway cases(db::cnnMain());
        // Asked before the cancel is tried, for the workstation's date of today. The return leaves
        // only the lambda, so done is true and cancelled still false.
        if (cases.cancelledOn(receipt, m_lblEnfNo->text(), m_lblREGNO->text(),
                              app::workstationToday())) {
            ui::Messages::critical(QStringLiteral("This Receipt number already cancelled...."));
            m_txtRcptNo->setFocus();
            return;
        }
        QString noCase;
        // Two outcomes return at once, the other two break out to the shared refusal below and
        // turn Cancel off. After CounterClosed the button stays on, so the same case can be tried
        // again without a new look-up.
        switch (cases.cancelReceipt(receipt, m_lblEnfNo->text(), m_lblREGNO->text(),
                                    m_txtremark->text(), app::globals().strCurrentUser)) {
        case EnfCaseGateway::CancelOutcome::Cancelled:
            cancelled = true;
            return;
        case EnfCaseGateway::CancelOutcome::CounterClosed:
            // The words of the menu's gate that opened this window.
            ui::Messages::information(
                app::CounterSwitches::text(app::CounterText::FeeNotOpenedAtMenu));
            return;
        case EnfCaseGateway::CancelOutcome::Gone:
            noCase = notFoundMessage();
            break;
        case EnfCaseGateway::CancelOutcome::SharedNumber:
            noCase = app::sharedReceiptNumberMessage();
            break;
        }
        // The case shown can no longer be cancelled: the next cancel needs a look-up.
        m_cmdCancel->setEnabled(false);
        app::showRefusal(this, {noCase, m_txtRcptNo->objectName()});
    });
    if (!done || !cancelled)
        return;
    ui::Messages::information(QStringLiteral("Receipt No : ") + receipt
                              + QStringLiteral(" successfully cancelled...."));
    // Emptying the box already runs receiptChanged through textChanged if it held any text; the
    // call after it covers a box that was empty.
    m_txtRcptNo->clear();
    receiptChanged();
    // The next cancel needs a receipt looked up afresh.
    m_cmdCancel->setEnabled(false);
    m_txtRcptNo->setFocus();
}

} // namespace qeb::enforcement
