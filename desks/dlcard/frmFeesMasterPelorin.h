// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/CodeMasterForm.h"
#include "app/ReportRefusal.h"
#include "desks/dlcard/DlFeeMasterGateway.h"

class QLineEdit;

namespace qeb::dlcard {

/// Entry and correction of the licence card fee rows. F2 in the code box
/// opens the pick list (frmFeeslistPelorin), which loads a row for update.
class frmFeesMasterPelorin : public app::CodeMasterForm
{
    Q_OBJECT

public:
    explicit frmFeesMasterPelorin(QWidget *parent = nullptr);

    /// Loads @p fee for update. Throws when its status is not one of the list's entries; the
    /// boxes before it stay filled and the window stays in Save mode.
    void loadForUpdate(const DlFeeMasterGateway::Fee &fee);

private:
    void openList() override;
    /// Shows why a save or update was refused and puts the focus in its box.
    /// The refusal of a save, its focus on the box to mend.
    static app::ReportRefusal refusalOf(DlFeeMasterGateway &master,
                                        DlFeeMasterGateway::Outcome outcome);
    void save();
    void saveNew();
    void update();
    DlFeeMasterGateway::Fee typed() const;

    QLineEdit *m_txtFeeType;
    QLineEdit *m_txtAmount;
    QLineEdit *m_txtamtword;
};

} // namespace qeb::dlcard
