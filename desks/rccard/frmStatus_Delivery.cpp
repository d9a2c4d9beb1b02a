// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmStatus_Delivery.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "desks/rccard/RcCardStatusGateway.h"
#include "desks/rccard/frmCardDelivery.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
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

// Shows how far the registration card of one vehicle has come, from the pushed data to its
// delivery. The number is typed in two boxes, completed when the second is left, and looked up
// with the Generate button. lookup() writes the stages into m_stages, a map from box name to box,
// and opens frmCardDelivery when the gateway offers the hand-over. Any change to the number
// empties the stages, so they are not shown beside a number they do not belong to.
frmStatus_Delivery::frmStatus_Delivery(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmStatus_Delivery"));
    setWindowTitle(QStringLiteral("Registration Certificate Status :"));

    auto *entry = new QGroupBox(QStringLiteral("Enter The Registration No. :"), this);
    auto *entryLayout = new QHBoxLayout(entry);
    m_txtregs = ui::named(new QLineEdit(entry), QStringLiteral("txtregs"));
    m_txtregs->setMaxLength(6);
    ui::makeUpperCase(m_txtregs);
    m_txtno = ui::named(new QLineEdit(entry), QStringLiteral("txtno"));
    m_txtno->setMaxLength(4);
    entryLayout->addWidget(m_txtregs);
    entryLayout->addWidget(m_txtno);

    auto *stages =
        new QGroupBox(QStringLiteral("Date                              Work Done By - "), this);
    // Disabling the group disables every box in it, so the stages can be read but not entered.
    stages->setEnabled(false);
    auto *grid = new QGridLayout(stages);
    // The order sets the grid rows from 0 to 4. The boxes added after the loop rely on it: batch
    // and pair number sit beside the activation in row 3, and the deliverer beside the delivery in
    // row 4.
    const std::pair<const char *, const char *> rows[] = {
        {"DTofPushed", "Data Pushed On :"},
        {"txtcashCollection", "Cash For S.C. :"},
        {"txtCardPrint", "S.C. Printed On :"},
        {"DTofActivation", "S.C. Activated On :"},
        {"DTofDelivery", "S.C. Delivered On :"}};
    int row = 0;
    for (const auto &[name, caption] : rows) {
        QLineEdit *box = ui::addRowBox(grid, row++, QString::fromLatin1(name),
                                       QString::fromLatin1(caption), true);
        // A stage shows a date and time or "Smart Card Fees Not Taken".
        ui::fitCapitals(box, 25);
        // lookup() finds the boxes by these names without testing for null, so a name changed here
        // must be changed there too.
        m_stages.insert(QString::fromLatin1(name), box);
    }
    m_stages.insert(
        QStringLiteral("txtbatchno"),
        ui::addRowBox(grid, 3, QStringLiteral("txtbatchno"), QStringLiteral("Batch No"), true, 2));
    m_stages.insert(QStringLiteral("txtPairno"), ui::addRowBox(grid, 3, QStringLiteral("txtPairno"),
                                                               QStringLiteral("Pair No"), true, 4));
    m_stages.insert(QStringLiteral("txtDeliveredby"),
                    ui::addRowBox(grid, 4, QStringLiteral("txtDeliveredby"), QString(), true, 2));

    m_cmdGenr = ui::addButton(this, QStringLiteral("cmdGenr"), QStringLiteral("&Generate..."));
    m_cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *buttons = ui::buttonRow({m_cmdGenr, m_cmdClear, m_cmdExit});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(stages);
    layout->addLayout(buttons);
    ui::chainTabOrder({m_txtregs, m_txtno, m_cmdGenr, m_cmdClear, m_cmdExit});

    // Completes the number but never holds the focus back, even when a box is empty.
    addLeaveCheck(m_txtno, [this] {
        completeNumber();
        return true;
    });
    connect(m_txtregs, &QLineEdit::textChanged, this, &frmStatus_Delivery::clearStages);
    connect(m_txtno, &QLineEdit::textChanged, this, &frmStatus_Delivery::clearStages);
    connect(m_cmdGenr, &QPushButton::clicked, this, &frmStatus_Delivery::lookup);
    connect(m_cmdClear, &QPushButton::clicked, this, [this] {
        app::clearControls(this);
        m_txtregs->setFocus();
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtregs->setFocus();
}

// Padding may change the texts, and each change empties the stages through textChanged.
// registration is joined afterwards, so it holds the padded form.
void frmStatus_Delivery::completeNumber()
{
    app::padRegistrationBoxes(m_txtregs, m_txtno);
    registration = m_txtregs->text() + m_txtno->text();
}

void frmStatus_Delivery::clearStages()
{
    for (QLineEdit *box : std::as_const(m_stages))
        box->clear();
}

void frmStatus_Delivery::lookup()
{
    clearStages();
    // The second part is trimmed before joining and the whole again afterwards, so outer blanks go
    // but a blank ending the first box stays: "AB02C " and " 123" give "AB02C 123".
    const QString regn = (m_txtregs->text() + m_txtno->text().trimmed()).trimmed();
    RcCardStatusGateway::Stages s;
    // The stages found before an error stay shown.
    auto show = [this, &s] {
        m_stages.value(QStringLiteral("DTofPushed"))->setText(s.pushed);
        m_stages.value(QStringLiteral("txtcashCollection"))->setText(s.cashCollection);
        m_stages.value(QStringLiteral("txtCardPrint"))->setText(s.cardPrint);
        m_stages.value(QStringLiteral("DTofActivation"))->setText(s.activation);
        m_stages.value(QStringLiteral("txtbatchno"))->setText(s.batchNo);
        m_stages.value(QStringLiteral("txtPairno"))->setText(s.pairNo);
        m_stages.value(QStringLiteral("DTofDelivery"))->setText(s.delivery);
        m_stages.value(QStringLiteral("txtDeliveredby"))->setText(s.deliveredBy);
    };
    // The gateway fills s through a reference declared outside the guarded block, so whatever it
    // had set before a failure can still be shown.
    const bool found = app::guarded([&] { RcCardStatusGateway(db::cnnMain()).lookup(regn, s); });
    show();
    // After a failure the stages may be incomplete, and an empty delivery date would then prove
    // nothing, so no hand-over is offered.
    if (!found)
        return;
    // A card that has been delivered needs no hand-over, and its stages stay on screen to be read.
    if (!s.delivery.isEmpty())
        return;
    if (s.offerHandOver) {
        registration = regn;
        // The dialog lives on the stack, so it is destroyed at the end of this block and its
        // parent never has to delete it.
        frmCardDelivery handOver(registration, this);
        handOver.exec();
        // exec() returns once the dialog is closed. The stages were read before it opened and may
        // be out of date, so the form is emptied whatever the dialog's outcome.
        app::clearControls(this);
    }
    m_txtregs->setFocus();
}

} // namespace qeb::rccard
