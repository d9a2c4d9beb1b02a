// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCaseBoxes.h"

#include "desks/enforcement/EnfEntryChecks.h"
#include "platform/ui/Controls.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QLineEdit>

namespace qeb::enforcement {

// Builds the input widgets of one case and handles them as a group: limiting, checking, clearing
// and reading them. The struct holds plain pointers to widgets created for the given parent, so
// copies of it refer to the same boxes and const methods can still change what those show. make()
// has to come first, since the other methods use the pointers without testing them. dates() and
// amounts() define the groups that the clearing, the digit filter and the length limits run over,
// and fields() hands the contents on as unparsed text.
EnfCaseBoxes EnfCaseBoxes::make(QWidget *parent)
{
    EnfCaseBoxes b;
    b.txtReg = ui::named(new QLineEdit(parent), QStringLiteral("txtReg"));
    b.cmbSeizBy = ui::typedComboBox(parent, QStringLiteral("cmbSeizBy"));
    b.txtTaxAmt = ui::named(new QLineEdit(parent), QStringLiteral("txtTaxAmt"));
    b.DTPtaxAmtFr = ui::dateBox(parent, QStringLiteral("DTPtaxAmtFr"));
    b.DTPtaxAmtTo = ui::dateBox(parent, QStringLiteral("DTPtaxAmtTo"));
    b.txtPenAmt = ui::named(new QLineEdit(parent), QStringLiteral("txtPenAmt"));
    b.txtFeeAmt = ui::named(new QLineEdit(parent), QStringLiteral("txtFeeAmt"));
    b.cmbOnAcc = ui::typedComboBox(parent, QStringLiteral("cmbOnAcc"));
    b.cmbOnAcc->addItems(onAccountHeads());
    // Filling an empty combo box makes Qt select its first entry; -1 takes that back, so the box
    // opens with no head chosen.
    b.cmbOnAcc->setCurrentIndex(-1);
    b.DTPfeeAmtFr = ui::dateBox(parent, QStringLiteral("DTPfeeAmtFr"));
    b.DTPfeeAmtTo = ui::dateBox(parent, QStringLiteral("DTPfeeAmtTo"));
    b.txtFine = ui::named(new QLineEdit(parent), QStringLiteral("txtFine"));
    b.txtServFee = ui::named(new QLineEdit(parent), QStringLiteral("txtServFee"));
    b.txtServFee->setEnabled(false);
    b.DTPSeizureDt = ui::dateBox(parent, QStringLiteral("DTPSeizureDt"));
    // amounts() copies the pointers as they are at this moment, so this loop must stay below the
    // creation of all four boxes; an earlier call would hand out null pointers.
    for (QLineEdit *amount : b.amounts()) {
        ui::makeDigitsOnly(amount);
        amount->setAlignment(Qt::AlignRight);
    }
    return b;
}

// Asks the database for the column's size, so the connection must be open. One size serves all
// four boxes.
void EnfCaseBoxes::limitToColumns(db::Connection &connection) const
{
    const app::AmountColumn amount = EnfLookupGateway(connection).caseAmount();
    for (QLineEdit *box : amounts())
        box->setMaxLength(amount.maxLength());
}

// The length limit counts characters only, so the amount itself is compared with the column here,
// before a save.
std::optional<app::ReportRefusal> EnfCaseBoxes::amountBeyondColumns(db::Connection &connection) const
{
    const app::AmountColumn column = EnfLookupGateway(connection).caseAmount();
    const std::pair<QLineEdit *, const char *> boxes[] = {{txtTaxAmt, "Tax Amount"},
                                                          {txtPenAmt, "Penalty Amount"},
                                                          {txtFeeAmt, "Fees Amount"},
                                                          {txtFine, "Fine"}};
    // Stops at the first refusal, so with both the penalty and the fine too large the message
    // names the penalty. The order of the array decides which one is named.
    for (const auto &[box, caption] : boxes) {
        if (auto refusal = amountTooLarge(column, box, QString::fromLatin1(caption)))
            return refusal;
    }
    return std::nullopt;
}

QList<ui::MaskedDateBox *> EnfCaseBoxes::dates() const
{
    return {DTPSeizureDt, DTPtaxAmtFr, DTPtaxAmtTo, DTPfeeAmtFr, DTPfeeAmtTo};
}

// txtServFee is left out, so the digit filter, the length limit and the clearing pass over it. A
// box added here gets all three.
QList<QLineEdit *> EnfCaseBoxes::amounts() const
{
    return {txtTaxAmt, txtPenAmt, txtFeeAmt, txtFine};
}

void EnfCaseBoxes::clearDates() const
{
    for (ui::MaskedDateBox *box : dates())
        box->clear();
}

void EnfCaseBoxes::clearRegnAndAmounts() const
{
    txtReg->clear();
    for (QLineEdit *amount : amounts())
        amount->clear();
}

EditFields EnfCaseBoxes::fields() const
{
    EditFields f;
    f.regn = txtReg->text();
    f.officer = cmbSeizBy->currentText();
    f.taxAmt = txtTaxAmt->text();
    f.penAmt = txtPenAmt->text();
    f.feeAmt = txtFeeAmt->text();
    f.fine = txtFine->text();
    f.serviceFee = txtServFee->text();
    // Dates leave as the mask's text, not as QDate, so the checks can still see a blank or
    // half-typed date; the edit window converts them with savedDate().
    f.taxFrom = DTPtaxAmtFr->maskedText();
    f.taxTo = DTPtaxAmtTo->maskedText();
    f.feeFrom = DTPfeeAmtFr->maskedText();
    f.feeTo = DTPfeeAmtTo->maskedText();
    f.seizureDate = DTPSeizureDt->maskedText();
    f.onAccount = cmbOnAcc->currentText();
    return f;
}

} // namespace qeb::enforcement
