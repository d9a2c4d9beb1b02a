// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enforcement {

class frmMVIMaster;

/// The pick list of inspectors: the row chosen goes back into the master for changing.
class frmMVIList : public ui::Form
{
    Q_OBJECT

public:
    explicit frmMVIList(frmMVIMaster *master = nullptr);

    /// The code of the row clicked last, kept for the whole run.
    static QString rememberedCode();

private:
    void fillList();
    void remember();
    void select();

    frmMVIMaster *m_master = nullptr;
    ui::ReportListView *m_LIST_VIEW_GRID = nullptr;
    QPushButton *m_cmdSelect = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};

} // namespace qeb::enforcement
