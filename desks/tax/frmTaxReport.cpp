// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxReport.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/PrintOutcome.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "desks/tax/TaxDayReport.h"
#include "platform/db/Connections.h"
#include "platform/ui/DateChecks.h"

namespace qeb::tax {

namespace {
const QString kDate = QStringLiteral("mskedrptdt");
const QString kDirect = QStringLiteral("chkDet");
} // namespace

frmTaxReport::frmTaxReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmTaxReport::declaration()
{
    using app::ReportCriterion;
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {app::reportChecks::validDate(kDate, QString(ui::kInvalidDateText))};
    generate.step = [](app::ReportForm &form) {
        TaxDayReport day(db::cnnMain(), app::globals().strCurrentUser, form.date(kDate));
        std::optional<report::Report> printout =
            day.build(app::globals().strOfficeHead, form.ticked(kDirect));
        if (!printout)
            throw app::ReportRefused({TaxDayReport::noRecordMessage(), kDate});
        return printout;
    };
    generate.printsWhenTicked = kDirect;
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTaxReport");
    d.caption = QStringLiteral("Report On Arrear Of Tax :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Report Regarding Registration Certificate Card :");
    d.criteria = {
        ReportCriterion::maskedDate(kDate, QStringLiteral("Enter The Report Date :"))
            .labelled(QStringLiteral("Label1"))
            .from(ReportCriterion::Start::ServerToday),
        ReportCriterion::tick(kDirect, QStringLiteral("Direct Print :")),
    };
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    d.exitSkipsChecks = true;
    d.buttonFrame = QStringLiteral("Frame2");
    d.escape = app::ReportEscape::FocusesExit;
    d.focusHighlight = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

} // namespace qeb::tax
