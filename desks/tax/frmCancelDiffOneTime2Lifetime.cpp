// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmCancelDiffOneTime2Lifetime.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QLineEdit>
#include <QPushButton>

namespace qeb::tax {

// Finds a lifetime tax difference receipt by its number, shows it read from the gateway, and
// cancels it on request. Leaving the number box runs lookUp(), which fills the boxes and remembers
// the receipt in m_found; the Cancel button then hands that number to the gateway. m_found and the
// button's enabled state change together: forget() drops both, a successful look-up sets both.
frmCancelDiffOneTime2Lifetime::frmCancelDiffOneTime2Lifetime(QWidget *parent)
    : LifetimeTaxWindow(QStringLiteral("frmCancelDiffOneTime2Lifetime"),
                        QStringLiteral("Difference of one time And Lifetime Tax"), parent)
{
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("&Cancel"));
    m_command1->setEnabled(false);
    layOut({{&m_txtno, "txtno", "Receipt No", true},
            {&m_txtregs, "txtregs", "Registration No."},
            {&m_txtName, "txtName", "Owner's Name"},
            {&m_txtRegDt, "txtRegDt", "Reg.Date"},
            {&m_txtRegto, "txtRegto", "Reg. to"},
            {&m_txtRcptdt, "txtRcptdt", "Receipt Date"},
            {&m_txtAmount, "txtAmount", "Amount"},
            {&m_txtPenalty, "txtPenalty", "Penalty"},
            {&m_txtServiceFee, "txtServiceFee", "Service Fee"},
            {&m_txtUser, "txtUser", "User"}},
           3, nullptr, {m_command1});
    app::makeReceiptBox(m_txtno, app::ReceiptLetters::Capitals);
    ui::makeUpperCase(m_txtregs);
    ui::chainTabOrder({m_txtno, m_txtRegDt, m_txtName, m_txtRegto, m_txtregs, m_txtRcptdt,
                       m_txtAmount, m_txtPenalty, m_txtServiceFee, m_txtUser, m_command1,
                       m_command4});

    // The check returns true whatever the look-up finds, so a refusal is told by its message and
    // not by the check's result.
    addLeaveCheck(m_txtno, [this] {
        app::guarded([this] { lookUp(); });
        return true;
    });
    // Another number typed: the receipt shown no longer stands.
    connect(m_txtno, &QLineEdit::textEdited, this, [this] { forget(); });
    connect(m_command1, &QPushButton::clicked, this,
            [this] { app::guarded([this] { cancelReceipt(); }); });
    m_txtno->setFocus();
}

// The boxes keep their text; only the right to cancel goes. Receipt 1201 looked up and then edited
// to 12017 leaves m_found empty until the number box is left again.
void frmCancelDiffOneTime2Lifetime::forget()
{
    m_found.clear();
    m_command1->setEnabled(false);
}

void frmCancelDiffOneTime2Lifetime::lookUp()
{
    // Comes first so that a refusal or an exception below leaves nothing to cancel.
    forget();
    const TaxLifetimeGateway::Found f = TaxLifetimeGateway(db::cnnMain()).find(m_txtno->text());
    if (f.refusal != Refusal::None) {
        ui::Messages::information(TaxLifetimeGateway::message(f.refusal));
        return;
    }
    m_txtName->setText(f.name);
    m_txtregs->setText(f.regNo);
    m_txtRcptdt->setText(app::valueText(f.receiptDay));
    m_txtRegDt->setText(app::valueText(f.periodFrom));
    m_txtRegto->setText(app::valueText(f.periodTo));
    m_txtAmount->setText(app::valueText(f.amount));
    m_txtPenalty->setText(app::valueText(f.penalty));
    m_txtServiceFee->setText(app::valueText(f.serviceFee));
    m_txtUser->setText(f.user);
    // Taken from the gateway's answer, not from the box, and set after the boxes are filled.
    m_found = f.receiptNo;
    m_command1->setEnabled(true);
    // Must follow the enabling, as Qt gives no focus to a disabled button.
    m_command1->setFocus();
}

void frmCancelDiffOneTime2Lifetime::cancelReceipt()
{
    if (m_found.isEmpty())
        return;
    const Refusal r =
        TaxLifetimeGateway(db::cnnMain()).cancel(m_found, app::globals().strCurrentUser);
    // Runs on refusal too, so a second attempt needs a fresh look-up. An exception from cancel()
    // skips it and leaves the receipt ready for another try.
    forget();
    if (r != Refusal::None) {
        ui::Messages::information(TaxLifetimeGateway::message(r));
        return;
    }
    app::clearControls(this);
    m_txtno->setFocus();
}

} // namespace qeb::tax
