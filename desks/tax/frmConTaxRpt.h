// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::tax {

/// The arrear tax collected over a range of days, by all cashiers or one, previewed.
class frmConTaxRpt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmConTaxRpt(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillCashierList();
    void generate();

    QComboBox *m_cboCashier = nullptr;
    ui::MaskedDateBox *m_mskedrptdt = nullptr;
    ui::MaskedDateBox *m_mskToDate = nullptr;
    QPushButton *m_cmdGen = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::tax
