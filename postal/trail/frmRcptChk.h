// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/common/CardKindOptions.h"
#include "postal/trail/PostalTrailGateway.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::postal {

/// The dispatch trail of one receipt or inward number: its approvals, push, activation and
/// letter, with who and when.
class frmRcptChk : public ui::Form
{
public:
    explicit frmRcptChk(QWidget *parent = nullptr);

private:
    PostalTrailGateway::Mode mode() const;
    void chooseMode(PostalTrailGateway::Mode mode);
    void chooseLicence();
    void setColumns(PostalTrailGateway::Mode mode);
    void showTrail();

    CardKindOptions m_kinds;
    QGroupBox *m_frameRcpt = nullptr;
    QLineEdit *m_txtRecptNo = nullptr;
    QPushButton *m_cmdShow = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::postal
