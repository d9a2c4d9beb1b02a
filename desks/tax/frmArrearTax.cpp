// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmArrearTax.h"

#include "app/DayText.h"
#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "app/PrintOutcome.h"
#include "app/CounterSwitches.h"
#include "app/RecordsetHelpers.h"
#include "app/RegnNoKey.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "platform/db/Connection.h"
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

using DeskRefusal = TaxArrearDeskGateway::Refusal;

// Collects a listed vehicle's arrear of tax. Leaving the vehicle box runs lookUp(), which keeps
// the case found in m_arrear, shows it and turns Print on. print() hands the shown amounts and the
// key of m_arrear to collect(), which stores a receipt or refuses, and the kind of refusal decides
// how much of the window survives. After a stored receipt one copy is printed, the window is
// emptied and the next receipt number is shown. A change in the vehicle box empties the figures,
// so a case has to be looked up before it can be collected.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption = {})
{
    return ui::named(new QGroupBox(caption, parent), name);
}

} // namespace

frmArrearTax::frmArrearTax(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmArrearTax"));
    setWindowTitle(QStringLiteral("TAX - ARREAR Collection :"));
    // Enter moves on and Esc closes; a focused box is neither coloured nor selected.
    setFocusHighlight(false);

    QGroupBox *frame1 = frame(this, QStringLiteral("Frame1"));
    auto *outer = new QVBoxLayout(frame1);

    QGroupBox *frame5 = frame(frame1, QStringLiteral("Frame5"));
    auto *vehicle = new QGridLayout(frame5);
    m_text1 = ui::addRowBox(vehicle, 0, QStringLiteral("Text1"), QStringLiteral("Vehicle No. :"));
    m_text1->setMaxLength(10);
    ui::makeUpperCase(m_text1);
    m_text2 = ui::addRowBox(vehicle, 1, QStringLiteral("Text2"), QStringLiteral("Name :"), true);
    m_text2->setAlignment(Qt::AlignCenter);
    outer->addWidget(frame5);

    QGroupBox *frame4 = frame(frame1, QStringLiteral("Frame4"));
    auto *category = new QGridLayout(frame4);
    m_text9 = ui::addBox(category, 0, 0, QStringLiteral("Text9"),
                         QStringLiteral("Vehicle Description :"), true, 2);
    m_text4 = ui::addBox(category, 1, 0, QStringLiteral("Text4"), QStringLiteral("Basis :"), true);
    m_text10 = ui::addBox(category, 1, 1, QStringLiteral("Text10"), QStringLiteral("Value :"), true);
    outer->addWidget(frame4);

    QGroupBox *frame3 = frame(frame1, QStringLiteral("Frame3"), QStringLiteral("Receipt Details :"));
    auto *details = new QGridLayout(frame3);
    m_text5 = ui::addBox(details, 0, 0, QStringLiteral("Text5"), QStringLiteral("Tax From :"), true);
    m_text6 = ui::addBox(details, 0, 1, QStringLiteral("Text6"), QStringLiteral("Tax To :"), true);
    m_text7 = ui::addBox(details, 0, 2, QStringLiteral("Text7"), QStringLiteral("No of Weeks :"), true);
    m_text8 = ui::addBox(details, 0, 3, QStringLiteral("Text8"), QStringLiteral("Weekly-Rate :"), true);
    m_text3 = ui::addBox(details, 1, 0, QStringLiteral("Text3"), QStringLiteral("Amount :"), true);
    m_text11 = ui::addBox(details, 1, 1, QStringLiteral("Text11"), QStringLiteral("Penalty :"), true);
    m_text13 = ui::addBox(details, 1, 2, QStringLiteral("Text13"), QStringLiteral("Service Fee :"),
                          true);
    m_text12 = ui::addBox(details, 1, 3, QStringLiteral("Text12"), QStringLiteral("Total :"), true);
    outer->addWidget(frame3);

    m_lblRcptNo = ui::named(new QLabel(frame1), QStringLiteral("lblRcptNo"));
    outer->addWidget(m_lblRcptNo);

    m_cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    // Off until lookUp() has filled in a case; m_arrear holds none before that.
    m_cmdPrint->setEnabled(false);
    m_command2 = ui::addButton(this, QStringLiteral("Command2"), QStringLiteral("&Clear"));
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("&Exit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(ui::buttonFrame(this, {m_cmdPrint, m_command2, m_command1}));
    // After a look-up Enter lands on Print, whose Enter collects.
    ui::chainTabOrder({m_text1, m_cmdPrint, m_command2, m_command1, m_text2, m_text9, m_text4,
                       m_text10, m_text5, m_text6, m_text7, m_text8, m_text3, m_text11,
                       m_text13, m_text12});

    addLeaveCheck(m_text1, [this] { return lookUp(); });
    // Fires on each change of the text, also one made by the program, so the figures and Print do
    // not outlast the number they belong to.
    connect(m_text1, &QLineEdit::textChanged, this, [this] { clearReceiptDetails(); });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] {
        app::guarded([this] { print(); }, ui::MessageKind::Information);
    });
    connect(m_command2, &QPushButton::clicked, this, [this] {
        app::guarded([this] { clearWindow(); });
    });
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);

    // An error here is shown and the window still opens, with the label blank.
    app::guarded([this] { showNextReceiptNo(); }, ui::MessageKind::Information);
    m_text1->setFocus();
}

// Reads the signed-in user's next number for display. print() does not use this text: the paper
// carries the number that comes back from collect().
void frmArrearTax::showNextReceiptNo()
{
    m_lblRcptNo->setText(
        QStringLiteral("Receipt No : ")
        + TaxArrearDeskGateway(db::cnnMain())
              .nextReceiptNumber(app::globals().strCurrentUser));
}

// Keeps the vehicle number and m_arrear. The old case left in m_arrear is not used while Print is
// off, and lookUp() replaces it before turning Print on again.
void frmArrearTax::clearReceiptDetails()
{
    for (QLineEdit *box : {m_text13, m_text2, m_text3, m_text4, m_text5, m_text6, m_text7,
                           m_text8, m_text9, m_text10, m_text11, m_text12})
        box->clear();
    m_cmdPrint->setEnabled(false);
    m_text1->setFocus();
}

// Goes further than clearReceiptDetails(), as clearControls() is given the whole window. Print is
// turned off here as well, because textChanged does not fire when the vehicle box was already
// empty.
void frmArrearTax::clearWindow()
{
    app::clearControls(this);
    m_cmdPrint->setEnabled(false);
    m_text1->setFocus();
}

bool frmArrearTax::lookUp()
{
    // An empty box lets the focus go, so Clear and Exit can be reached without a vehicle. Print is
    // off then, as emptying the box cleared the figures.
    if (m_text1->text().trimmed().isEmpty())
        return true;
    // Turns true on the last step, so a refusal and a caught error both keep the cashier in the
    // box.
    bool passed = false;
    app::guarded(
        [this, &passed] {
            // The key is made from the text while the box keeps what was typed. print() makes it
            // the same way, so look-up and collection name the same vehicle.
            const TaxArrearDeskGateway::Arrear arrear =
                TaxArrearDeskGateway(db::cnnMain()).lookUp(app::regnNoKeyOf(m_text1->text()));
            if (arrear.refusal != DeskRefusal::None) {
                ui::Messages::information(
                    TaxArrearDeskGateway::message(arrear.refusal, arrear.description));
                // NoTaxTo empties the window; the other refusals leave the number in place to be
                // corrected.
                if (arrear.refusal == DeskRefusal::NoTaxTo)
                    clearWindow();
                m_text1->setFocus();
                return;
            }
            // Kept after the refusal test, so a refused look-up does not overwrite the last good
            // case. print() takes the key and the end of the period from here, not from the boxes.
            m_arrear = arrear;
            const int serviceCharge = app::globals().intServiceCharge;
            m_text3->setText(app::plainNumber(arrear.amount));
            m_text4->setText(arrear.basis);
            m_text5->setText(app::toDayText(arrear.taxFrom));
            m_text6->setText(app::toDayText(arrear.taxTo));
            m_text7->setText(QString::number(arrear.weeks));
            m_text8->setText(app::plainNumber(arrear.rate));
            m_text9->setText(arrear.description);
            m_text10->setText(arrear.attribute);
            m_text2->setText(arrear.ownerName);
            // The look-up sets the penalty to a fixed 0, yet it is still read back from the box,
            // for the total and by print().
            m_text11->setText(QStringLiteral("0"));
            m_text13->setText(QString::number(serviceCharge));
            // Judged by the amount box, since that text is what print() sends on as the amount.
            m_cmdPrint->setEnabled(!m_text3->text().trimmed().isEmpty());
            // Added up from the box texts, so the three boxes must be filled first. An amount of
            // 500, a penalty of 0 and a service fee of 20 give 520.
            m_text12->setText(app::plainNumber(app::leadingNumber(m_text13->text())
                                               + app::leadingNumber(m_text3->text())
                                               + app::leadingNumber(m_text11->text())));
            passed = true;
        },
        ui::MessageKind::Information);
    return passed;
}

// Takes the amounts from the boxes and the case from m_arrear, stores the receipt, then prints it.
// The counter switch is asked before collect(), so a closed counter stops here with nothing
// stored.
void frmArrearTax::print()
{
    if (const auto closed = app::checkCountersOpen({app::CounterSwitch::Tax})) {
        app::showRefusal(this, *closed);
        return;
    }
    db::Connection &cnn = db::cnnMain();
    const QString regNo = app::regnNoKeyOf(m_text1->text());
    // One text serves both collect() and the paper, so the fee collected and the fee printed
    // agree.
    const QString serviceCharge = QString::number(app::globals().intServiceCharge);
    // The key tells the gateway which case the cashier was shown; FiguresChanged is the answer
    // that leads to a fresh look-up.
    const TaxArrearDeskGateway::Receipt receipt = TaxArrearDeskGateway(cnn).collect(
        {regNo, app::leadingNumber(m_text3->text()), app::leadingNumber(m_text11->text()),
         app::leadingNumber(serviceCharge), app::globals().strCurrentUser, m_arrear.key()});
    if (receipt.refusal != DeskRefusal::None) {
        ui::Messages::information(
            TaxArrearDeskGateway::message(receipt.refusal, receipt.description));
        switch (receipt.refusal) {
        // Neither says anything against the case itself, so the figures and Print stay and the
        // cashier can press again.
        case DeskRefusal::CounterClosed:
        case DeskRefusal::NoBook:
            break;
        // Nothing is collected on this pass. A passing look-up replaces m_arrear, so the next
        // press of Print sends the new key with the new figures.
        case DeskRefusal::FiguresChanged:
            // The cashier sees the figures that would be taken now.
            lookUp();
            break;
        // Treated as in lookUp(): the whole window is emptied.
        case DeskRefusal::NoTaxTo:
            clearWindow();
            break;
        default:
            // Collected elsewhere, gone or no longer chargeable: the shown case no longer stands.
            clearReceiptDetails();
            break;
        }
        return;
    }

    // The paper carries the day the receipt was stored under, also across midnight.
    const TaxArrearReceiptValues values{receipt.printedNo(), receipt.day, regNo,
                                        TaxArrearDeskGateway::chargedFrom(), m_arrear.taxTo,
                                        m_text3->text().trimmed(), serviceCharge};
    // A failed print shows its own text only; the receipt stays saved and is reprinted there.
    app::guarded(
        [&] {
            // The values were copied from the amount box and m_arrear beforehand, so printing does
            // not depend on what the window shows.
            app::showPrintResult(TaxArrearReceiptPrinter::fill(values, app::globals().strOfficeHead,
                                                               receipt.day, false)
                                     .print());
        },
        ui::MessageKind::Exclamation);
    // Reached after a failed print as well, since guarded() has caught the error. Emptying the
    // window turns Print off, so the arrear just stored cannot be sent a second time from figures
    // left behind.
    clearWindow();
    // Read after collect(), which used up the number shown until now.
    showNextReceiptNo();
}

} // namespace qeb::tax
