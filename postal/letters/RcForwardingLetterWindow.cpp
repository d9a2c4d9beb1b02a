// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/RcForwardingLetterWindow.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "app/ReportRefusal.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "postal/letters/RcLetterPrinter.h"
#include "postal/log/ReleaseAction.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

// Takes one receipt number, has PostalRcLetterGateway log the letter and then prints it. The mode
// is fixed at construction: it picks the captions and the release button, and is passed to the
// gateway to choose the checks. Logging and printing are two separate guarded steps, the first
// committed before the second starts, so a failed print does not undo the log row.
RcForwardingLetterWindow::RcForwardingLetterWindow(PostalRcLetterGateway::Mode mode,
                                                   QWidget *parent)
    : ForwardingLetterWindow(mode == PostalRcLetterGateway::Mode::Reprint
                                 ? QStringLiteral("frmRcForwardingLtrReprint")
                                 : QStringLiteral("frmRcForwardingLtr"),
                             mode == PostalRcLetterGateway::Mode::Reprint
                                 ? QStringLiteral("Re Print Forwarding Letter of RC")
                                 : QStringLiteral("Print Forwarding Letter of RC"),
                             OnClose::PutsMenuStatusBack, parent)
    , m_mode(mode)
{
    // Enter moves on from the box (a second Enter prints); Esc does nothing.
    selectTrimmedTextOnFocus();

    m_txtRcptNo = addNumberBox(addNumberFrame(QStringLiteral("Enter Receipt Number :")),
                               QStringLiteral("txtRcptNo"), QStringLiteral("Receipt Number :"),
                               Number::Receipt);
    m_txtRcptNo->setMaxLength(10);
    moveOnFromOnly(m_txtRcptNo);

    // The release caption is passed only for a reprint; b.reprint is tested for null before it is
    // placed.
    const Buttons b = addButtons(QStringLiteral("cmdGen"),
                                 mode == PostalRcLetterGateway::Mode::Reprint
                                     ? QStringLiteral("&Allow Reprint")
                                     : QString());
    QList<QPushButton *> row{b.print, b.exit};
    QList<QWidget *> order{m_txtRcptNo, b.print, b.exit};
    if (b.reprint) {
        // The release button stands between print and exit but comes last in the tab order: box,
        // print, exit, release.
        row.insert(1, b.reprint);
        order << b.reprint;
    }
    column()->addLayout(ui::buttonRow(row));
    ui::chainTabOrder(order);
    m_txtRcptNo->setFocus();
}

void RcForwardingLetterWindow::printLetter()
{
    // Filled inside the guarded call and read after it, so it has to live outside the lambda.
    PostalRcLetterGateway::Letter letter;
    const bool logged = app::guarded([&] {
        letter = PostalRcLetterGateway(db::cnnMain())
                     .log(m_txtRcptNo->text(), m_mode, app::globals().strCurrentUser);
    });
    // A letter left at its defaults has the refusal None and would go on to be printed empty, so a
    // failed log call must end here.
    if (!logged)
        return;
    using Refusal = PostalRcLetterGateway::Refusal;
    // This refusal has no text to show, so the window stays silent and the number stays in its
    // box.
    if (letter.refusal == Refusal::NoLetterData)
        return;
    if (letter.refusal != Refusal::None) {
        app::showRefusal(
            this, {PostalRcLetterGateway::message(letter.refusal), m_txtRcptNo->objectName()});
        return;
    }
    // The letter is logged: a failed print shows its error and leaves the number in its box,
    // to be printed again today from the reprint window.
    if (app::guarded([&] { app::showPrintResult(fillRcLetter(letter).print()); }))
        m_txtRcptNo->clear();
}

// The qualifier picks the namespace function, which this member would otherwise hide; Kind::Rc is
// what sets this release apart from the permit window's.
void RcForwardingLetterWindow::allowReprint()
{
    postal::allowReprint(PostalReleaseGateway::Kind::Rc, m_txtRcptNo);
}

} // namespace qeb::postal
