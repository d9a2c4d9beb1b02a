// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/TempRegistrationDeclaration.h"

namespace qeb::vehicle {

// Builds the declaration for windows that differ only in name, criteria, checks and two callbacks.
// The callbacks are moved into the Report and Clear actions, which run them on the form when
// pressed.
app::ReportDeclaration tempRegistrationDeclaration(
    const QString &name, const QString &caption, std::vector<app::ReportCriterion> criteria,
    std::vector<app::ReportCheck> checks,
    std::function<std::optional<report::Report>(app::ReportForm &)> step,
    std::function<void(app::ReportForm &)> clear)
{
    app::ReportAction print{QStringLiteral("cmdReport"), QStringLiteral("Report")};
    print.checks = std::move(checks);
    print.step = std::move(step);
    print.preview = report::PreviewMode::Modeless;
    app::ReportAction clearAll{QStringLiteral("cmdClear"), QStringLiteral("Clear")};
    // Wraps the plain clear callback in the signature of a step; it returns nothing because
    // clearing prints no report.
    clearAll.step = [clear = std::move(clear)](
                        app::ReportForm &form) -> std::optional<report::Report> {
        clear(form);
        return std::nullopt;
    };
    clearAll.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    // Called on the fresh declaration, before the Enter settings, so that those have the last
    // word.
    app::handleNamedKeysOnly(d);
    // Enter in any control moves on, a button too: it never presses one.
    d.enterMovesFocus = true;
    d.enterClicksFocusedButton = false;
    d.name = name;
    d.caption = caption;
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = std::move(criteria);
    d.actions = {print, clearAll};
    d.exitCaption = QStringLiteral("Exit");
    return d;
}

} // namespace qeb::vehicle
