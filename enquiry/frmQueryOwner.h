// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/ComparisonPanel.h"
#include "platform/db/Recordset.h"
#include "enquiry/OwnerEnquiryForm.h"

class QLineEdit;
class QPushButton;

namespace qeb::enquiry {

/**
 * @brief The vehicle an operator worked on, as the user-activity monitor hands it over (the
 * registration under review, read each time the window becomes active): its current
 * registration data against its newest change, then back through its history. Showing it
 * hides nothing; the monitor, which hid itself to open it, comes back when it goes.
 */
class frmQueryOwner : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    explicit frmQueryOwner(QWidget *parent = nullptr);

    ComparisonPanel *panel() const { return m_panel; }

protected:
    bool event(QEvent *event) override;

private:
    void search();
    void stepBack();

    ComparisonPanel *m_panel = nullptr;
    QLineEdit *m_txtRegnNo = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_cmdPrev = nullptr;
    QPushButton *m_cmdExit = nullptr;
    db::Recordset m_history;
};

} // namespace qeb::enquiry
