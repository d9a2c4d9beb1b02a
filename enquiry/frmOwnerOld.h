// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/ComparisonPanel.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::enquiry {

/**
 * @brief A vehicle's current registration data against its newest change, then a walk
 * through the change history in both directions, each step comparing two neighbouring
 * history rows.
 */
class frmOwnerOld : public ui::Form
{
    Q_OBJECT

public:
    explicit frmOwnerOld(QWidget *parent = nullptr);

    ComparisonPanel *panel() const { return m_panel; }

private:
    void fillNumberList();
    void search();
    void step(bool forward);

    ComparisonPanel *m_panel = nullptr;
    QComboBox *m_combo1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    ui::DatePicker *m_dtPicker3 = nullptr;
    ui::DatePicker *m_dtPicker4 = nullptr;
    QComboBox *m_txtRegnNo = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_cmdPrev = nullptr;
    db::Recordset m_history; ///< the walk: its position, before the first or after the last
};

} // namespace qeb::enquiry
