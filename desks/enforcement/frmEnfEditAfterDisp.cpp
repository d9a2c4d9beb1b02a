// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfEditAfterDisp.h"

#include "app/Guarded.h"
#include "app/Today.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "desks/enforcement/EnfValues.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

// Lets the user look up a disposed enforcement case by its seizure list number, correct it and
// store it again. find() empties the form, reads the case, shows it and keeps a copy in m_shown.
// save() checks what was typed and then writes to the case held in m_shown, not to whatever number
// the box holds by then. Leaving the number box and pressing Go both run find(), which enables
// Save on a hit. The database calls of both steps run inside app::guarded, whose false result
// means that they failed.
std::optional<double> typedAmount(const QLineEdit *box)
{
    // An empty box gives no value at all, while a typed 0 gives the amount 0, so the edit can tell
    // the two apart.
    if (box->text().isEmpty())
        return std::nullopt;
    return readsAs(box->text());
}

} // namespace

// The lookup tells only that no case matched, not why, so one text names all three possible
// reasons.
QString frmEnfEditAfterDisp::notFoundMessage()
{
    return QStringLiteral("There is no such Sezure List No. \r\n     OR\r\nFees Not Paid....\r\n"
                          "     OR\r\nNot a Dispose case....");
}

frmEnfEditAfterDisp::frmEnfEditAfterDisp(QWidget *parent)
    : EnfCaseEditForm(QStringLiteral("frmEnfEditAfterDisp"),
                      QStringLiteral("E N F O R C E M E N T      D A T A      E D I T    --   ( "
                                     " D I S P O S E D      C A S E S  )     ::"),
                      parent)
{
    // The controls have to exist before the focus styles, the lists and the first focus below can
    // be applied to them.
    buildControls();
    for (QWidget *box : m_boxes.dates())
        setFocusStyle(box, ui::Form::FocusStyle::Plain);
    loadLists();
    // Qt selects the first entry when an empty combo box is filled. Index -1 takes that back, so
    // no officer is offered as if chosen.
    m_boxes.cmbSeizBy->setCurrentIndex(-1);
    m_boxes.cmbSeizBy->setEditText({});
    m_txtSeizureListNo->setFocus();
}

void frmEnfEditAfterDisp::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *numberFrame = new QGroupBox(QStringLiteral("Enter SEIZURE LIST No. ::"), this);
    auto *numberRow = new QHBoxLayout(numberFrame);
    numberRow->addWidget(makeNumberBox(numberFrame));
    top->addWidget(numberFrame);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&Go >>"));
    top->addWidget(m_cmdShow);
    auto *ownerFrame = new QGroupBox(this);
    auto *ownerRow = new QHBoxLayout(ownerFrame);
    ownerRow->addWidget(ui::addCaption(ownerFrame, QStringLiteral("Owner Name :")));
    m_lblOName = ui::named(new QLabel(ownerFrame), QStringLiteral("lblOName"));
    ownerRow->addWidget(m_lblOName, 1);
    top->addWidget(ownerFrame, 1);
    layout->addLayout(top);

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    const auto caption = [frame](const char *text) {
        return ui::addCaption(frame, QString::fromLatin1(text));
    };
    m_boxes = EnfCaseBoxes::make(frame);
    m_lblGroup = ui::named(new QLabel(frame), QStringLiteral("lblGroup"));
    m_boxes.txtServFee->setText(QStringLiteral("20"));
    // The registration number is shown but cannot be typed over; find() reads it back from this
    // box to ask whether the vehicle is registered.
    m_boxes.txtReg->setReadOnly(true);
    // Blue on white through the palette, so the focus colour still shows on it.
    QPalette regn = m_boxes.txtReg->palette();
    regn.setColor(QPalette::Text, Qt::blue);
    regn.setColor(QPalette::Base, Qt::white);
    m_boxes.txtReg->setPalette(regn);

    grid->addWidget(caption("Seized By :"), 0, 0);
    grid->addWidget(m_boxes.cmbSeizBy, 0, 1, 1, 3);
    grid->addWidget(caption("Group :"), 0, 4);
    grid->addWidget(m_lblGroup, 0, 5);
    grid->addWidget(caption("Tax Amount :"), 1, 0);
    grid->addWidget(m_boxes.txtTaxAmt, 1, 1);
    grid->addWidget(caption("From ."), 1, 2);
    grid->addWidget(m_boxes.DTPtaxAmtFr, 1, 3);
    grid->addWidget(caption("To ."), 1, 4);
    grid->addWidget(m_boxes.DTPtaxAmtTo, 1, 5);
    grid->addWidget(caption("Penalty Amount :"), 2, 0);
    grid->addWidget(m_boxes.txtPenAmt, 2, 1);
    grid->addWidget(caption("Fees Amount :"), 3, 0);
    grid->addWidget(m_boxes.txtFeeAmt, 3, 1);
    grid->addWidget(caption("On Account :"), 3, 2);
    grid->addWidget(m_boxes.cmbOnAcc, 3, 3);
    grid->addWidget(caption("From ."), 4, 2);
    grid->addWidget(m_boxes.DTPfeeAmtFr, 4, 3);
    grid->addWidget(caption("To ."), 4, 4);
    grid->addWidget(m_boxes.DTPfeeAmtTo, 4, 5);
    grid->addWidget(caption("Fine :"), 5, 0);
    grid->addWidget(m_boxes.txtFine, 5, 1);
    grid->addWidget(caption("Service Fees :"), 6, 0);
    grid->addWidget(m_boxes.txtServFee, 6, 1);
    grid->addWidget(caption("Regn. No :"), 7, 0);
    grid->addWidget(m_boxes.txtReg, 7, 1);
    grid->addWidget(caption("Seizure Date :"), 7, 2);
    grid->addWidget(m_boxes.DTPSeizureDt, 7, 3);
    layout->addWidget(frame);

    auto *bottom = new QHBoxLayout;
    auto *receiptFrame = new QGroupBox(this);
    auto *receiptGrid = new QGridLayout(receiptFrame);
    int row = 0;
    // Each tuple carries the address of a member pointer, so the loop both creates the box and
    // stores it in the form. The row moves on only after the box is placed: "Disposed" lands in
    // row 0 with its caption and "Cashier_CD" in row 3.
    for (auto [label, name, box] :
         {std::tuple{"Disposed :", "txtDisp", &m_txtDisp},
          std::tuple{"Receipt_No :", "txtRcptNo", &m_txtRcptNo},
          std::tuple{"Receipt_Dt :", "txtRcptDt", &m_txtRcptDt},
          std::tuple{"Cashier_CD :", "txtCashierCD", &m_txtCashierCD}}) {
        *box = ui::named(new QLineEdit(receiptFrame), QString::fromLatin1(name));
        (*box)->setEnabled(false);
        receiptGrid->addWidget(ui::addCaption(receiptFrame, QString::fromLatin1(label)), row, 0);
        receiptGrid->addWidget(*box, row++, 1);
    }
    bottom->addWidget(receiptFrame);
    bottom->addLayout(makeButtons());
    layout->addLayout(bottom);

    // Each box and button named here must already have been created, so the chain is set after the
    // whole layout is built.
    ui::chainTabOrder({m_txtSeizureListNo, m_cmdShow, m_boxes.cmbSeizBy, m_boxes.txtTaxAmt, m_boxes.txtPenAmt,
                       m_boxes.txtFeeAmt, m_boxes.cmbOnAcc, m_boxes.txtFine, m_boxes.txtReg, m_cmdSave, m_cmdClear,
                       m_cmdExit, m_boxes.DTPtaxAmtTo, m_boxes.DTPfeeAmtFr, m_boxes.DTPfeeAmtTo, m_boxes.DTPSeizureDt,
                       m_boxes.DTPtaxAmtFr});

    // Returning true lets the focus go. A blank number is let go without a lookup; otherwise
    // find() decides, and a number without a disposed case holds the focus.
    addLeaveCheck(m_txtSeizureListNo, [this] {
        if (m_txtSeizureListNo->text().trimmed().isEmpty())
            return true;
        return find();
    });
    connectControls();
    // Emptying the tax box writes "0" into it, which fires this handler a second time; that inner
    // run sees text and enables the two dates. Clearing the box therefore ends with 0 and open
    // dates, just as typing 0 does.
    connect(m_boxes.txtTaxAmt, &QLineEdit::textChanged, this, [this] {
        if (m_boxes.txtTaxAmt->text().isEmpty())
            m_boxes.txtTaxAmt->setText(QStringLiteral("0"));
        else
            ui::setEnabled({m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo}, true);
    });
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { find(); });
}

// On a hit find() moves the focus to the "Seized By" box, so a looked-up number gives true only
// when find() returned true with the focus still in the number box, as after a read that failed
// early. A blank number gives true without a lookup.
bool frmEnfEditAfterDisp::numberEntered()
{
    if (m_txtSeizureListNo->text().trimmed().isEmpty())
        return true;
    return find() && focusWidget() == m_txtSeizureListNo;
}

// Unlike the tax handler, this does not run again on its own text change: an emptied box gets "0"
// and the dates keep their state, while a box with text opens them.
void frmEnfEditAfterDisp::feeAmountLeft()
{
    if (m_boxes.txtFeeAmt->text().isEmpty())
        m_boxes.txtFeeAmt->setText(QStringLiteral("0"));
    else
        ui::setEnabled({m_boxes.DTPfeeAmtFr, m_boxes.DTPfeeAmtTo}, true);
}

// Leaves the number box alone, because find() calls this while that number is being looked up. For
// the two combo boxes only the edit text is emptied; QComboBox::clear() would drop their lists as
// well.
void frmEnfEditAfterDisp::emptyCase()
{
    m_boxes.clearRegnAndAmounts();
    for (QLineEdit *box : {m_txtDisp, m_txtRcptNo, m_txtRcptDt, m_txtCashierCD})
        box->clear();
    m_boxes.clearDates();
    m_lblOName->clear();
    m_lblGroup->clear();
    m_boxes.cmbOnAcc->setEditText({});
    m_boxes.cmbSeizBy->setEditText({});
}

bool frmEnfEditAfterDisp::find()
{
    const QString typed = m_txtSeizureListNo->text();
    // Nothing of the case shown before stays behind, to be saved into this one.
    emptyCase();
    // Kept apart from the result of guarded(): a missing case and a failed read both leave the
    // lambda early, but only the missing case gets the not-found message.
    bool found = false;
    const bool read = app::guarded([&] {
        EnfCaseGateway cases(db::cnnMain());
        // The owner is fetched by number alone, before the stage is checked, so a name can appear
        // even when no disposed case is found.
        m_lblOName->setText(cases.ownerNameOfCase(typed));
        const std::optional<EnfCase> c = cases.byNumber(typed, EnfCaseGateway::Stage::Disposed);
        if (!c)
            return;
        found = true;
        showCase(*c);
        m_shown = *c;
        m_txtDisp->setText(c->used);
        m_txtRcptDt->setText(app::valueText(c->receiptDt));
        m_txtRcptNo->setText(c->receiptNo);
        m_txtCashierCD->setText(c->cashierCd);
        m_cmdSave->setEnabled(true);
        // Needs the registration number that showCase() has just put on the form.
        const bool registered = EnfLookupGateway(db::cnnMain()).isRegistered(m_boxes.txtReg->text());
        // Has to come after anything that fills the tax box, because a change of its text enables
        // the two tax dates. For a registered vehicle the tax amount and its dates are locked
        // here.
        ui::setEnabled({m_boxes.txtTaxAmt, m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo}, !registered);
        m_boxes.cmbSeizBy->setFocus();
    });
    if (!read)
        return true;
    if (!found) {
        ui::Messages::critical(notFoundMessage(), QStringLiteral("Wrong Entry"));
        m_cmdSave->setEnabled(false);
        m_txtSeizureListNo->setFocus();
        m_txtSeizureListNo->selectAll();
        return false;
    }
    return true;
}

// The seizure list number has its own box outside m_boxes, so it is added here.
EditFields frmEnfEditAfterDisp::fields() const
{
    EditFields f = m_boxes.fields();
    f.caseNo = m_txtSeizureListNo->text();
    return f;
}

void frmEnfEditAfterDisp::save()
{
    const EditFields f = fields();
    app::guarded([&] {
        // The entries are checked first, then the amounts against the database columns; either
        // refusal ends the save before anything is written, and the typed values stay for
        // correction.
        if (const auto refusal = checkDisposedEdit(f, app::workstationToday())) {
            app::showRefusal(this, *refusal);
            return;
        }
        if (const auto tooLarge = m_boxes.amountBeyondColumns(db::cnnMain())) {
            app::showRefusal(this, *tooLarge);
            return;
        }
        EnfCaseGateway::DisposedEdit edit;
        edit.taxAmnt = typedAmount(m_boxes.txtTaxAmt);
        edit.penalty = typedAmount(m_boxes.txtPenAmt);
        edit.feeAmnt = typedAmount(m_boxes.txtFeeAmt);
        edit.fine = typedAmount(m_boxes.txtFine);
        // The service fee is read directly, without the empty-box case that typedAmount() gives
        // the other four amounts.
        edit.serviceFee = readsAs(m_boxes.txtServFee->text());
        readInto(edit, f);
        edit.shown = m_shown;
        // With no case number in m_shown the test stops at the first half and the gateway is not
        // called. The boxes are emptied only after a Saved result.
        if (m_shown.enfNo.isEmpty()
            || EnfCaseGateway(db::cnnMain()).editDisposed(m_shown.enfNo, edit)
                   != EnfCaseGateway::EditResult::Saved)
            return;
        tellSaved(m_txtSeizureListNo->text());
        m_txtSeizureListNo->clear();
        m_boxes.clearRegnAndAmounts();
        for (QLineEdit *box : {m_txtDisp, m_txtRcptNo, m_txtRcptDt, m_txtCashierCD})
            box->clear();
        m_boxes.clearDates();
        m_lblOName->clear();
        m_txtSeizureListNo->setFocus();
    });
}

// Goes further than emptyCase(): the number goes too and Save is switched off. m_shown keeps its
// last case, so the disabled button is what stops it from being written once more.
void frmEnfEditAfterDisp::clear()
{
    m_boxes.clearRegnAndAmounts();
    for (QLineEdit *box : {m_txtSeizureListNo, m_txtDisp, m_txtRcptNo, m_txtRcptDt, m_txtCashierCD})
        box->clear();
    m_lblOName->clear();
    m_boxes.clearDates();
    m_cmdSave->setEnabled(false);
    m_txtSeizureListNo->setFocus();
}

} // namespace qeb::enforcement
