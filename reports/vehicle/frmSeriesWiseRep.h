// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/vehicle/SeriesWiseReport.h"

#include <stdexcept>

namespace qeb::ui {
class ReportListView;
}

namespace qeb::vehicle {

/// The approved transactions of one kind per registration series, their totals printed, and
/// the vehicles of one series.
class frmSeriesWiseRep : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmSeriesWiseRep(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
    /// The error View shows for @p error, the field of @p form forgotten.
    static std::runtime_error viewFailed(const app::ReportForm &form, const std::exception &error);
    std::optional<report::Report> viewReport();
    void fillSeriesList(const db::Recordset &rows);
    void printSeriesTotals(const db::Recordset &rows, const QDate &from, const QDate &to);
    std::optional<report::Report> printDetail();
    void clearAll();
    void setViewState(bool view);
    void emptyList();
    SeriesWiseReport::Heading heading() const;

    ui::ReportListView *m_list = nullptr;
    int m_field = -1;
    QString m_state = QStringLiteral("V");
};

} // namespace qeb::vehicle
