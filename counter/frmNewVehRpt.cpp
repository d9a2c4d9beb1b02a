// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterReportWindows.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "counter/ApprovalReport.h"
#include "counter/CounterFitnessGateway.h"
#include "counter/CounterRegistrationStatusGateway.h"
#include "counter/FitnessReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

namespace qeb::counter {

namespace {

const QString kDateBox = QStringLiteral("mskedrptdt");

/// A day without approvals refuses with the focus back in the date box.
std::optional<report::Report> orRefuse(std::optional<report::Report> printout)
{
    if (!printout)
        throw app::ReportRefused(
            {QStringLiteral("There Is No Such Record On This Date"), kDateBox});
    return printout;
}

/// A typed date the report cannot read is refused as the database refused it.
app::ReportCheck readable(const QString &control)
{
    app::ReportCheck check;
    check.test = [control](const app::ReportForm &form) {
        auto *box = form.control<ui::MaskedDateBox>(control);
        return box->isValidDate()
                   ? QString()
                   : QStringLiteral("The date \"%1\" is not a valid date.").arg(box->maskedText());
    };
    check.kind = ui::MessageKind::Critical;
    return check;
}

} // namespace

app::ReportDeclaration frmNewVehRptDeclaration()
{
    using app::ReportCriterion;
    app::ReportAction newVehicles{QStringLiteral("cmdGen"), QStringLiteral("&NewVehicle")};
    newVehicles.checks = {app::reportChecks::given(kDateBox, QStringLiteral("Enter Date"))};
    newVehicles.step = [](app::ReportForm &form) {
        // Portrait again whatever becomes of the click; landscape only for the preview.
        print::PageOrientation::set(print::PageOrientation::Portrait);
        CounterRegistrationStatusGateway registrations(db::cnnMain());
        return orRefuse(ApprovalReport::newVehicles(registrations, form.date(kDateBox),
                                                    app::globals().strOfficeHead));
    };
    newVehicles.preview = report::PreviewMode::ModalMaximized;
    newVehicles.orientation = QPageLayout::Landscape;

    app::ReportAction allVehicles{QStringLiteral("Command1"), QStringLiteral("&AllVehicle")};
    allVehicles.checks = newVehicles.checks;
    allVehicles.step = [](app::ReportForm &form) {
        CounterRegistrationStatusGateway registrations(db::cnnMain());
        return orRefuse(ApprovalReport::allVehicles(registrations, form.date(kDateBox),
                                                    app::globals().strOfficeHead));
    };
    allVehicles.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmNewVehRpt");
    d.caption = QStringLiteral("Approval Report (Vehicle) : ");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter The Report Date :");
    d.criteria = {ReportCriterion::maskedDate(kDateBox)};
    d.actions = {newVehicles, allVehicles};
    d.exitCaption = QStringLiteral("&Exit");
    d.escape = app::ReportEscape::FocusesExit;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

app::ReportDeclaration frmFitnessInfoDeclaration()
{
    using app::ReportCriterion;
    const QString from = QStringLiteral("mskFromDate");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {readable(from), readable(to)};
    generate.step = [from, to](app::ReportForm &form) {
        CounterFitnessGateway inspections(db::cnnMain());
        return FitnessReport::fill(inspections, form.date(from), form.date(to),
                                   form.text(QStringLiteral("cboMVIOfficer")),
                                   app::globals().strOfficeHead, db::cnnMain().serverNow());
    };
    generate.noRows = FitnessReport::noRows();
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmFitnessInfo");
    d.caption = QStringLiteral("Fitness Validity Info :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Report Regarding Fitness :");
    d.criteria = {
        ReportCriterion::choice(QStringLiteral("cboMVIOfficer"), QStringLiteral("MVI Officer :"))
            .labelled(QStringLiteral("Label1"))
            .offering({FitnessReport::allOfficers()})
            .offeringRowsFrom(
                [](db::Connection &cnn) { return CounterFitnessGateway(cnn).officers(); })
            .rowsErrorsShownAs(ui::MessageKind::Critical, QString(ui::kApplicationTitle),
                               QStringLiteral("ERROR :"))
            .startingAt(0),
        ReportCriterion::maskedDate(from, QStringLiteral("From :"))
            .labelled(QStringLiteral("Label2"))
            .uncheckedDate(),
        ReportCriterion::maskedDate(to, QStringLiteral("To :"))
            .labelled(QStringLiteral("Label3"))
            .uncheckedDate(),
    };
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    d.escape = app::ReportEscape::FocusesExit;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

} // namespace qeb::counter
