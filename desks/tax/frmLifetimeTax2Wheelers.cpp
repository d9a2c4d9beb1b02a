// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmLifetimeTax2Wheelers.h"

#include "app/DayText.h"
#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "app/PrintOutcome.h"
#include "app/CounterSwitches.h"
#include "app/RecordsetHelpers.h"
#include "app/RegnNoKey.h"
#include "desks/tax/TaxCollectionReceipts.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

namespace {
using Refusal = TaxLifetimeGateway::Refusal;
} // namespace

frmLifetimeTax2Wheelers::frmLifetimeTax2Wheelers(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmLifetimeTax2Wheelers"));
    setWindowTitle(QStringLiteral("Difference of One Time And Life Time Tax for Two Wheelers"));
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusHighlight(false);

    auto *frame = ui::named(
        new QGroupBox(QStringLiteral("Difference Of One Time And Life Time Tax :"), this),
        QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtregs = ui::addBox(grid, 0, 0, QStringLiteral("txtregs"), QStringLiteral("Registration No."));
    ui::makeUpperCase(m_txtregs);
    m_txtno = ui::addBox(grid, 0, 1, QStringLiteral("txtno"), QString());
    m_txtRegDt = ui::addBox(grid, 0, 2, QStringLiteral("txtRegDt"), QStringLiteral("Registration Date"), true);
    m_txtClearTo = ui::addBox(grid, 0, 3, QStringLiteral("txtClearTo"), QStringLiteral("Tax Valid Upto"), true);
    m_txtVehCD = ui::addBox(grid, 1, 0, QStringLiteral("txtVehCD"), QStringLiteral("Vehicle Code"), true);
    m_txtCC = ui::addBox(grid, 1, 1, QStringLiteral("txtCC"), QStringLiteral("Cubic Capacity"), true);
    m_txtDifYear = ui::addBox(grid, 1, 2, QStringLiteral("txtDifYear"), QStringLiteral("Difference of Year"), true);
    m_txtAmount = ui::addBox(grid, 1, 3, QStringLiteral("txtAmount"), QStringLiteral("Amount"), true);
    m_txtPenaulty = ui::addBox(grid, 2, 0, QStringLiteral("txtPenaulty"), QStringLiteral("Penaulty"), true);
    m_txtServiceFee = ui::addBox(grid, 2, 1, QStringLiteral("txtServiceFee"), QStringLiteral("Service Fee"), true);
    m_txtTotal = ui::addBox(grid, 2, 2, QStringLiteral("txtTotal"), QStringLiteral("Total"), true);
    m_txtUser = ui::addBox(grid, 2, 3, QStringLiteral("txtUser"), QStringLiteral("User"), true);
    m_txtSeq = ui::addBox(grid, 3, 0, QStringLiteral("txtSeq"), QStringLiteral("Receipt No"), true);
    m_txtCurrDT = ui::addBox(grid, 3, 1, QStringLiteral("txtCurrDT"), QStringLiteral("Date"), true);

    m_lblRcptNo = ui::named(new QLabel(this), QStringLiteral("lblRcptNo"));
    m_cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    m_cmdPrint->setEnabled(false);
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("&Clear"));
    m_command4 = ui::addButton(this, QStringLiteral("Command4"), QStringLiteral("&Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_lblRcptNo);
    layout->addWidget(ui::buttonFrame(this, {m_cmdPrint, m_command1, m_command4}));
    ui::chainTabOrder({m_txtregs, m_txtno, m_cmdPrint, m_command1, m_command4, m_txtRegDt,
                       m_txtClearTo, m_txtVehCD, m_txtCC, m_txtDifYear, m_txtAmount,
                       m_txtPenaulty, m_txtServiceFee, m_txtTotal, m_txtUser, m_txtSeq,
                       m_txtCurrDT});

    // Enter in the number box acts as Tab; the look-up runs when the box is left.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtno)
            tabFrom(m_txtno);
    });
    addLeaveCheck(m_txtno, [this] {
        lookUp();
        return true;
    });
    setSkipsLeaveChecks(m_command4);
    connect(m_cmdPrint, &QPushButton::clicked, this,
            [this] { app::guarded([this] { save(); }, ui::MessageKind::Exclamation); });
    connect(m_command1, &QPushButton::clicked, this, [this] { app::guarded([this] { clearWindow(); }); });
    connect(m_command4, &QPushButton::clicked, this, &QWidget::close);

    app::guarded([this] { showNextReceiptNo(); });
    m_txtregs->setFocus();
}

void frmLifetimeTax2Wheelers::showNextReceiptNo()
{
    m_lblRcptNo->setText(QStringLiteral("Receipt No : ")
                         + TaxLifetimeGateway(db::cnnMain())
                               .nextReceiptNumber(app::globals().strCurrentUser));
}

void frmLifetimeTax2Wheelers::clearFigures()
{
    for (QLineEdit *box : {m_txtRegDt, m_txtClearTo, m_txtVehCD, m_txtCC, m_txtDifYear,
                           m_txtAmount, m_txtPenaulty, m_txtServiceFee, m_txtTotal, m_txtUser,
                           m_txtSeq, m_txtCurrDT})
        box->clear();
    m_cmdPrint->setEnabled(false);
    m_vehicle = {};
}

void frmLifetimeTax2Wheelers::clearWindow()
{
    app::clearControls(this);
    clearFigures();
    m_txtregs->setFocus();
}

void frmLifetimeTax2Wheelers::lookUp()
{
    // A receipt is only ever for the vehicle that passed this look-up.
    clearFigures();
    const QString key = app::padRegistrationBoxes(m_txtregs, m_txtno).trimmed();
    try {
        const TaxLifetimeGateway::Vehicle v = TaxLifetimeGateway(db::cnnMain()).lookUp(key);
        if (v.refusal != Refusal::None) {
            showVehicleRefusal(v.refusal);
            return;
        }
        const app::Globals &g = app::globals();
        m_txtDifYear->setText(app::plainNumber(v.age));
        m_txtClearTo->setText(app::toDayText(v.clearTo));
        m_txtRegDt->setText(app::toDayText(v.registered));
        m_txtVehCD->setText(v.vehicleClass);
        m_txtCC->setText(app::plainNumber(v.cubicCapacity));
        m_txtAmount->setText(app::plainNumber(v.amount));
        m_txtPenaulty->setText(app::plainNumber(v.penalty));
        m_txtServiceFee->setText(QString::number(g.intServiceCharge));
        m_txtTotal->setText(app::plainNumber(v.amount + v.penalty + g.intServiceCharge));
        m_txtCurrDT->setText(app::toDayText(v.now.date()));
        m_txtUser->setText(g.strCurrentUser);
        m_vehicle = v;
        m_cmdPrint->setEnabled(true);
    } catch (const std::exception &error) {
        ui::Messages::critical(QStringLiteral(" Just Click To Overcome System Message  !!!"));
        ui::Messages::plain(app::errorText(error));
    }
}

void frmLifetimeTax2Wheelers::showVehicleRefusal(Refusal refusal)
{
    // No rate is the look-up's failure; a vehicle without any clearance is passed over
    // without a word.
    if (refusal == Refusal::NoRate) {
        ui::Messages::critical(QStringLiteral(" Just Click To Overcome System Message  !!!"));
        ui::Messages::plain(TaxLifetimeGateway::message(refusal));
    } else if (refusal != Refusal::NotCleared) {
        ui::Messages::information(TaxLifetimeGateway::message(refusal));
    }
}

void frmLifetimeTax2Wheelers::save()
{
    if (const auto closed = app::checkCountersOpen({app::CounterSwitch::Tax})) {
        app::showRefusal(this, *closed);
        return;
    }
    if (m_vehicle.key.isEmpty())
        return;
    const TaxLifetimeGateway::Vehicle v = m_vehicle;
    const QString serviceFee = m_txtServiceFee->text();
    const TaxLifetimeGateway::Receipt receipt =
        TaxLifetimeGateway(db::cnnMain())
            .collect({v.key, v.ownerName, v.registered, v.amount, v.penalty,
                      app::leadingNumber(serviceFee), m_txtUser->text()});
    if (receipt.refusal == Refusal::CounterNotOpened || receipt.refusal == Refusal::NoBook) {
        ui::Messages::information(TaxLifetimeGateway::message(receipt.refusal));
        return;
    }
    if (receipt.refusal != Refusal::None) {
        // The vehicle no longer passes the look-up, or not with these figures: it is looked
        // up again before anything is taken.
        clearFigures();
        m_txtno->setFocus();
        showVehicleRefusal(receipt.refusal);
        return;
    }
    m_txtSeq->setText(receipt.receiptNo);
    m_txtCurrDT->setText(app::toDayText(receipt.day));
    ui::Messages::information(QStringLiteral("Regn. No ") + v.key + QStringLiteral(" Successfully Updated"),
                              QStringLiteral("Success"));
    const receipts::LifetimeValues values{receipt.receiptNo, receipt.day, v.key,
                                          m_txtAmount->text(),
                                          QStringLiteral("LIFETIME TAX ARREAR"),
                                          QString::number(app::globals().intServiceCharge),
                                          m_txtPenaulty->text()};
    // A failed print shows its own text only; the receipt stays saved.
    app::guarded(
        [&] {
            app::showPrintResult(receipts::lifetime(values, app::globals().strOfficeHead).print());
        },
        ui::MessageKind::Exclamation);
    showNextReceiptNo();
    m_cmdPrint->setEnabled(false);
    m_vehicle = {};
    m_command1->setFocus();
}

} // namespace qeb::tax
