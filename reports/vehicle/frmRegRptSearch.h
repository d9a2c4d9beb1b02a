// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/vehicle/VehicleCountReport.h"
#include "reports/vehicle/VehicleCriteria.h"

#include <functional>

class QLineEdit;
class QRadioButton;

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

    /// Where the workbook is saved (a save dialog unless replaced) and how it is then opened
    /// (the desktop's program for it unless replaced; false: it could not be); for tests.
    static void setWorkbookPathChooser(std::function<QString()> chooser);
    static void setWorkbookOpener(std::function<bool(const QString &)> opener);

    VehicleCriteria criteria() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static app::ReportDeclaration declaration();
    void priceClicked();
    QWidget *buildCriteria();
    void emptyList();
    void dateLeft(QLineEdit *box);
    std::optional<report::Report> summary();
    std::optional<report::Report> detail();
    /// The office and the server's date and time that head both printouts.
    static VehicleCountReport::Heading heading();
    void exportWorkbook();
    /// The first check of the export's dates and prices that fails; nothing when all pass.
    std::optional<app::ReportRefusal> exportRefusal() const;
    void clearAll();
    /// The refusal of the summary's criteria check, empty when they pass.
    QString criteriaRefusal(QString *focus, QString *title);

    ui::ReportListView *m_list = nullptr;
    QRadioButton *m_status[4] = {};
    bool m_heightGiven = false;
};

} // namespace qeb::vehicle
