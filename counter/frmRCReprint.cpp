// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmRCReprint.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportWindow.h"
#include "counter/CounterReprintGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

namespace {
// Looks up the receipt of a vehicle's last RC print and releases it for another print. Enter in
// the number box, or leaving that box, runs lookup(), which puts the receipt in the second box.
// That box is the state handed on to allow(), which passes its text and the current user to the
// gateway and empties the window once the release has taken effect.
const QString kTitle = QStringLiteral("RC Reprint");
}

frmRCReprint::frmRCReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRCReprint"));
    setWindowTitle(kTitle);

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtRegnNo = ui::addRowBox(grid, 0, QStringLiteral("txtRegnNo"), QStringLiteral("Regn. No."),
                                false, 0, QStringLiteral("Label1"));
    ui::makeUpperCase(m_txtRegnNo);
    m_txtRecptNo = ui::addRowBox(grid, 1, QStringLiteral("txtRecptNo"),
                                 QStringLiteral("Receipt No."), true, 0, QStringLiteral("Label2"));
    m_cmdAllowReprint =
        ui::addButton(frame, QStringLiteral("cmdAllowReprint"), QStringLiteral("&Allow Reprint"));
    m_cmdExit = ui::addButton(frame, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    grid->addLayout(ui::buttonRow({m_cmdAllowReprint, m_cmdExit}), 2, 0, 1, 2);
    (new QVBoxLayout(this))->addWidget(frame);
    ui::chainTabOrder({m_txtRegnNo, m_txtRecptNo, m_cmdAllowReprint, m_cmdExit});

    app::handleNamedKeysWithOfficeLook(*this);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegnNo)
            app::guarded([this] { lookup(); });
    });
    // Allow releases the receipt shown: a number edited since its look-up (one that failed,
    // say) no longer names that receipt's vehicle.
    connect(m_txtRegnNo, &QLineEdit::textEdited, m_txtRecptNo, &QLineEdit::clear);
    // Leaving the box by Tab or mouse looks up as Enter does. The check returns true whatever was
    // found, so a number without print history does not hold the focus here.
    addLeaveCheck(m_txtRegnNo, [this] {
        app::guarded([this] { lookup(); });
        return true;
    });
    connect(m_cmdAllowReprint, &QPushButton::clicked, this,
            [this] { app::guarded([this] { allow(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegnNo->setFocus();
}

void frmRCReprint::lookup()
{
    // The box is overwritten even when the result is empty, so a search without a hit removes the
    // receipt of an earlier one. The test below reads the box again rather than keeping a separate
    // result.
    m_txtRecptNo->setText(CounterReprintGateway(db::cnnMain()).lastPrintReceipt(app::regnNoKeyOf(m_txtRegnNo->text())));
    if (!m_txtRecptNo->text().trimmed().isEmpty())
        m_cmdAllowReprint->setFocus();
    else
        ui::Messages::information(QStringLiteral("No Print History Found for the Registration No."),
                                  kTitle);
}

void frmRCReprint::allow()
{
    // Without a receipt on show there is nothing to release, and the click does nothing.
    if (m_txtRecptNo->text().trimmed().isEmpty())
        return;
    // A result of 0 ends here without a message and leaves both boxes as they are; any other
    // result is confirmed and clears them.
    if (CounterReprintGateway(db::cnnMain()).allow(m_txtRecptNo->text(),
                                                    app::globals().strCurrentUser)
        == 0)
        return;
    ui::Messages::information(QStringLiteral("Reprint approved. Use Receipt Number '")
                                  + m_txtRecptNo->text()
                                  + QStringLiteral(" ' in DORUM for Printing RC Book"),
                              kTitle);
    // The boxes are emptied after the message, which still quotes the receipt. Clearing by code
    // emits no textEdited, so the connection that empties the receipt does not run and the second
    // box needs its own clear.
    m_txtRegnNo->clear();
    m_txtRecptNo->clear();
}

} // namespace qeb::counter
