// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmNewVehRpt.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "counter/ApprovalReport.h"
#include "counter/CounterRegistrationStatusGateway.h"
#include "platform/db/Connections.h"

namespace qeb::counter {

namespace {

// Describes a report window as data instead of building widgets: one day criterion and two buttons
// that share a recipe. Each button carries a check that the day is given and a step that opens a
// gateway on the main connection, fills its report for that day and the office head's name, and
// refuses when nothing comes back. The key defined here ties the criterion, the check, the date
// read and the refusal's focus together, so all four must name the same control.
const QString kApprovalDay = QStringLiteral("mskedrptdt");

/// A day without approvals refuses with the focus back in the date box.
std::optional<report::Report> orRefuse(std::optional<report::Report> printout)
{
    if (!printout)
        throw app::ReportRefused(
            {QStringLiteral("There Is No Such Record On This Date"), kApprovalDay});
    return printout;
}

} // namespace

app::ReportDeclaration frmNewVehRptDeclaration()
{
    using app::ReportCriterion;
    using Fill = std::optional<report::Report> (*)(CounterRegistrationStatusGateway &,
                                                   const QDate &, const QString &);
    // Both buttons differ only in name, caption and fill function; what is set in this lambda
    // holds for both.
    const auto approvals = [](const QString &name, const QString &caption, Fill fill) {
        app::ReportAction action{name, caption};
        action.checks = {app::reportChecks::given(kApprovalDay, QStringLiteral("Enter Date"))};
        // The fill pointer is captured by value because the step runs after this function has
        // returned. The gateway is built at each run, so the declaration holds no connection.
        action.step = [fill](app::ReportForm &form) {
            CounterRegistrationStatusGateway registrations(db::cnnMain());
            return orRefuse(
                fill(registrations, form.date(kApprovalDay), app::globals().strOfficeHead));
        };
        action.preview = report::PreviewMode::ModalMaximized;
        return action;
    };
    app::ReportAction newVehicles = approvals(
        QStringLiteral("cmdGen"), QStringLiteral("&NewVehicle"), &ApprovalReport::newVehicles);
    // Set on this action alone, and before it is copied into the list of actions below; a later
    // change would not reach the declaration.
    newVehicles.orientation = QPageLayout::Landscape;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmNewVehRpt");
    d.caption = QStringLiteral("Approval Report (Vehicle) : ");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter The Report Date :");
    d.criteria = {ReportCriterion::maskedDate(kApprovalDay)};
    d.actions = {newVehicles, approvals(QStringLiteral("Command1"), QStringLiteral("&AllVehicle"),
                                        &ApprovalReport::allVehicles)};
    d.exitCaption = QStringLiteral("&Exit");
    d.escape = app::ReportEscape::FocusesExit;
    // The window drops Enter after sending a Tab: a focused button is left, not pressed.
    d.enterClicksFocusedButton = false;
    // Its counter's keys are each window's own and name no focus look.
    d.focusHighlight = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

} // namespace qeb::counter
