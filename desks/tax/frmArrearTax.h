// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxArrearDeskGateway.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::tax {

/// The arrear tax desk: looks a listed vehicle's arrear up, collects it against the
/// cashier's receipt book and prints the receipt.
class frmArrearTax : public ui::Form
{
    Q_OBJECT
public:
    explicit frmArrearTax(QWidget *parent = nullptr);

private:
    /// The look-up when the vehicle box is left; false keeps the focus in it.
    bool lookUp();
    void print();
    void clearWindow();
    void clearReceiptDetails();
    void showNextReceiptNo();

    QLineEdit *m_text1 = nullptr;  ///< vehicle number
    QLineEdit *m_text2 = nullptr;  ///< owner's name
    QLineEdit *m_text3 = nullptr;  ///< amount
    QLineEdit *m_text4 = nullptr;  ///< basis
    QLineEdit *m_text5 = nullptr;  ///< tax from
    QLineEdit *m_text6 = nullptr;  ///< tax to
    QLineEdit *m_text7 = nullptr;  ///< weeks
    QLineEdit *m_text8 = nullptr;  ///< weekly rate
    QLineEdit *m_text9 = nullptr;  ///< vehicle description
    QLineEdit *m_text10 = nullptr; ///< attribute value
    QLineEdit *m_text11 = nullptr; ///< penalty
    QLineEdit *m_text12 = nullptr; ///< total
    QLineEdit *m_text13 = nullptr; ///< service fee
    QLabel *m_lblRcptNo = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command1 = nullptr;
    /// The case as last looked up (its end of period goes on the receipt).
    TaxArrearDeskGateway::Arrear m_arrear;
};

} // namespace qeb::tax
