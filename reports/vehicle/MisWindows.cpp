// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/MisWindows.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/vehicle/MisReports.h"
#include "reports/vehicle/frmApprovalPending.h"
#include "reports/vehicle/frmDtRpt.h"
#include "reports/vehicle/frmRegRptSearch.h"

namespace qeb::vehicle {

// ---- BOT report ----

app::ReportDeclaration frmReportBotDeclaration()
{
    // from and to hold the names of the two date boxes. The criteria create the boxes under these
    // names, and the checks and the step look them up by the same strings, so each name must stay
    // the same in all three places.
    const QString from = QStringLiteral("mskedFormDt");
    const QString to = QStringLiteral("mskedToDt");
    app::ReportAction generate{QStringLiteral("cmdGenr"), QStringLiteral("&Generate...")};
    const QString invalid = QStringLiteral("Please Insert A Valid Date. ! ");
    // Both boxes share one message, and the from date stands first in the list.
    generate.checks = {app::reportChecks::validDate(from, invalid),
                       app::reportChecks::validDate(to, invalid)};
    // The step is kept in the declaration and runs long after this function has returned, so it
    // captures the names by value; references would dangle. The connection, the licence schema and
    // the office heading are read inside it, at each press of Generate, not when the window is
    // registered.
    generate.step = [from, to](app::ReportForm &form) {
        auto printout = botReport(db::cnnMain(), form.date(from), form.date(to),
                                  app::licenceSchema(), app::globals().strOfficeHead);
        // An empty result is turned into a refusal here instead of being returned, so the message
        // can carry the name of the from box with it.
        if (!printout)
            throw app::ReportRefused(
                {QStringLiteral("There Is No Such Record On This Date Or User"), from});
        return printout;
    };
    generate.preview = report::PreviewMode::ModalMaximized;
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportBot");
    d.caption = QStringLiteral("BOT REPORT :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter The Date :");
    d.criteria = {app::ReportCriterion::maskedDate(from, QStringLiteral("From Date :"))
                      .labelled(QStringLiteral("Label2")),
                  app::ReportCriterion::maskedDate(to, QStringLiteral("To Date :"))
                      .labelled(QStringLiteral("Label1"))};
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    // The window sees every key first and sends a Tab for Enter, which goes on to press a
    // focused button.
    return d;
}

// ---- Goods permits ----

app::ReportDeclaration frmGoodsPermitReportShowDeclaration()
{
    const QString from = QStringLiteral("mskFromDate");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction show{QStringLiteral("cmdDetailReport"), QStringLiteral("Show")};
    // Each box is first tested for being filled and then for holding a real date, so an empty box
    // has its own message. The from box comes before the to box.
    show.checks = {
        app::reportChecks::given(from, QStringLiteral("Enter From Date")),
        app::reportChecks::validDate(from, QStringLiteral("Invalid From Date.")),
        app::reportChecks::given(to, QStringLiteral("Enter To Date")),
        app::reportChecks::validDate(to, QStringLiteral("Invalid To Date.")),
    };
    // The range is passed on twice, as dates and as the text standing in the boxes. The server's
    // date and time are fetched at the press, so a window left open still prints current ones.
    show.step = [from, to](app::ReportForm &form) {
        return goodsPermits(db::cnnMain(), form.date(from), form.date(to), form.text(from),
                            form.text(to), app::globals().strOfficeHead, app::getServerDateText(),
                            app::getServerTimeText());
    };
    // goodsPermits returns nothing when it has no report to give; this is the text for that case.
    show.noRows = QStringLiteral("Criteria Mismatch");
    show.errorKind = ui::MessageKind::Plain;
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmGoodsPermitReportShow");
    d.caption = QStringLiteral("Goods Permit Report Show");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter From Date And To Date");
    // Both boxes are marked uncheckedDate, which leaves the validity of the dates to the checks of
    // the Show action above.
    d.criteria = {app::ReportCriterion::maskedDate(from, QStringLiteral("From Date:"))
                      .labelled(QStringLiteral("lblFromDate"))
                      .uncheckedDate(),
                  app::ReportCriterion::maskedDate(to, QStringLiteral("To Date:"))
                      .labelled(QStringLiteral("lblToDate"))
                      .uncheckedDate()
                      .beside()};
    d.actions = {show};
    d.exitCaption = QStringLiteral("Exit");
    return d;
}

// ---- Complete fee report ----

app::ReportDeclaration frmAllReportDeclaration()
{
    const QString from = QStringLiteral("mskFromdt");
    const QString to = QStringLiteral("mskTodt");
    app::ReportAction print{QStringLiteral("cmdUpdate"), QStringLiteral("Print")};
    // The order matters: both boxes must be filled and valid before inOrder compares them, since a
    // comparison needs two real dates. The two messages about the to date name the from box for
    // the focus. The order check names no box and is the one shown as critical.
    print.checks = {
        app::reportChecks::given(from, QStringLiteral("Please give a valid from date")),
        app::reportChecks::given(to, QStringLiteral("Please give a valid to date")).focusOn(from),
        app::reportChecks::validDate(to, QStringLiteral("Invalid to date")).focusOn(from),
        app::reportChecks::validDate(from, QStringLiteral("Invalid from date")),
        app::reportChecks::inOrder(from, to, QStringLiteral("From Date is greater than to date"))
            .focusOn(QString())
            .shownAs(ui::MessageKind::Critical),
    };
    // Only the two dates go to feesPerUser; unlike the goods permits, this report is given no
    // office heading and no server time.
    print.step = [from, to](app::ReportForm &form) {
        return feesPerUser(db::cnnMain(), form.date(from), form.date(to));
    };
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmAllReport");
    d.caption = QStringLiteral("Complete Report For K.M.S.");
    d.criteriaCaption = QStringLiteral("Enter The Date");
    d.criteria = {app::ReportCriterion::maskedDate(from, QStringLiteral("From Date:")).uncheckedDate(),
                  app::ReportCriterion::maskedDate(to, QStringLiteral("To Date:")).uncheckedDate()};
    d.actions = {print};
    d.exitCaption = QStringLiteral("Exit");
    d.enterMovesFocus = true;
    return d;
}

// ---- Bulk temporary certificates ----

app::ReportDeclaration frmBulkTempRegnDeclaration()
{
    const QString day = QStringLiteral("mskDt");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate")};
    // One day is asked for, not a range, so there is no order check; the box has to be filled and
    // then hold a real date before the step reads it.
    generate.checks = {
        app::reportChecks::given(day, QStringLiteral("Please enter the date.")),
        app::reportChecks::validDate(day, QStringLiteral("Please Insert A Valid Date. ! ")),
    };
    // tempCertificates gets the single day as a date, together with the office heading and the
    // server's date as they are at the press of Generate.
    generate.step = [day](app::ReportForm &form) {
        return tempCertificates(db::cnnMain(), form.date(day), app::globals().strOfficeHead,
                                app::getServerDateText());
    };
    generate.noRows = QStringLiteral("No Records");
    generate.preview = report::PreviewMode::ModalMaximized;
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmBulkTempRegn");
    d.caption = QStringLiteral("Temporary Regn.Certificate(Bulk)");
    d.criteriaCaption = QStringLiteral("Enter Date");
    d.criteria = {app::ReportCriterion::maskedDate(day)};
    d.actions = {generate};
    // No keys of its own; the focused box wears the office's green, its text selected.
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    // The date box refuses a half-typed date when it is left, and no key closes the window:
    // Exit leaves without that check.
    d.exitSkipsChecks = true;
    return d;
}

// Windows come in two sorts. The first three have a class of their own and are registered with a
// factory that makes a new form on each call; the other four are described by a declaration alone,
// whose name field identifies them. A new window without its own class needs a declaration
// function and one more registerReportWindow line.
void registerVehicleReportWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmRegRptSearch"), [] { return new frmRegRptSearch; });
    registry.add(QStringLiteral("frmApprovalPending"), [] { return new frmApprovalPending; });
    registry.add(QStringLiteral("frmDtRpt"), [] { return new frmDtRpt; });
    // The declarations are built once, here. Whatever may change while the program runs, such as
    // the office heading or the server's date, therefore has to be read inside a step and not in
    // the declaration function.
    app::registerReportWindow(frmReportBotDeclaration());
    app::registerReportWindow(frmGoodsPermitReportShowDeclaration());
    app::registerReportWindow(frmAllReportDeclaration());
    app::registerReportWindow(frmBulkTempRegnDeclaration());
}

} // namespace qeb::vehicle
