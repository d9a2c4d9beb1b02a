// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reprint/frmPostalReprint.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "postal/reprint/PostalReprintGateway.h"
#include "postal/reprint/PostalReprintPrinter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

frmPostalReprint::frmPostalReprint(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmPostalReprint"));
    setWindowTitle(QStringLiteral("Postal Reprint"));
    // Enter in the box moves on to Print; no other key of its own.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusHighlight(false);
    // The number box has its trimmed text selected when it takes the focus, with no colour of
    // its own.
    setFocusSelectsText(true);
    setFocusSelectsTrimmedText(true);

    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter Inward Number :"), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtRcptNo = ui::addRowBox(grid, 0, QStringLiteral("txtRcptNo"),
                                QStringLiteral("RC/DL/Permit No:"), false, 0,
                                QStringLiteral("Label1"));
    m_txtRcptNo->setMaxLength(20);
    ui::makeUpperCase(m_txtRcptNo);
    layout->addWidget(frame);

    auto *cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Print..."));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addWidget(ui::buttonFrame(this, {cmdGen, cmdExit}));
    ui::chainTabOrder({m_txtRcptNo, cmdGen, cmdExit});

    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRcptNo)
            tabFrom(control);
    });
    connect(cmdGen, &QPushButton::clicked, this, [this] { printLetter(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

void frmPostalReprint::closeEvent(QCloseEvent *event)
{
    app::guarded([] { app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText)); });
    ui::Form::closeEvent(event);
}

void frmPostalReprint::printLetter()
{
    using Refusal = PostalReprintGateway::Refusal;
    PostalReprintGateway::Reprint reprint;
    // The row, the print and the commit are one: a failed print leaves no row.
    const bool done = app::guarded([&] {
        reprint = PostalReprintGateway(db::cnnMain())
                      .reprint(m_txtRcptNo->text(), app::globals().strCurrentUser,
                               [](const PostalReprintGateway::Reprint &r) {
                                   return fillReprintLetter(r).print();
                               });
    });
    if (!done)
        return;
    switch (reprint.refusal) {
    case Refusal::None:
        m_txtRcptNo->clear();
        m_txtRcptNo->setFocus();
        app::guarded([&] { app::showPrintResult(reprint.printed); });
        return;
    case Refusal::Empty:
    case Refusal::WrongNumber:
    case Refusal::NotPrinted:
        ui::Messages::information(PostalReprintGateway::message(reprint.refusal));
        break;
    case Refusal::UnknownType:
    case Refusal::NoHeading:
        ui::Messages::critical(PostalReprintGateway::message(reprint.refusal, reprint.type));
        break;
    }
    m_txtRcptNo->setFocus();
}

} // namespace qeb::postal
