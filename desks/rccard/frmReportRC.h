// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::rccard {

/// The cashier's day-wise RC card fee report.
class frmReportRC : public ui::Form
{
    Q_OBJECT

public:
    explicit frmReportRC(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void generate();

    ui::MaskedDateBox *m_mskedrptdt;
    QCheckBox *m_chkDet;
    QCheckBox *m_chkCon;
    QPushButton *m_cmdGen;
    QPushButton *m_cmdExit;
};

} // namespace qeb::rccard
