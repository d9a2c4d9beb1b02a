// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/vehicle/VehicleCountReport.h"
#include "reports/vehicle/VehicleCriteria.h"

namespace qeb::ui {
class ReportListView;
}

namespace qeb::vehicle {

/// The total-vehicle window: a period, status and grouping, counted into the summary list
/// (and printed once the list holds rows), the vehicles behind one row, and the workbook of
/// approved vehicles.
class frmRegRptSearch : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRegRptSearch(QWidget *parent = nullptr);

    VehicleCriteria criteria() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    static app::ReportDeclaration declaration();
    /// The summary list, the export's progress and count, and the export's instruction.
    QWidget *buildContent();
    void priceClicked();
    void showPrice(bool on);
    void emptyList();
    std::optional<report::Report> summary();
    std::optional<report::Report> detail();
    /// The office and the server's date and time that head both printouts.
    static VehicleCountReport::Heading heading();
    void exportWorkbook();
    void clearAll();

    ui::ReportListView *m_list = nullptr;
    bool m_heightGiven = false;
};

} // namespace qeb::vehicle
