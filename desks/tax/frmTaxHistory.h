// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::tax {

/// The tax payments of a vehicle from before the program, in a list.
class frmTaxHistory : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxHistory(QWidget *parent = nullptr);

    /// Starts the window on a number typed elsewhere (the correction window's).
    void setRegistrationNo(const QString &regNo);

private:
    void showHistory();
    void clearWindow();

    QLineEdit *m_txtRegNo = nullptr;
    QLabel *m_caption = nullptr;
    ui::ReportListView *m_dataGrid1 = nullptr;
    QPushButton *m_cmdReprint = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::tax
