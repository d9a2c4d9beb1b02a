// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmArrearAddTax.h"

#include "app/DayText.h"
#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "app/PrintOutcome.h"
#include "app/CounterSwitches.h"
#include "app/RecordsetHelpers.h"
#include "app/RegnNoKey.h"
#include "app/ReportRefusal.h"
#include "app/ReportWindow.h"
#include "desks/tax/TaxAdditionalArrearGateway.h"
#include "desks/tax/TaxLifetimeGateway.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/print/PrintResult.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace qeb::tax {

namespace {
using AdditionalArrearRefusal = TaxAdditionalArrearGateway::Refusal;

// Collects the additional tax arrear of one vehicle in two steps. Leaving the registration box
// runs check(), which asks the gateway and fills the read-only boxes; a pass turns Print on.
// print() then sends the amounts read back from those boxes to collect(), puts the stored receipt
// number and day on screen and prints two copies. A change to the registration text runs
// clearFigures(), so the old figures go with the old number. Gateway refusals from both steps
// become messages through refusalOf().
app::ReportRefusal refusalOf(AdditionalArrearRefusal refusal)
{
    // The empty middle field names no box to focus. Text and severity both come from the gateway,
    // so a new refusal needs both set there.
    return {TaxAdditionalArrearGateway::message(refusal), QString(),
            TaxAdditionalArrearGateway::isCritical(refusal) ? ui::MessageKind::Critical
                                                         : ui::MessageKind::Information};
}
} // namespace

frmArrearAddTax::frmArrearAddTax(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmArrearAddTax"));
    setWindowTitle(QStringLiteral("Arrear Of Additional Tax"));
    app::handleNamedKeysOnly(*this);

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Arrear Receipt:"), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtRegNo = ui::addBox(grid, 0, 0, QStringLiteral("txtRegNo"), QStringLiteral("Registration Number:"));
    ui::makeUpperCase(m_txtRegNo);
    m_txtValTo = ui::addBox(grid, 0, 1, QStringLiteral("txtValTo"), QStringLiteral("Tax Valid Upto:"), true);
    m_txtPeriodFrom = ui::addBox(grid, 1, 0, QStringLiteral("txtPeriodFrom"), QStringLiteral("Period From:"), true);
    m_txtPeriodTo = ui::addBox(grid, 1, 1, QStringLiteral("txtPeriodTo"), QStringLiteral("To:"), true);
    m_txtMonth = ui::addBox(grid, 1, 2, QStringLiteral("txtMonth"), QStringLiteral("Number Of Months:"), true);
    m_txtAmnt = ui::addBox(grid, 2, 0, QStringLiteral("txtAmnt"), QStringLiteral("Amount:"), true);
    m_txtPenalty = ui::addBox(grid, 2, 1, QStringLiteral("txtPenalty"), QStringLiteral("Penalty:"), true);
    m_txtServiceFee = ui::addBox(grid, 2, 2, QStringLiteral("txtServiceFee"), QStringLiteral("Service Fee:"), true);
    m_txtTotal = ui::addBox(grid, 3, 0, QStringLiteral("txtTotal"), QStringLiteral("TOTAL:"), true);
    m_txtRcptNo = ui::addBox(grid, 3, 1, QStringLiteral("txtRcptNo"), QStringLiteral("Receipt Number:"), true);
    m_txtRcptDt = ui::addBox(grid, 3, 2, QStringLiteral("txtRcptDt"), QStringLiteral("Date:"), true);
    // Stays hidden until showVehicleRefusal() has a complaint to put in it; clearFigures() and
    // check() hide it again.
    m_lblBlkLst = ui::named(new QLabel(frame), QStringLiteral("lblBlkLst"));
    m_lblBlkLst->hide();
    grid->addWidget(m_lblBlkLst, 8, 0, 1, 3);

    m_lblRcptNo = ui::named(new QLabel(this), QStringLiteral("lblRcptNo"));
    m_cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    m_command2 = ui::addButton(this, QStringLiteral("Command2"), QStringLiteral("&Clear"));
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("&Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_lblRcptNo);
    layout->addWidget(ui::buttonFrame(this, {m_cmdPrint, m_command2, m_command1}));
    // Print follows the registration box directly, since the boxes after Exit hold results the
    // cashier does not type.
    ui::chainTabOrder({m_txtRegNo, m_cmdPrint, m_command2, m_command1, m_txtValTo,
                       m_txtPeriodFrom, m_txtPeriodTo, m_txtMonth, m_txtAmnt, m_txtPenalty,
                       m_txtServiceFee, m_txtTotal, m_txtRcptNo, m_txtRcptDt});

    addLeaveCheck(m_txtRegNo, [this] { return check(); });
    // The check refuses the empty box the window opens with, and Esc does nothing here: Exit
    // would never close the window but on a vehicle that passes.
    setSkipsLeaveChecks(m_command1);
    // textChanged also fires when the program sets the text, so check() rewriting the box with its
    // key empties the figures too.
    connect(m_txtRegNo, &QLineEdit::textChanged, this, [this] { clearFigures(); });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { app::guarded([this] { print(); }); });
    connect(m_command2, &QPushButton::clicked, this, [this] {
        app::guarded([this] {
            app::clearControls(this);
            m_txtRegNo->setFocus();
        });
    });
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);

    // Guarded so that a failed read of the number still leaves the window usable, with the label
    // blank.
    app::guarded([this] { showNextReceiptNo(); });
    m_txtRegNo->setFocus();
}

// Shows the number the gateway gives as next for this user. It is a preview: the number on the
// paper is the one collect() returns, so print() calls this again after a stored receipt.
void frmArrearAddTax::showNextReceiptNo()
{
    m_lblRcptNo->setText(QStringLiteral("Receipt No : ")
                         + TaxLifetimeGateway(db::cnnMain())
                               .nextReceiptNumber(app::globals().strCurrentUser));
}

// Empties what a check filled in, and the receipt number and date of a finished collection. The
// registration box is left alone, because this runs from that box's own textChanged.
void frmArrearAddTax::clearFigures()
{
    m_cmdPrint->setEnabled(false);
    m_lblBlkLst->clear();
    m_lblBlkLst->hide();
    for (QLineEdit *box : {m_txtValTo, m_txtMonth, m_txtAmnt, m_txtPenalty, m_txtServiceFee,
                           m_txtTotal, m_txtPeriodFrom, m_txtPeriodTo, m_txtRcptNo, m_txtRcptDt})
        box->clear();
}

void frmArrearAddTax::showVehicleRefusal(TaxAdditionalArrearGateway::Refusal refusal,
                                         const QString &complaint)
{
    m_cmdPrint->setEnabled(false);
    // The label is filled before the message is raised, so the complaint is already on the window
    // by then. It stays there until the number changes or is checked again.
    if (refusal == AdditionalArrearRefusal::BlackListed) {
        m_lblBlkLst->setText(complaint);
        m_lblBlkLst->show();
    }
    app::showRefusal(this, refusalOf(refusal));
}

// Serves as the leave check of the registration box. The result turns true on the last step alone,
// so a refusal and an error caught by guarded() both come out as false.
bool frmArrearAddTax::check()
{
    bool passed = false;
    app::guarded([this, &passed] {
        m_lblBlkLst->clear();
        m_lblBlkLst->hide();
        // The box shows the key it looks up.
        const QString regNo = app::regnNoKeyOf(m_txtRegNo->text());
        // This must come before the figures are filled, because setText() fires textChanged and
        // clearFigures() would wipe them.
        if (regNo != m_txtRegNo->text())
            m_txtRegNo->setText(regNo);
        const TaxAdditionalArrearGateway::Vehicle v = TaxAdditionalArrearGateway(db::cnnMain())
                                                       .check(regNo, app::globals().intServiceCharge);
        if (v.refusal != AdditionalArrearRefusal::None) {
            showVehicleRefusal(v.refusal, v.complaint);
            return;
        }
        m_txtMonth->setText(QString::number(v.months));
        // The period comes from functions that take no vehicle, so it is the same for each one;
        // the months and amounts come from this vehicle's check.
        m_txtPeriodFrom->setText(
            app::toDayText(TaxAdditionalArrearGateway::periodFrom()).toUpper());
        m_txtPeriodTo->setText(app::toDayText(TaxAdditionalArrearGateway::periodTo()).toUpper());
        // print() reads the amount, penalty and service fee back from these boxes through
        // leadingNumber(), so they must stay plain numbers.
        m_txtAmnt->setText(QString::number(v.amount));
        m_txtPenalty->setText(QString::number(v.penalty));
        m_txtServiceFee->setText(QString::number(v.serviceFee));
        // The total is the gateway's own figure, not added up here, and print() does not send it
        // back.
        m_txtTotal->setText(QString::number(v.total));
        m_txtValTo->setText(app::toDayText(v.validTo).toUpper());
        m_cmdPrint->setEnabled(true);
        passed = true;
    });
    // A refusal has turned Print off already. This covers an error thrown on the way, after which
    // Print could still be on from an earlier pass of the same number.
    if (!passed)
        m_cmdPrint->setEnabled(false);
    return passed;
}

// Stores first and prints afterwards. Each early return leaves before any paper is made; once
// collect() has succeeded, nothing below undoes it.
void frmArrearAddTax::print()
{
    if (const auto closed = app::checkCountersOpen({app::CounterSwitch::Tax})) {
        app::showRefusal(this, *closed);
        return;
    }
    db::Connection &cnn = db::cnnMain();
    // Built from the box as check() builds it, so both steps name the vehicle by the same key.
    const QString regNo = app::regnNoKeyOf(m_txtRegNo->text());
    const TaxAdditionalArrearGateway::Receipt receipt = TaxAdditionalArrearGateway(cnn).collect(
        {regNo, app::leadingNumber(m_txtAmnt->text()), app::leadingNumber(m_txtPenalty->text()),
         app::leadingNumber(m_txtServiceFee->text()), app::globals().strCurrentUser});
    // A refusal other than a black-listing leaves the figures and Print as they are, so the
    // cashier can try again once the cause is gone.
    if (receipt.refusal != AdditionalArrearRefusal::None) {
        // Blacklisted since the check: shown as the check shows it, and not collectable.
        if (receipt.refusal == AdditionalArrearRefusal::BlackListed)
            showVehicleRefusal(receipt.refusal, receipt.complaint);
        else
            app::showRefusal(this, refusalOf(receipt.refusal));
        return;
    }
    // The paper carries the day the receipt was stored under, also across midnight.
    const QDate today = receipt.day;
    m_txtRcptNo->setText(receipt.receiptNo);
    m_txtRcptDt->setText(app::toDayText(today).toUpper());
    const TaxArrearReceiptValues values{receipt.receiptNo, today, regNo,
                                        TaxAdditionalArrearGateway::periodFrom(),
                                        TaxAdditionalArrearGateway::periodTo(),
                                        m_txtAmnt->text(),
                                        QString::number(app::globals().intServiceCharge)};
    // Two identical copies; the receipt stays saved whatever the printer does. A failed first
    // copy is only reported, so the second one still goes to the printer.
    std::optional<report::Report> filled;
    app::guarded(
        [&] {
            // The report is kept before print() is called on it. If fill() throws, it stays empty
            // and the second copy is skipped; if only the printing throws, it holds the finished
            // report and the second copy is tried.
            filled = TaxArrearReceiptPrinter::fillAdditional(values, app::globals().strOfficeHead,
                                                             today);
            app::showPrintResult(filled->print());
        },
        ui::MessageKind::Exclamation);
    if (filled)
        app::guarded([&] { app::showPrintResult(filled->print()); });
    // collect() has used a number, so the label moves on to the next.
    showNextReceiptNo();
    // The figures stay on view beside the receipt number, so Print goes off to keep a second click
    // from collecting the same arrear again. The next passing check turns it back on.
    m_cmdPrint->setEnabled(false);
    m_command2->setFocus();
}

} // namespace qeb::tax
