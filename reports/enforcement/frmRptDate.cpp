// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmRptDate.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/enforcement/EnfReportCashSummaryGateway.h"
#include "reports/enforcement/EnfDateWindowReports.h"
#include "reports/enforcement/EnfReportStatementGateway.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qeb::enforcementreports {

namespace {

// One window class serves several outputs. Each entry of rptDateSpecs() pairs a window name with
// an output, declaration() turns that pair into criteria, an OK action and a cancel button, and
// the constructor hands the result to app::ReportForm. The OK step reads the dates back with
// form.date() under the same names the pickers were declared with, so these two constants tie both
// ends together. The category-wise and group-wise steps return a report to the form, while the
// cash summary returns none and ends in frmRpt instead.
const QString kRptDateFrom = QStringLiteral("DTPicker1");
const QString kRptDateTo = QStringLiteral("DTPicker2");

} // namespace

const std::vector<RptDateSpec> &rptDateSpecs()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The text after the colon has to match the menu key letter for letter,
    // CategoryWiseCumalative included.
    static const std::vector<RptDateSpec> specs = {
        {QStringLiteral("frmRptDate"), RptDateOutput::Nothing},
        {QStringLiteral("frmRptDate:CategoryWiseCumalative"),
         RptDateOutput::CategoryWiseCumulative},
        {QStringLiteral("frmRptDate:EnfGrWise"), RptDateOutput::GroupWise},
        {QStringLiteral("frmRptDate:CashRpt"), RptDateOutput::CashSummary},
    };
    return specs;
}

// declaration() has to be static: it runs to produce the base class argument, before this object
// exists.
frmRptDate::frmRptDate(const RptDateSpec &spec, QWidget *parent)
    : app::ReportForm(declaration(spec), parent)
{
    // A second frame holds one label that nothing fills.
    auto *frame = ui::named(new QGroupBox, QStringLiteral("Frame2"));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(ui::named(new QLabel(frame), QStringLiteral("Label2")));
    addContent(frame);
}

app::ReportDeclaration frmRptDate::declaration(const RptDateSpec &spec)
{
    using app::ReportCriterion;
    app::ReportAction ok{QStringLiteral("Command1_0"), QStringLiteral("&Ok")};
    ok.errorKind = ui::MessageKind::Plain;
    switch (spec.output) {
    case RptDateOutput::Nothing:
        ok.step = [](app::ReportForm &) -> std::optional<report::Report> { return std::nullopt; };
        break;
    case RptDateOutput::CategoryWiseCumulative:
        // No check of the order: a reversed range finds nothing.
        ok.step = [](app::ReportForm &form) -> std::optional<report::Report> {
            EnfReportStatementGateway statements(db::cnnMain());
            auto printout = EnfDateWindowReports::categoryWise(
                statements, form.date(kRptDateFrom), form.date(kRptDateTo),
                app::globals().strOfficeHead);
            // The empty result is raised as a refusal here, while the group-wise case leaves its
            // text in noRows; this way the message carries its own kind and the window's title.
            if (!printout)
                throw app::ReportRefused({QStringLiteral("Data not found "), QString(),
                                          ui::MessageKind::Information, form.windowTitle()});
            return printout;
        };
        break;
    case RptDateOutput::GroupWise:
        ok.checks = {app::reportChecks::inOrder(
                         kRptDateFrom, kRptDateTo,
                         QStringLiteral("End date can not be less than Start date........."))
                         .focusOn(QString())
                         .shownAs(ui::MessageKind::Critical)};
        ok.step = [](app::ReportForm &form) {
            EnfReportStatementGateway statements(db::cnnMain());
            return EnfDateWindowReports::groupWise(statements, form.date(kRptDateFrom),
                                                   form.date(kRptDateTo),
                                                   app::globals().strCurrentUser);
        };
        ok.noRows = QStringLiteral("No Data Found");
        ok.preview = report::PreviewMode::ModalMaximized;
        break;
    case RptDateOutput::CashSummary:
        ok.step = [](app::ReportForm &form) -> std::optional<report::Report> {
            // The cast is unchecked. It holds because the constructor passes this declaration to
            // its own base, so the form running the step is a frmRptDate; another form given the
            // same declaration would be undefined behaviour.
            static_cast<frmRptDate &>(form).summariseCash();
            return std::nullopt;
        };
        break;
    }

    app::ReportDeclaration d;
    // Each registration is a window of its own name, so the menu's two items open two windows.
    d.name = spec.windowName;
    d.caption = QStringLiteral("Enter Date ");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::datePicker(kRptDateFrom, QStringLiteral("From Date :"))
                      .showingMonthName(),
                  ReportCriterion::datePicker(kRptDateTo, QStringLiteral("To Date :"))
                      .showingMonthName()};
    // The action is copied in here, so its checks, step and preview mode must be set before this
    // line.
    d.actions = {ok};
    d.exitName = QStringLiteral("Command1_1");
    d.exitCaption = QStringLiteral("&Cancel");
    // This call comes before escape and enterMovesFocus are assigned, so the two assignments below
    // have the last word over anything it sets there.
    app::handleNamedKeysOnly(d);
    // The window sees every key first: Esc closes it, Enter moves on from every control.
    d.escape = app::ReportEscape::Closes;
    d.enterMovesFocus = true;
    return d;
}

void frmRptDate::summariseCash()
{
    const int rows = EnfReportCashSummaryGateway(db::cnnMain())
                         .run(date(kRptDateFrom), date(kRptDateTo), app::globals().strDlSchema);
    // With a count of 0 no second window opens, yet this one closes all the same.
    if (rows > 0)
        ui::WindowRegistry::instance().showModeless(QStringLiteral("frmRpt"));
    close();
}

} // namespace qeb::enforcementreports
