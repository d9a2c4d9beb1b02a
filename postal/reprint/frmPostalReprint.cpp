// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reprint/frmPostalReprint.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "postal/reprint/PostalReprintGateway.h"
#include "postal/reprint/PostalReprintPrinter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

// Prints the forwarding letter of one card again from a number typed by the clerk. The constructor
// lays out one box with Print and Exit and puts the focus in the box. printLetter() then passes
// the number and the user to the gateway, along with a callback that fills and prints the letter.
// The gateway's refusal decides what the clerk sees and whether the box is emptied.
frmPostalReprint::frmPostalReprint(QWidget *parent)
    : ForwardingLetterWindow(QStringLiteral("frmPostalReprint"), QStringLiteral("Postal Reprint"),
                             OnClose::PutsMenuStatusBack, parent)
{
    // Enter in the box moves on to Print; no other key of its own.
    selectTrimmedTextOnFocus();
    m_txtRcptNo = addNumberBox(addNumberFrame(QStringLiteral("Enter Inward Number :")),
                               QStringLiteral("txtRcptNo"), QStringLiteral("RC/DL/Permit No:"));
    m_txtRcptNo->setMaxLength(20);
    const Buttons b = addButtons(QStringLiteral("cmdGen"));
    column()->addWidget(ui::buttonFrame(this, {b.print, b.exit}));
    ui::chainTabOrder({m_txtRcptNo, b.print, b.exit});
    moveOnFromOnly(m_txtRcptNo);
    m_txtRcptNo->setFocus();
}

void frmPostalReprint::printLetter()
{
    using Refusal = PostalReprintGateway::Refusal;
    // Declared outside the guarded call because the switch below needs the outcome after the
    // lambda has ended.
    PostalReprintGateway::Reprint reprint;
    // The row, the print and the commit are one: a failed print leaves no row.
    const bool done = app::guarded([&] {
        reprint = PostalReprintGateway(db::cnnMain())
                      .reprint(m_txtRcptNo->text(), app::globals().strCurrentUser,
                               [](const PostalReprintGateway::Reprint &r) {
                                   // The print happens inside the gateway's call and its result
                                   // goes back there, so the gateway can still decide about the
                                   // log row after it.
                                   return fillReprintLetter(r).print();
                               });
    });
    // After a failure there is no outcome to read; reprint may still hold its initial values. The
    // box keeps the number for another try.
    if (!done)
        return;
    switch (reprint.refusal) {
    case Refusal::None:
        // The box is emptied before the result is shown, and showing it has a guard of its own:
        // the reprint is complete by then, and an error in the message must not look like a failed
        // print.
        m_txtRcptNo->clear();
        m_txtRcptNo->setFocus();
        app::guarded([&] { app::showPrintResult(reprint.printed); });
        return;
    case Refusal::Empty:
    case Refusal::WrongNumber:
    case Refusal::NotPrinted:
        ui::Messages::information(PostalReprintGateway::message(reprint.refusal));
        break;
    // These two messages also take the card type, which the earlier group does not need.
    case Refusal::UnknownType:
    case Refusal::NoHeading:
        ui::Messages::critical(PostalReprintGateway::message(reprint.refusal, reprint.type));
        break;
    }
    // Reached after a refusal; the number stays in the box to be corrected.
    m_txtRcptNo->setFocus();
}

} // namespace qeb::postal
