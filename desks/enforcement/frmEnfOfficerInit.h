// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfForm.h"



class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

/// The officer master: adds officers with their group, regroups (and renames) an officer,
/// removes nameless rows and prints the list of officers.
class frmEnfOfficerInit : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfOfficerInit(QWidget *parent = nullptr);

private:
    void fillGroups();
    void enterMode(bool adding);
    void lookUp();
    void save();
    void saveNew();
    void saveUpdate();
    void deleteNameless();
    void list();

    QGroupBox *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QLineEdit *m_txtName = nullptr;
    QComboBox *m_cmbCategory = nullptr;
    QComboBox *m_cmbName = nullptr;
    QComboBox *m_cmbCat = nullptr;
    QPushButton *m_cmdSave = nullptr;
};

} // namespace qeb::enforcement
