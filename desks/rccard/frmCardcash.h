// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// The cashier's RC card fee desk: checks a government fee receipt, takes
/// the card fee against it and prints the receipt.
class frmCardcash : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardcash(QWidget *parent = nullptr);

private:
    bool checkReceipt();
    void generate();
    void showFeeLine();
    void clearVehicleData();

    QLineEdit *m_txtRecptNo;
    QLineEdit *m_txtRegnNo;
    QLineEdit *m_txtVehClass;
    QLineEdit *m_txtFees;
    QLineEdit *m_lblMaker;
    QLineEdit *m_lblFncrNm;
    QPushButton *m_cmdGenerate;
    QPushButton *m_cmdExit;
    QPushButton *m_cmdShowTotal;
    QLabel *m_label6;
    QLabel *m_lblAmount;

    QString m_regnTag;
    QString m_financierTag;
    QString m_strPurposeText;
    QVariant m_varFeeAmount;
};

} // namespace qeb::rccard
