// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/licence/LicSchoolGateway.h"

class QLabel;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::licence {

/// The licences of one or all driving schools by activation or push date: listed by Show,
/// printed by Print with the rows of the last Show.
class frmDrivingSchoolReport : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDrivingSchoolReport(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    /// Fills the two choices and empties the date boxes (and the list when @p reset).
    void load(bool reset);
    void listLicences();
    std::optional<report::Report> print();

    ui::ReportListView *m_list = nullptr;
    QLabel *m_message = nullptr;
    /// What the last Show that passed its checks listed.
    std::optional<SchoolListing> m_kept;
};

} // namespace qeb::licence
