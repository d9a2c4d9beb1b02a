// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/PermitLetterWindow.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "postal/letters/PermitLetterPrinter.h"
#include "postal/letters/PostalPermitLetterGateway.h"
#include "postal/log/ReleaseAction.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

namespace {
// Shows one small window for a postal-fee receipt number, in a first-print or a reprint form, and
// prints that receipt's permit letter. The constructor uses the mode only for captions, size, back
// colour and the release button; it isn't stored, so printing follows the same path in both forms.
// printLetter hands the typed text to PostalPermitLetterGateway together with a callback that
// fills and prints the letter, and the gateway runs that callback inside its own transaction. What
// comes back is either a refusal to show or a print result.
const QColor kPermitLetterBack(0x6A, 0xA6, 0x9A);
// The system's application-workspace grey, the reprint window's own back colour.
const QColor kPermitLetterWorkspace(0xAB, 0xAB, 0xAB);
const QColor kPermitLetterYellow(0xFF, 0xFF, 0x00);
const QColor kPermitLetterLightGreen(0xC0, 0xFF, 0xC0);
const QColor kPermitLetterGrey(0x80, 0x80, 0x80);

// The size is set as a real number so that 8.25 points is not rounded to a whole point.
QFont permitLetterFont(const QString &family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Changes one role on a copy of the widget's palette, so roles painted by an earlier call stay as
// they were.
void paintPermitLetter(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
} // namespace

PermitLetterWindow::PermitLetterWindow(Mode mode, QWidget *parent)
    : ForwardingLetterWindow(mode == Mode::Reprint ? QStringLiteral("frmPostalOfferLetterReprint")
                                                   : QStringLiteral("frmPostalOfferLetter"),
                             mode == Mode::Reprint ? QStringLiteral("Forwarding Letter Reprint")
                                                   : QStringLiteral("Forwarding Letter"),
                             OnClose::LeavesStatus, parent)
{
    if (mode == Mode::Reprint)
        setDescribedSize(6855, 2340);
    else
        setDescribedSize(6720, 2385);
    QGroupBox *frame = addNumberFrame(QStringLiteral("Enter ReceiptNo And Take Print "));
    m_txtReceiptNo =
        addNumberBox(frame, QStringLiteral("txtReceiptNo"), QStringLiteral("Receipt Number :"), Number::Receipt);
    moveOnFromOnly(m_txtReceiptNo);

    // The window's colours and fonts: the letter window and its frame on the one back colour,
    // the frame's caption light green in bold Verdana, the label yellow.
    ui::fillBackground(this, mode == Mode::Reprint ? kPermitLetterWorkspace : kPermitLetterBack);
    // The frame keeps this colour in both modes; the reprint form's grey goes only on the window
    // behind it.
    ui::fillBackground(frame, kPermitLetterBack);
    paintPermitLetter(frame, QPalette::WindowText, kPermitLetterLightGreen);
    frame->setFont(permitLetterFont(QStringLiteral("Verdana"), frame->font().pointSizeF()));
    if (auto *label = frame->findChild<QWidget *>(QStringLiteral("Label1"))) {
        label->setFont(font());
        paintPermitLetter(label, QPalette::WindowText, kPermitLetterYellow);
    }
    m_txtReceiptNo->setFont(permitLetterFont(QStringLiteral("Sans Serif"), 12));

    // Only the reprint form passes a caption for the release button; b.reprint is tested for null
    // before it joins the row.
    const Buttons b = addButtons(QStringLiteral("cmdPrint"), mode == Mode::Reprint
                                                                 ? QStringLiteral("&Allow Reprint")
                                                                 : QString());
    QList<QPushButton *> row{b.print, b.exit};
    // The release button leads when present: the row is then release, print, exit, and Tab runs
    // from the receipt box through the same sequence.
    if (b.reprint)
        row.prepend(b.reprint);
    QList<QWidget *> order{m_txtReceiptNo};
    for (QPushButton *button : row) {
        button->setFont(permitLetterFont(QStringLiteral("Sans Serif"), 8.25));
        paintPermitLetter(button, QPalette::Button, kPermitLetterGrey);
        // A push button's background role is Button, so auto-fill paints its area in the grey just
        // set.
        button->setAutoFillBackground(true);
        order << button;
    }
    QWidget *frame2 = ui::buttonFrame(this, row);
    ui::fillBackground(frame2, kPermitLetterBack);
    column()->addWidget(frame2);
    ui::chainTabOrder(order);
    m_txtReceiptNo->setFocus();
}

void PermitLetterWindow::printLetter()
{
    // Declared outside the lambda so that the refusal and the print result can be read after the
    // guarded call.
    PostalPermitLetterGateway::Letter letter;
    // A failed print rolls the log row back: the letter counts as not printed.
    const bool done = app::guarded(
        [&] {
            letter = PostalPermitLetterGateway(db::cnnMain())
                         .print(m_txtReceiptNo->text(), app::globals().strCurrentUser,
                                [](const PostalPermitLetterGateway::Letter &l) {
                                    return fillPermitLetter(l).print();
                                });
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
    // After a failure the letter still has its default refusal, None, so going on would report a
    // print result that was never filled.
    if (!done)
        return;
    using Refusal = PostalPermitLetterGateway::Refusal;
    switch (letter.refusal) {
    // The gateway throws when a print is not ok, so a letter that arrives here without a refusal
    // has been printed and committed.
    case Refusal::None: app::showPrintResult(letter.printed); return;
    case Refusal::CriteriaMismatch:
        ui::Messages::information(PostalPermitLetterGateway::message(letter.refusal));
        break;
    case Refusal::WrongReceipt:
    case Refusal::AlreadyGenerated:
        ui::Messages::show(ui::MessageKind::Critical,
                           PostalPermitLetterGateway::message(letter.refusal),
                           ui::kApplicationTitle);
        break;
    }
    // A wrong receipt or a mismatch puts the cursor back in the box for another number; an already
    // generated letter leaves the focus alone.
    if (letter.refusal != Refusal::AlreadyGenerated)
        m_txtReceiptNo->setFocus();
}

// The postal:: qualifier is needed: inside the class the plain name finds this member, which takes
// no arguments, and hides the namespace function.
void PermitLetterWindow::allowReprint()
{
    postal::allowReprint(PostalReleaseGateway::Kind::Permit, m_txtReceiptNo);
}

} // namespace qeb::postal
