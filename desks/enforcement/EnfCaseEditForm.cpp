// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCaseEditForm.h"

#include "desks/enforcement/EnfCase.h"
#include "desks/enforcement/EnfCaseView.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::enforcement {

// Holds what the windows for correcting a case have in common: the number box, the buttons, the
// rules run on leaving a box, and the passage of a case into the boxes and back out. The number
// box, the buttons, the case boxes and the category label must all exist before connectControls()
// runs or a case is shown. Typing a number empties boxes and disables Save; showCase() then fills
// them from the case found, and readInto() collects them for the save. Leaving an amount box and
// pressing Enter in it both go through leaveRule(), so the two ways of moving on act alike.
EnfCaseEditForm::EnfCaseEditForm(const QString &name, const QString &title, QWidget *parent)
    : EnfForm(name, title, Focus::Yellow, parent)
{
    // Enter moves on only from the boxes that say so (see enterPressedIn()).
    setEnterMovesFocus(false);
}

QLineEdit *EnfCaseEditForm::makeNumberBox(QWidget *parent)
{
    m_txtSeizureListNo = ui::named(new QLineEdit(parent), QStringLiteral("txtSeizureListNo"));
    ui::makeUpperCase(m_txtSeizureListNo);
    return m_txtSeizureListNo;
}

QLayout *EnfCaseEditForm::makeButtons()
{
    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&SAVE"));
    m_cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&CLEAR"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    return ui::buttonRow({m_cmdSave, m_cmdClear, m_cmdExit});
}

// Needs the case boxes made and the main connection open, since both the column size and the
// officers' names come from the database.
void EnfCaseEditForm::loadLists()
{
    // An error here ends the opening; the menu item reports it.
    m_boxes.limitToColumns(db::cnnMain());
    m_boxes.clearDates();
    m_boxes.cmbSeizBy->addItems(EnfLookupGateway(db::cnnMain()).officerNames(false));
}

void EnfCaseEditForm::connectControls()
{
    // Each check keeps its own box pointer, so leaveRule() can tell which amount was left. It
    // answers true in every case, as these rules fill in or enable but never refuse.
    for (QLineEdit *box : m_boxes.amounts())
        addLeaveCheck(box, [this, box] {
            leaveRule(box);
            return true;
        });
    connect(this, &ui::Form::enterPressed, this, &EnfCaseEditForm::enterPressedIn);
    connect(m_txtSeizureListNo, &QLineEdit::textChanged, this, &EnfCaseEditForm::numberChanged);
    EnfCaseView::whenOfficerPicked(m_boxes.cmbSeizBy, this, [this] { officerChosen(); });
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdClear, &QPushButton::clicked, this, [this] { clear(); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// Acts only for the listed boxes; Enter in the officer list, the tax dates or the seizure date
// does nothing here. The head's inner line edit is listed beside its combo box because an editable
// combo box does its typing in that separate widget.
void EnfCaseEditForm::enterPressedIn(QWidget *control)
{
    // The unpaid edit's registration box never takes the focus: it is disabled there.
    const QList<QWidget *> moving{m_txtSeizureListNo,  m_boxes.txtReg,     m_boxes.txtTaxAmt,
                                  m_boxes.txtPenAmt,   m_boxes.txtFeeAmt,  m_boxes.txtFine,
                                  m_boxes.cmbOnAcc,    m_boxes.cmbOnAcc->lineEdit(),
                                  m_boxes.DTPfeeAmtFr, m_boxes.DTPfeeAmtTo};
    if (!moving.contains(control))
        return;
    // Without an accepted number the focus stays in the number box.
    if (control == m_txtSeizureListNo && !numberEntered())
        return;
    // The rule has to run before the focus moves: Qt skips disabled widgets, so the tax dates must
    // already be enabled for the focus to be able to land on them.
    leaveRule(control);
    focusNextChild();
}

// A tax amount of "250" enables both tax dates, while an empty one leaves them as they were, since
// nothing here disables them. An empty penalty or fine becomes "0"; an empty tax amount stays
// empty. Boxes without a rule fall through, so any widget may be passed.
void EnfCaseEditForm::leaveRule(QWidget *box)
{
    if (box == m_boxes.txtTaxAmt) {
        if (!m_boxes.txtTaxAmt->text().isEmpty())
            ui::setEnabled({m_boxes.DTPtaxAmtFr, m_boxes.DTPtaxAmtTo}, true);
    } else if (box == m_boxes.txtFeeAmt) {
        feeAmountLeft();
    } else if (box == m_boxes.txtPenAmt || box == m_boxes.txtFine) {
        auto *amount = static_cast<QLineEdit *>(box);
        if (amount->text().isEmpty())
            amount->setText(QStringLiteral("0"));
    }
}

// Runs on every change of the text, also one made by setText(), so the values of one case cannot
// be saved under another number. Code that sets the number must do so before showCase(), or the
// amounts and dates just shown are wiped. Save stays disabled until it is enabled again after a
// look-up.
void EnfCaseEditForm::numberChanged()
{
    m_boxes.clearRegnAndAmounts();
    m_boxes.clearDates();
    m_cmdSave->setEnabled(false);
}

// The label written here is more than display: readInto() takes the category to be saved from it.
void EnfCaseEditForm::officerChosen()
{
    EnfCaseView::showOfficerCategory(
        m_boxes.cmbSeizBy->currentText().trimmed(),
        [this](const QString &category) { m_lblGroup->setText(category); });
}

void EnfCaseEditForm::showCase(const EnfCase &c)
{
    m_boxes.txtReg->setText(c.regnNo);
    m_boxes.txtPenAmt->setText(amountText(c.penalty));
    m_boxes.txtFeeAmt->setText(amountText(c.feeAmnt));
    m_boxes.txtFine->setText(amountText(c.fine));
    m_boxes.txtTaxAmt->setText(amountText(c.taxAmnt));
    m_boxes.DTPfeeAmtFr->setDate(c.feesFrom);
    m_boxes.DTPfeeAmtTo->setDate(c.feesTo);
    m_boxes.DTPSeizureDt->setDate(c.slDate);
    m_boxes.DTPtaxAmtFr->setDate(c.taxFr);
    m_boxes.DTPtaxAmtTo->setDate(c.taxTo);
    // setEditText() changes the text without choosing an entry, so a stored head or officer that
    // is no longer in the list still shows as the row has it.
    m_boxes.cmbOnAcc->setEditText(c.feesHead);
    m_boxes.cmbSeizBy->setEditText(c.enfOfficer);
    // The category comes from the row, not from a fresh look-up, so it stays as stored until an
    // officer is picked.
    m_lblGroup->setText(c.enfCategory);
    m_boxes.txtServFee->setText(amountText(c.serviceFee));
}

// Fills only the head, the officer, the category and the dates; the registration number and the
// amounts are left for the caller to set. The category is read from the label, so the label must
// be up to date before this runs.
void EnfCaseEditForm::readInto(EnfCaseGateway::EditedCase &edit, const EditFields &f) const
{
    edit.feesHead = f.onAccount;
    edit.officer = f.officer;
    edit.category = m_lblGroup->text();
    edit.taxFr = savedDate(f.taxFrom);
    edit.taxTo = savedDate(f.taxTo);
    edit.feesFrom = savedDate(f.feeFrom);
    edit.feesTo = savedDate(f.feeTo);
    edit.slDate = savedDate(f.seizureDate);
}

void EnfCaseEditForm::tellSaved(const QString &caseNo)
{
    ui::Messages::information(
        QStringLiteral("Successfully saved....\r\nSezure List No. :  ") + caseNo,
        QStringLiteral("Update"));
}

} // namespace qeb::enforcement
