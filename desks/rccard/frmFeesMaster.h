// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/FeeMaster.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::rccard {

/// Entry and correction of the card fee rows.
class frmFeesMaster : public ui::Form
{
    Q_OBJECT

public:
    explicit frmFeesMaster(QWidget *parent = nullptr);

    /// Shows @p fee and switches to correcting it. Throws when a field has no
    /// value or the status is not one of the list's; the fields before it
    /// stay filled and the window stays in Save mode.
    void loadForUpdate(const FeeMaster::Fee &fee);
    /// F2 in the code box: the pick list of all fee rows.
    void openList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();
    void resetBoxes();

    QLineEdit *m_txtCode;
    QLineEdit *m_txtFeeType;
    QLineEdit *m_txtAmount;
    QLineEdit *m_txtamtword;
    QComboBox *m_cmbStatus;
    QPushButton *m_cmdSave;
    QPushButton *m_cmbExit;
};

/// The pick list of fee rows; the chosen row goes back into the fee master.
class frmFeeslist : public ui::Form
{
    Q_OBJECT

public:
    explicit frmFeeslist(frmFeesMaster *master);

    /// Loads the remembered code into the fee master and closes the list.
    void listselection();

private:
    frmFeesMaster *m_master;
    ui::ReportListView *m_list;
    QPushButton *m_cmdSelect;
    QPushButton *m_cmdCancel;
    QString m_code;
};

} // namespace qeb::rccard
