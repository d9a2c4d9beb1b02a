// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::dlcard {

class frmFeesMasterPelorin;

/// The pick list of the licence card fee rows; the chosen row goes back
/// into the fee master for update.
class frmFeeslistPelorin : public ui::Form
{
    Q_OBJECT

public:
    explicit frmFeeslistPelorin(frmFeesMasterPelorin *master);

    /// Loads the remembered code into the master and closes the list.
    void listselection();

private:
    void load();

    frmFeesMasterPelorin *m_master;
    ui::ReportListView *m_LIST_VIEW_GRID;
    QPushButton *m_cmdSelect;
    QPushButton *m_cmdCancel;
    QString m_code;
};

} // namespace qeb::dlcard
