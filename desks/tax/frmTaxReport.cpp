// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxReport.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "desks/tax/TaxDayReport.h"
#include "platform/db/Connections.h"
#include "platform/ui/DateChecks.h"

namespace qeb::tax {

namespace {
const QString kDate = QStringLiteral("mskedrptdt");
const QString kDirect = QStringLiteral("chkDet");
} // namespace

void withDeskReportExit(app::ReportDeclaration &d)
{
    d.exitCaption = QStringLiteral("&Exit");
    d.exitSkipsChecks = true;
    d.buttonFrame = QStringLiteral("Frame2");
    d.escape = app::ReportEscape::FocusesExit;
    d.focusHighlight = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
}

app::ReportDeclaration cashierDayStatementDeclaration(const CashierDayStatement &spec)
{
    using app::ReportCriterion;
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {app::reportChecks::validDate(kDate, QString(ui::kInvalidDateText))};
    generate.step = [statement = spec.statement, noRecord = spec.noRecordMessage](
                        app::ReportForm &form) {
        std::optional<report::Report> printout = statement(form.date(kDate), form.ticked(kDirect));
        if (!printout)
            throw app::ReportRefused({noRecord, kDate});
        return printout;
    };
    generate.printsWhenTicked = kDirect;
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = spec.name;
    d.caption = spec.caption;
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Report Regarding Registration Certificate Card :");
    d.criteria = {
        ReportCriterion::maskedDate(kDate, QStringLiteral("Enter The Report Date :"))
            .labelled(QStringLiteral("Label1"))
            .from(spec.start),
        ReportCriterion::tick(kDirect, QStringLiteral("Direct Print :")),
    };
    d.actions = {generate};
    withDeskReportExit(d);
    return d;
}

frmTaxReport::frmTaxReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmTaxReport::declaration()
{
    return cashierDayStatementDeclaration(
        {QStringLiteral("frmTaxReport"), QStringLiteral("Report On Arrear Of Tax :"),
         app::ReportCriterion::Start::ServerToday,
         [](const QDate &day, bool direct) {
             TaxDayReport statement(db::cnnMain(), app::globals().strCurrentUser, day);
             return statement.build(app::globals().strOfficeHead, direct);
         },
         TaxDayReport::noRecordMessage()});
}

} // namespace qeb::tax
