// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/LifetimeTaxWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// The desk for the difference between one-time and lifetime tax of a two-wheeler: looks
/// the vehicle up with its rate and penalty, collects it against the cashier's book and
/// prints the receipt.
class frmLifetimeTax2Wheelers : public LifetimeTaxWindow
{
    Q_OBJECT
public:
    explicit frmLifetimeTax2Wheelers(QWidget *parent = nullptr);

private:
    void lookUp();
    void showVehicleRefusal(Refusal refusal);
    void save();
    void clearFigures();
    void clearWindow();
    void showNextReceiptNo();

    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtno = nullptr;
    QLineEdit *m_txtRegDt = nullptr;
    QLineEdit *m_txtClearTo = nullptr;
    QLineEdit *m_txtVehCD = nullptr;
    QLineEdit *m_txtCC = nullptr;
    QLineEdit *m_txtDifYear = nullptr;
    QLineEdit *m_txtAmount = nullptr;
    QLineEdit *m_txtPenaulty = nullptr;
    QLineEdit *m_txtServiceFee = nullptr;
    QLineEdit *m_txtTotal = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QLineEdit *m_txtSeq = nullptr;
    QLineEdit *m_txtCurrDT = nullptr;
    QLabel *m_lblRcptNo = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_command1 = nullptr;
    /// The vehicle that passed the last look-up; the save uses it, and editing a registration
    /// box forgets it.
    TaxLifetimeGateway::Vehicle m_vehicle;
};

} // namespace qeb::tax
