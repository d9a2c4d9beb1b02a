// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/print/frmRCprint.h"

#include "app/RegnNoKey.h"
#include "vehiclerecord/print/printModule.h"
#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::vehiclerecord {

namespace {

/// What every handler of the window shows on a failure, in place of the error's own words.
const QString kTrapText = QStringLiteral(" Just Click To Overcome System Message  !!!");

/// Runs one handler of the window; the reason of a failure goes to standard error only.
template <typename F>
void handle(F &&handler)
{
    app::guardedAs(std::forward<F>(handler), "Vehicle particulars window", kTrapText);
}

} // namespace

frmRCprint::frmRCprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRCprint"));
    setWindowTitle(QStringLiteral("Registration Certificate : "));
    setDescribedSize(6870, 2400);
    ui::fillBackground(this, QColor(0x6A, 0xA6, 0x9A));
    // Bold 8.25 points in every control that shows text.
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    setFont(bold);

    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Enter The Registration No. :"), this),
                             QStringLiteral("Frame1"));
    // The caption's colour by the palette: a style sheet would keep the window's font from
    // the boxes inside the frame.
    QPalette caption = frame1->palette();
    caption.setColor(QPalette::WindowText, QColor(0xC0, 0xFF, 0xC0));
    frame1->setPalette(caption);
    m_txtregs = ui::named(new QLineEdit(frame1), QStringLiteral("txtregs"));
    m_txtregs->setMaxLength(6);
    ui::makeUpperCase(m_txtregs);
    m_txtno = ui::named(new QLineEdit(frame1), QStringLiteral("txtno"));
    ui::makeDigitsOnly(m_txtno, 4);
    auto *entry = new QHBoxLayout(frame1);
    entry->addStretch();
    entry->addWidget(m_txtregs, 3);
    entry->addWidget(m_txtno, 2);
    entry->addStretch();

    m_cmdGenr = ui::addButton(this, QStringLiteral("cmdGenr"), QStringLiteral("&Generate..."));
    m_cmdGenr->setEnabled(false);
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    // Both buttons have a grey face.
    for (QPushButton *button : {m_cmdGenr, m_cmdExit}) {
        QPalette face = button->palette();
        face.setColor(QPalette::Button, QColor(0x80, 0x80, 0x80));
        button->setPalette(face);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(ui::named(ui::separator(this), QStringLiteral("Frame2")));
    layout->addLayout(ui::buttonRow({m_cmdGenr, m_cmdExit}));
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    ui::chainTabOrder({m_txtregs, m_txtno, m_cmdGenr, m_cmdExit});

    // Enter moves on, from a focused button too, which it never presses (the window swallows
    // the key); Esc takes the focus to Exit; no focus colour, but a box that takes the focus
    // has its text selected.
    enterActsAsTab();
    setEscapeFocuses(m_cmdExit);
    setFocusHighlight(false);
    setFocusSelectsText(true);
    app::moveOnWhenSeriesFull(m_txtregs, m_txtno);
    // Leaving the number box normalises both boxes.
    addLeaveCheck(m_txtno, [this] {
        handle([this] { normalise(); });
        return true;
    });
    // Every character key of the number box: the box takes the key (or discards it), then
    // Generate is judged anew.
    ui::onKeyEventWhere(
        m_txtno, [](const QKeyEvent &key) { return ui::typesCharacter(&key); },
        [this](const QKeyEvent &key) {
            ui::passKeyTo(m_txtno, key);
            handle([this] { updateGenerate(); });
        });
    connect(m_cmdGenr, &QPushButton::clicked, this, [this] { handle([this] { generate(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, [this] { handle([this] { close(); }); });
    m_txtregs->setFocus();
}

void frmRCprint::normalise()
{
    app::padRegistrationBoxes(m_txtregs, m_txtno);
}

void frmRCprint::updateGenerate()
{
    m_cmdGenr->setEnabled(!m_txtregs->text().trimmed().isEmpty()
                          && !m_txtno->text().trimmed().isEmpty());
}

void frmRCprint::generate()
{
    // The key comes from both boxes as they stand, whichever was left last.
    const QString key = app::padRegistrationBoxes(m_txtregs, m_txtno);
    if (printVehicleDocument(key, QStringLiteral("Particular"), QString(), this)
        == VehicleDocumentResult::NoSuchNumber)
        m_txtregs->setFocus();
}

void frmRCprint::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

} // namespace qeb::vehiclerecord
