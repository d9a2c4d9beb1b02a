// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxAdditionalArrearGateway.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// The additional tax arrear desk: checks a listed vehicle, collects the fixed arrear
/// against the cashier's book and prints the receipt twice.
class frmArrearAddTax : public ui::Form
{
    Q_OBJECT
public:
    explicit frmArrearAddTax(QWidget *parent = nullptr);

private:
    /// The vehicle refused: Print off, a black-listing's complaint shown, then the refusal
    /// (app::showRefusal).
    void showVehicleRefusal(TaxAdditionalArrearGateway::Refusal refusal, const QString &complaint);
    bool check();
    void print();
    void clearFigures();
    void showNextReceiptNo();

    QLineEdit *m_txtRegNo = nullptr;
    QLineEdit *m_txtValTo = nullptr;
    QLineEdit *m_txtPeriodFrom = nullptr;
    QLineEdit *m_txtPeriodTo = nullptr;
    QLineEdit *m_txtMonth = nullptr;
    QLineEdit *m_txtAmnt = nullptr;
    QLineEdit *m_txtPenalty = nullptr;
    QLineEdit *m_txtServiceFee = nullptr;
    QLineEdit *m_txtTotal = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtRcptDt = nullptr;
    QLabel *m_lblRcptNo = nullptr;
    QLabel *m_lblBlkLst = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command1 = nullptr;
};

} // namespace qeb::tax
