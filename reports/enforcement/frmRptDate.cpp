// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmRptDate.h"

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/enforcement/EnfCashSummaryGateway.h"
#include "reports/enforcement/EnfDateWindowReports.h"
#include "reports/enforcement/EnfStatementGateway.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qeb::enforcementreports {

namespace {

const QString kRptDateFrom = QStringLiteral("DTPicker1");
const QString kRptDateTo = QStringLiteral("DTPicker2");

} // namespace

const std::vector<RptDateSpec> &rptDateSpecs()
{
    static const std::vector<RptDateSpec> specs = {
        {QStringLiteral("frmRptDate"), RptDateOutput::Nothing},
        {QStringLiteral("frmRptDate:CategoryWiseCumalative"),
         RptDateOutput::CategoryWiseCumulative},
        {QStringLiteral("frmRptDate:EnfGrWise"), RptDateOutput::GroupWise},
        {QStringLiteral("frmRptDate:CashRpt"), RptDateOutput::CashSummary},
    };
    return specs;
}

frmRptDate::frmRptDate(const RptDateSpec &spec, QWidget *parent)
    : app::ReportForm(declaration(spec), parent)
{
    for (const QString &name : {kRptDateFrom, kRptDateTo})
        control<ui::DatePicker>(name)->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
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
    ok.step = [output = spec.output](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmRptDate &>(form).ok(output);
        return std::nullopt;
    };
    ok.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    // Each registration is a window of its own name, so the menu's two items open two windows.
    d.name = spec.windowName;
    d.caption = QStringLiteral("Enter Date ");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::datePicker(kRptDateFrom, QStringLiteral("From Date :")),
                  ReportCriterion::datePicker(kRptDateTo, QStringLiteral("To Date :"))};
    d.actions = {ok};
    d.exitName = QStringLiteral("Command1_1");
    d.exitCaption = QStringLiteral("&Cancel");
    d.escape = app::ReportEscape::Closes;
    d.enterMovesFocus = true;
    // The descriptions colour or select no box on focus.
    d.focusHighlight = false;
    return d;
}

void frmRptDate::ok(RptDateOutput output)
{
    const QDate from = date(kRptDateFrom);
    const QDate to = date(kRptDateTo);
    switch (output) {
    case RptDateOutput::Nothing:
        return;
    case RptDateOutput::CategoryWiseCumulative: {
        EnfStatementGateway statements(db::cnnMain());
        const auto printout = EnfDateWindowReports::categoryWise(statements, from, to,
                                                                 app::globals().strOfficeHead);
        if (!printout)
            throw app::ReportRefused({QStringLiteral("Data not found "), QString(),
                                      ui::MessageKind::Information, windowTitle()});
        printout->showPreview(report::PreviewMode::Modal, this);
        return;
    }
    case RptDateOutput::GroupWise: {
        if (from > to)
            throw app::ReportRefused(
                {QStringLiteral("End date can not be less than Start date........."), QString(),
                 ui::MessageKind::Critical});
        EnfStatementGateway statements(db::cnnMain());
        const auto printout = EnfDateWindowReports::groupWise(statements, from, to,
                                                              app::globals().strCurrentUser);
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No Data Found"), QString()});
        printout->showPreview(report::PreviewMode::ModalMaximized, this);
        return;
    }
    case RptDateOutput::CashSummary: {
        const int rows =
            EnfCashSummaryGateway(db::cnnMain()).run(from, to, app::globals().strDlSchema);
        if (rows > 0)
            ui::WindowRegistry::instance().showModeless(QStringLiteral("frmRpt"));
        close();
        return;
    }
    }
}

frmRpt::frmRpt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRpt"));
    setWindowTitle(QStringLiteral("Cash Report"));
    auto *layout = new QVBoxLayout(this);
    auto *picture = ui::named(new QLabel(this), QStringLiteral("Crpt"));
    picture->setFrameShape(QFrame::Box);
    picture->setMinimumSize(480, 320);
    layout->addWidget(picture);
}

} // namespace qeb::enforcementreports
