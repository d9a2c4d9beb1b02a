// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// Prints the fee receipt of a card still waiting in the print queue once more.
class frmCardcashReprint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardcashReprint(QWidget *parent = nullptr);

private:
    bool checkReceipt();
    void reprint();
    void clearShown();

    QLineEdit *m_txtrecptNo;
    QLineEdit *m_txtRegnNo;
    QLineEdit *m_txtVehClass;
    QLineEdit *m_txtFees;
    QLineEdit *m_lblMaker;
    QLineEdit *m_lblFncrNm;
    QPushButton *m_cmdGenerate;
    QPushButton *m_cmdexit;
    QPushButton *m_cmdShowTotal;
    QLabel *m_label6;
    QLabel *m_lblAmount;
    bool m_enterInBox = false;
};

} // namespace qeb::rccard
