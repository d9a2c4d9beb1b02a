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
#include "desks/tax/TaxLifetimeReceiptPrinter.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::tax {

// Collects the difference between one time and lifetime tax for a two wheeler and prints the
// receipt. Leaving the number box runs lookUp(), which shows the figures, keeps the vehicle in
// m_vehicle and enables Print; save() then stores the receipt through the gateway, prints it and
// closes the vehicle to further saving. An m_vehicle with an empty key means there is nothing to
// save, and editing either registration box brings that state back through clearFigures().
frmLifetimeTax2Wheelers::frmLifetimeTax2Wheelers(QWidget *parent)
    : LifetimeTaxWindow(QStringLiteral("frmLifetimeTax2Wheelers"),
                        QStringLiteral("Difference of One Time And Life Time Tax for Two Wheelers"),
                        parent)
{
    m_lblRcptNo = ui::named(new QLabel(this), QStringLiteral("lblRcptNo"));
    m_cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    m_cmdPrint->setEnabled(false);
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("&Clear"));
    layOut({{&m_txtregs, "txtregs", "Registration No.", true},
            {&m_txtno, "txtno", "", true},
            {&m_txtRegDt, "txtRegDt", "Registration Date"},
            {&m_txtClearTo, "txtClearTo", "Tax Valid Upto"},
            {&m_txtVehCD, "txtVehCD", "Vehicle Code"},
            {&m_txtCC, "txtCC", "Cubic Capacity"},
            {&m_txtDifYear, "txtDifYear", "Difference of Year"},
            {&m_txtAmount, "txtAmount", "Amount"},
            {&m_txtPenaulty, "txtPenaulty", "Penaulty"},
            {&m_txtServiceFee, "txtServiceFee", "Service Fee"},
            {&m_txtTotal, "txtTotal", "Total"},
            {&m_txtUser, "txtUser", "User"},
            {&m_txtSeq, "txtSeq", "Receipt No"},
            {&m_txtCurrDT, "txtCurrDT", "Date"}},
           4, m_lblRcptNo, {m_cmdPrint, m_command1});
    ui::makeUpperCase(m_txtregs);
    ui::chainTabOrder({m_txtregs, m_txtno, m_cmdPrint, m_command1, m_command4, m_txtRegDt,
                       m_txtClearTo, m_txtVehCD, m_txtCC, m_txtDifYear, m_txtAmount,
                       m_txtPenaulty, m_txtServiceFee, m_txtTotal, m_txtUser, m_txtSeq,
                       m_txtCurrDT});

    // Enter in the number box acts as Tab; the look-up runs when the box is left.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtno)
            tabFrom(m_txtno);
    });
    // lookUp() handles its own exceptions, so it is called here without the guard the buttons use.
    // The check returns true even when the vehicle is refused.
    addLeaveCheck(m_txtno, [this] {
        lookUp();
        return true;
    });
    // Another vehicle typed: what the look-up found no longer stands.
    for (QLineEdit *box : {m_txtregs, m_txtno})
        connect(box, &QLineEdit::textEdited, this, [this] { clearFigures(); });
    connect(m_cmdPrint, &QPushButton::clicked, this,
            [this] { app::guarded([this] { save(); }, ui::MessageKind::Exclamation); });
    connect(m_command1, &QPushButton::clicked, this, [this] { app::guarded([this] { clearWindow(); }); });

    app::guarded([this] { showNextReceiptNo(); });
    m_txtregs->setFocus();
}

// The label is a forecast for the current user; the number a receipt really bears is the one
// collect() returns.
void frmLifetimeTax2Wheelers::showNextReceiptNo()
{
    m_lblRcptNo->setText(QStringLiteral("Receipt No : ")
                         + TaxLifetimeGateway(db::cnnMain())
                               .nextReceiptNumber(app::globals().strCurrentUser));
}

// Leaves the two registration boxes alone, because it also runs while the user is typing in them.
// Print and m_vehicle are reset with the figures, so no stored vehicle outlives what the window
// shows.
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
    // Needed besides clearing the controls, since m_vehicle and the Print button's state are not
    // box text.
    clearFigures();
    m_txtregs->setFocus();
}

void frmLifetimeTax2Wheelers::lookUp()
{
    // A receipt is only ever for the vehicle that passed this look-up.
    clearFigures();
    // Each box is padded by its length as typed, blanks and all (the series box takes its
    // letters as capitals); the key is in capitals, a letter of the number too, and loses only
    // its outer blanks.
    const QString key = app::padRegistrationBoxes(m_txtregs, m_txtno, app::TypedParts::AsTyped)
                            .toUpper()
                            .trimmed();
    try {
        const TaxLifetimeGateway::Vehicle v = TaxLifetimeGateway(db::cnnMain()).lookUp(key);
        // Returning here leaves the figures empty and Print disabled, as clearFigures() has
        // already run.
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
        // For display: an amount of 500, a penalty of 50 and a service charge of 20 show 570.
        // save() passes the parts to the gateway, not this sum.
        m_txtTotal->setText(app::plainNumber(v.amount + v.penalty + g.intServiceCharge));
        m_txtCurrDT->setText(app::toDayText(v.now.date()));
        m_txtUser->setText(g.strCurrentUser);
        // Set once the figures are all shown; an exception before this point leaves the key empty,
        // and save() then does nothing.
        m_vehicle = v;
        m_cmdPrint->setEnabled(true);
    } catch (const std::exception &error) {
        // An error is told in two messages, a fixed one and then its own text.
        // showVehicleRefusal() repeats the pair for a missing rate.
        ui::Messages::critical(QStringLiteral(" Just Click To Overcome System Message  !!!"));
        ui::Messages::plain(app::errorText(error));
    }
}

// Shared by lookUp() and by save(), where the gateway may refuse a vehicle that had passed before.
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

// Nothing is stored until the tax counter is found open and a looked-up vehicle is at hand. The
// receipt is stored before it is printed, and the window is closed to a second saving at the end.
void frmLifetimeTax2Wheelers::save()
{
    if (const auto closed = app::checkCountersOpen({app::CounterSwitch::Tax})) {
        app::showRefusal(this, *closed);
        return;
    }
    if (m_vehicle.key.isEmpty())
        return;
    // A copy, so that storing, the success message and the printed receipt all speak of the same
    // vehicle whatever happens to m_vehicle meanwhile.
    const TaxLifetimeGateway::Vehicle v = m_vehicle;
    // The fee is read back as a number from its box, while amount and penalty come from the
    // look-up's own values and not from their text.
    const QString serviceFee = m_txtServiceFee->text();
    const TaxLifetimeGateway::Receipt receipt =
        TaxLifetimeGateway(db::cnnMain())
            .collect({v.key, v.ownerName, v.registered, v.amount, v.penalty,
                      app::leadingNumber(serviceFee), m_txtUser->text()});
    // These two refusals concern the cashier's counter and book, not the vehicle. The figures and
    // Print therefore stay, and the same vehicle can be tried again without another look-up.
    if (receipt.refusal == Refusal::CounterNotOpened || receipt.refusal == Refusal::NoBook) {
        ui::Messages::information(TaxLifetimeGateway::message(receipt.refusal));
        return;
    }
    if (receipt.refusal != Refusal::None) {
        // The vehicle no longer passes the look-up, or not with these figures: it is looked
        // up again before anything is taken.
        clearFigures();
        // With the focus in the number box, leaving it runs the look-up again.
        m_txtno->setFocus();
        showVehicleRefusal(receipt.refusal);
        return;
    }
    // Number and day come from the stored receipt; the day replaces the one shown by the look-up.
    m_txtSeq->setText(receipt.receiptNo);
    m_txtCurrDT->setText(app::toDayText(receipt.day));
    ui::Messages::information(QStringLiteral("Regn. No ") + v.key + QStringLiteral(" Successfully Updated"),
                              QStringLiteral("Success"));
    const TaxLifetimeReceiptValues values{receipt.receiptNo, receipt.day, v.key,
                                          m_txtAmount->text(),
                                          QStringLiteral("LIFETIME TAX ARREAR"),
                                          QString::number(app::globals().intServiceCharge),
                                          m_txtPenaulty->text()};
    // A failed print shows its own text only; the receipt stays saved.
    app::guarded(
        [&] {
            // The guard around the print is separate from the one around save(), so a print error
            // ends here and the steps below still run.
            app::showPrintResult(
                TaxLifetimeReceiptPrinter::fill(values, app::globals().strOfficeHead).print());
        },
        ui::MessageKind::Exclamation);
    // The number forecast before has now been used, so the label is read afresh.
    showNextReceiptNo();
    // With Print disabled and the key emptied, pressing again cannot store a second receipt for
    // this look-up. The figures stay on view until Clear is pressed or a registration box is
    // edited or looked up again.
    m_cmdPrint->setEnabled(false);
    m_vehicle = {};
    m_command1->setFocus();
}

} // namespace qeb::tax
