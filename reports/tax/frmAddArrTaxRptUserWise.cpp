// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmAddArrTaxRptUserWise.h"

#include "app/CashierList.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "reports/tax/StatementFamily.h"
#include "reports/tax/StatementReports.h"

namespace qeb::taxreports {

// Turns a cashier, two dates and a consolidated tick into a printed account statement.
// declaration() describes the whole window as data and is static, so the constructor can hand it
// to ReportForm before any control exists; loadStatementWindow then gets the two date boxes by
// name. Criteria, checks and step also find the boxes by name alone, so a box renamed in one place
// must be renamed in all of them.
frmAddArrTaxRptUserWise::frmAddArrTaxRptUserWise(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    loadStatementWindow(this, QString(ui::kApplicationTitle), QStringLiteral("mskFromDate"),
                        QStringLiteral("Please Insert A Valid Date."),
                        QStringLiteral("mskToDate"), QStringLiteral("Please Insert A Valid Date."));
}

app::ReportDeclaration frmAddArrTaxRptUserWise::declaration()
{
    namespace checks = app::reportChecks;
    const QString from = QStringLiteral("mskFromDate");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    // Blank and invalid dates are listed before the comparisons, which need two real dates to work
    // on.
    generate.checks = {
        checks::given(from, QStringLiteral("From Date can not be blank.")),
        checks::given(to, QStringLiteral("To Date can not be blank.")),
        checks::validDate(from, QStringLiteral("Invalid from Date.")),
        checks::validDate(to, QStringLiteral("Invalid to Date.")),
        checks::notAfterToday(from, QStringLiteral("From Date can not future date.")).focusOn(to),
        checks::inOrder(from, to, QStringLiteral("From Date can not be greater than to date."))
            .focusOn(to),
        checks::given(QStringLiteral("cboCashier"), QStringLiteral("Please select user id.")),
    };
    // The names are captured by value because the step runs after declaration() has returned and
    // its locals are gone.
    generate.step = [from, to](app::ReportForm &form) -> std::optional<report::Report> {
        auto printout = MiscAccountStatementReport(db::cnnMain())
                            .additional(rangeOf(form, from, to),
                                        form.ticked(QStringLiteral("chkOpt")), headingOf(form));
        // An empty result becomes a refusal that names the from box, so the step never returns
        // without a report.
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No Data Found."), from});
        return printout;
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d =
        statementDeclaration(QStringLiteral("frmAddArrTaxRptUserWise"),
                             QStringLiteral("Additional Arrear of Tax Use Wise Report"));
    d.criteria = {
        app::ReportCriterion::tick(QStringLiteral("chkOpt"), QStringLiteral("Consolidated")),
        app::CashierList::criterion(),
        ReportDateBox::criterion(from, QStringLiteral("From Date :")),
        ReportDateBox::criterion(to, QStringLiteral("To Date :")).beside(),
    };
    d.actions = {generate};
    // The criteria do not spell this name out: it has to be the one CashierList::criterion() gives
    // its box.
    d.firstFocus = QStringLiteral("cboCashier");
    return d;
}

} // namespace qeb::taxreports
