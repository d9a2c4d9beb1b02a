// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::rccard {

class frmFeesMaster;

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
