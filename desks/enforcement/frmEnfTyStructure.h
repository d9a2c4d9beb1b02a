// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfForm.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qeb::enforcement {

/// The enforcement action entry: an action against a receipt or a vehicle, with its action
/// and job types, the inspector and remarks.
class frmEnfTyStructure : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfTyStructure(QWidget *parent = nullptr);

private:
    void loadActionTypes();
    void loadJobTypes();
    void loadMviNames();
    void loadList(QListWidget *list, const QStringList &entries);
    void save();

    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtno = nullptr;
    QListWidget *m_List1 = nullptr;
    QListWidget *m_List2 = nullptr;
    QComboBox *m_cmbMVIName = nullptr;
    QLineEdit *m_txtRemarks = nullptr;
    QPushButton *m_CMDSUBMISSION = nullptr;
    QPushButton *m_Command1 = nullptr;
    bool m_loading = false;
};

} // namespace qeb::enforcement
