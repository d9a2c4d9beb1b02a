// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmDataRepush.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/Today.h"
#include "app/ReceiptBox.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

// Looks up the staged card data of a receipt and clears it, with a reason, so that the data can be
// pushed again. Leaving the receipt box runs lookup(), which fills m_staged and shows the
// registration number and code. repush() then hands the same m_staged to the gateway together with
// the reason, the user and the day. The lookup therefore has to come before the clearing.
frmDataRepush::frmDataRepush(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDataRepush"));
    setWindowTitle(QStringLiteral("Data Repushed :"));

    auto *grid = new QGridLayout;
    m_txtreceiptno = ui::addRowBox(grid, 0, QStringLiteral("txtreceiptno"),
                               QStringLiteral("Enter The Receipt No :"));
    m_txtreceiptno->setMaxLength(50);
    app::makeReceiptBox(m_txtreceiptno, app::ReceiptLetters::Capitals);
    m_txtcode = ui::named(new QLineEdit(this), QStringLiteral("txtcode"));
    m_txtcode->setReadOnly(true);
    grid->addWidget(m_txtcode, 0, 2);
    m_txtregno = ui::addRowBox(grid, 1, QStringLiteral("txtregno"),
                           QStringLiteral("Registration No :"), true);
    m_TXTREASON = ui::addRowBox(grid, 2, QStringLiteral("TXTREASON"), QStringLiteral("Reason :"));
    m_TXTREASON->setMaxLength(50);

    m_cmdGenr = ui::addButton(this, QStringLiteral("cmdGenr"), QStringLiteral("&Repushed"));
    m_cmdcancel = ui::addButton(this, QStringLiteral("cmdcancel"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *buttons = ui::buttonRow({m_cmdGenr, m_cmdcancel, m_cmdExit});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The two read-only boxes come last, so Tab goes from the receipt number straight to the
    // reason.
    ui::chainTabOrder({m_txtreceiptno, m_TXTREASON, m_cmdGenr, m_cmdcancel, m_cmdExit, m_txtcode,
                   m_txtregno});

    addLeaveCheck(m_txtreceiptno, [this] { return lookup(); });
    connect(m_cmdGenr, &QPushButton::clicked, this, &frmDataRepush::repush);
    connect(m_cmdcancel, &QPushButton::clicked, this, [this] { app::clearControls(this); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtreceiptno->setFocus();
}

bool frmDataRepush::lookup()
{
    // What was found before an error stays found.
    auto show = [this] {
        // Only a record marked smartCard fills the two boxes.
        if (m_staged.smartCard) {
            m_txtregno->setText(m_staged.regnNo);
            m_txtcode->setText(m_staged.purpose);
        }
    };
    // The gateway fills m_staged by reference, so what it set before an error is still there. That
    // is why the result of guarded() is not tested before show().
    app::guarded(
        [&] { RcDataRepushGateway(db::cnnMain()).lookup(m_txtreceiptno->text(), m_staged); });
    show();
    // The focus is let go whatever the lookup found; the outcome is judged when repush() runs.
    return true;
}

void frmDataRepush::repush()
{
    // The reason is tested trimmed, so one of spaces only is refused, and this happens before the
    // database is touched.
    if (m_TXTREASON->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Give Reason!!!"));
        m_TXTREASON->setFocus();
        return;
    }
    const QString receipt = m_txtreceiptno->text().trimmed();
    int cleared = 0;
    if (!app::guarded([&] {
            cleared = RcDataRepushGateway(db::cnnMain())
                          .clear(receipt, m_staged,
                                 {m_txtregno->text(), m_TXTREASON->text(),
                                  app::globals().strCurrentUser, app::workstationToday()});
        }))
        return;
    // A count of zero is not an error but gets its own message. The boxes keep their text, so the
    // reason need not be typed again while the receipt number is corrected.
    if (cleared == 0) {
        ui::Messages::information(RcDataRepushGateway::nothingClearedMessage());
        m_txtreceiptno->setFocus();
        return;
    }
    ui::Messages::information(
        QStringLiteral("System Is Ready To Take Re-push Data,Please Re-push !!!"));
    app::clearControls(this);
    m_txtreceiptno->setFocus();
}

} // namespace qeb::rccard
