// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmCardcashReprint.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "desks/rccard/RcFeeLineGateway.h"
#include "desks/rccard/RcReceiptPrinter.h"
#include "desks/rccard/RcReprintGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace qeb::rccard {

// Looks up a receipt by its number, shows the vehicle data and prints the receipt again. Leaving
// the receipt box runs checkReceipt(), which fills the boxes and opens the print button. The
// button runs reprint(), which reads the rows afresh by the number in the box instead of using the
// data on show. The fee line is read once, when the window opens, and its text goes on each
// receipt printed.
frmCardcashReprint::frmCardcashReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcashReprint"));
    setWindowTitle(QStringLiteral("RC Card Cash Collection (Card Re-print) :"));

    m_c = CardcashControls::build(this, {QStringLiteral("txtrecptNo"),
                                         QStringLiteral("cmdexit"), true});
    paintColours();

    // Exit takes the focus, so the check runs before it: only Esc leaves unchecked.
    addLeaveCheck(m_c.txtRecptNo, [this] { return checkReceipt(); });
    // Enter in the receipt box is two Tab keystrokes: after a passed check the
    // focus moves on once more.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        // Each Enter rewrites the flag, so Enter in another control sets it back to false.
        m_enterInBox = control == m_c.txtRecptNo;
    });
    connect(m_c.cmdGenerate, &QPushButton::clicked, this, &frmCardcashReprint::reprint);

    app::guarded([&] {
        if (const auto line = RcFeeLineGateway::read(db::cnnMain()))
            m_c.txtFees->setText(line->text);
    });
    m_c.txtRecptNo->setFocus();
}

void frmCardcashReprint::paintColours()
{
    // The reprint desk wears its own colours, so a cashier tells it from the fee desk.
    ui::fillBackground(this, QColor(0x6A, 0xA6, 0x9A));
    // The labels are found by object name, Label1 to Label5, so renaming one where the controls
    // are built breaks this loop.
    for (int n = 1; n <= 5; ++n)
        ui::setTextColour(findChild<QLabel *>(QStringLiteral("Label%1").arg(n)), Qt::yellow);
    for (QLineEdit *box : {m_c.txtRegnNo, m_c.txtVehClass, m_c.lblMaker, m_c.lblFncrNm})
        ui::setTextColour(box, Qt::blue);
    ui::setTextColour(m_c.txtFees, Qt::darkRed);
    QFont fee = m_c.txtFees->font();
    fee.setBold(true);
    fee.setPointSizeF(fee.pointSizeF() + 2);
    m_c.txtFees->setFont(fee);
    ui::setTextColour(m_c.Label6, Qt::white);
    ui::setTextColour(m_c.lblAmount, Qt::white);
}

void frmCardcashReprint::clearShown()
{
    // The fee box is left out because its line is read only in the constructor and reprint() still
    // needs it.
    for (QLineEdit *box : {m_c.txtRegnNo, m_c.txtVehClass, m_c.lblMaker, m_c.lblFncrNm})
        box->clear();
}

bool frmCardcashReprint::checkReceipt()
{
    // Read and reset in one step, so an Enter used for this check cannot move the focus after a
    // later one.
    const bool enterInBox = std::exchange(m_enterInBox, false);
    clearShown();
    std::optional<RcReprintGateway::Shown> shown;
    if (!app::guarded(
            [&] { shown = RcReprintGateway(db::cnnMain()).find(m_c.txtRecptNo->text()); }))
        return true;
    if (!shown) {
        m_c.cmdGenerate->setEnabled(false);
        ui::Messages::information(QStringLiteral("Invalid Govt. Reciept No."));
        return false;
    }
    m_c.txtRegnNo->setText(shown->regnNo);
    m_c.txtVehClass->setText(shown->vehClass);
    m_c.lblMaker->setText(shown->maker);
    m_c.lblFncrNm->setText(shown->financier);
    m_c.cmdGenerate->setEnabled(true);
    // The zero timer waits for the event loop, so the extra step comes after the focus change now
    // in progress and not inside it.
    if (enterInBox)
        QTimer::singleShot(0, this, [this] { focusNextChild(); });
    return true;
}

void frmCardcashReprint::reprint()
{
    const bool done = app::guarded([&] {
        db::Connection &cnn = db::cnnMain();
        const db::Recordset rows = RcReprintGateway(cnn).rows(m_c.txtRecptNo->text());
        if (!rows.isEmpty()) {
            // The print time comes from the database connection. The printer gets the same rows
            // the captions were made from, by a pointer to a local, so they must not be kept after
            // the call.
            const RcReceiptCaptions captions = RcReprintGateway::captionsOf(
                rows, m_c.txtFees->text(), app::globals().strOfficeHead, cnn.serverNow());
            app::showPrintResult(RcReceiptPrinter::print(captions, &rows));
        }
    });
    if (!done)
        return;
    clearShown();
}

} // namespace qeb::rccard
