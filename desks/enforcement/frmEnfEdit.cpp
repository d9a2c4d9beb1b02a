// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfEdit.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "desks/enforcement/EnfValues.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

// Corrects an unpaid case: it is searched for by seizure list number or by vehicle, loaded into
// the boxes, changed and written back. search remembers the number of the case it loaded, and save
// writes to that number, not to what the search box says by then. Save is turned on by a
// successful search and off again after a failed one, a save or a clear. The write is tied to a
// row version, so a change made elsewhere in the meantime is reported and not overwritten. The
// single space below is the text the two combo boxes show when nothing is chosen.
const QString kBlank = QStringLiteral(" ");

} // namespace

frmEnfEdit::frmEnfEdit(QWidget *parent)
    : EnfCaseEditForm(QStringLiteral("frmEnfEdit"),
                      QStringLiteral("E N F O R C E M E N T      D A T A      E D I T    ::"),
                      parent)
{
    setFocusSelectsTrimmedText(true);
    buildControls();
    loadLists();
    // Set after loadLists, so that whatever filling the list leaves in the officer box is replaced
    // by the blank.
    m_boxes.cmbSeizBy->setEditText(kBlank);
}

void frmEnfEdit::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *options = new QGroupBox(QStringLiteral("SELECT  SEARCH  OPTION  ::"), this);
    auto *optionRow = new QHBoxLayout(options);
    m_Option1 = ui::named(new QRadioButton(QStringLiteral("SEARCH BY SEIZURE LIST NO."), options),
                          QStringLiteral("Option1"));
    m_Option2 = ui::named(new QRadioButton(QStringLiteral("SEARCH BY REGN NO."), options),
                          QStringLiteral("Option2"));
    optionRow->addWidget(m_Option1);
    optionRow->addWidget(m_Option2);
    layout->addWidget(options);

    auto *searchRow = new QHBoxLayout;
    m_frameSeizure = new QGroupBox(QStringLiteral("Enter SEIZURE LIST No. ::"), this);
    auto *seizureRow = new QHBoxLayout(m_frameSeizure);
    seizureRow->addWidget(makeNumberBox(m_frameSeizure));
    m_cmdShowOpt1 = ui::addButton(this, QStringLiteral("cmdShowOpt1"), QStringLiteral("&Go >>"));
    seizureRow->addWidget(m_cmdShowOpt1);
    m_frameRegn = new QGroupBox(QStringLiteral("Enter REGN. No. ::"), this);
    auto *regnRow = new QHBoxLayout(m_frameRegn);
    m_txtRegNo = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegNo"));
    ui::makeUpperCase(m_txtRegNo);
    regnRow->addWidget(m_txtRegNo);
    m_cmdShowOpt5 = ui::addButton(this, QStringLiteral("cmdShowOpt5"), QStringLiteral("&Go >>"));
    regnRow->addWidget(m_cmdShowOpt5);
    searchRow->addWidget(m_frameSeizure);
    searchRow->addWidget(m_frameRegn);
    layout->addLayout(searchRow);

    auto *ownerRow = new QHBoxLayout;
    ownerRow->addWidget(ui::addCaption(this, QStringLiteral("Owner Name :")));
    m_lblOName = ui::named(new QLabel(this), QStringLiteral("lblOName"));
    ownerRow->addWidget(m_lblOName, 1);
    m_lblGroup = ui::named(new QLabel(this), QStringLiteral("lblGroup"));
    m_lblGroup->hide();
    layout->addLayout(ownerRow);

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    // Each logical column takes two grid columns, caption then box. With column 1, as for "Tax To
    // :", the caption goes to grid column 2 and the box to grid column 3.
    const auto place = [grid, frame](int row, int column, const char *caption, QWidget *w) {
        grid->addWidget(ui::addCaption(frame, QString::fromLatin1(caption)), row, column * 2);
        grid->addWidget(w, row, column * 2 + 1);
    };
    m_boxes = EnfCaseBoxes::make(frame);
    // The registration number is disabled and the seizure list number below is read-only: both
    // tell which case is being edited and are not themselves open to change.
    m_boxes.txtReg->setEnabled(false);
    m_txtSzNo = ui::named(new QLineEdit(frame), QStringLiteral("txtSzNo"));
    m_txtSzNo->setReadOnly(true);
    m_boxes.cmbOnAcc->setEditText(kBlank);
    m_boxes.txtServFee->setText(QStringLiteral("20.00"));
    place(0, 0, "Regn. No :", m_boxes.txtReg);
    place(0, 1, "Seizure  List  No :", m_txtSzNo);
    place(1, 0, "Seized By :", m_boxes.cmbSeizBy);
    place(1, 1, "Seizure Date :", m_boxes.DTPSeizureDt);
    place(2, 0, "Tax Amount :", m_boxes.txtTaxAmt);
    place(2, 1, "Penalty Amount :", m_boxes.txtPenAmt);
    place(3, 0, "Tax From :", m_boxes.DTPtaxAmtFr);
    place(3, 1, "Tax To :", m_boxes.DTPtaxAmtTo);
    place(4, 0, "On Account :", m_boxes.cmbOnAcc);
    place(4, 1, "Fees Amount :", m_boxes.txtFeeAmt);
    place(5, 0, "Fees From :", m_boxes.DTPfeeAmtFr);
    place(5, 1, "Fees To :", m_boxes.DTPfeeAmtTo);
    place(6, 0, "Fine :", m_boxes.txtFine);
    place(6, 1, "Service Fees :", m_boxes.txtServFee);
    layout->addWidget(frame);

    layout->addLayout(makeButtons());
    // The period boxes start closed. taxChanged and feeAmountLeft open each pair once its amount
    // reads above 0, as a period has no meaning without an amount.
    for (QWidget *box : {m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo, m_boxes.DTPfeeAmtFr, m_boxes.DTPfeeAmtTo})
        box->setEnabled(false);

    ui::chainTabOrder({m_Option1, m_Option2, m_txtSeizureListNo, m_txtRegNo, m_cmdShowOpt5,
                       m_boxes.txtReg, m_txtSzNo, m_boxes.cmbSeizBy, m_boxes.DTPSeizureDt, m_boxes.txtTaxAmt, m_boxes.txtPenAmt,
                       m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo, m_boxes.cmbOnAcc, m_boxes.txtFeeAmt, m_boxes.DTPfeeAmtFr,
                       m_boxes.DTPfeeAmtTo, m_boxes.txtFine, m_boxes.txtServFee, m_cmdSave, m_cmdClear, m_cmdExit,
                       m_cmdShowOpt1});

    // The list type is spelled out because line edits and combo boxes are mixed; a bare brace list
    // in a range-for needs elements of one type.
    for (QWidget *box : QList<QWidget *>{m_txtSeizureListNo, m_boxes.cmbSeizBy, m_boxes.cmbOnAcc,
                                         m_boxes.txtTaxAmt, m_boxes.txtPenAmt, m_boxes.txtFeeAmt,
                                         m_boxes.txtFine})
        setFocusStyle(box, FocusStyle::HighlightedSelected);
    for (QWidget *box : QList<QWidget *>{m_txtRegNo, m_txtSzNo, m_boxes.DTPtaxAmtFr,
                                         m_boxes.DTPtaxAmtTo, m_boxes.DTPfeeAmtFr,
                                         m_boxes.DTPfeeAmtTo, m_boxes.DTPSeizureDt})
        setFocusStyle(box, FocusStyle::Selected);
    connectControls();
    connect(m_Option1, &QRadioButton::clicked, this, [this] { chooseMode(Mode::SeizureListNo); });
    connect(m_Option2, &QRadioButton::clicked, this, [this] { chooseMode(Mode::RegnNo); });
    connect(m_boxes.txtTaxAmt, &QLineEdit::textChanged, this, &frmEnfEdit::taxChanged);
    connect(m_cmdShowOpt1, &QPushButton::clicked, this, [this] { search(Mode::SeizureListNo); });
    connect(m_cmdShowOpt5, &QPushButton::clicked, this, [this] { search(Mode::RegnNo); });
}

// Shows the frame of the chosen search and hides the other. buildControls neither checks an option
// nor hides a frame, so both are available until the first click; each Go button passes its own
// mode and does not depend on this choice.
void frmEnfEdit::chooseMode(Mode mode)
{
    m_frameSeizure->setVisible(mode == Mode::SeizureListNo);
    m_frameRegn->setVisible(mode == Mode::RegnNo);
}

// Opens the fee period for a fee above 0 and closes it otherwise. The dates in the boxes are not
// touched.
void frmEnfEdit::feeAmountLeft()
{
    ui::setEnabled({m_boxes.DTPfeeAmtFr, m_boxes.DTPfeeAmtTo}, readsAs(m_boxes.txtFeeAmt->text()) > 0);
}

// Keeps the tax box at "0" when it holds no amount above 0, and its period boxes open or closed to
// match.
void frmEnfEdit::taxChanged()
{
    if (readsAs(m_boxes.txtTaxAmt->text()) > 0) {
        ui::setEnabled({m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo}, true);
        return;
    }
    // setText fires textChanged and so enters this method again. Emptying the box shows how it
    // ends: "" is replaced by "0", the second pass finds "0" and sets nothing, and both passes
    // close the period boxes.
    if (m_boxes.txtTaxAmt->text() != QLatin1String("0"))
        m_boxes.txtTaxAmt->setText(QStringLiteral("0"));
    ui::setEnabled({m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo}, false);
}

// The wording follows m_lastMode, the kind of the latest search, not the option now checked. save
// uses the same text, so its message speaks of the number by which the case was searched for.
QString frmEnfEdit::notFoundMessage() const
{
    return (m_lastMode == Mode::SeizureListNo ? QStringLiteral("There is no such Sezure List No. ")
                                              : QStringLiteral("There is no such Regn. No. "))
           + QStringLiteral("\r\n     OR\r\nFees Already Paid....");
}

void frmEnfEdit::focusSearchBox(Mode mode)
{
    QLineEdit *box = mode == Mode::SeizureListNo ? m_txtSeizureListNo : m_txtRegNo;
    box->setFocus();
    box->selectAll();
}

void frmEnfEdit::search(Mode mode)
{
    // Stored before anything can fail, because notFoundMessage reads it further down.
    m_lastMode = mode;
    const QString typed = mode == Mode::SeizureListNo ? m_txtSeizureListNo->text()
                                                      : app::regnNoKeyOf(m_txtRegNo->text());
    app::guarded([&] {
        EnfCaseGateway cases(db::cnnMain());
        const QString owner = mode == Mode::SeizureListNo ? cases.ownerNameOfCase(typed)
                                                          : cases.ownerNameOfCaseVehicle(typed);
        if (!owner.isEmpty())
            m_lblOName->setText(owner);
        // Only the unpaid stage is asked for, so a case already paid ends in the same message as
        // an unknown number; that is why the message names both reasons.
        const std::optional<EnfCase> found =
            mode == Mode::SeizureListNo
                ? cases.byNumber(typed, EnfCaseGateway::Stage::Unpaid)
                : cases.byVehicle(typed, EnfCaseGateway::Stage::Unpaid);
        if (!found) {
            ui::Messages::critical(notFoundMessage(), QStringLiteral("Wrong Entry"));
            // m_strLoadedEnfNo still holds the case of an earlier search here. With Save off, that
            // case cannot be written to after a search that found nothing.
            m_cmdSave->setEnabled(false);
            focusSearchBox(mode);
            return;
        }
        load(*found);
        // The number is taken from the record found, so a search by vehicle also leaves save with
        // the case number it needs.
        m_strLoadedEnfNo = found->enfNo;
        m_cmdSave->setEnabled(true);
        const bool registered = EnfLookupGateway(db::cnnMain()).isRegistered(found->regnNo);
        // For a registered vehicle the tax amount and its period are closed to editing. This has
        // to follow load: setting the tax text there can run taxChanged, which opens the period
        // boxes for a tax above 0 and would undo the closing.
        ui::setEnabled({m_boxes.txtTaxAmt, m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo}, !registered);
        m_boxes.cmbSeizBy->setFocus();
    });
}

// Fills the boxes from a case. showCase comes first, and the lines after it replace what it put in
// for the tax and the fees head, so the order must stay. The tax is optional and is tested before
// it is read: 150 shows as 150, while a missing tax or one of -5 shows as "0".
void frmEnfEdit::load(const EnfCase &c)
{
    showCase(c);
    // The tax rule: "0" for a tax that is empty or not above 0; a blank for no head.
    m_boxes.txtTaxAmt->setText(c.taxAmnt && *c.taxAmnt > 0 ? plainNumber(*c.taxAmnt)
                                                           : QStringLiteral("0"));
    if (c.feesHead.isEmpty())
        m_boxes.cmbOnAcc->setEditText(kBlank);
    m_txtSzNo->setText(c.enfNo);
}

// Completes what the shared boxes deliver with two values they do not set here: the case number,
// and whether the officer's name is one from the list. Both the check in save and the summary
// shown to the user work from this result.
EditFields frmEnfEdit::fields() const
{
    EditFields f = m_boxes.fields();
    f.caseNo = m_txtSzNo->text();
    f.officerListed = ui::isListed(m_boxes.cmbSeizBy, f.officer);
    return f;
}

// Saves in a fixed order: the fields are checked, the amounts are held against the database
// columns, the case is read again, the user is asked, and only then is the case written. A refusal
// or a No on the way leaves the boxes as typed and Save on.
void frmEnfEdit::save()
{
    const EditFields f = fields();
    if (const auto refusal = checkUnpaidEdit(f)) {
        app::showRefusal(this, *refusal);
        return;
    }
    app::guarded([&] {
        // Inside the guarded call because, unlike the check above, this one needs the database
        // connection.
        if (const auto tooLarge = m_boxes.amountBeyondColumns(db::cnnMain())) {
            app::showRefusal(this, *tooLarge);
            return;
        }
        EnfCaseGateway cases(db::cnnMain());
        // Read again just before asking; the write holds to what was read here.
        const std::optional<EnfCase> current =
            cases.byNumber(m_strLoadedEnfNo, EnfCaseGateway::Stage::Unpaid);
        if (!ui::Messages::show(ui::MessageKind::YesNo,
                                buildEditSummary(f) + QStringLiteral("\r\nDo you want to save it?"),
                                QString(ui::kMainWindowTitle)))
            return;
        // The amounts are converted from the same snapshot of the boxes that was checked and shown
        // in the summary; readInto adds further values from it.
        EnfCaseGateway::UnpaidEdit edit;
        edit.taxAmnt = readsAs(f.taxAmt);
        edit.penalty = readsAs(f.penAmt);
        edit.feeAmnt = readsAs(f.feeAmt);
        edit.fine = readsAs(f.fine);
        readInto(edit, f);
        switch (cases.editUnpaid(m_strLoadedEnfNo, current ? current->rowVersion : QString(),
                                 edit)) {
        case EnfCaseGateway::EditResult::NotFound:
            // No case loaded, or paid, disposed of or cancelled since: the write fails.
            ui::Messages::critical(notFoundMessage());
            return;
        case EnfCaseGateway::EditResult::Changed:
            ui::Messages::critical(QStringLiteral("The case was changed at another workstation"
                                                  " while you were asked. Nothing is saved."));
            return;
        case EnfCaseGateway::EditResult::Saved:
            break;
        }
        // The message has to come before the clearing, as it takes the case number from m_txtSzNo,
        // which is emptied just below.
        tellSaved(m_txtSzNo->text());
        m_boxes.clearRegnAndAmounts();
        for (QLineEdit *box : {m_txtRegNo, m_txtSzNo})
            box->clear();
        m_boxes.clearDates();
        m_boxes.cmbSeizBy->setEditText(kBlank);
        m_boxes.cmbOnAcc->setEditText(kBlank);
        // The boxes no longer hold a case, so Save stays off until the next successful search.
        // Unlike clear(), this path leaves the seizure list search box and the owner's name as
        // they are.
        m_cmdSave->setEnabled(false);
    });
}

// Empties the window, both search boxes and the owner's name included, and turns Save off. The
// focus goes to the search box of the checked option; with neither option checked it stays where
// it is.
void frmEnfEdit::clear()
{
    m_boxes.clearRegnAndAmounts();
    for (QLineEdit *box : {m_txtRegNo, m_txtSzNo, m_txtSeizureListNo})
        box->clear();
    m_lblOName->clear();
    m_boxes.cmbSeizBy->setEditText(kBlank);
    m_boxes.cmbOnAcc->setEditText(kBlank);
    m_boxes.clearDates();
    m_cmdSave->setEnabled(false);
    if (m_Option1->isChecked())
        m_txtSeizureListNo->setFocus();
    else if (m_Option2->isChecked())
        m_txtRegNo->setFocus();
}

} // namespace qeb::enforcement
