// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmConDiffLifetimeReport.h"

#include "app/CashierList.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "reports/tax/StatementFamily.h"
#include "reports/tax/StatementReports.h"

namespace qeb::taxreports {

// Prints the lifetime-tax statement for a cashier choice and a range of days. The constructor
// passes the static declaration() to ReportForm, then gives loadStatementWindow the two date boxes
// with the message for each. When the generate action runs, its checks look at the boxes by name,
// and its step builds the range and heading from the form and asks MiscAccountStatementReport for
// the printout.
frmConDiffLifetimeReport::frmConDiffLifetimeReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    loadStatementWindow(this, kStatementTitle, QStringLiteral("mskedrptdt"),
                        QStringLiteral("Please Insert A Valid Date. ! "),
                        QStringLiteral("mskToDate"), QStringLiteral("Please Insert A Valid Date."));
}

app::ReportDeclaration frmConDiffLifetimeReport::declaration()
{
    namespace checks = app::reportChecks;
    const QString from = QStringLiteral("mskedrptdt");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    // Both validDate checks stand before inOrder, which can only compare two real dates. The
    // messages go under the statement title, except the one for an invalid from date.
    generate.checks = {
        underStatementTitle(checks::given(QStringLiteral("cboCashier"),
                                          QStringLiteral("Please select user id."))),
        underStatementTitle(checks::given(from, QStringLiteral("Enter From Date."))),
        underStatementTitle(checks::given(to, QStringLiteral("Enter To Date."))),
        underStatementTitle(checks::validDate(to, QStringLiteral("Invalid Date."))),
        // A from date that is no date cannot be compared (its own leave check normally stops
        // it): a failure, not a refusal.
        checks::validDate(from, QStringLiteral("Invalid Date."))
            .shownAs(ui::MessageKind::Critical, QString(ui::kApplicationTitle)),
        underStatementTitle(
            checks::inOrder(from, to, QStringLiteral("To date is less than from date."))),
    };
    // Only the two box names are captured, by value, since the step outlives this call; the form
    // arrives as an argument, so the step holds no pointer to a window.
    generate.step = [from, to](app::ReportForm &form) -> std::optional<report::Report> {
        auto printout = MiscAccountStatementReport(db::cnnMain())
                            .lifetime(rangeOf(form, from, to), headingOf(form));
        // No receipts is reported as a refusal tied to the from box, not as an empty preview.
        if (!printout)
            throw app::ReportRefused(
                {QStringLiteral("No receipt found for the given date range."), from});
        return printout;
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d =
        statementDeclaration(QStringLiteral("frmConDiffLifetimeReport"),
                             QStringLiteral("Consolidated Report on Life Time Tax Arrear"));
    d.criteria = {
        app::CashierList::criterion(),
        ReportDateBox::criterion(from, QStringLiteral("From Date :")),
        ReportDateBox::criterion(to, QStringLiteral("To Date :")).beside(),
    };
    d.actions = {generate};
    // The window sees every key first: Esc takes the focus to Exit.
    d.escape = app::ReportEscape::FocusesExit;
    return d;
}

} // namespace qeb::taxreports
