// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessMenuRolesGateway.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qeb::access {

/**
 * @brief Menu-role allotment: grants and withdraws the main-menu functions of one user.
 * Moves between the two lists are kept in the window until Update rewrites the user's
 * rights as a set.
 */
class frmAuthentication : public ui::Form
{
    Q_OBJECT

public:
    /// The first entry of the user box: no user chosen.
    static QString placeholder();

    explicit frmAuthentication(QWidget *parent = nullptr);

    /// Refills Available Roles with every caption of the catalogue.
    void showinlist();

private:
    void buildControls();
    void formLoad();
    void userBoxLeft();
    void showStep();
    void moveCurrent(QListWidget *from, QListWidget *to);
    void moveSelected(QListWidget *from, QListWidget *to);
    void updateRoles();
    void armRetrival(bool checked);
    void retrival();
    void setListsEnabled(bool enabled);
    bool userBoxEmpty() const;

    AccessMenuRolesGateway m_roles;
    QLabel *m_label1 = nullptr;
    QComboBox *m_cmbUser = nullptr;
    QLabel *m_lblUserNameDisplay = nullptr;
    QListWidget *m_list1 = nullptr;
    QListWidget *m_list2 = nullptr;
    QPushButton *m_command4 = nullptr;
    QPushButton *m_command6 = nullptr;
    QPushButton *m_cmdSubmission = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_cmdClick = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QCheckBox *m_cheSubmission = nullptr;
    QPushButton *m_cmdAuthe = nullptr;
};

} // namespace qeb::access
