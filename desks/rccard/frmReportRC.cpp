// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmReportRC.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "desks/rccard/RcDayReport.h"
#include "platform/db/Connections.h"

namespace qeb::rccard {

// Describes the day report window as data and leaves building and running it to app::ReportForm.
// declaration() is static because its result is needed before the base class exists. It ties one
// date and two exclusive ticks to a Generate action, whose step makes either the detailed or the
// consolidated report for the current user.
frmReportRC::frmReportRC(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmReportRC::declaration()
{
    using app::ReportCriterion;
    // This one name links the criterion, its check, the value read in the step and the refusal, so
    // it must be the same in all of them.
    const QString date = QStringLiteral("mskedrptdt");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {
        app::reportChecks::validDate(date, QStringLiteral("Please Insert A Valid Date. ! "))};
    // date is captured by value because the step is kept in the declaration and runs long after
    // this function has returned.
    generate.step = [date](app::ReportForm &form) -> std::optional<report::Report> {
        RcDayReport day(db::cnnMain(), app::globals().strCurrentUser, form.date(date));
        // A user without receipts for the day is refused before a report kind is looked at; the
        // refusal carries the date box's name along with the message.
        if (!day.userHasReceipts())
            throw app::ReportRefused({QStringLiteral("Please Check Your User ID !!!"), date});
        if (form.ticked(QStringLiteral("chkCon")))
            return day.consolidated(app::globals().strOfficeHead);
        if (form.ticked(QStringLiteral("chkDet")))
            return day.details();
        // With neither kind ticked there is no report to return.
        return std::nullopt;
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportRC");
    d.caption = QStringLiteral("Daywise Report Regarding Registration Certificate Card :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Report Regarding Registration Certificate Card :");
    d.criteria = {
        ReportCriterion::maskedDate(date, QStringLiteral("Enter The Report Date :"))
            .labelled(QStringLiteral("Label1")),
        ReportCriterion::tick(QStringLiteral("chkDet"), QStringLiteral("Details Report :"))
            .exclusive(QStringLiteral("kind")),
        ReportCriterion::tick(QStringLiteral("chkCon"), QStringLiteral("Consolidated Report :"))
            .exclusive(QStringLiteral("kind"))
            .beside(),
    };
    // The action is copied here, so its checks, step and preview mode must be set before this
    // line.
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    d.buttonFrame = QStringLiteral("Frame2");
    d.escape = app::ReportEscape::FocusesExit;
    // The window drops Enter after sending a Tab: a focused button is left, not pressed.
    d.enterClicksFocusedButton = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

} // namespace qeb::rccard
