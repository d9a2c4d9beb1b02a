// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

namespace qeb::enquiry {

/// For a fee receipt: whether the vehicle's inspection is recorded, by whom and when.
class frmFitnessInformation : public ui::Form
{
    Q_OBJECT

public:
    explicit frmFitnessInformation(QWidget *parent = nullptr);

private:
    bool lookUp();
    void clearAnswer();

    QLineEdit *m_txtReceiptNo = nullptr;
    QLineEdit *m_txtRegNo = nullptr;
    QLineEdit *m_txtFitBy = nullptr;
    QLineEdit *m_txtInspDate = nullptr;
};

} // namespace qeb::enquiry
