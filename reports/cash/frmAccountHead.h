// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QComboBox;

namespace qeb::cash {

/// The head-wise account report of one collection source over a range of days.
class frmAccountHead : public app::ReportForm
{
    Q_OBJECT

public:
    /**
     * @brief The window after its loading step, or nullptr when the account heads refuse
     * it (the operator has been told). Every loading deletes the heads of purpose 5509.
     */
    static frmAccountHead *load(QWidget *parent = nullptr);

private:
    explicit frmAccountHead(QWidget *parent);
    static app::ReportDeclaration declaration();

    QComboBox *m_cmbReportType = nullptr;
};

} // namespace qeb::cash
