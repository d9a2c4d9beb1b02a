// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace qeb::counter {

/// Corrects a vehicle's chassis number and owner's name, found by its fitness-fee receipt,
/// while the inspector has not yet checked the vehicle.
class frmMviCheckform : public ui::Form
{
    Q_OBJECT

public:
    explicit frmMviCheckform(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void lookup();
    void save();

    QLineEdit *m_txtRecptno = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtChasisNo = nullptr;
    QPushButton *m_cmdsave = nullptr;
    QPushButton *m_cmdexit = nullptr;
    QString m_regnNo; ///< the vehicle of the last look-up that found one
};

} // namespace qeb::counter
