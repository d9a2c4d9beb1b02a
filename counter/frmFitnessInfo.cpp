// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmFitnessInfo.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "counter/CounterFitnessGateway.h"
#include "counter/FitnessReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::counter {

namespace {

/// A typed date the report cannot read is refused as the database refused it, naming the
/// text typed; the focus stays where it is.
app::ReportCheck readable(const QString &control)
{
    // Only whether validDate() returns an empty text matters here: empty means the date passes.
    // Its placeholder wording "invalid" never reaches the user, because the wrapper below replaces
    // it with the full sentence.
    app::ReportCheck check = app::reportChecks::validDate(control, QStringLiteral("invalid"));
    // The original test is moved into the capture before the new one is assigned, so the wrapper
    // calls the old test and not itself. The control name is captured by value because the check
    // outlives this call.
    check.test = [control, valid = std::move(check.test)](const app::ReportForm &form) {
        return valid(form).isEmpty()
                   ? QString()
                   : QStringLiteral("The date \"%1\" is not a valid date.").arg(form.text(control));
    };
    check.focusOn(QString()).shownAs(ui::MessageKind::Critical);
    return check;
}

} // namespace

// Builds only a description of the window; the database work sits in lambdas that are stored in it
// and run later.
app::ReportDeclaration frmFitnessInfoDeclaration()
{
    using app::ReportCriterion;
    const QString from = QStringLiteral("mskFromDate");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {readable(from), readable(to)};
    // The step outlives this function, so it holds copies of the two control names. The gateway is
    // made anew for each run.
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
    // The date boxes are declared unchecked, so the tests in generate.checks are what refuse a bad
    // date. The officer box starts at index 0, which is the fixed entry for all officers and not
    // one read from the database.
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
    // The window drops Enter after sending a Tab: a focused button is left, not pressed.
    d.enterClicksFocusedButton = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

} // namespace qeb::counter
