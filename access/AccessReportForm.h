// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessReportDefinition.h"
#include "app/ReportWindow.h"

class QLineEdit;

namespace qeb::access {

/**
 * @brief The window every access report shares: a choice of user or menu, Show Report
 * (a modal preview of the report for that choice) and Exit. What differs between the
 * reports is their AccessReportDefinition; the user reports also look the chosen user's
 * name up into txtName.
 */
class AccessReportForm : public app::ReportForm
{
    Q_OBJECT

public:
    explicit AccessReportForm(const AccessReportDefinition &definition,
                              QWidget *parent = nullptr);
    ~AccessReportForm() override;

    static app::ReportDeclaration declaration(const AccessReportDefinition &definition);

private:
    void lookUpName(bool picked);

    QLineEdit *m_txtName = nullptr;
};

} // namespace qeb::access
