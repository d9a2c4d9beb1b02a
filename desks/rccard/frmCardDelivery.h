// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::rccard {

/// Records to whom a registration card was handed over.
class frmCardDelivery : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardDelivery(const QString &registration, QWidget *parent = nullptr);

private:
    void save();

    QString m_registration;
    QLineEdit *m_txtDElTo;
    ui::MaskedDateBox *m_mskedrptdt;
    QLineEdit *m_txtDealcd;
    QPushButton *m_cmdSave;
    QPushButton *m_cmdExit;
};

} // namespace qeb::rccard
