// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmPostalOfferLetter.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "postal/letters/PermitLetterPrinter.h"
#include "postal/letters/PostalPermitLetterGateway.h"
#include "postal/log/ReleaseAction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

namespace {
const QString kQeb = ui::kMainWindowTitle;
const QColor kBack(0x6A, 0xA6, 0x9A);
// The system's application-workspace grey, the reprint window's own back colour.
const QColor kWorkspace(0xAB, 0xAB, 0xAB);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kLightGreen(0xC0, 0xFF, 0xC0);
const QColor kGrey(0x80, 0x80, 0x80);

QFont boldFont(const QString &family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void paint(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
} // namespace

PermitLetterWindow::PermitLetterWindow(bool reprint, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(reprint ? QStringLiteral("frmPostalOfferLetterReprint")
                          : QStringLiteral("frmPostalOfferLetter"));
    setWindowTitle(reprint ? QStringLiteral("Forwarding Letter Reprint")
                           : QStringLiteral("Forwarding Letter"));
    setEscapeCloses(false);
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter ReceiptNo And Take Print "), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtReceiptNo = ui::addRowBox(grid, 0, QStringLiteral("txtReceiptNo"),
                                   QStringLiteral("Receipt Number :"), false, 0,
                                   QStringLiteral("Label1"));
    ui::makeUpperCase(m_txtReceiptNo);
    layout->addWidget(frame);

    // The window's colours and fonts: the letter window and its frame on the one back colour,
    // the frame's caption light green in bold Verdana, the label yellow.
    ui::fillBackground(this, reprint ? kWorkspace : kBack);
    ui::fillBackground(frame, kBack);
    paint(frame, QPalette::WindowText, kLightGreen);
    frame->setFont(boldFont(QStringLiteral("Verdana"), frame->font().pointSizeF()));
    if (auto *label = frame->findChild<QWidget *>(QStringLiteral("Label1"))) {
        label->setFont(font());
        paint(label, QPalette::WindowText, kYellow);
    }
    m_txtReceiptNo->setFont(boldFont(QStringLiteral("Sans Serif"), 12));

    auto *cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print..."));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    QList<QPushButton *> buttons{cmdPrint, cmdExit};
    if (reprint) {
        auto *cmdReprint =
            ui::addButton(this, QStringLiteral("cmdReprint"), QStringLiteral("&Allow Reprint"));
        buttons.prepend(cmdReprint);
        connect(cmdReprint, &QPushButton::clicked, this, [this] { allowReprint(); });
    }
    for (QPushButton *b : buttons) {
        b->setFont(boldFont(QStringLiteral("Sans Serif"), 8.25));
        paint(b, QPalette::Button, kGrey);
        b->setAutoFillBackground(true);
    }
    QWidget *frame2 = ui::buttonFrame(this, buttons);
    ui::fillBackground(frame2, kBack);
    layout->addWidget(frame2);
    QList<QWidget *> order{m_txtReceiptNo};
    for (QPushButton *b : buttons)
        order << b;
    ui::chainTabOrder(order);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { printLetter(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtReceiptNo->setFocus();
}

void PermitLetterWindow::printLetter()
{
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
        ui::MessageKind::Critical, kQeb);
    if (!done)
        return;
    using Refusal = PostalPermitLetterGateway::Refusal;
    switch (letter.refusal) {
    case Refusal::None: app::showPrintResult(letter.printed); return;
    case Refusal::CriteriaMismatch:
        ui::Messages::information(PostalPermitLetterGateway::message(letter.refusal));
        break;
    case Refusal::WrongReceipt:
    case Refusal::AlreadyGenerated:
    case Refusal::NoHeading:
        ui::Messages::show(ui::MessageKind::Critical,
                           PostalPermitLetterGateway::message(letter.refusal),
                           ui::kApplicationTitle);
        break;
    }
    if (letter.refusal != Refusal::AlreadyGenerated)
        m_txtReceiptNo->setFocus();
}

void PermitLetterWindow::allowReprint()
{
    postal::allowReprint(PostalReleaseGateway::Kind::Permit, m_txtReceiptNo);
}

} // namespace qeb::postal
