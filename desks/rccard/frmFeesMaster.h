// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/CodeMasterForm.h"
#include "desks/rccard/RcFeeMasterGateway.h"

class QLineEdit;

namespace qeb::rccard {

/// Entry and correction of the card fee rows.
class frmFeesMaster : public app::CodeMasterForm
{
    Q_OBJECT

public:
    explicit frmFeesMaster(QWidget *parent = nullptr);

    /// Shows @p fee and switches to correcting it. Throws when a field has no
    /// value or the status is not one of the list's; the fields before it
    /// stay filled and the window stays in Save mode.
    void loadForUpdate(const RcFeeMasterGateway::Fee &fee);
    /// F2 in the code box: the pick list of all fee rows.
    void openList() override;

private:
    void save();

    QLineEdit *m_txtFeeType;
    QLineEdit *m_txtAmount;
    QLineEdit *m_txtamtword;
};

} // namespace qeb::rccard
