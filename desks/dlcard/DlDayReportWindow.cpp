// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlDayReportWindow.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "desks/dlcard/DlDayReport.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

namespace qeb::dlcard {

namespace {
// Describes the day report window as data for the generic report form and supplies the step behind
// its Generate button. declaration() names the controls, the date check and the two tick boxes.
// The step reads those controls back by the same names and hands their values to generate(), which
// builds a DlDayReport for the current user. A day without rows leaves generate() as a
// ReportRefused exception that carries the message and the date field's name.
const QString kDate = QStringLiteral("mskedrptdt");
} // namespace

// declaration() has to be static, as it runs to make the base class's argument, before the form
// itself exists.
DlDayReportWindow::DlDayReportWindow(Source source, const QString &name, const QString &caption,
                                     QWidget *parent)
    : app::ReportForm(declaration(source, name, caption), parent)
{
}

app::ReportDeclaration DlDayReportWindow::declaration(Source source, const QString &name,
                                                      const QString &caption)
{
    using app::ReportCriterion;
    const bool batch = source == Source::BatchReceipts;
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {
        app::reportChecks::validDate(kDate, QStringLiteral("Please Insert A Valid Date. ! "))};
    // The source is captured by value because the step runs long after declaration() has returned.
    // The form arrives as an argument, so no window pointer is kept.
    generate.step = [source](app::ReportForm &form) {
        return DlDayReportWindow::generate(source, form.date(kDate),
                                           form.ticked(QStringLiteral("chkCon")),
                                           form.ticked(QStringLiteral("chkDet")));
    };
    generate.preview = report::PreviewMode::ModalMaximized;
    generate.errorTitle = batch ? QString(ui::kMainWindowTitle) : QString(ui::kApplicationTitle);

    // Both boxes share the group "kind", which makes them exclude each other.
    const auto tick = [](const char *name, const char *text) {
        return ReportCriterion::tick(QString::fromLatin1(name), QString::fromLatin1(text))
            .exclusive(QStringLiteral("kind"));
    };
    app::ReportDeclaration d;
    d.name = name;
    d.caption = caption;
    d.criteriaFrame = QStringLiteral("Frame1");
    if (!batch)
        d.criteriaCaption = QStringLiteral("Report Regarding Driving License Card :");
    d.criteria = {ReportCriterion::maskedDate(kDate, QStringLiteral("Enter The Report Date :"))
                      .labelled(QStringLiteral("Label1"))};
    // The two windows list the same boxes in opposite order, and the batch one also sets its own
    // tab order, starting at the boxes instead of the date.
    if (batch) {
        d.criteria.push_back(tick("chkCon", "Consolidated Report :"));
        d.criteria.push_back(tick("chkDet", "Details Report :"));
        d.tabOrder = {QStringLiteral("chkCon"), QStringLiteral("chkDet"), kDate,
                      QStringLiteral("cmdGen"), QStringLiteral("cmdExit")};
    } else {
        d.criteria.push_back(tick("chkDet", "Details Report :"));
        d.criteria.push_back(tick("chkCon", "Consolidated Report :"));
    }
    // The action is copied into the list here, so a change made to generate after this line would
    // not reach the window.
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    d.buttonFrame = QStringLiteral("Frame2");
    d.escape = app::ReportEscape::FocusesExit;
    // The window drops Enter after sending a Tab: a focused button is left, not pressed.
    d.enterClicksFocusedButton = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

std::optional<report::Report> DlDayReportWindow::generate(Source source, const QDate &day,
                                                          bool consolidated, bool details)
{
    DlDayReport report(db::cnnMain(), app::licenceSchema(), source,
                       app::globals().strCurrentUser, day);
    // Asked before the kind of report is looked at, so a day without rows is refused even when no
    // box is ticked.
    if (!report.userHasRows()) {
        if (source == Source::BatchReceipts) {
            throw app::ReportRefused(
                {QStringLiteral("There Is No Such Record On This Date and/Or User."), kDate,
                 ui::MessageKind::Information, QString(ui::kMainWindowTitle)});
        }
        throw app::ReportRefused({QStringLiteral("Please Check Your User ID !!!"), kDate});
    }
    // Consolidated is tested first and would win if both flags were set.
    if (consolidated)
        return report.consolidated(app::globals().strOfficeHead);
    if (details)
        return report.details(app::globals().strOfficeHead);
    // With neither box ticked there is no report and no refusal either.
    return std::nullopt;
}

} // namespace qeb::dlcard
