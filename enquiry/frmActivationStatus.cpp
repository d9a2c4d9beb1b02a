// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmActivationStatus.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "enquiry/RcActivationReport.h"
#include "platform/db/Connections.h"

namespace qeb::enquiry {

namespace {
// Declares a report window that asks for two dates and previews the registration card activations
// between them. The constructor passes declaration() to the base class, which gets criteria,
// checks, action and key handling as data. The two names here tie these together: the same string
// creates a date box, names it in its check and reads its value in the step.
const QString kActFrom = QStringLiteral("mskedFormDt");
const QString kActTo = QStringLiteral("mskedToDt");
} // namespace

frmActivationStatus::frmActivationStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmActivationStatus::declaration()
{
    using app::ReportCriterion;
    app::ReportAction generate{QStringLiteral("cmdGenr"), QStringLiteral("&Generate...")};
    generate.checks = {app::reportChecks::given(kActFrom, QStringLiteral("Enter From Date.")),
                       app::reportChecks::given(kActTo, QStringLiteral("Enter To Date."))};
    // The form comes in as a parameter and nothing is captured, because declaration() is static
    // and runs before the form exists.
    generate.step = [](app::ReportForm &form) {
        auto printout = RcActivationReport::fill(db::cnnMain(), form.date(kActFrom), form.date(kActTo),
                                                 app::globals().strOfficeHead);
        if (!printout) {
            // An empty result leaves the step as an exception that carries the message and the
            // name of the From box.
            throw app::ReportRefused(
                {QStringLiteral("There Is No Such Record On This Date Or User"), kActFrom});
        }
        return printout;
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmActivationStatus");
    d.caption = QStringLiteral("Smart Card Activation Status :");
    d.criteriaCaption = QStringLiteral("Enter The Activation Date :");
    d.criteria = {ReportCriterion::maskedDate(kActFrom, QStringLiteral("From Date :"))
                      .labelled(QStringLiteral("Label2")),
                  ReportCriterion::maskedDate(kActTo, QStringLiteral("To Date :"))
                      .labelled(QStringLiteral("Label1"))
                      .beside()};
    // Copies the action, so generate must be complete by this point.
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    // Esc closes from any control; Enter moves on once the box's date passes, and presses a
    // focused button, as the key the window's Tab leaves in place does, the Tab then moving on
    // from it.
    d.escape = app::ReportEscape::Closes;
    d.enterMovesFocus = true;
    d.enterMovesOnAfterClick = true;
    return d;
}

} // namespace qeb::enquiry
