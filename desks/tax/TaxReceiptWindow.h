// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxArrearCaseGateway.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageSink.h"

#include <QList>

#include <optional>

class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// The locked boxes of a receipt recorded on an arrear case, as the reprint and the
/// cancellation show it.
struct TaxReceiptBoxes
{
    QLineEdit *txtrecno = nullptr;
    QLineEdit *txtrecdate = nullptr;
    QLineEdit *txtAmount = nullptr;
    QLineEdit *txtPenalty = nullptr;
    QLineEdit *txtServiceFee = nullptr;
    QLineEdit *txtfr = nullptr;
    QLineEdit *txtto = nullptr;

    /// The boxes with their captions on a panel of @p parent.
    static TaxReceiptBoxes add(QWidget *parent, QWidget **panel);
    void show(const TaxArrearCase &found);
    void clear();
    /// In tab order.
    QList<QWidget *> all() const;
};

/// A window that finds the receipt recorded on a vehicle's arrear case when its number is
/// typed, shows it in locked boxes and acts on it with one button (reprint, cancel). Any
/// edit of the number empties the boxes and disables the button.
class TaxReceiptWindow : public ui::Form
{
    Q_OBJECT
protected:
    TaxReceiptWindow(const QString &name, const QString &title, const QString &actionCaption,
                     ui::MessageKind actionErrors, QWidget *parent);

    /// The case to show for @p typed; nothing, after telling the operator why, otherwise.
    virtual std::optional<TaxArrearCase> findCase(const QString &typed) = 0;
    /// What the button does with the case shown.
    virtual void act() = 0;

    QLineEdit *m_txtRegNo = nullptr;
    TaxReceiptBoxes m_row;
    QPushButton *m_cmdReprint = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdExit = nullptr;
    /// The case shown.
    TaxArrearCase m_found;

private:
    bool lookUp();
    void clearRow();
};

} // namespace qeb::tax
