// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace qeb::tax {

struct TaxArrearCase;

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

/// The frame "Enter The Registration No :" with its box @p name: blue capitals, at most
/// 11 characters, as the reprint, correction, cancellation and history windows have it.
QGroupBox *registrationFrame(QWidget *parent, const QString &name, QLineEdit **box);

/// The message of a case whose receipt number is empty (not paid, or cancelled).
QString noReceiptMessage();

} // namespace qeb::tax
