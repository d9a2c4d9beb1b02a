// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/frmDLForwardingLtr.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/PrintOutcome.h"
#include "app/StoredSettings.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "postal/letters/DlLetterPrinter.h"
#include "postal/log/PostalLog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::postal {

QString DlForwardingLetterWindow::manualLicenceSchema()
{
    return app::getRegString(app::kRcSettingsKey, QStringLiteral("ManualLicenceSchema"),
                             QStringLiteral("pelorinkms"))
        .trimmed();
}

DlForwardingLetterWindow::DlForwardingLetterWindow(PostalDlLetterGateway::Mode mode,
                                                   QWidget *parent)
    : ui::Form(parent)
    , m_mode(mode)
{
    const bool reprint = mode == PostalDlLetterGateway::Mode::Reprint;
    setObjectName(reprint ? QStringLiteral("frmDLForwardingLtrRe")
                          : QStringLiteral("frmDLForwardingLtr"));
    setWindowTitle(reprint ? QStringLiteral("RePrint Forwarding Letter of DL")
                           : QStringLiteral("Print Forwarding Letter of DL"));
    setEscapeCloses(false);
    setFocusHighlight(false);
    // The receipt box has its trimmed text selected when it takes the focus, with no colour of
    // its own.
    setFocusSelectsText(true);
    setFocusSelectsTrimmedText(true);

    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(reprint ? QStringLiteral("Inward Number")
                                                  : QStringLiteral("Enter Inward Number :"),
                                          this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    if (reprint) {
        m_optInwardno = ui::named(new QRadioButton(QStringLiteral("Inward Number"), frame),
                                  QStringLiteral("optInwardno"));
        grid->addWidget(m_optInwardno, 0, 0);
        m_txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
        grid->addWidget(m_txtRcptNo, 0, 1);
    } else {
        m_txtRcptNo = ui::addRowBox(grid, 0, QStringLiteral("txtRcptNo"),
                                    QStringLiteral("Inward Number :"), false, 0,
                                    QStringLiteral("Label1"));
    }
    m_txtRcptNo->setMaxLength(10);
    ui::makeUpperCase(m_txtRcptNo);
    layout->addWidget(frame);

    auto *cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Print..."));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    QList<QPushButton *> buttons{cmdGen, cmdExit};
    QList<QWidget *> order{m_txtRcptNo, cmdGen, cmdExit};
    if (reprint) {
        auto *cmdReprint = ui::addButton(this, QStringLiteral("cmdReprint"),
                                         QStringLiteral("&Allow RePrint..."));
        buttons.insert(1, cmdReprint);
        order << cmdReprint << m_optInwardno;
        // Only the number is written as the letters log it; an inward number printed on an
        // earlier day is released by the release window.
        connect(cmdReprint, &QPushButton::clicked, this, [this] {
            if (m_optInwardno->isChecked() && !m_txtRcptNo->text().trimmed().isEmpty())
                m_txtRcptNo->setText(inwardNumberText(m_txtRcptNo->text()));
        });
    }
    layout->addWidget(ui::buttonFrame(this, buttons));
    ui::chainTabOrder(order);

    // Enter moves on from the number box only.
    setEnterMovesFocus(false);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRcptNo)
            tabFrom(control);
    });
    connect(cmdGen, &QPushButton::clicked, this, [this] { printLetter(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

void DlForwardingLetterWindow::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void DlForwardingLetterWindow::printLetter()
{
    using Source = PostalDlLetterGateway::Source;
    const Source source = !m_optInwardno || m_optInwardno->isChecked() ? Source::Inward
                                                                       : Source::ManualReceipt;
    PostalDlLetterGateway::Letter letter;
    const bool done = app::guarded([&] {
        letter =
            PostalDlLetterGateway(db::cnnMain(), app::globals().strDlSchema, manualLicenceSchema())
                .log(m_txtRcptNo->text(), m_mode, source, app::globals().strCurrentUser,
                     [source](const PostalDlLetterGateway::Letter &l) {
                         return fillDlLetter(l, source).print();
                     });
    });
    if (!done)
        return;
    if (source == Source::Inward && !letter.memoNo.isEmpty())
        m_txtRcptNo->setText(letter.memoNo);
    if (letter.refusal != PostalDlLetterGateway::Refusal::None) {
        ui::Messages::information(PostalDlLetterGateway::message(letter.refusal));
        m_txtRcptNo->setFocus();
        return;
    }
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
    m_txtRcptNo->clear();
}

} // namespace qeb::postal
