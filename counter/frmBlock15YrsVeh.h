// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qeb::counter {

/// Counts the transport vehicles older than 15 years and bars them from plying.
class frmBlock15YrsVeh : public ui::Form
{
    Q_OBJECT

public:
    explicit frmBlock15YrsVeh(QWidget *parent = nullptr);

    /// Shows the server's date as the as-on date.
    void Check_min_Opdt();

private:
    void count();
    void block();
    QDate asOnDate() const;

    QLineEdit *m_txtAsOnDate = nullptr;
    QLabel *m_lblCount = nullptr;
    QPushButton *m_cmdCount = nullptr;
    QPushButton *m_cmdBlock = nullptr;
    QProgressBar *m_PBarGl = nullptr;
};

} // namespace qeb::counter
