// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfListWindow.h"

#include "platform/ui/ReportListView.h"

namespace qeb::enforcementreports {

// Both callables are moved into the action, so it can outlive the call that built it.
app::ReportAction enfListShow(const QString &name, const QString &caption,
                              std::vector<app::ReportCheck> checks,
                              std::function<void(app::ReportForm &)> fill)
{
    app::ReportAction show{name, caption};
    // The control is used without a null test: a window with this action must own a ReportListView
    // named kEnfListName.
    show.before = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(kEnfListName)->clearRows();
    };
    show.checks = std::move(checks);
    // The listing itself is the outcome, so the step hands back no report to print.
    show.step = [fill = std::move(fill)](app::ReportForm &form) -> std::optional<report::Report> {
        fill(form);
        return std::nullopt;
    };
    return show;
}

std::vector<app::ReportCriterion> enfWorkstationPeriod(const QString &from, const QString &to)
{
    using app::ReportCriterion;
    return {ReportCriterion::datePicker(from).from(ReportCriterion::Start::WorkstationToday),
            ReportCriterion::datePicker(to).from(ReportCriterion::Start::WorkstationToday).beside()};
}

} // namespace qeb::enforcementreports
