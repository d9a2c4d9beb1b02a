// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnforcementAct.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "desks/enforcement/EnfBookingGateway.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfCaseView.h"
#include "desks/enforcement/EnfEntryChecks.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "desks/enforcement/frmEnfOwnDtls.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReloadingComboBox.h"
#include "platform/ui/TextBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

// Takes in an enforcement case for one vehicle and books it, with the tax of another office if
// that box is ticked. Leaving the number box looks the vehicle up, stores its key and enables Save
// only when no case of that vehicle waits for a receipt. Saving copies the screen into
// EntryFields, checks them, asks for confirmation and hands the case to EnfBookingGateway. The six
// tax rows are totalled as they are typed, and only those with a positive total are booked.
// Editing the registration drops the key and disables Save, so a new look-up must come first.
const QString kActTitle = ui::kMainWindowTitle;

// Makes one amount box of the tax grid. The width is measured on twelve eights, and the maximum is
// then set to that minimum so that the layout cannot stretch the box.
QLineEdit *gridBox(QWidget *parent, const QString &name)
{
    auto *box = ui::named(new QLineEdit(parent), name);
    box->setMaxLength(12);
    box->setAlignment(Qt::AlignRight);
    // As wide as its twelve digits, no wider.
    ui::keepWideEnoughFor(box, QString(12, QLatin1Char('8')));
    box->setMaximumWidth(box->minimumWidth());
    return box;
}


} // namespace

// The controls must be built before formLoad, which fills and disables them. A database error in
// formLoad is not caught here and leaves the constructor.
frmEnforcementAct::frmEnforcementAct(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnforcementAct"),
              QStringLiteral("E N F O R C E M E N T      E N T R Y    ::"), Focus::Yellow, parent)
{
    setFocusSelectsTrimmedText(true);
    buildControls();
    formLoad();
}

QWidget *frmEnforcementAct::buildRegistration()
{
    auto *frame = new QGroupBox(QStringLiteral("Enter Regn. No. ::"), this);
    auto *row = new QHBoxLayout(frame);
    m_txtReg = ui::named(new QLineEdit(frame), QStringLiteral("txtReg"));
    m_txtReg->setMaxLength(6);
    m_txtNo = ui::named(new QLineEdit(frame), QStringLiteral("txtNo"));
    ui::makeDigitsOnly(m_txtNo, 4);
    row->addWidget(m_txtReg);
    row->addWidget(m_txtNo);
    return frame;
}

// Builds the boxes of the case itself. Two of them stay disabled for typing: the group, which
// follows the officer, and the service fee, which comes from the globals.
QWidget *frmEnforcementAct::buildCase()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    const auto caption = [frame](const char *text) {
        return ui::addCaption(frame, QString::fromLatin1(text));
    };

    m_cmbSeizBy = ui::typedComboBox(frame, QStringLiteral("cmbSeizBy"));
    m_txtGroup = ui::named(new QLineEdit(frame), QStringLiteral("txtGroup"));
    m_txtGroup->setEnabled(false);
    m_chkUtrThnEnfo = ui::named(new QCheckBox(QStringLiteral("Tax other than enfo."), frame),
                                QStringLiteral("chkUtrThnEnfo"));
    grid->addWidget(caption("Seized By :"), 0, 0);
    grid->addWidget(m_cmbSeizBy, 0, 1, 1, 3);
    grid->addWidget(caption("Group :"), 0, 4);
    grid->addWidget(m_txtGroup, 0, 5);
    grid->addWidget(m_chkUtrThnEnfo, 0, 6);

    m_txtTaxAmt = ui::named(new QLineEdit(frame), QStringLiteral("txtTaxAmt"));
    m_DTPtaxAmtFr = ui::dateBox(frame, QStringLiteral("DTPtaxAmtFr"));
    m_DTPtaxAmtTo = ui::dateBox(frame, QStringLiteral("DTPtaxAmtTo"));
    grid->addWidget(caption("Tax Amount :"), 1, 0);
    grid->addWidget(m_txtTaxAmt, 1, 1);
    grid->addWidget(caption("From ."), 1, 2);
    grid->addWidget(m_DTPtaxAmtFr, 1, 3);
    grid->addWidget(caption("To ."), 1, 4);
    grid->addWidget(m_DTPtaxAmtTo, 1, 5);

    m_txtPenAmt = ui::named(new QLineEdit(frame), QStringLiteral("txtPenAmt"));
    grid->addWidget(caption("Penalty Amount :"), 2, 0);
    grid->addWidget(m_txtPenAmt, 2, 1);

    m_txtFeeAmt = ui::named(new QLineEdit(frame), QStringLiteral("txtFeeAmt"));
    m_cmbOnAcc = ui::typedComboBox(frame, QStringLiteral("cmbOnAcc"));
    // The heads are a fixed list, and no head is chosen at the start.
    m_cmbOnAcc->addItems(onAccountHeads());
    m_cmbOnAcc->setCurrentIndex(-1);
    m_DTPfeeAmtFr = ui::dateBox(frame, QStringLiteral("DTPfeeAmtFr"));
    m_DTPfeeAmtTo = ui::dateBox(frame, QStringLiteral("DTPfeeAmtTo"));
    grid->addWidget(caption("Fees Amount :"), 3, 0);
    grid->addWidget(m_txtFeeAmt, 3, 1);
    grid->addWidget(caption("On Account :"), 4, 0);
    grid->addWidget(m_cmbOnAcc, 4, 1);
    grid->addWidget(caption("From ."), 4, 2);
    grid->addWidget(m_DTPfeeAmtFr, 4, 3);
    grid->addWidget(caption("To ."), 4, 4);
    grid->addWidget(m_DTPfeeAmtTo, 4, 5);

    m_txtFine = ui::named(new QLineEdit(frame), QStringLiteral("txtFine"));
    m_txtServFee = ui::named(new QLineEdit(frame), QStringLiteral("txtServFee"));
    m_txtServFee->setEnabled(false);
    grid->addWidget(caption("Fine :"), 5, 0);
    grid->addWidget(m_txtFine, 5, 1);
    grid->addWidget(caption("Service Fees :"), 5, 2);
    grid->addWidget(m_txtServFee, 5, 3);

    m_txtSeizureListNo = ui::named(new QLineEdit(frame), QStringLiteral("txtSeizureListNo"));
    m_DTPSeizureDt = ui::dateBox(frame, QStringLiteral("DTPSeizureDt"));
    grid->addWidget(caption("Seizure List No :"), 6, 0);
    grid->addWidget(m_txtSeizureListNo, 6, 1);
    grid->addWidget(caption("Seizure Date :"), 6, 2);
    grid->addWidget(m_DTPSeizureDt, 6, 3);

    // Only digits can be typed, so the four amounts are whole numbers. How many digits fit is set
    // later by limitToColumns.
    for (QLineEdit *amount : {m_txtTaxAmt, m_txtPenAmt, m_txtFeeAmt, m_txtFine})
        ui::makeDigitsOnly(amount);
    ui::makeUpperCase(m_txtSeizureListNo);
    return frame;
}

// Builds the part for tax paid at another office: the office and token on the left, six tax rows
// with their totals on the right. It stays disabled until the check box is ticked.
QWidget *frmEnforcementAct::buildOtherOffice()
{
    m_frameOtherRTO = ui::named(new QGroupBox(this), QStringLiteral("frameOtherRTO"));
    // The office and token beside the grid, so the window stays within the main window.
    auto *layout = new QHBoxLayout(m_frameOtherRTO);
    auto *gridColumn = new QVBoxLayout;
    auto *head = new QGridLayout;
    // The box is given loadOfficeList as its way to fill itself; clearOtherOfficeTax calls the
    // same function.
    m_cboRtoName = ui::named(
        new ui::ReloadingComboBox(m_frameOtherRTO, [this] { loadOfficeList(); }),
        QStringLiteral("cboRtoName"));
    ui::makeUpperCase(m_cboRtoName->lineEdit());
    m_txtTokenNo = ui::named(new QLineEdit(m_frameOtherRTO), QStringLiteral("txtTokenNo"));
    m_txtTokenNo->setMaxLength(11);
    m_mskTokenDT = ui::dateBox(m_frameOtherRTO, QStringLiteral("mskTokenDT"));
    m_mskTaxFrom = ui::dateBox(m_frameOtherRTO, QStringLiteral("mskTaxFrom"));
    m_mskTaxTo = ui::dateBox(m_frameOtherRTO, QStringLiteral("mskTaxTo"));
    head->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("Tax Paid At:")), 0, 0);
    head->addWidget(m_cboRtoName, 0, 1, 1, 3);
    head->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("Token No:")), 1, 0);
    head->addWidget(m_txtTokenNo, 1, 1);
    head->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("Token Date:")), 1, 2);
    head->addWidget(m_mskTokenDT, 1, 3);
    head->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("Tax From:")), 2, 0);
    head->addWidget(m_mskTaxFrom, 2, 1);
    head->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("Tax To:")), 2, 2);
    head->addWidget(m_mskTaxTo, 2, 3);
    head->setRowStretch(3, 1);
    layout->addLayout(head);

    // The position of a caption is the index of its row everywhere in this class. save takes the
    // tax type from EnfBookingGateway::taxTypes() at the same index, and otherOfficeBeyondColumns
    // has its own copy of these captions, so the three lists must keep one order.
    static const char *const kRows[] = {"Road Tax", "Addl. Tax", "Special Tax",
                                        "Dealer Tax", "Special Fees", "Service Fees"};
    auto *grid = new QGridLayout;
    grid->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("+Amount")), 0, 1);
    grid->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("+Penalty")), 0, 2);
    grid->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("Total")), 0, 3);
    // The adjustment columns stay hidden and empty: they count as 0.
    auto *adjustments = ui::named(new QGroupBox(m_frameOtherRTO), QStringLiteral("frameAdjust"));
    auto *adjustGrid = new QGridLayout(adjustments);
    const char *const adjustCaptions[] = {"+Prv. Diff.", "-Exmp", "- Rebate", "+Surcharge"};
    for (int c = 0; c < 4; ++c)
        adjustGrid->addWidget(ui::addCaption(adjustments, QString::fromLatin1(adjustCaptions[c])),
                              0, c);
    // Each pass builds one tax row. It goes to grid row i + 1, because row 0 holds the column
    // captions, and the index at the end of each object name tells the rows apart.
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i);
        grid->addWidget(ui::addCaption(m_frameOtherRTO, QString::fromLatin1(kRows[i])), i + 1, 0);
        m_txtAmt[i] = gridBox(m_frameOtherRTO, QStringLiteral("txtAmt") + n);
        m_txtPenalty[i] = gridBox(m_frameOtherRTO, QStringLiteral("txtPenalty") + n);
        m_txtTotal[i] = gridBox(m_frameOtherRTO, QStringLiteral("txtTotal") + n);
        // Totals are worked out by rowTotal and cannot be typed, though save and grandTotal read
        // them back from the box.
        m_txtTotal[i]->setReadOnly(true);
        ui::makeDigitsOnly(m_txtAmt[i], 12);
        ui::makeDigitsOnly(m_txtPenalty[i], 12);
        grid->addWidget(m_txtAmt[i], i + 1, 1);
        grid->addWidget(m_txtPenalty[i], i + 1, 2);
        grid->addWidget(m_txtTotal[i], i + 1, 3);
        m_txtPrevAmt[i] = gridBox(adjustments, QStringLiteral("txtPrevAmt") + n);
        m_txtExmp[i] = gridBox(adjustments, QStringLiteral("txtExmp") + n);
        m_txtRebate[i] = gridBox(adjustments, QStringLiteral("txtRebate") + n);
        m_txtSCharge[i] = gridBox(adjustments, QStringLiteral("txtSCharge") + n);
        int c = 0;
        for (QLineEdit *box : {m_txtPrevAmt[i], m_txtExmp[i], m_txtRebate[i], m_txtSCharge[i]}) {
            box->setEnabled(false);
            adjustGrid->addWidget(box, i + 1, c++);
        }
        // The row is added up when a box is finished, not at every key. The row index is captured
        // by value, since i has moved on by the time the signal comes.
        for (QLineEdit *box : {m_txtAmt[i], m_txtPenalty[i]})
            connect(box, &QLineEdit::editingFinished, this, [this, i] { rowTotal(i); });
        // This completes the chain: a finished amount or penalty sets the row total, and a changed
        // row total adds up the grand total. A row total set to the text it already had fires
        // nothing.
        connect(m_txtTotal[i], &QLineEdit::textChanged, this, &frmEnforcementAct::grandTotal);
    }
    adjustments->hide();
    m_txtGsTotal = gridBox(m_frameOtherRTO, QStringLiteral("txtGsTotal"));
    m_txtGsTotal->setReadOnly(true);
    m_txtGsTotal->setStyleSheet(QStringLiteral("QLineEdit { color: #800000; }"));
    grid->addWidget(ui::addCaption(m_frameOtherRTO, QStringLiteral("Total:")), 7, 2);
    grid->addWidget(m_txtGsTotal, 7, 3);
    gridColumn->addLayout(grid);
    gridColumn->addWidget(adjustments);
    layout->addLayout(gridColumn);
    // otherOfficeTicked and enterPressedIn open the whole frame at once, so its boxes need no
    // enabling one by one.
    m_frameOtherRTO->setEnabled(false);
    return m_frameOtherRTO;
}

// Puts the parts together and connects them. The build functions must run first, because the tab
// order, focus styles and leave checks use the boxes they create.
void frmEnforcementAct::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildRegistration());
    auto *owner = new QHBoxLayout;
    owner->addWidget(ui::addCaption(this, QStringLiteral("Owner Name :")));
    m_lblOName = ui::named(new QLabel(this), QStringLiteral("lblOName"));
    owner->addWidget(m_lblOName, 1);
    // A hidden label that carries the key of the vehicle looked up; lookUp and dropVehicle keep it
    // in step with m_strRegnKey.
    m_lblRRRR = ui::named(new QLabel(this), QStringLiteral("lblRRRR"));
    m_lblRRRR->hide();
    layout->addLayout(owner);
    layout->addWidget(buildCase());
    layout->addWidget(buildOtherOffice());

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    // Hidden and left out of the button frame; its click runs the same look-up as leaving the
    // number box.
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&Go >>"));
    m_cmdShow->hide();
    layout->addWidget(ui::buttonFrame(this, {m_cmdSave, m_cmdClear, m_cmdExit}));

    QList<QWidget *> order{m_txtReg, m_txtNo, m_cmbSeizBy, m_chkUtrThnEnfo, m_txtTaxAmt,
                           m_DTPtaxAmtFr, m_DTPtaxAmtTo, m_txtPenAmt, m_txtFeeAmt, m_cmbOnAcc,
                           m_DTPfeeAmtFr, m_DTPfeeAmtTo, m_txtFine, m_txtServFee,
                           m_txtSeizureListNo, m_DTPSeizureDt, m_cboRtoName, m_txtTokenNo,
                           m_mskTokenDT, m_mskTaxFrom, m_mskTaxTo};
    for (int i = 0; i < 6; ++i)
        order << m_txtAmt[i] << m_txtPenalty[i];
    // The read-only totals come after the buttons, so tabbing through the entry does not stop at
    // them between the amounts.
    order << m_cmdSave << m_cmdClear << m_cmdExit << m_txtTotal[1] << m_txtTotal[0]
          << m_txtTotal[2] << m_txtTotal[3] << m_txtTotal[4] << m_txtTotal[5] << m_txtGsTotal;
    ui::chainTabOrder(order);

    // The style chosen for each group of boxes replaces, for those boxes, the yellow focus look
    // asked for in the constructor.
    for (QWidget *box : QList<QWidget *>{m_cmbSeizBy, m_cmbOnAcc, m_txtTaxAmt, m_txtPenAmt,
                                         m_txtFeeAmt, m_txtFine})
        setFocusStyle(box, FocusStyle::HighlightedSelected);
    for (QWidget *box : QList<QWidget *>{m_DTPtaxAmtFr, m_DTPtaxAmtTo, m_DTPfeeAmtFr,
                                         m_DTPfeeAmtTo, m_DTPSeizureDt})
        setFocusStyle(box, FocusStyle::Selected);
    // The other-office boxes take the focus as they are.
    QList<QWidget *> plain{m_cboRtoName, m_txtTokenNo, m_mskTokenDT, m_mskTaxFrom, m_mskTaxTo};
    for (int i = 0; i < 6; ++i)
        plain << m_txtAmt[i] << m_txtPenalty[i];
    for (QWidget *box : plain)
        setFocusStyle(box, ui::Form::FocusStyle::Plain);

    // The look-up hangs on the number box, the second of the two, so that the series has normally
    // been typed when it runs.
    addLeaveCheck(m_txtNo, [this] { return lookUp(); });
    // Enter moves on from the number only once the series and the number are both typed.
    setEnterMovesOnWhen(m_txtNo, [this] {
        return !m_txtReg->text().trimmed().isEmpty() && !m_txtNo->text().trimmed().isEmpty();
    });
    // Editing a registration box drops the vehicle looked up before.
    for (QLineEdit *box : {m_txtReg, m_txtNo})
        connect(box, &QLineEdit::textEdited, this, &frmEnforcementAct::dropVehicle);
    // A click (or a button's key) that leaves the number box acts after its look-up, whatever
    // it found; every other box holds a click as its check says.
    setClicksActAfterCheckOf(m_txtNo, true);
    // Without a tax amount the focus goes on to the penalty. There is no account head to switch
    // for tax, hence the nullptr.
    addLeaveCheck(m_txtTaxAmt, [this] {
        return amountLeft(m_txtTaxAmt, m_DTPtaxAmtFr, m_DTPtaxAmtTo, m_txtPenAmt, nullptr);
    });
    // The fee works like the tax but also switches the On Account box, and without a fee the focus
    // goes on to the fine.
    addLeaveCheck(m_txtFeeAmt, [this] {
        return amountLeft(m_txtFeeAmt, m_DTPfeeAmtFr, m_DTPfeeAmtTo, m_txtFine, m_cmbOnAcc);
    });
    for (QLineEdit *box : {m_txtPenAmt, m_txtFine}) {
        // A penalty or fine left blank becomes "0" once the box has been visited. One that was
        // never entered stays blank, and save then passes it on as no value.
        addLeaveCheck(box, [box] {
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
            return true;
        });
    }
    addLeaveCheck(m_txtSeizureListNo, [this] { return seizureListLeft(); });
    // Picking an officer fills the group box through officerChosen.
    EnfCaseView::whenOfficerPicked(m_cmbSeizBy, this, [this] { officerChosen(); });
    connect(m_chkUtrThnEnfo, &QCheckBox::clicked, this, &frmEnforcementAct::otherOfficeTicked);
    connect(this, &ui::Form::enterPressed, this, &frmEnforcementAct::enterPressedIn);
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { lookUp(); });
    connect(m_cmdSave, &QPushButton::clicked, this, &frmEnforcementAct::save);
    connect(m_cmdClear, &QPushButton::clicked, this, &frmEnforcementAct::clear);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// Sets the state the window opens in: dates empty, case boxes and Save off, officers listed.
// Nothing of a case can be typed in the disabled boxes before a vehicle has been looked up.
void frmEnforcementAct::formLoad()
{
    for (ui::MaskedDateBox *box :
         {m_DTPtaxAmtFr, m_DTPtaxAmtTo, m_DTPfeeAmtFr, m_DTPfeeAmtTo, m_DTPSeizureDt})
        box->clear();
    // The charge is shown as text in a disabled box, and save reads it back from there.
    m_txtServFee->setText(QString::number(app::globals().intServiceCharge));
    ui::makeUpperCase(m_txtReg);
    ui::makeUpperCase(m_txtTokenNo);
    setCaseBoxesEnabled(false);
    m_cmdSave->setEnabled(false);
    // An error here ends the opening; the menu item reports it.
    limitToColumns();
    // False asks for the officer names without the limit to those present.
    loadOfficers(false);
    m_txtReg->setFocus();
}

void frmEnforcementAct::limitToColumns()
{
    // An amount box takes the digits its column stores.
    const int digits = EnfLookupGateway(db::cnnMain()).caseAmount().wholeDigits();
    for (QLineEdit *amount : {m_txtTaxAmt, m_txtPenAmt, m_txtFeeAmt, m_txtFine})
        amount->setMaxLength(digits);
}

// Gives the first other-office amount that is too large for its column, or nothing if all fit.
// Rows are tried from top to bottom and the amount before the penalty, so the operator is told of
// one box at a time. It reads the database without a guard of its own, and save therefore calls it
// inside one.
std::optional<app::ReportRefusal> frmEnforcementAct::otherOfficeBeyondColumns()
{
    EnfLookupGateway columns(db::cnnMain());
    static const char *const kRows[] = {"Road Tax", "Addl. Tax", "Special Tax",
                                        "Dealer Tax", "Special Fees", "Service Fees"};
    const app::AmountColumn amount = columns.otherOfficeAmount();
    for (int i = 0; i < 6; ++i) {
        // A row without a positive total is not booked, so its boxes need not fit. The same test
        // picks the rows in save, and the two must stay alike.
        if (readsAs(m_txtTotal[i]->text().trimmed()) <= 0)
            continue;
        const QString row = QString::fromLatin1(kRows[i]);
        if (auto refusal = amountTooLarge(amount, m_txtAmt[i], row + QStringLiteral(" +Amount")))
            return refusal;
        if (auto refusal = amountTooLarge(amount, m_txtPenalty[i], row + QStringLiteral(" +Penalty")))
            return refusal;
    }
    return std::nullopt;
}

// Switches the amounts, their periods and the seizure boxes together. The officer box is not among
// them.
void frmEnforcementAct::setCaseBoxesEnabled(bool enabled)
{
    ui::setEnabled({m_txtTaxAmt, m_DTPtaxAmtFr, m_DTPtaxAmtTo, m_txtPenAmt, m_txtFeeAmt,
                     m_DTPfeeAmtFr, m_DTPfeeAmtTo, m_txtFine, m_txtSeizureListNo, m_DTPSeizureDt},
                    enabled);
}

// Fills the officer box and leaves it without a choice. Errors go to the caller, which has to
// guard the call or let the error end the opening.
void frmEnforcementAct::loadOfficers(bool presentOnly)
{
    m_cmbSeizBy->clear();
    m_cmbSeizBy->setEditText({});
    m_cmbSeizBy->addItems(EnfLookupGateway(db::cnnMain()).officerNames(presentOnly));
    // Adding names to an empty combo box makes the first one current, so the index and the text
    // are reset after the filling.
    m_cmbSeizBy->setCurrentIndex(-1);
    m_cmbSeizBy->setEditText({});
}

// Fills the office box and leaves it without a choice. The box is emptied before the guarded read,
// so an error leaves no old names in it, and the caller carries on.
void frmEnforcementAct::loadOfficeList()
{
    m_cboRtoName->clear();
    m_cboRtoName->setEditText({});
    app::guarded([this] {
        m_cboRtoName->addItems(EnfLookupGateway(db::cnnMain()).officeNames());
        m_cboRtoName->setCurrentIndex(-1);
        m_cboRtoName->setEditText({});
    });
}

// The officer box takes typed text, so a name in it need not be one of the entries. The answer
// goes into the fields that checkEntry gets.
bool frmEnforcementAct::isOfficerListed() const
{
    return ui::isListed(m_cmbSeizBy, m_cmbSeizBy->currentText());
}

bool frmEnforcementAct::isOfficeListed() const
{
    return ui::isListed(m_cboRtoName, m_cboRtoName->currentText());
}

// Looks up the typed vehicle and opens or closes the case boxes for it. The answer is that of a
// leave check: false keeps the operator in the number box, true lets the focus go. An incomplete
// number, a failed read or a waiting case each end it early, and Save is then still off from the
// top of the function.
bool frmEnforcementAct::lookUp()
{
    const app::RegnNoParts typed = app::regnNoParts(m_txtReg->text(), m_txtNo->text());
    // Set before the parts are checked, so the key of the vehicle before is gone even when this
    // look-up ends early.
    m_strRegnKey = typed.key();
    m_lblRRRR->setText(m_strRegnKey);
    m_lblOName->clear();
    // Until a vehicle is found free of a waiting case, no case can be saved.
    m_cmdSave->setEnabled(false);
    // Without a series the operator has to go back to the first box, so the answer is true: false
    // would hold the focus in the number box.
    if (typed.series.isEmpty()) {
        m_txtReg->setFocus();
        return true;
    }
    // The series is there but the number is not, so the number box is held.
    if (typed.number.isEmpty()) {
        m_txtNo->setFocus();
        return false;
    }

    // Declared outside the guarded step because the result is needed after it; read tells whether
    // the step ran to its end.
    int waiting = 0;
    const bool read = app::guarded([&] {
        db::Connection &cnn = db::cnnMain();
        m_lblOName->setText(EnfLookupGateway(cnn).ownerName(m_strRegnKey));
        const bool registered = EnfLookupGateway(cnn).isRegistered(m_strRegnKey);
        // A tax amount is typed only for a vehicle the register does not hold; one typed
        // for an earlier vehicle does not stay behind for this one.
        if (registered) {
            m_txtTaxAmt->clear();
            m_DTPtaxAmtFr->clear();
            m_DTPtaxAmtTo->clear();
        }
        // The tax period follows the tax amount, and all three open only for a vehicle that is not
        // registered. This runs at each look-up, so the boxes are set afresh for the next vehicle.
        ui::setEnabled({m_txtTaxAmt, m_DTPtaxAmtFr, m_DTPtaxAmtTo}, !registered);
        waiting = EnfCaseGateway(cnn).withoutReceipt(m_strRegnKey);
    });
    // After an error the box can be left, but Save stays off, since a waiting case could not be
    // ruled out.
    if (!read)
        return true;
    // One case without a receipt is enough to stop a new one for the same vehicle. The entry boxes
    // are closed and the focus returns to the series for another vehicle.
    if (waiting > 0) {
        ui::Messages::information(QStringLiteral("Collection is pending for the same Vehicle."),
                                  kActTitle);
        ui::setEnabled({m_txtFeeAmt, m_txtFine, m_txtPenAmt, m_txtTaxAmt, m_txtSeizureListNo,
                         m_DTPSeizureDt},
                        false);
        m_txtReg->setFocus();
        return true;
    }
    // The tax boxes are left out because the register has already decided on them above. The fee
    // period is left out too: amountLeft opens it once a fee is typed.
    ui::setEnabled({m_txtFeeAmt, m_txtFine, m_txtPenAmt, m_txtSeizureListNo, m_DTPSeizureDt,
                     m_cmdSave},
                    true);
    m_cmbSeizBy->setFocus();
    // Guarded apart from the reads above, so an error in the owner pop-up does not undo the
    // look-up. The pop-up is modal: the code goes on when it is closed, and the focus is then set
    // to the officer again.
    app::guarded([this] { frmEnfOwnDtls::showFor(m_strRegnKey, this); });
    m_cmbSeizBy->setFocus();
    return true;
}

// Forgets the vehicle as soon as the operator edits its number. It listens to textEdited, which
// text set or cleared by the code does not fire.
void frmEnforcementAct::dropVehicle()
{
    m_strRegnKey.clear();
    m_lblRRRR->clear();
    m_lblOName->clear();
    m_cmdSave->setEnabled(false);
}

void frmEnforcementAct::officerChosen()
{
    EnfCaseView::showOfficerCategory(m_cmbSeizBy->currentText(),
                                     [this](const QString &category) { m_txtGroup->setText(category); });
}

// Decides what follows an amount once its box is left. An amount of 500 opens the two dates, and
// the head if there is one, and leaves the focus alone; a blank or 0 closes them and moves the
// focus to the next box. It gives true in both cases, so an amount never holds the operator.
bool frmEnforcementAct::amountLeft(QLineEdit *amount, ui::MaskedDateBox *from,
                                   ui::MaskedDateBox *to, QWidget *next, QWidget *head)
{
    // None (blank or 0): "0", the period emptied and disabled, and on to the next box.
    const bool none = readsAs(amount->text()) == 0;
    // Only the fee passes a head; the tax has none.
    if (head)
        head->setEnabled(!none);
    if (none) {
        amount->setText(QStringLiteral("0"));
        from->clear();
        to->clear();
    }
    ui::setEnabled({from, to}, !none);
    if (none)
        next->setFocus();
    return true;
}

// Refuses a seizure list number that a case already has. It is an early warning for the operator:
// book() reports a taken number again at the save.
bool frmEnforcementAct::seizureListLeft()
{
    const QString typed = m_txtSeizureListNo->text();
    // A blank number is allowed here, because save offers to create such a case as suo-moto.
    if (typed.isEmpty())
        return true;
    bool taken = false;
    // If the number cannot be checked the box may still be left; the save gives its own answer.
    if (!app::guarded([&] { taken = EnfCaseGateway(db::cnnMain()).exists(typed); }))
        return true;
    if (!taken)
        return true;
    ui::Messages::information(QStringLiteral("Seizure List No. Already Exists...."),
                              QStringLiteral("Duplicate Entry"));
    // The focus and the selection go back to the number, so typing replaces it.
    m_txtSeizureListNo->setFocus();
    m_txtSeizureListNo->selectAll();
    return false;
}

// Adds up one tax row: amount, penalty, previous difference and surcharge, less exemption and
// rebate. With 500 and a penalty of 50 and the four adjustments empty the total is 550.
void frmEnforcementAct::rowTotal(int row)
{
    const auto value = [](const QLineEdit *box) { return readsAs(box->text().trimmed()); };
    const double total = value(m_txtPrevAmt[row]) + value(m_txtAmt[row])
                         + value(m_txtPenalty[row]) + value(m_txtSCharge[row])
                         - (value(m_txtExmp[row]) + value(m_txtRebate[row]));
    m_txtTotal[row]->setText(plainNumber(total));
}

// Adds the six row totals. Rows of 550 and 120 with the others empty give 670.
void frmEnforcementAct::grandTotal()
{
    double total = 0;
    for (const QLineEdit *box : m_txtTotal)
        total += readsAs(box->text());
    m_txtGsTotal->setText(plainNumber(total));
}

// Unticking closes the frame but keeps what was typed in it. Those values are not booked, because
// save looks at the tick first.
void frmEnforcementAct::otherOfficeTicked()
{
    m_frameOtherRTO->setEnabled(m_chkUtrThnEnfo->isChecked());
}

// Enter on the ticked box goes straight to the office name. On an unticked box, or any other
// control, nothing is done here.
void frmEnforcementAct::enterPressedIn(QWidget *control)
{
    if (control == m_chkUtrThnEnfo && m_chkUtrThnEnfo->isChecked()) {
        m_frameOtherRTO->setEnabled(true);
        m_cboRtoName->setFocus();
    }
}

void frmEnforcementAct::clearOtherOfficeTax()
{
    m_txtTokenNo->clear();
    m_mskTokenDT->clear();
    m_mskTaxFrom->clear();
    m_mskTaxTo->clear();
    m_txtGsTotal->clear();
    // Reloading the names also takes away the office that was chosen.
    loadOfficeList();
    // The hidden adjustment boxes are cleared with the visible ones, so the next case starts from
    // seven empty boxes in each row.
    for (int i = 0; i < 6; ++i) {
        for (QLineEdit *box : {m_txtAmt[i], m_txtPenalty[i], m_txtTotal[i], m_txtPrevAmt[i],
                               m_txtExmp[i], m_txtRebate[i], m_txtSCharge[i]})
            box->clear();
    }
}

// Copies the screen into one plain value for the checks, the summary and the booking. Dates are
// taken as the masked text, and save turns them into dates only after the checks.
EntryFields frmEnforcementAct::fields() const
{
    EntryFields f;
    // The key comes from the last look-up and not from the registration boxes, so it is the
    // vehicle whose waiting cases were checked.
    f.regnKey = m_strRegnKey;
    f.seizureDate = m_DTPSeizureDt->maskedText();
    f.taxFrom = m_DTPtaxAmtFr->maskedText();
    f.taxTo = m_DTPtaxAmtTo->maskedText();
    f.feeFrom = m_DTPfeeAmtFr->maskedText();
    f.feeTo = m_DTPfeeAmtTo->maskedText();
    f.otherOffice = m_chkUtrThnEnfo->isChecked();
    f.office = m_cboRtoName->currentText();
    f.officeListed = isOfficeListed();
    f.tokenNo = m_txtTokenNo->text();
    f.tokenDate = m_mskTokenDT->maskedText();
    f.otherTaxFrom = m_mskTaxFrom->maskedText();
    f.otherTaxTo = m_mskTaxTo->maskedText();
    f.officer = m_cmbSeizBy->currentText();
    f.officerListed = isOfficerListed();
    f.group = m_txtGroup->text();
    f.taxAmt = m_txtTaxAmt->text();
    f.penAmt = m_txtPenAmt->text();
    f.feeAmt = m_txtFeeAmt->text();
    f.fine = m_txtFine->text();
    f.serviceFee = m_txtServFee->text();
    // Passed along so that the checks can tell a tax box that was closed, as for a registered
    // vehicle, from one that was open and left blank.
    f.taxAmtEnabled = m_txtTaxAmt->isEnabled();
    f.onAccount = m_cmbOnAcc->currentText();
    f.seizureListNo = m_txtSeizureListNo->text();
    return f;
}

QString frmEnforcementAct::buildEntrySummary() const
{
    return enforcement::buildEntrySummary(fields());
}

// Checks, confirms and books the case on the screen. The steps go from cheap to final: field
// checks, column sizes, the operator's yes, then one call of book(). Each step that fails returns
// at once with the screen as it was, so the operator can correct it and save again.
void frmEnforcementAct::save()
{
    const EntryFields f = fields();
    // Every error of the save reads "ERROR : ..." under the window's title.
    const auto guardedSave = [](auto &&step) {
        return app::guarded(step, ui::MessageKind::Critical, kActTitle, QStringLiteral("ERROR : "));
    };
    QDate today;
    // The entry is checked against the server's day, so a wrong workstation clock does not matter.
    // Without that day nothing can be checked, and the save ends.
    if (!guardedSave([&] { today = db::cnnMain().serverToday(); }))
        return;
    if (const auto refusal = checkEntry(f, today)) {
        app::showRefusal(this, *refusal);
        return;
    }
    std::optional<app::ReportRefusal> tooLarge;
    // The column sizes are read only when the other office is ticked. The refusal is kept outside
    // the step and shown after it, apart from database errors.
    if (!guardedSave([&] {
            if (f.otherOffice)
                tooLarge = otherOfficeBeyondColumns();
        }))
        return;
    if (tooLarge) {
        app::showRefusal(this, *tooLarge);
        return;
    }
    if (!ui::Messages::show(ui::MessageKind::YesNo,
                            buildEntrySummary() + QStringLiteral("\r\nDo you want to save it?")))
        return;
    // A number that is empty or all blanks needs a second yes. On no, the focus goes to the
    // seizure number so that it can be typed.
    if (f.seizureListNo.trimmed().isEmpty()
        && !ui::Messages::show(ui::MessageKind::YesNo, QStringLiteral(
            "This case is being created as suo-moto case. Do you want to create it?"))) {
        m_txtSeizureListNo->setFocus();
        return;
    }

    EnfBookingGateway::NewCase entry;
    entry.seizureListNo = f.seizureListNo;
    entry.regnKey = m_strRegnKey;
    entry.officer = f.officer;
    // Keeps a blank apart from a zero: "" gives no value, "0" gives 0 and "500" gives 500.
    const auto amount = [](const QString &text) -> std::optional<double> {
        if (text.isEmpty())
            return std::nullopt;
        return readsAs(text);
    };
    entry.taxAmnt = amount(f.taxAmt);
    entry.penalty = amount(f.penAmt);
    entry.feeAmnt = amount(f.feeAmt);
    entry.fine = amount(f.fine);
    // The service fee is a plain number without a blank state, since formLoad has filled its box.
    entry.serviceFee = readsAs(f.serviceFee);
    entry.feesHead = f.onAccount;
    entry.taxFr = DateText(f.taxFrom).date();
    entry.taxTo = DateText(f.taxTo).date();
    entry.feesFrom = DateText(f.feeFrom).date();
    entry.feesTo = DateText(f.feeTo).date();
    entry.slDate = DateText(f.seizureDate).date();
    entry.user = app::globals().strCurrentUser;
    // Left empty when the box is not ticked, which is how book() learns that there is no tax of
    // another office.
    std::optional<EnfBookingGateway::OtherOffice> other;
    if (f.otherOffice) {
        EnfBookingGateway::OtherOffice o;
        o.office = f.office;
        o.tokenNo = f.tokenNo;
        o.tokenDate = DateText(f.tokenDate).date();
        o.taxFrom = DateText(f.otherTaxFrom).date();
        o.taxTo = DateText(f.otherTaxTo).date();
        for (int i = 0; i < 6; ++i) {
            // Only rows with a positive total are booked. Totals of 550, 0, 120 and three blanks
            // give two rows, with the tax types at index 0 and 2.
            if (readsAs(m_txtTotal[i]->text().trimmed()) <= 0)
                continue;
            const auto value = [](const QLineEdit *box) { return readsAs(box->text().trimmed()); };
            EnfBookingGateway::TaxRow row;
            // The index ties the row on the screen to its tax type, so both lists must have the
            // same order.
            row.taxType = EnfBookingGateway::taxTypes().at(i);
            // The parts of the row are passed one by one; the total serves only to choose the row.
            row.amount = value(m_txtAmt[i]);
            row.previousDifference = value(m_txtPrevAmt[i]);
            row.exemption = value(m_txtExmp[i]);
            row.rebate = value(m_txtRebate[i]);
            row.surcharge = value(m_txtSCharge[i]);
            row.penalty = value(m_txtPenalty[i]);
            o.rows << row;
        }
        other = o;
    }

    EnfBookingGateway::Result result;
    // Case and other-office tax go in one call, so this window never asks for one without the
    // other when both are given.
    if (!guardedSave([&] { result = EnfBookingGateway(db::cnnMain()).book(entry, other); }))
        return;
    // A taken number comes back as an outcome, not as an error. Both kinds leave the screen filled
    // and the number selected; they differ in the message, which names the number here because the
    // operator may not have typed one.
    if (result.outcome == EnfBookingGateway::Outcome::SuoMotoNumberTaken) {
        ui::Messages::information(QStringLiteral("Not Saved.Suo-Moto Seizure List No.")
                                      + result.enfNo + QStringLiteral(" Already Exists...."),
                                  QStringLiteral("Duplicate Entry"));
        m_txtSeizureListNo->setFocus();
        m_txtSeizureListNo->selectAll();
        return;
    }
    if (result.outcome == EnfBookingGateway::Outcome::NumberTaken) {
        ui::Messages::information(QStringLiteral("Seizure List No. Already Exists...."),
                                  QStringLiteral("Duplicate Entry"));
        m_txtSeizureListNo->setFocus();
        m_txtSeizureListNo->selectAll();
        return;
    }

    // Reached only when neither outcome above refused the case, so the screen can now be emptied
    // for the next one.
    clearOtherOfficeTax();
    ui::Messages::information(QStringLiteral("Successfully saved.\r\nSezure List No. :  ")
                                  + result.enfNo,
                              kActTitle);
    for (QLineEdit *box : {m_txtSeizureListNo, m_txtPenAmt, m_txtFeeAmt, m_txtFine, m_txtTaxAmt})
        box->clear();
    for (ui::MaskedDateBox *box :
         {m_DTPfeeAmtFr, m_DTPfeeAmtTo, m_DTPSeizureDt, m_DTPtaxAmtFr, m_DTPtaxAmtTo})
        box->clear();
    // clear() does not fire textEdited, so dropVehicle does not run here, and Save has to be
    // turned off by hand below.
    m_txtReg->clear();
    m_txtNo->clear();
    m_cmbSeizBy->setEditText({});
    // The next case is saved only for the vehicle looked up next.
    m_cmdSave->setEnabled(false);
    m_txtReg->setFocus();
}

// Empties the screen without saving anything. The whole of it runs in one guarded step, because it
// also reads name lists from the database.
void frmEnforcementAct::clear()
{
    app::guarded([this] {
        for (QLineEdit *box : {m_txtReg, m_txtNo, m_txtSeizureListNo, m_txtPenAmt, m_txtFeeAmt,
                               m_txtFine, m_txtTaxAmt})
            box->clear();
        m_lblOName->clear();
        loadPresentOfficers();
        // Only the text is emptied; the account heads stay in the list.
        m_cmbOnAcc->setEditText({});
        for (ui::MaskedDateBox *box :
             {m_DTPtaxAmtFr, m_DTPtaxAmtTo, m_DTPfeeAmtFr, m_DTPfeeAmtTo, m_DTPSeizureDt})
            box->clear();
        m_txtGroup->clear();
        // No case is saved for the vehicle cleared off the screen.
        m_cmdSave->setEnabled(false);
        m_txtReg->setFocus();
        // Clears the office, the token and the tax rows as well, so that no amounts of the cleared
        // case are left for the next one.
        clearOtherOfficeTax();
    });
}

} // namespace qeb::enforcement
