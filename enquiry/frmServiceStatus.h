// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/// For a registration number: the services paid, those approved and those still waiting
/// for approval. Leaving the number box looks it up.
class frmServiceStatus : public ui::Form
{
    Q_OBJECT

public:
    explicit frmServiceStatus(QWidget *parent = nullptr);

private:
    void lookUp();
    void clearLists();

    QLineEdit *m_txtVehno = nullptr;
    ui::ReportListView *m_received = nullptr;
    ui::ReportListView *m_approved = nullptr;
    ui::ReportListView *m_pending = nullptr;
};

} // namespace qeb::enquiry
