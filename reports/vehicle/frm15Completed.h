// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

namespace qeb::vehicle {

/// A vehicle's registration date and the day it completes fifteen years.
class frm15Completed : public ui::Form
{
    Q_OBJECT

public:
    explicit frm15Completed(QWidget *parent = nullptr);

private:
    void lookUp();

    QLineEdit *m_series = nullptr;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_registered = nullptr;
    QLineEdit *m_fifteen = nullptr;
};

} // namespace qeb::vehicle
