// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::vehiclerecord {

/// Takes a registration number in two parts and shows the particulars printout of the vehicle.
class frmRCprint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRCprint(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void normalise();
    void updateGenerate();
    void generate();

    QLineEdit *m_txtregs;
    QLineEdit *m_txtno;
    QPushButton *m_cmdGenr;
    QPushButton *m_cmdExit;
};

} // namespace qeb::vehiclerecord
