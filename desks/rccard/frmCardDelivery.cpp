// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmCardDelivery.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/rccard/RcCardStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

// Asks to whom and on what date a finished card is handed over, and records this for the
// registration number given at construction. The constructor builds the fields and connects the
// buttons; the work is done in save(). Input problems keep the window open with the focus or a
// message, while a recorded delivery, or one recorded earlier, closes it.
frmCardDelivery::frmCardDelivery(const QString &registration, QWidget *parent)
    : ui::Form(parent)
    , m_registration(registration)
{
    setObjectName(QStringLiteral("frmCardDelivery"));
    setWindowTitle(QStringLiteral("Enter The Info. & Deliver The Card :"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Deliver To :"), this), 0, 0);
    m_txtDElTo = ui::named(new QLineEdit(this), QStringLiteral("txtDElTo"));
    m_txtDElTo->setMaxLength(99);
    ui::makeUpperCase(m_txtDElTo);
    grid->addWidget(m_txtDElTo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Deliver On :"), this), 1, 0);
    m_mskedrptdt = ui::named(new ui::MaskedDateBox(this), QStringLiteral("mskedrptdt"));
    grid->addWidget(m_mskedrptdt, 1, 1);
    auto *dealFrame = new QGroupBox(this);
    // Disabling the group disables the box inside it, so the operator sees the user but cannot
    // change it.
    dealFrame->setEnabled(false);
    auto *dealLayout = new QHBoxLayout(dealFrame);
    dealLayout->addWidget(new QLabel(QStringLiteral("Deal By :"), dealFrame));
    m_txtDealcd = ui::named(new QLineEdit(dealFrame), QStringLiteral("txtDealcd"));
    // save() reads the user back from this box, so it has to be filled here.
    m_txtDealcd->setText(app::globals().strCurrentUser);
    dealLayout->addWidget(m_txtDealcd);
    grid->addWidget(dealFrame, 2, 0, 1, 2);

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("<<&Back"));
    auto *buttons = ui::buttonRow({m_cmdSave, m_cmdExit});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The user box is left out, as a disabled widget takes no focus.
    ui::chainTabOrder({m_txtDElTo, m_mskedrptdt, m_cmdSave, m_cmdExit});

    ui::addDateCheck(this, m_mskedrptdt);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmCardDelivery::save);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtDElTo->setFocus();
}

void frmCardDelivery::save()
{
    // A name of blanks alone counts as missing, and the focus returns to the box to be filled.
    if (m_txtDElTo->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Enter  'Delivered To Whom'!!"));
        m_txtDElTo->setFocus();
        return;
    }
    // Checked before the database is touched; without a date the window stays open.
    if (!ui::requireDate(m_mskedrptdt, QStringLiteral("Please Enter  Delivered Date!!")))
        return;
    // Two outcomes are kept apart: done tells whether the call ran through, recorded whether it
    // wrote the delivery. A failed call must not be taken for a card handed over already.
    bool recorded = false;
    const bool done = app::guarded([&] {
        recorded = RcCardStatusGateway(db::cnnMain())
                       .recordHandOver(m_registration, m_txtDealcd->text(),
                                       m_mskedrptdt->date(), m_txtDElTo->text());
    });
    // After a failure the window stays open with the input kept, so the operator can save again.
    if (!done)
        return;
    // The card was handed over before, so there is nothing left to enter and the window closes.
    if (!recorded) {
        ui::Messages::information(RcCardStatusGateway::handedOverAlready());
        close();
        return;
    }
    ui::Messages::information(QStringLiteral("Please Ensure The Card Delivery !!!"));
    close();
}

} // namespace qeb::rccard
