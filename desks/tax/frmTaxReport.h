// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::tax {

/// The cashier's own arrear tax statement of one day, printed or previewed.
class frmTaxReport : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxReport(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void generate();

    ui::MaskedDateBox *m_mskedrptdt = nullptr;
    QCheckBox *m_chkDet = nullptr;
    QPushButton *m_cmdGen = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::tax
