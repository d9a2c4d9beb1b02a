// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/DlForwardingLetterWindow.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "app/ReceiptBox.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "postal/common/ManualLicenceSchema.h"
#include "postal/letters/DlLetterPrinter.h"
#include "postal/log/PostalLog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::postal {

// Lets the operator type one number, has the gateway log the letter for it and shows how the print
// went. The mode given to the constructor decides the controls and the later path: only a reprint
// window has the option and the extra button, so m_optInwardno stays null in the other.
// printLetter() settles the source, logs, handles a refusal and then shows or makes the print. The
// number box is cleared only when none of the early returns was taken.
DlForwardingLetterWindow::DlForwardingLetterWindow(PostalDlLetterGateway::Mode mode,
                                                   QWidget *parent)
    : ForwardingLetterWindow(mode == PostalDlLetterGateway::Mode::Reprint
                                 ? QStringLiteral("frmDLForwardingLtrRe")
                                 : QStringLiteral("frmDLForwardingLtr"),
                             mode == PostalDlLetterGateway::Mode::Reprint
                                 ? QStringLiteral("RePrint Forwarding Letter of DL")
                                 : QStringLiteral("Print Forwarding Letter of DL"),
                             OnClose::PutsMenuStatusBack, parent)
    , m_mode(mode)
{
    const bool reprint = mode == PostalDlLetterGateway::Mode::Reprint;
    selectTrimmedTextOnFocus();

    QGroupBox *frame = addNumberFrame(reprint ? QStringLiteral("Inward Number")
                                              : QStringLiteral("Enter Inward Number :"));
    if (reprint) {
        // The option stands where the first window's caption stands.
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        // The option starts unchecked, so a reprint window reads the number as a manual receipt
        // until the operator chooses it.
        m_optInwardno = ui::named(new QRadioButton(QStringLiteral("Inward Number"), frame),
                                  QStringLiteral("optInwardno"));
        grid->addWidget(m_optInwardno, 0, 0);
        m_txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
        grid->addWidget(m_txtRcptNo, 0, 1);
        app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    } else {
        // The default Number::Other only turns letters into capitals; the receipt box rules of the
        // branch above are not applied here.
        m_txtRcptNo = addNumberBox(frame, QStringLiteral("txtRcptNo"),
                                   QStringLiteral("Inward Number :"));
    }
    m_txtRcptNo->setMaxLength(10);

    // An empty caption makes addButtons() leave out cmdReprint, so b.reprint is null in the
    // first-letter window.
    const Buttons b = addButtons(QStringLiteral("cmdGen"),
                                 reprint ? QStringLiteral("&Allow RePrint...") : QString());
    QList<QPushButton *> row{b.print, b.exit};
    QList<QWidget *> order{m_txtRcptNo, b.print, b.exit};
    if (b.reprint) {
        // On screen the button stands between Print and Exit, while the Tab key reaches it after
        // Exit, followed by the option.
        row.insert(1, b.reprint);
        order << b.reprint << m_optInwardno;
    }
    column()->addWidget(ui::buttonFrame(this, row));
    ui::chainTabOrder(order);

    moveOnFromOnly(m_txtRcptNo);
    m_txtRcptNo->setFocus();
}

// Runs from cmdReprint alone, which exists only in a reprint window, so m_optInwardno is set by
// then.
void DlForwardingLetterWindow::allowReprint()
{
    // Only the number is written as the letters log it; an inward number printed on an
    // earlier day is released by the release window.
    if (m_optInwardno->isChecked() && !m_txtRcptNo->text().trimmed().isEmpty())
        m_txtRcptNo->setText(inwardNumberText(m_txtRcptNo->text()));
}

void DlForwardingLetterWindow::printLetter()
{
    using Source = PostalDlLetterGateway::Source;
    // The null test comes first because the first-letter window has no option; it always reads
    // inward numbers. In a reprint window an unchecked option means a manual receipt.
    const Source source = !m_optInwardno || m_optInwardno->isChecked() ? Source::Inward
                                                                       : Source::ManualReceipt;
    PostalDlLetterGateway::Letter letter;
    const bool done = app::guarded([&] {
        letter =
            PostalDlLetterGateway(db::cnnMain(), app::globals().strDlSchema, manualLicenceSchema())
                .log(m_txtRcptNo->text(), m_mode, source, app::globals().strCurrentUser,
                     [source](const PostalDlLetterGateway::Letter &l) {
                         // Prints from the letter passed in, not from the outer variable, which is
                         // assigned only after log() has returned.
                         return fillDlLetter(l, source).print();
                     });
    });
    if (!done)
        return;
    // Done before the refusal test, so a refused inward number is also shown in the form the
    // gateway gave back. A manual receipt stays as typed.
    if (source == Source::Inward && !letter.memoNo.isEmpty())
        m_txtRcptNo->setText(letter.memoNo);
    if (letter.refusal != PostalDlLetterGateway::Refusal::None) {
        ui::Messages::information(PostalDlLetterGateway::message(letter.refusal));
        m_txtRcptNo->setFocus();
        return;
    }
    // A first letter brings its print outcome back in letter.printed. A reprint is filled and
    // printed here, after log() has returned, so an error in printing does not pass through the
    // gateway.
    if (m_mode == PostalDlLetterGateway::Mode::First) {
        app::showPrintResult(letter.printed);
    } else {
        // The reprint is logged: a failed print is printed again today from this window, so
        // its number stays in the box.
        if (!app::guarded([&] { app::showPrintResult(fillDlLetter(letter, source).print()); },
                          ui::MessageKind::Critical, ui::kApplicationTitle,
                          QStringLiteral("The letter %1 is logged but was not printed; print it"
                                         " again today.\n")
                              .arg(letter.serial)))
            return;
    }
    // Refusals and caught errors have returned above with the number still in the box.
    m_txtRcptNo->clear();
}

} // namespace qeb::postal
