// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;

namespace qeb::enquiry {

/// Who entered the fitness check of a fitness-fee receipt, and when.
class frmFitChkByWhom : public ui::Form
{
    Q_OBJECT

public:
    explicit frmFitChkByWhom(QWidget *parent = nullptr);

private:
    void lookUp();

    QLineEdit *m_txtRcptNo = nullptr;
    QLabel *m_lblFitChkBy = nullptr;
    QLabel *m_lblFitDt = nullptr;
};

} // namespace qeb::enquiry
