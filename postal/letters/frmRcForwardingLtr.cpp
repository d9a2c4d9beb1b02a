// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmRcForwardingLtr.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportRefusal.h"
#include "app/MainStatus.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"
#include "postal/letters/RcLetterPrinter.h"
#include "postal/log/ReleaseAction.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

RcForwardingLetterWindow::RcForwardingLetterWindow(PostalRcLetterGateway::Mode mode,
                                                   QWidget *parent)
    : ui::Form(parent)
    , m_mode(mode)
{
    const bool reprint = mode == PostalRcLetterGateway::Mode::Reprint;
    setObjectName(reprint ? QStringLiteral("frmRcForwardingLtrReprint")
                          : QStringLiteral("frmRcForwardingLtr"));
    setWindowTitle(reprint ? QStringLiteral("Re Print Forwarding Letter of RC")
                           : QStringLiteral("Print Forwarding Letter of RC"));
    // Enter moves on from the box (a second Enter prints); Esc does nothing.
    setEscapeCloses(false);
    setFocusHighlight(false);
    // The receipt box has its trimmed text selected when it takes the focus, with no colour of
    // its own.
    setFocusSelectsText(true);
    setFocusSelectsTrimmedText(true);

    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter Receipt Number :"), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtRcptNo = ui::addRowBox(grid, 0, QStringLiteral("txtRcptNo"),
                                QStringLiteral("Receipt Number :"), false, 0,
                                QStringLiteral("Label1"));
    m_txtRcptNo->setMaxLength(10);
    ui::makeUpperCase(m_txtRcptNo);
    layout->addWidget(frame);

    auto *cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Print..."));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    QList<QPushButton *> buttons{cmdGen, cmdExit};
    QList<QWidget *> order{m_txtRcptNo, cmdGen, cmdExit};
    if (reprint) {
        auto *cmdReprint =
            ui::addButton(this, QStringLiteral("cmdReprint"), QStringLiteral("&Allow Reprint"));
        buttons.insert(1, cmdReprint);
        order << cmdReprint;
        connect(cmdReprint, &QPushButton::clicked, this, [this] { allowReprint(); });
    }
    layout->addLayout(ui::buttonRow(buttons));
    ui::chainTabOrder(order);

    connect(cmdGen, &QPushButton::clicked, this, [this] { printLetter(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

void RcForwardingLetterWindow::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void RcForwardingLetterWindow::printLetter()
{
    PostalRcLetterGateway::Letter letter;
    const bool logged = app::guarded([&] {
        letter = PostalRcLetterGateway(db::cnnMain())
                     .log(m_txtRcptNo->text(), m_mode, app::globals().strCurrentUser);
    });
    if (!logged)
        return;
    using Refusal = PostalRcLetterGateway::Refusal;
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

void RcForwardingLetterWindow::allowReprint()
{
    postal::allowReprint(PostalReleaseGateway::Kind::Rc, m_txtRcptNo);
}

} // namespace qeb::postal
