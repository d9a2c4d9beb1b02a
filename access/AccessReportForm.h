// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessReportQueries.h"
#include "access/AccessReportDefinition.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qeb::access {

/**
 * @brief The window every access report shares: a choice of user or menu, Show Report
 * (a modal preview of the report for that choice) and Exit. What differs between the
 * reports is their AccessReportDefinition.
 */
class AccessReportForm : public ui::Form
{
    Q_OBJECT

public:
    AccessReportForm(const AccessReportDefinition &definition, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void formLoad();
    void lookUpName(bool picked);
    void showReport();

    const AccessReportDefinition &m_definition;
    AccessReportQueries m_queries;
    QComboBox *m_cmbUser = nullptr;
    QLineEdit *m_txtName = nullptr;
    QPushButton *m_cmdReport = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::access
