// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmFitnessInformation.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/ReceiptBox.h"
#include "enquiry/EnquiryFitnessStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

frmFitnessInformation::frmFitnessInformation(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitnessInformation"));
    setWindowTitle(QStringLiteral("Fitness Status"));
    // Enter moves on, from the receipt box through its look-up; a focused box is the office's
    // green, and Esc does nothing.
    setEscapeCloses(false);

    m_txtReceiptNo = ui::named(new QLineEdit(this), QStringLiteral("txtReceiptNo"));
    app::makeReceiptBox(m_txtReceiptNo, app::ReceiptLetters::Capitals);
    // The receipt box moves on by its own handler, as Tab does.
    setEnterMovesOnWhen(m_txtReceiptNo, [] { return false; });
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtReceiptNo)
            tabFrom(control);
    });
    auto *top = new QHBoxLayout;
    top->addWidget(ui::addCaption(this, QStringLiteral("Receipt Number:"), QStringLiteral("Label1")));
    top->addWidget(m_txtReceiptNo);
    top->addStretch();

    auto *frame = new QGroupBox(QStringLiteral("Fitness Information"), this);
    auto *grid = new QGridLayout(frame);
    m_txtRegNo = ui::addRowBox(grid, 0, QStringLiteral("txtRegNo"),
                               QStringLiteral("Registration Number:"), true, 0,
                               QStringLiteral("Label2"));
    m_txtFitBy = ui::addRowBox(grid, 1, QStringLiteral("TxtFitBy"),
                               QStringLiteral("Renewal / Fitness By:"), true, 0,
                               QStringLiteral("Label3"));
    m_txtInspDate = ui::addRowBox(grid, 2, QStringLiteral("txtInspDate"),
                                  QStringLiteral("Date of Inspection:"), true, 0,
                                  QStringLiteral("Label4"));

    auto *clear = ui::addButton(this, QStringLiteral("cmdcancel"), QStringLiteral("&Clear"));
    auto *exit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("&Exit"));
    connect(clear, &QPushButton::clicked, this, [this] {
        app::guarded(
            [this] {
                app::clearControls(this);
                m_txtRegNo->setFocus();
            },
            ui::MessageKind::Information);
    });
    connect(exit, &QPushButton::clicked, this, [this] {
        app::guarded([this] { close(); }, ui::MessageKind::Information);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame);
    layout->addLayout(ui::buttonRow({clear, exit}));
    ui::chainTabOrder({m_txtReceiptNo, m_txtRegNo, m_txtFitBy, m_txtInspDate, clear, exit});

    // Taking the focus, the box selects its whole text (as every focused box) and the answer
    // empties.
    ui::onFocusIn(m_txtReceiptNo, [this] { clearAnswer(); });
    addLeaveCheck(m_txtReceiptNo, [this] {
        bool leaves = false;
        app::guarded([&] { leaves = lookUp(); });
        return leaves;
    });
    // The look-up refuses the empty box the window opens with, and Esc does nothing here:
    // Exit leaves without it, or the window could not be left by it.
    setSkipsLeaveChecks(exit);
    m_txtReceiptNo->setFocus();
}

void frmFitnessInformation::clearAnswer()
{
    m_txtRegNo->clear();
    m_txtFitBy->clear();
    m_txtInspDate->clear();
}

bool frmFitnessInformation::lookUp()
{
    const QString receiptNo = m_txtReceiptNo->text().toUpper().trimmed();
    m_txtReceiptNo->setText(receiptNo);
    const EnquiryFitnessStatusGateway::Answer answer =
        EnquiryFitnessStatusGateway(db::cnnMain()).lookUp(receiptNo);
    switch (answer.refusal) {
    case EnquiryFitnessStatusGateway::Refusal::Cancelled:
    case EnquiryFitnessStatusGateway::Refusal::NoReceipt:
        ui::Messages::information(EnquiryFitnessStatusGateway::message(answer.refusal));
        return false;
    case EnquiryFitnessStatusGateway::Refusal::NoVehicle:
        ui::Messages::information(EnquiryFitnessStatusGateway::message(answer.refusal));
        return true;
    case EnquiryFitnessStatusGateway::Refusal::None:
        break;
    }
    if (answer.found) {
        m_txtRegNo->setText(answer.regnNo);
        m_txtFitBy->setText(answer.checkedBy);
        m_txtInspDate->setText(answer.date);
    }
    return true;
}

} // namespace qeb::enquiry
