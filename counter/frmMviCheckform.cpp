// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmMviCheckform.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/ReportWindow.h"
#include "app/ReceiptBox.h"
#include "counter/CounterMviGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

// Corrects the owner name and chassis number of a vehicle found through its receipt. lookup(), run
// by Enter or on leaving the receipt box, fetches the registration number and the current
// particulars; only a passed check enables Save and locks the receipt box. save() writes under the
// registration number remembered from that lookup and then resets the window for the next receipt.
// Until then the lock keeps the receipt, the particulars and that number together.
frmMviCheckform::frmMviCheckform(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMviCheckform"));
    setWindowTitle(
        QStringLiteral("Modify Of Chasis No. & Owner Name.(Before M V I Check) : "));

    auto *frame3 = ui::named(new QGroupBox(QStringLiteral("Enter The Receipt No. :"), this),
                             QStringLiteral("Frame3"));
    m_txtRecptno = ui::named(new QLineEdit(frame3), QStringLiteral("txtRecptno"));
    (new QVBoxLayout(frame3))->addWidget(m_txtRecptno);

    auto *frame1 = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    m_txtName = ui::named(new QLineEdit(frame1), QStringLiteral("txtName"));
    m_txtChasisNo = ui::named(new QLineEdit(frame1), QStringLiteral("txtChasisNo"));
    m_txtChasisNo->setMinimumWidth(fontMetrics().horizontalAdvance(QString(30, QLatin1Char('W'))));
    auto *grid = new QGridLayout(frame1);
    grid->addWidget(ui::addCaption(frame1, QStringLiteral("Name :"), QStringLiteral("Label2")), 0, 0);
    grid->addWidget(m_txtName, 0, 1);
    grid->addWidget(ui::addCaption(frame1, QStringLiteral("Chasis Number :"), QStringLiteral("Label3")),
                    1, 0);
    grid->addWidget(m_txtChasisNo, 1, 1);
    app::makeReceiptBox(m_txtRecptno, app::ReceiptLetters::Capitals);
    for (QLineEdit *box : {m_txtName, m_txtChasisNo})
        ui::makeUpperCase(box);

    m_cmdsave = ui::addButton(this, QStringLiteral("cmdsave"), QStringLiteral("&Save"));
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));
    auto *frame2 = ui::named(new QFrame(this), QStringLiteral("Frame2"));
    frame2->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame3);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addLayout(ui::buttonRow({m_cmdsave, m_cmdexit}));
    ui::chainTabOrder({m_txtRecptno, m_txtName, m_txtChasisNo, m_cmdsave, m_cmdexit});

    // Enter looks the receipt up and moves nowhere; there is no Esc.
    app::handleNamedKeysWithOfficeLook(*this);
    m_cmdsave->setEnabled(false);

    // textChanged also fires when code changes the text, so any change of the receipt number
    // removes the particulars fetched for the previous one.
    connect(m_txtRecptno, &QLineEdit::textChanged, this, [this] {
        m_txtName->clear();
        m_txtChasisNo->clear();
    });
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRecptno && !m_txtRecptno->text().trimmed().isEmpty())
            app::guarded([this] { lookup(); });
    });
    // Leaving the box is allowed whatever the lookup finds. An empty box is harmless here, as
    // lookup() returns at once.
    addLeaveCheck(m_txtRecptno, [this] {
        app::guarded([this] { lookup(); });
        return true;
    });
    connect(m_cmdsave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRecptno->setFocus();
}

// There are three outcomes. An unknown receipt, or one without a registration, only gives a
// message. Any other failed check still shows the owner's particulars, but Save stays disabled. A
// passed check opens the window for saving.
void frmMviCheckform::lookup()
{
    if (m_txtRecptno->text().trimmed().isEmpty())
        return;
    const CounterMviGateway::Lookup found =
        CounterMviGateway(db::cnnMain()).lookup(m_txtRecptno->text());
    if (found.check == CounterMviGateway::Check::NoSuchReceipt
        || found.check == CounterMviGateway::Check::NoRegistration) {
        ui::Messages::information(CounterMviGateway::message(found.check));
        return;
    }
    m_regnNo = found.regnNo;
    // With no owner on record the two boxes are not filled, yet the check below still decides
    // whether saving is allowed.
    if (found.hasOwner) {
        m_txtName->setText(found.name);
        m_txtChasisNo->setText(found.chassis);
    }
    if (found.check != CounterMviGateway::Check::Passed) {
        ui::Messages::information(CounterMviGateway::message(found.check));
        return;
    }
    m_txtName->setEnabled(true);
    m_txtChasisNo->setEnabled(true);
    m_cmdsave->setEnabled(true);
    // Locked so that no other receipt can be typed while m_regnNo still names this vehicle; save()
    // releases it.
    m_txtRecptno->setEnabled(false);
}

void frmMviCheckform::save()
{
    // Declared outside the guarded call, which fills it by reference, because the message is
    // chosen after the call has succeeded.
    bool hasOwner = false;
    // Nothing was written after a failure; the window keeps what was typed for another try.
    const bool saved = app::guardedAs(
        [&] {
            hasOwner = CounterMviGateway(db::cnnMain())
                           .save(m_regnNo, m_txtName->text().trimmed(),
                                 m_txtChasisNo->text().trimmed());
        },
        "Saving the inspector's particulars",
        QStringLiteral(" Just Click To Overcome System Message  !!!"));
    if (!saved)
        return;
    // The success text depends on the gateway reporting an owner. Without one no message appears,
    // but the window is reset all the same.
    if (hasOwner)
        ui::Messages::information(QStringLiteral("The Changes Has Been Made Successfully. !!!"));
    app::guarded([this] {
        app::clearControls(this);
        // The box must be enabled before setFocus() below, because Qt gives no focus to a disabled
        // widget.
        m_txtRecptno->setEnabled(true);
        m_cmdsave->setEnabled(false);
        m_txtRecptno->setFocus();
    });
}

// The Exit button closes through QWidget::close(), so it arrives here too. The status text is set
// before the base class handles the event and so does not depend on what that does.
void frmMviCheckform::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QStringLiteral("Main Menu Of Regional Dorum & Pelorin"));
    ui::Form::closeEvent(event);
}

} // namespace qeb::counter
