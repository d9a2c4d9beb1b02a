// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "reports/tax/RoadTaxReceiptGateway.h"

class QLineEdit;
class QRadioButton;

namespace qeb::taxreports {

/// One receipt of a tax desk by its number or its vehicle's number.
class ReceiptCheckWindow : public ui::Form
{
    Q_OBJECT
public:
    /// frmArTaxRcptChk, frmRcptChkDifOTLTT or frmRcptChkArATAX.
    ReceiptCheckWindow(const QString &name, RoadTaxReceiptGateway::Desk desk, QWidget *parent = nullptr);

private:
    void chooseMode(bool byReceipt);
    void check();
    void fill(const db::Recordset &row);

    RoadTaxReceiptGateway::Desk m_desk;
    QRadioButton *m_byReceipt = nullptr;
    QRadioButton *m_byRegn = nullptr;
    QLineEdit *m_txtRegSrs = nullptr;
    QLineEdit *m_txtRegNum = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    QList<QLineEdit *> m_results;
};

} // namespace qeb::taxreports
