// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/**
 * @brief A vehicle's way to its registration smart card: fee lines, approvals, the rows of
 * the four staging tables, the card verdict, and the dates up to which its tax and insurance
 * are valid. A purpose-code box beside it reads the codes the lists show.
 */
class frmVrfySCStat : public ui::Form
{
    Q_OBJECT

public:
    explicit frmVrfySCStat(QWidget *parent = nullptr);

private:
    bool lookUp();
    void clearResults();
    void lookUpPurpose();

    QLineEdit *m_txtRctNo = nullptr;
    QLineEdit *m_txtPurCD = nullptr;
    QLabel *m_purposeText = nullptr;
    QLabel *m_lblStatus = nullptr;
    QLabel *m_lblTaxVal = nullptr;
    QLabel *m_lblInsVal = nullptr;
    QList<ui::ReportListView *> m_lists;
};

} // namespace qeb::enquiry
