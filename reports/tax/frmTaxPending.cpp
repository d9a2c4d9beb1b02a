// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmTaxPending.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "reports/tax/RoadTaxReports.h"
#include "reports/tax/TaxReportKeys.h"

namespace qeb::taxreports {

// Asks for two dates and prints the pending-tax report for them in a maximised modal preview. The
// class adds nothing to the base window: the constructor hands the declaration to ReportForm, and
// the print step reads the dates from the form it is given once the order check has passed.
frmTaxPending::frmTaxPending(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmTaxPending::declaration()
{
    app::ReportAction print{QStringLiteral("Command1"), QStringLiteral("&Print")};
    // The order rule concerns both pickers, but the focus is directed to the end date, which the
    // message asks the user to correct.
    print.checks = {app::reportChecks::inOrder(QStringLiteral("DTPicker1"),
                                               QStringLiteral("dtpToDt"),
                                               QStringLiteral("To date can not be earlier than from date."))
                        .focusOn(QStringLiteral("dtpToDt"))};
    // Nothing is captured: the dates and the office heading are read when the button is pressed,
    // so later changes to them are picked up.
    print.step = [](app::ReportForm &form) {
        return TaxPendingReport::fill(db::cnnMain(), form.date(QStringLiteral("DTPicker1")),
                                      form.date(QStringLiteral("dtpToDt")),
                                      app::globals().strOfficeHead);
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTaxPending");
    d.caption = QStringLiteral("     T A X      P E N D I N G      ::");
    d.criteriaCaption = QStringLiteral("SELECT  DATE  LIMIT ::");
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("DTPicker1"), QStringLiteral("From"))
                      .showingMonthName(),
                  app::ReportCriterion::datePicker(QStringLiteral("dtpToDt"), QStringLiteral("To"))
                      .showingMonthName()
                      .beside()};
    d.actions = {print};
    d.exitName.clear();
    // No exit button and no keys of its own: it closes with its frame.
    taxReportKeys(d);
    return d;
}

} // namespace qeb::taxreports
