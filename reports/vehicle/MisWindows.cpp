// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/MisWindows.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/vehicle/MisReports.h"
#include "reports/vehicle/frmRegRptSearch.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::vehicle {

namespace {

QRadioButton *option(QWidget *frame, const char *name, const char *caption)
{
    auto *button = ui::named(new QRadioButton(QString::fromLatin1(caption), frame),
                             QString::fromLatin1(name));
    frame->layout()->addWidget(button);
    return button;
}

app::ReportCheck check(std::function<bool(const app::ReportForm &)> refused, const QString &text,
                       const QString &focus = {})
{
    app::ReportCheck c;
    c.test = [refused = std::move(refused), text](const app::ReportForm &form) {
        return refused(form) ? text : QString();
    };
    c.focus = focus;
    return c;
}

} // namespace

// ---- Day-wise approvals ----

frmDtRpt::frmDtRpt(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = ui::named(new QGroupBox(QStringLiteral("Select Report Type  ::")),
                            QStringLiteral("Frame2"));
    new QVBoxLayout(frame);
    option(frame, "optSeriesWise", "Series Wise")->setChecked(true);
    option(frame, "optClassWise", "Class Wise");
    option(frame, "OptDetailReport", "Detail Report");
    option(frame, "optServiceWise", "Service Wise");
    option(frame, "optNewAppl", "New Regn Application");
    addContent(frame);
}

app::ReportDeclaration frmDtRpt::declaration()
{
    app::ReportAction report{QStringLiteral("cmdRpt"), QStringLiteral("Report")};
    report.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static const struct
        {
            const char *name;
            DayWiseKind kind;
        } kinds[] = {{"optSeriesWise", DayWiseKind::Series},
                     {"optClassWise", DayWiseKind::Class},
                     {"OptDetailReport", DayWiseKind::Detail},
                     {"optServiceWise", DayWiseKind::Service},
                     {"optNewAppl", DayWiseKind::NewApplications}};
        for (const auto &k : kinds) {
            if (!form.control<QRadioButton>(QString::fromLatin1(k.name))->isChecked())
                continue;
            auto printout = dayWiseApprovals(
                db::cnnMain(), k.kind, form.date(QStringLiteral("MaskEdBox1")),
                form.date(QStringLiteral("MaskEdBox2")), app::globals().strOfficeHead,
                app::getServerDateText());
            if (!printout && k.kind == DayWiseKind::NewApplications)
                throw app::ReportRefused({QStringLiteral("No Records")});
            return printout;
        }
        return std::nullopt;
    };
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmDtRpt");
    d.caption = QStringLiteral("Date Wise Report for Registration");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter Date of Registration :");
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("MaskEdBox1"),
                                                   QStringLiteral("From  Date  ::"))
                      .labelled(QStringLiteral("Label1"))
                      .showingMonthName(),
                  app::ReportCriterion::datePicker(QStringLiteral("MaskEdBox2"),
                                                   QStringLiteral("To  Date  ::"))
                      .labelled(QStringLiteral("Label2"))
                      .showingMonthName()
                      .beside()};
    d.actions = {report};
    return d;
}

// ---- Approval pending ----

frmApprovalPending::frmApprovalPending(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = ui::named(new QGroupBox(QStringLiteral("Select Appropriate Option And Take Print")),
                            QStringLiteral("frmMainFr"));
    auto *column = new QVBoxLayout(frame);
    auto *side = new QWidget(frame);
    new QHBoxLayout(side);
    option(side, "optDL", "DL");
    option(side, "optRC", "RC");
    column->addWidget(side);
    auto *period = ui::named(new QGroupBox(frame), QStringLiteral("frmMonth"));
    new QHBoxLayout(period);
    option(period, "optSixMonth", "Last Six Month");
    option(period, "optAllWise", "All Pending Case");
    column->addWidget(period);
    addContent(frame);
}

app::ReportDeclaration frmApprovalPending::declaration()
{
    auto chosen = [](const char *name) {
        return [name](const app::ReportForm &form) {
            return form.control<QRadioButton>(QString::fromLatin1(name))->isChecked();
        };
    };
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&Print")};
    print.checks = {
        check([chosen](const app::ReportForm &f) { return !chosen("optDL")(f) && !chosen("optRC")(f); },
              QStringLiteral("Check DL/RC")),
        check([chosen](const app::ReportForm &f) {
            return !chosen("optSixMonth")(f) && !chosen("optAllWise")(f);
        }, QStringLiteral("Check Last Six Month/All Case")),
        check([chosen](const app::ReportForm &f) {
            return chosen("optDL")(f) && app::licenceSchema().isEmpty();
        }, QStringLiteral("DL Connection Not Found!")),
    };
    print.step = [chosen](app::ReportForm &form) {
        return approvalPending(db::cnnMain(), chosen("optDL")(form), chosen("optSixMonth")(form),
                               app::licenceSchema(),
                               app::getServerDateText() + QLatin1Char(' ') + app::getServerTimeText());
    };
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmApprovalPending");
    d.caption = QStringLiteral("ApprovalPending");
    d.actions = {print};
    d.exitCaption = QStringLiteral("&Exit");
    return d;
}

// ---- BOT report ----

app::ReportDeclaration frmReportBotDeclaration()
{
    const QString from = QStringLiteral("mskedFormDt");
    const QString to = QStringLiteral("mskedToDt");
    app::ReportAction generate{QStringLiteral("cmdGenr"), QStringLiteral("&Generate...")};
    const QString invalid = QStringLiteral("Please Insert A Valid Date. ! ");
    generate.checks = {app::reportChecks::validDate(from, invalid),
                       app::reportChecks::validDate(to, invalid)};
    generate.step = [from, to](app::ReportForm &form) {
        auto printout = botReport(db::cnnMain(), form.date(from), form.date(to),
                                  app::licenceSchema(), app::globals().strOfficeHead);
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
    return d;
}

// ---- Goods permits ----

app::ReportDeclaration frmGoodsPermitReportShowDeclaration()
{
    const QString from = QStringLiteral("mskFromDate");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction show{QStringLiteral("cmdDetailReport"), QStringLiteral("Show")};
    show.checks = {
        app::reportChecks::given(from, QStringLiteral("Enter From Date")),
        app::reportChecks::validDate(from, QStringLiteral("Invalid From Date.")),
        app::reportChecks::given(to, QStringLiteral("Enter To Date")),
        app::reportChecks::validDate(to, QStringLiteral("Invalid To Date.")),
    };
    show.step = [from, to](app::ReportForm &form) {
        return goodsPermits(db::cnnMain(), form.date(from), form.date(to), form.text(from),
                            form.text(to), app::globals().strOfficeHead, app::getServerDateText(),
                            app::getServerTimeText());
    };
    show.noRows = QStringLiteral("Criteria Mismatch");
    show.errorKind = ui::MessageKind::Plain;
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmGoodsPermitReportShow");
    d.caption = QStringLiteral("Goods Permit Report Show");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter From Date And To Date");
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
    print.checks = {
        app::reportChecks::given(from, QStringLiteral("Please give a valid from date")),
        app::reportChecks::given(to, QStringLiteral("Please give a valid to date")).focusOn(from),
        app::reportChecks::validDate(to, QStringLiteral("Invalid to date")).focusOn(from),
        app::reportChecks::validDate(from, QStringLiteral("Invalid from date")),
        app::reportChecks::inOrder(from, to, QStringLiteral("From Date is greater than to date"))
            .focusOn(QString())
            .shownAs(ui::MessageKind::Critical),
    };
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
    generate.checks = {
        app::reportChecks::given(day, QStringLiteral("Please enter the date.")),
        app::reportChecks::validDate(day, QStringLiteral("Please Insert A Valid Date. ! ")),
    };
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
    // No keys of its own.
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    d.focusHighlight = false;
    return d;
}

void registerVehicleReportWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmRegRptSearch"), [] { return new frmRegRptSearch; });
    registry.add(QStringLiteral("frmDtRpt"), [] { return new frmDtRpt; });
    registry.add(QStringLiteral("frmApprovalPending"), [] { return new frmApprovalPending; });
    app::registerReportWindow(frmReportBotDeclaration());
    app::registerReportWindow(frmGoodsPermitReportShowDeclaration());
    app::registerReportWindow(frmAllReportDeclaration());
    app::registerReportWindow(frmBulkTempRegnDeclaration());
}

} // namespace qeb::vehicle
