// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

namespace qeb::ui {
class ReloadingComboBox;
}

namespace qeb::forms {

/// The issue of a number of printed forms of one kind to a seller.
class frmFormIssue : public ui::Form
{
    Q_OBJECT

public:
    explicit frmFormIssue(QWidget *parent = nullptr);

private:
    void fillIssueFormList();
    void fillSellerList();
    /// A seller chosen from the list: a warning when he holds 500 of the form or more.
    void checkInHand();
    void save();
    void resetIssueEntry();
    QString serverToday();

    ui::ReloadingComboBox *m_cmbFORM_NO;
    QLineEdit *m_txtISSUED_ON;
    ui::ReloadingComboBox *m_cmbISSUED_TO;
    QLineEdit *m_txtISSUED_BY;
    QLineEdit *m_txtISSUE_NO;
};

} // namespace qeb::forms
