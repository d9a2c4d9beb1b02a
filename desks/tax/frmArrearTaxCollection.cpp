// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmArrearTaxCollection.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "app/PrintOutcome.h"
#include "app/CounterSwitches.h"
#include "app/RecordsetHelpers.h"
#include "app/RegnNoKey.h"
#include "app/ReportRefusal.h"
#include "desks/tax/CaptionOverBoxes.h"
#include "desks/tax/TaxMiscCollectionGateway.h"
#include "desks/tax/TaxMiscReceiptPrinter.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qeb::tax {

namespace {

using MiscCollectionRefusal = TaxMiscCollectionGateway::Refusal;

// Takes miscellaneous fees at a chosen counter, one receipt at a time. Boxes do their step when
// left: the counter lists its heads, the head sets the fees and opens the boxes, the registration
// number finds the owner, and the amount or fine makes the total. generate() checks the entry, the
// vehicle, the total and the counters in that order, stores the receipt, prints it and resets the
// window. m_regnKey ties the receipt to the vehicle looked up, and m_nameLookedUp tells an owner
// found there from a name the cashier typed.
const QString kLicence = QStringLiteral("LIC");

/// The frame's caption as the window opens, before a counter is chosen.
const QString kStoredFrameCaption = QStringLiteral(
    "FEES HEAD -----------------------------------------------------------------------------"
    "Regn No :");

/// The frame's caption once a counter is chosen.
QString frameCaption(bool licence)
{
    // The licence counter hides the registration boxes, so its caption leaves their heading out.
    return licence ? QStringLiteral("FEES HEAD ----------------")
                   : QStringLiteral("FEES HEAD -----------------------------------------------------Regn No :");
}

} // namespace

frmArrearTaxCollection::frmArrearTaxCollection(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmArrearTaxCollection"));
    setWindowTitle(QStringLiteral("Miscellaneous Collection:"));
    setFocusHighlight(false);

    auto *frame2 = ui::named(new QGroupBox(QStringLiteral("SELECT  CONUTER  ::"), this),
                             QStringLiteral("Frame2"));
    auto *counterRow = new QHBoxLayout(frame2);
    m_cmbCNTR = ui::named(new QComboBox(frame2), QStringLiteral("cmbCNTR"));
    m_cmbCNTR->setStyleSheet(QStringLiteral("color: blue"));
    counterRow->addWidget(m_cmbCNTR);

    m_frame1 = ui::named(new QGroupBox(kStoredFrameCaption, this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(m_frame1);
    m_combo1 = ui::named(new QComboBox(m_frame1), QStringLiteral("Combo1"));
    m_combo1->setMinimumContentsLength(28);
    grid->addWidget(m_combo1, 0, 0, 1, 3);
    m_txtregs = ui::named(new QLineEdit(m_frame1), QStringLiteral("txtregs"));
    // Up to six characters here and four digits in the next box; leaveNumber() makes the vehicle's
    // key from both.
    m_txtregs->setMaxLength(6);
    ui::makeUpperCase(m_txtregs);
    grid->addWidget(m_txtregs, 0, 3);
    m_txtNo = ui::named(new QLineEdit(m_frame1), QStringLiteral("txtNo"));
    ui::makeDigitsOnly(m_txtNo, 4);
    grid->addWidget(m_txtNo, 0, 4);
    m_label1 = ui::addCaption(m_frame1, QStringLiteral("Owner Name "), QStringLiteral("Label1"));
    grid->addWidget(m_label1, 1, 3);
    m_txtName = ui::named(new QLineEdit(m_frame1), QStringLiteral("txtName"));
    // Opened by leaveHead() once the head has a number, so that a name can be typed where no owner
    // is found.
    m_txtName->setEnabled(false);
    m_txtName->setStyleSheet(QStringLiteral("color: blue"));
    grid->addWidget(m_txtName, 1, 4);
    grid->addWidget(ui::addCaption(m_frame1, QStringLiteral("REFERENCE "), QStringLiteral("Label4")), 2, 0);
    m_txtDCR = ui::named(new QLineEdit(m_frame1), QStringLiteral("txtDCR"));
    m_txtDCR->setEnabled(false);
    ui::makeUpperCase(m_txtDCR);
    grid->addWidget(m_txtDCR, 2, 1);
    grid->addWidget(ui::addCaption(m_frame1, QStringLiteral(" From :"), QStringLiteral("Label2")), 2, 2);
    m_txttaxfrom = ui::named(new ui::MaskedDateBox(m_frame1), QStringLiteral("txttaxfrom"));
    grid->addWidget(m_txttaxfrom, 2, 3);
    grid->addWidget(ui::addCaption(m_frame1, QStringLiteral("TO :"), QStringLiteral("Label3")), 3, 2);
    m_txtTaxto = ui::named(new ui::MaskedDateBox(m_frame1), QStringLiteral("txtTaxto"));
    grid->addWidget(m_txtTaxto, 3, 3);
    m_txtAmount = ui::named(new QLineEdit(m_frame1), QStringLiteral("txtAmount"));
    ui::makeDigitsOnly(m_txtAmount);
    m_fine = ui::named(new QLineEdit(m_frame1), QStringLiteral("FINE"));
    ui::makeDigitsOnly(m_fine);
    // No more digits than the amounts the table holds.
    app::guarded([this] {
        // If this read fails, the boxes keep their former limits and the window still opens. The
        // limit holds for each box alone: with 5 digits, 99999 and 99999 add up to 199998, which
        // is why generate() tests the total against its own column.
        const int digits = TaxMiscCollectionGateway(db::cnnMain()).amountDigits();
        m_txtAmount->setMaxLength(digits);
        m_fine->setMaxLength(digits);
    });
    m_sfee = ui::named(new QLineEdit(m_frame1), QStringLiteral("sfee"));
    m_pFee = ui::named(new QLineEdit(m_frame1), QStringLiteral("pFee"));
    m_gt = ui::named(new QLineEdit(m_frame1), QStringLiteral("gt"));
    m_slno = ui::named(new QLineEdit(m_frame1), QStringLiteral("slno"));
    int column = 0;
    // This order gives the columns from left to right and has to follow the words of the caption
    // below.
    for (QLineEdit *box : {m_txtAmount, m_fine, m_sfee, m_pFee, m_gt})
        grid->addWidget(box, 5, column++);
    // The one caption of the five amount boxes, each of its words over its own box.
    grid->addWidget(ui::named(new CaptionOverBoxes(
                                  QStringLiteral("AMOUNT    FINE    Service Fee Postal Fee     TOTAL :"),
                                  {{QStringLiteral("AMOUNT"), m_txtAmount},
                                   {QStringLiteral("FINE"), m_fine},
                                   {QStringLiteral("Service Fee"), m_sfee},
                                   {QStringLiteral("Postal Fee"), m_pFee},
                                   {QStringLiteral("TOTAL :"), m_gt}},
                                  m_frame1),
                              QStringLiteral("Label5")),
                    4, 0, 1, 5);
    grid->addWidget(m_slno, 1, 0);
    // These are results, not input: leaveHead() sets the two fees and the head's number,
    // updateTotal() the total.
    for (QLineEdit *box : {m_sfee, m_pFee, m_gt, m_slno})
        box->setEnabled(false);

    auto *current = new QHBoxLayout;
    current->addWidget(ui::addCaption(this, QStringLiteral("Current Rcpt. "), QStringLiteral("Label6")));
    m_lblCurRcpt = ui::named(new QLabel(this), QStringLiteral("lblCurRcpt"));
    m_lblCurRcpt->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    current->addWidget(m_lblCurRcpt);
    current->addStretch();

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Generate..."));
    // Off until updateTotal() has run or an owner's name is filled in.
    m_cmdSave->setEnabled(false);
    m_cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame2);
    layout->addWidget(m_frame1);
    layout->addLayout(current);
    layout->addLayout(ui::buttonRow({m_cmdSave, m_cmdClear, m_cmdExit}));
    ui::chainTabOrder({m_cmbCNTR, m_combo1, m_txtregs, m_txtNo, m_txtDCR, m_txttaxfrom,
                       m_txtTaxto, m_txtAmount, m_fine, m_cmdSave, m_cmdClear, m_txtName,
                       m_cmdExit, m_slno, m_sfee, m_pFee, m_gt});

    // The window sees every key first: Enter moves on from every control, a focused button
    // too, which it never presses; Esc takes the focus to Exit.
    enterActsAsTab();
    // leaveCounter() looks for this same button, so as not to pull the focus back after Esc.
    setEscapeFocuses(m_cmdExit);
    // Leaving these boxes does the step's work; an error shows and the focus moves on.
    const std::pair<QWidget *, void (frmArrearTaxCollection::*)()> leaving[] = {
        {m_cmbCNTR, &frmArrearTaxCollection::leaveCounter},
        {m_combo1, &frmArrearTaxCollection::leaveHead},
        {m_txtNo, &frmArrearTaxCollection::leaveNumber},
        {m_txtAmount, &frmArrearTaxCollection::updateTotal},
        {m_fine, &frmArrearTaxCollection::updateTotal},
    };
    for (const auto &[box, step] : leaving) {
        // A step runs each time its box is left, changed or not, so it must bear being repeated.
        addLeaveCheck(box, [this, step] {
            app::guarded([this, step] { (this->*step)(); });
            return true;
        });
    }
    // Kept out of the table above because this check can answer false and hold the focus.
    addLeaveCheck(m_txtTaxto, [this] { return leaveTo(); });
    // The window sees every key before the control that has the focus: each key that types a
    // character decides Generate again by the owner's name shown; leaving the amount or fine
    // box enables it again. Tab, which leaves a box, types none.
    for (QWidget *w : QList<QWidget *>{m_cmbCNTR, m_combo1, m_txtregs, m_txtNo, m_txtDCR,
                                       m_txttaxfrom, m_txtTaxto, m_txtAmount, m_fine, m_cmdSave,
                                       m_cmdClear, m_txtName, m_cmdExit})
        ui::beforeCharacterKey(w, [this] { enableGenerateByOwner(); });
    // Another vehicle typed: the key and the owner its look-up found no longer stand.
    for (QLineEdit *box : {m_txtregs, m_txtNo})
        connect(box, &QLineEdit::textEdited, this, [this] { forgetVehicle(); });
    // textEdited fires for typing but not for setText(). The owner put in by leaveNumber()
    // therefore keeps its mark, while one changed letter makes the name the cashier's own.
    connect(m_txtName, &QLineEdit::textEdited, this, [this] { m_nameLookedUp = false; });

    connect(m_cmdSave, &QPushButton::clicked, this, [this] { app::guarded([this] { generate(); }); });
    connect(m_cmdClear, &QPushButton::clicked, this, [this] { app::guarded([this] { clearEntry(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    app::guarded([this] { resetWindow(); });
    m_cmbCNTR->setFocus();
}

// Runs before the typed character reaches the box, so it judges the text as it was. Typing ABC
// into an empty name box turns Generate off at A, when the box is still blank, and on at B, when
// it holds A. Blanks alone count as no name.
void frmArrearTaxCollection::enableGenerateByOwner()
{
    m_cmdSave->setEnabled(!m_txtName->text().trimmed().isEmpty());
}

// Runs on typing in either registration box. Clearing by the program does not fire textEdited, so
// resetWindow() and clearEntry() reset the key and the mark themselves.
void frmArrearTaxCollection::forgetVehicle()
{
    // With the key gone, generate() has no looked-up vehicle to match against the boxes.
    m_regnKey.clear();
    // A name the cashier typed survives a change of number; an owner found for the old number does
    // not.
    if (m_nameLookedUp) {
        m_txtName->clear();
        m_nameLookedUp = false;
    }
    // Off until the number box is left again, which looks the vehicle up.
    m_cmdSave->setEnabled(false);
}

// Brings the entry back to its opening state, at the start and after a stored receipt. It does not
// enable the counter box; generate() does that beforehand.
void frmArrearTaxCollection::resetWindow()
{
    TaxMiscCollectionGateway desk(db::cnnMain());
    const QString current = desk.currentNumber(app::globals().strCurrentUser);
    // With no current number the label keeps what it showed.
    if (!current.isEmpty())
        m_lblCurRcpt->setText(current);
    m_cmbCNTR->clear();
    m_cmbCNTR->addItems(desk.departments());
    // A combo box takes its first item as soon as items are added to an empty list. Setting -1
    // undoes that, so currentText() stays empty until a counter is picked.
    m_cmbCNTR->setCurrentIndex(-1);
    app::globals().strCurrentRcptNo.clear();
    m_regnKey.clear();
    m_nameLookedUp = false;
    // The dates open when a head that has a number, or the registration number, is left.
    m_txttaxfrom->setEnabled(false);
    m_txtTaxto->setEnabled(false);
    m_txtDCR->setEnabled(true);
    for (QLineEdit *box : {m_txtAmount, m_fine, m_txtDCR, m_txtNo, m_txtregs, m_txtName, m_gt,
                           m_sfee, m_pFee, m_slno})
        box->clear();
    m_txttaxfrom->clear();
    m_txtTaxto->clear();
}

// Lists the heads of the counter just left, shows or hides the vehicle boxes and then locks the
// counter. An error in the read skips all of that, so the counter stays open for another try.
void frmArrearTaxCollection::leaveCounter()
{
    const QString counter = m_cmbCNTR->currentText();
    // Read first: a failed read keeps the heads listed.
    const QStringList heads = counter.trimmed().isEmpty()
                                  ? QStringList()
                                  : TaxMiscCollectionGateway(db::cnnMain()).heads(counter);
    m_combo1->clear();
    m_combo1->addItems(heads);
    // The list offers the heads; none is taken until the cashier picks one.
    m_combo1->setCurrentIndex(-1);
    // The match is exact, so the vehicle boxes are hidden for a department listed as LIC and for
    // no other spelling.
    const bool licence = counter == kLicence;
    for (QWidget *w : QList<QWidget *>{m_txtregs, m_txtNo, m_txtName, m_label1})
        w->setVisible(!licence);
    m_frame1->setTitle(frameCaption(licence));
    // Disabled once the focus has left it, until Clear or the next receipt.
    QTimer::singleShot(0, this, [this] {
        // Qt moves the focus by itself when the focused widget is disabled. Waiting for the event
        // loop lets the move out of this box finish first.
        m_cmbCNTR->setEnabled(false);
        // Esc left the box for Exit: the focus stays there.
        if (focusWidget() != m_cmdExit)
            m_combo1->setFocus();
    });
}

// Sets the fees and opens the boxes for the head just left. It runs on each leave, so going back
// through the head box replaces an amount already typed.
void frmArrearTaxCollection::leaveHead()
{
    const QString head = m_combo1->currentText();
    if (head.isEmpty())
        return;
    const int serviceCharge = app::globals().intServiceCharge;
    m_sfee->setText(QString::number(TaxMiscCollectionGateway::serviceFee(head, serviceCharge)));
    // This 0 stands unless the head is locked, so the postal fee of a head chosen earlier does not
    // linger.
    m_pFee->setText(QStringLiteral("0"));
    // A locked head is charged through the fees, not the amount. With a service fee of 20, a
    // postal fee of 50 and a fine of 0, the amount stays 0 and leaving the fine box gives a total
    // of 70.
    if (TaxMiscCollectionGateway::amountLocked(head)) {
        m_txtAmount->setText(QStringLiteral("0"));
        m_txtAmount->setEnabled(false);
        m_pFee->setText(QString::number(TaxMiscCollectionGateway::postalFee(head)));
    } else {
        m_txtAmount->clear();
        m_txtAmount->setEnabled(true);
    }
    // generate() sends this number with the receipt. For a head without one the step ends here and
    // opens no further boxes.
    const QString number = TaxMiscCollectionGateway(db::cnnMain()).headNumber(head);
    if (number.isEmpty())
        return;
    m_slno->setText(number);
    // clearEntry() shuts the reference and date boxes, so leaving the head box is one of the ways
    // they open again.
    for (QWidget *w : QList<QWidget *>{m_txtDCR, m_txttaxfrom, m_txtTaxto, m_txtregs, m_txtNo,
                                       m_txtName})
        w->setEnabled(true);
}

// Makes the key the receipt will carry, then looks the owner up by it. The key is kept even when
// no owner is found, so the cashier can type the name instead.
void frmArrearTaxCollection::leaveNumber()
{
    m_regnKey = app::padRegistrationBoxes(m_txtregs, m_txtNo);
    const QString name = TaxMiscCollectionGateway(db::cnnMain()).ownerName(m_regnKey);
    // Dates typed before are emptied when an owner is found; without one they stay.
    if (!name.trimmed().isEmpty()) {
        m_txtName->setText(name);
        m_nameLookedUp = true;
        m_txttaxfrom->clear();
        m_txtTaxto->clear();
    } else if (m_nameLookedUp) {
        // Another vehicle's owner never stays; a name the cashier typed does.
        m_txtName->clear();
        m_nameLookedUp = false;
    }
    for (QWidget *w : QList<QWidget *>{m_txttaxfrom, m_txtTaxto, m_txtDCR})
        w->setEnabled(true);
    // Turns Generate back on after forgetVehicle() if a name is shown. With none, leaving the
    // amount or fine box does it.
    enableGenerateByOwner();
}

void frmArrearTaxCollection::updateTotal()
{
    // The four parts are read back from their boxes: an amount of 500, a fine of 50, a service fee
    // of 20 and a postal fee of 0 give 570.
    const double total = app::leadingNumber(m_fine->text()) + app::leadingNumber(m_sfee->text())
                         + app::leadingNumber(m_txtAmount->text())
                         + app::leadingNumber(m_pFee->text());
    m_gt->setText(app::plainNumber(total));
    // No owner is asked for here, so a fee without a name can be generated, as at the licence
    // counter, where the name box is hidden.
    m_cmdSave->setEnabled(true);
}

namespace {

// Gathers the window's inputs in one form, so leaveTo() and generate() judge the same values.
TaxMiscCollectionGateway::Entry entryOf(const QString &counter, const QString &head,
                                        const QLineEdit *reference, const QLineEdit *amount,
                                        const ui::MaskedDateBox *from, const ui::MaskedDateBox *to)
{
    TaxMiscCollectionGateway::Entry e;
    e.counter = counter;
    e.head = head;
    // The state of the box decides: a reference is required while the box is open for typing.
    e.referenceRequired = reference->isEnabled();
    e.reference = reference->text();
    e.amount = amount->text();
    // The flag is kept beside the date so that an empty box and a filled one without a usable date
    // can be told apart.
    e.fromFilled = !from->isEmpty();
    e.from = from->date();
    e.toFilled = !to->isEmpty();
    e.to = to->date();
    return e;
}

/// The refusal's message, with the focus on the box it names; the counters, the book and
/// what no window sends leave the focus where it is.
app::ReportRefusal miscCollectionRefusal(MiscCollectionRefusal refusal)
{
    // The names used below match the object names given in the constructor; a box renamed there
    // has to be renamed here too.
    QString focus;
    switch (refusal) {
    case MiscCollectionRefusal::NoReference:
        focus = QStringLiteral("txtDCR");
        break;
    case MiscCollectionRefusal::NoAmount:
        focus = QStringLiteral("txtAmount");
        break;
    case MiscCollectionRefusal::InvalidFrom:
    case MiscCollectionRefusal::FutureFrom:
        focus = QStringLiteral("txttaxfrom");
        break;
    // Both end on the To box, the same one in which leaveTo() holds the focus.
    case MiscCollectionRefusal::InvalidTo:
    case MiscCollectionRefusal::ToBeforeFrom:
        focus = QStringLiteral("txtTaxto");
        break;
    case MiscCollectionRefusal::VehicleChanged:
        focus = QStringLiteral("txtNo");
        break;
    default:
        break;
    }
    return {TaxMiscCollectionGateway::message(refusal), focus};
}

} // namespace

// Tests the order of the two dates alone; the other rules wait for generate(). From 10 May with To
// 9 May shows the message and keeps the focus in the To box. Leaving the From box runs no such
// test, so a From changed afterwards is next judged when the To box is left again or in
// generate().
bool frmArrearTaxCollection::leaveTo()
{
    const TaxMiscCollectionGateway::Entry e =
        entryOf(m_cmbCNTR->currentText(), m_combo1->currentText(), m_txtDCR, m_txtAmount,
                m_txttaxfrom, m_txtTaxto);
    if (!TaxMiscCollectionGateway::toBeforeFrom(e))
        return true;
    ui::Messages::critical(TaxMiscCollectionGateway::toBeforeFromMessage());
    return false;
}

// The window's own tests come before the store, and a refusal returns with the entry still in the
// boxes, so that it can be put right and sent again.
void frmArrearTaxCollection::generate()
{
    db::Connection &cnn = db::cnnMain();
    const QString counter = m_cmbCNTR->currentText();
    const QString head = m_combo1->currentText();
    const TaxMiscCollectionGateway::Entry e =
        entryOf(counter, head, m_txtDCR, m_txtAmount, m_txttaxfrom, m_txtTaxto);
    // Today is taken from the database server, so a wrong clock on the desk does not decide
    // whether From lies in the future.
    const MiscCollectionRefusal refused =
        TaxMiscCollectionGateway::checkEntry(e, cnn.serverToday());
    if (refused != MiscCollectionRefusal::None) {
        app::showRefusal(this, miscCollectionRefusal(refused));
        return;
    }
    // The receipt carries the vehicle shown, as its look-up found it.
    if (!TaxMiscCollectionGateway::vehicleShown(m_txtregs->text(), m_txtNo->text(), m_regnKey)) {
        app::showRefusal(this, miscCollectionRefusal(MiscCollectionRefusal::VehicleChanged));
        return;
    }
    // Amount and fine each fit their columns; what they add up to must fit the total's.
    const app::AmountColumn totalColumn = TaxMiscCollectionGateway(cnn).totalColumn();
    // With room for 5 whole digits, an amount of 99999 and a fine of 1 come to 100000 and are
    // turned away here, though each fits its own box.
    if (!totalColumn.holds(app::leadingNumber(m_gt->text()))) {
        ui::Messages::information(QStringLiteral("TOTAL is too large: at most %1 digits before"
                                                 " the point.")
                                      .arg(totalColumn.wholeDigits()));
        m_txtAmount->setFocus();
        return;
    }
    // The gateway can still refuse after this, so its receipt is tested for a refusal as well.
    if (const auto closed =
            app::checkCountersOpen({app::CounterSwitch::Fee, app::CounterSwitch::Tax})) {
        app::showRefusal(this, *closed);
        return;
    }

    TaxMiscCollectionGateway::Collection c;
    c.counter = counter;
    c.head = head;
    // Filled in by leaveHead(), not typed by the cashier.
    c.headNo = m_slno->text();
    c.regnKey = m_regnKey;
    c.series = m_txtregs->text();
    c.number = m_txtNo->text();
    c.user = app::globals().strCurrentUser;
    // A blank amount leaves the field at its default. A locked head has the text 0 in the box and
    // so does set it.
    if (!m_txtAmount->text().trimmed().isEmpty())
        c.amount = app::leadingNumber(m_txtAmount->text());
    c.fine = app::leadingNumber(m_fine->text());
    c.serviceFee = app::leadingNumber(m_sfee->text());
    c.postalFee = app::leadingNumber(m_pFee->text());
    c.total = app::leadingNumber(m_gt->text());
    // An empty date box is passed on as a null date.
    c.from = e.fromFilled ? e.from : QDate();
    c.to = e.toFilled ? e.to : QDate();
    c.reference = m_txtDCR->text();
    const TaxMiscCollectionGateway::Receipt receipt = TaxMiscCollectionGateway(cnn).generate(c);
    if (receipt.refusal != MiscCollectionRefusal::None) {
        app::showRefusal(this, miscCollectionRefusal(receipt.refusal));
        return;
    }

    // Copies the texts while the boxes still hold them, as resetWindow() below empties them. The
    // dates go on the paper as the masked text shown, not as the QDate values stored.
    const TaxMiscReceiptValues values{m_txtDCR->text(), m_txtAmount->text(), m_regnKey,
                                      m_txtName->text(), receipt.receiptNo, head,
                                      m_txttaxfrom->maskedText(), m_txtTaxto->maskedText(),
                                      m_fine->text(), m_sfee->text(), m_pFee->text(),
                                      m_gt->text()};
    // A failed print shows its error; the receipt stays saved.
    app::guarded([&] {
        // The paper carries the day the receipt was stored under, also across midnight.
        app::showPrintResult(TaxMiscReceiptPrinter::fill(values, app::globals().strOfficeHead,
                                                         receipt.at.date(),
                                                         app::toClockText(receipt.at.time()))
                                 .print());
    });
    // By now the receipt is stored, printed or not, so Generate goes off and the entry is emptied
    // to keep it from being sent twice.
    m_cmdSave->setEnabled(false);
    // leaveCounter() locked this box. It has to be open before setFocus() below, as a disabled
    // widget takes no focus.
    m_cmbCNTR->setEnabled(true);
    resetWindow();
    m_cmbCNTR->setFocus();
}

// Empties the entry but keeps the counter, its heads and the head chosen. The counter box opens
// again; leaving the head box brings its number back and opens the reference and date boxes.
void frmArrearTaxCollection::clearEntry()
{
    for (QLineEdit *box : {m_slno, m_txtregs, m_txtNo, m_txtDCR, m_txtName, m_txtAmount, m_fine,
                           m_gt})
        box->clear();
    m_txttaxfrom->clear();
    m_txtTaxto->clear();
    for (QWidget *w : QList<QWidget *>{m_txttaxfrom, m_txtTaxto, m_txtDCR, m_cmdSave})
        w->setEnabled(false);
    for (QWidget *w : QList<QWidget *>{m_txtregs, m_txtNo, m_cmbCNTR})
        w->setEnabled(true);
    // A receipt never carries a vehicle no longer shown.
    m_regnKey.clear();
    m_nameLookedUp = false;
    // At the licence counter this box is hidden and cannot take the focus.
    if (m_cmbCNTR->currentText() != kLicence)
        m_txtregs->setFocus();
}

} // namespace qeb::tax
