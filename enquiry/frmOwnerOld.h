// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/DataChangeForm.h"
#include "platform/db/Recordset.h"

namespace qeb::enquiry {

/**
 * @brief A vehicle's current registration data against its newest change, then a walk
 * through the change history in both directions, each step comparing two neighbouring
 * history rows.
 */
class frmOwnerOld : public DataChangeForm
{
    Q_OBJECT

public:
    explicit frmOwnerOld(QWidget *parent = nullptr);

private:
    void numberBoxEntered() override;
    void search() override;
    void step(bool forward);

    QComboBox *m_combo2 = nullptr;
    db::Recordset m_history; ///< the walk: its position, before the first or after the last
};

} // namespace qeb::enquiry
