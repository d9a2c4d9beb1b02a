// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmRevokeData.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "app/ReceiptBox.h"
#include "desks/rccard/RcRevokeForReprintGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

// Takes one card receipt number and has the gateway put that card back for printing. revoke() does
// all the work when the Generate button is pressed: it refuses an empty box, calls the gateway
// and, on success, tells the user the Govt. receipt number that came back. The form keeps no state
// besides the text in the box.
frmRevokeData::frmRevokeData(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRevokeData"));
    setWindowTitle(QStringLiteral("Revoke Info.(From Printing Side)"));
    // This window has no key handling of its own.
    app::handleNamedKeysOnly(*this);

    auto *frame = new QGroupBox(QStringLiteral("Enter The Card Receipt No.:"), this);
    m_txtAppno = ui::named(new QLineEdit(frame), QStringLiteral("txtAppno"));
    m_txtAppno->setMaxLength(8);
    app::makeReceiptBox(m_txtAppno, app::ReceiptLetters::Capitals);
    (new QVBoxLayout(frame))->addWidget(m_txtAppno);
    m_cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *buttons = ui::buttonRow({m_cmdGen, m_cmdExit});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    ui::chainTabOrder({m_txtAppno, m_cmdGen, m_cmdExit});

    connect(m_cmdGen, &QPushButton::clicked, this, &frmRevokeData::revoke);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtAppno->setFocus();
}

void frmRevokeData::revoke()
{
    // Trimming serves only this test, so a box of blanks counts as empty; the gateway gets the
    // text as typed.
    if (m_txtAppno->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Insert The Govt. Receipt No. !!!"));
        return;
    }
    // Stays empty when the gateway knows no such receipt, and holds the Govt. receipt number
    // otherwise.
    std::optional<QString> govt;
    const bool done = app::guarded(
        [&] { govt = RcRevokeForReprintGateway(db::cnnMain()).revoke(m_txtAppno->text()); });
    // This has to be tested before govt, which is also empty after a failed call; the user would
    // otherwise be told that the receipt does not exist.
    if (!done)
        return;
    if (!govt) {
        ui::Messages::information(QStringLiteral("There Is No Such Receipt No."));
        // The number stays in the box, so that a typing error can be corrected.
        m_txtAppno->setFocus();
        return;
    }
    ui::Messages::exclamation(QStringLiteral("RC Card Info.Has Been Re-collected!!!"));
    const QString note = QStringLiteral("Please Note The Govt. Receipt No Is  ") + *govt;
    ui::Messages::information(note);
    ui::Messages::information(note);
    // Clearing happens only after success, which leaves the form ready for the next receipt.
    app::clearControls(this);
}

} // namespace qeb::rccard
