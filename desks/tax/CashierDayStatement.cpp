// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/CashierDayStatement.h"

#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "platform/ui/DateChecks.h"

namespace qeb::tax {

namespace {
// Builds the declaration of a day statement window from the few things in which the desks differ.
// The two control names tie the date box and the tick to the date check, the statement function
// and the choice of printing. Generate carries a step that calls the desk's own function, and the
// shared exit and key settings are added at the end.
const QString kDayStatementDate = QStringLiteral("mskedrptdt");
const QString kDayStatementDirect = QStringLiteral("chkDet");
} // namespace

void withDeskReportExit(app::ReportDeclaration &d)
{
    d.exitCaption = QStringLiteral("&Exit");
    d.buttonFrame = QStringLiteral("Frame2");
    d.escape = app::ReportEscape::FocusesExit;
    d.enterClicksFocusedButton = false;
    d.focusHighlight = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
}

app::ReportDeclaration cashierDayStatementDeclaration(const CashierDayStatement &spec)
{
    using app::ReportCriterion;
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {
        app::reportChecks::validDate(kDayStatementDate, QString(ui::kInvalidDateText))};
    // The function and the message are captured by value, because the step is kept in the
    // declaration and runs after @p spec may be gone.
    generate.step = [statement = spec.statement, noRecord = spec.noRecordMessage](
                        app::ReportForm &form) {
        std::optional<report::Report> printout =
            statement(form.date(kDayStatementDate), form.ticked(kDayStatementDirect));
        // An empty result becomes a refusal with the desk's own message, tied to the date box.
        if (!printout)
            throw app::ReportRefused({noRecord, kDayStatementDate});
        return printout;
    };
    // The same tick goes to the statement function as its direct argument, so the report is built
    // for the way it leaves.
    generate.printsWhenTicked = kDayStatementDirect;
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = spec.name;
    d.caption = spec.caption;
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Report Regarding Registration Certificate Card :");
    d.criteria = {
        ReportCriterion::maskedDate(kDayStatementDate, QStringLiteral("Enter The Report Date :"))
            .labelled(QStringLiteral("Label1"))
            .from(spec.start),
        ReportCriterion::tick(kDayStatementDirect, QStringLiteral("Direct Print :")),
    };
    d.actions = {generate};
    withDeskReportExit(d);
    return d;
}

} // namespace qeb::tax
