// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessReportDefinition.h"
#include "access/AccessReportGateway.h"
#include "app/ReportWindow.h"

class QLineEdit;

namespace qeb::access {

/**
 * @brief The window every access report shares: a choice of user or menu, Show Report
 * (a modal preview of the report for that choice) and Exit. What differs between the
 * reports is their AccessReportDefinition.
 */
class AccessReportForm : public app::ReportForm
{
    Q_OBJECT

public:
    AccessReportForm(const AccessReportDefinition &definition, QWidget *parent);
    ~AccessReportForm() override;

    static app::ReportDeclaration declaration(const AccessReportDefinition &definition);

private:
    void lookUpName(bool picked);
    std::optional<report::Report> showReport();

    const AccessReportDefinition &m_definition;
    AccessReportGateway m_queries;
    QLineEdit *m_txtName = nullptr;
};

} // namespace qeb::access
