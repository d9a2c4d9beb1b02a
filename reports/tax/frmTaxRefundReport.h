// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QLineEdit;
class QRadioButton;

namespace qeb::taxreports {

/// The refunds entered in a range of days or of one registration number.
class frmTaxRefundReport : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmTaxRefundReport(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    void chooseMode();

    QRadioButton *m_byDate = nullptr;
    QRadioButton *m_byNumber = nullptr;
    QLineEdit *m_txtRegnNo = nullptr;
};

} // namespace qeb::taxreports
