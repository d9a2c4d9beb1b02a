// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfEditChecks.h"
#include "app/ReportRefusal.h"

#include <QList>

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The boxes of a case that the two correction windows show and change.
struct EnfCaseBoxes
{
    QLineEdit *txtReg = nullptr;
    QComboBox *cmbSeizBy = nullptr;
    QLineEdit *txtTaxAmt = nullptr;
    ui::MaskedDateBox *DTPtaxAmtFr = nullptr;
    ui::MaskedDateBox *DTPtaxAmtTo = nullptr;
    QLineEdit *txtPenAmt = nullptr;
    QLineEdit *txtFeeAmt = nullptr;
    QComboBox *cmbOnAcc = nullptr;
    ui::MaskedDateBox *DTPfeeAmtFr = nullptr;
    ui::MaskedDateBox *DTPfeeAmtTo = nullptr;
    QLineEdit *txtFine = nullptr;
    QLineEdit *txtServFee = nullptr;
    ui::MaskedDateBox *DTPSeizureDt = nullptr;

    /// Makes the boxes under their names on @p parent: the amounts take digits only, the
    /// officer and the head are lists that also take typing, the service fee is disabled.
    static EnfCaseBoxes make(QWidget *parent);

    /// The five date boxes.
    /// Limits every amount box to what its column of the case table holds, a loaded amount
    /// with its decimals whole. Throws DbError.
    void limitToColumns(db::Connection &connection) const;
    /// A refusal naming the first amount box whose amount the case table cannot hold.
    std::optional<app::ReportRefusal> amountBeyondColumns(db::Connection &connection) const;
    QList<ui::MaskedDateBox *> dates() const;
    /// The four amount boxes the operator types.
    QList<QLineEdit *> amounts() const;
    /// Sets the five date boxes to the blank mask.
    void clearDates() const;
    /// Empties the registration box and the four amount boxes.
    void clearRegnAndAmounts() const;
    /// What the checks read of the boxes (the case number and the officer's listing are the
    /// window's to add).
    EditFields fields() const;
};

} // namespace qeb::enforcement
