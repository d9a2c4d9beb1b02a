// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmCollMVIFee.h"

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "reports/cash/MviFeeReport.h"
#include "reports/cash/CashReportKeys.h"

namespace qeb::cash {

// Declares a window with two date pickers and one print button, and leaves building and running it
// to the ReportForm base. The constructor only hands declaration() to that base; when the button
// is pressed, the step reads both dates from the form and MviFeeReport::fill makes the report
// through a gateway on the main connection.
frmCollMVIFee::frmCollMVIFee(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmCollMVIFee::declaration()
{
    using app::ReportCriterion;
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print  &Report")};
    // The lambda captures nothing and reads the pickers through the form it is given, so it takes
    // the dates as they stand when the step runs.
    print.step = [](app::ReportForm &form) {
        CashMviFeeGateway fees(db::cnnMain());
        return MviFeeReport::fill(fees, form.date(QStringLiteral("DTPicker1")),
                                  form.date(QStringLiteral("DTPicker2")),
                                  app::globals().strOfficeHead);
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmCollMVIFee");
    d.caption = QStringLiteral("Collection  of  MVI  Fees  Report  ::");
    d.criteriaCaption = QStringLiteral(
        "FROM  DATE ::                                 TO  DATE  ::");
    d.criteria = {
        ReportCriterion::datePicker(QStringLiteral("DTPicker1"))
            .from(ReportCriterion::Start::WorkstationToday),
        ReportCriterion::datePicker(QStringLiteral("DTPicker2"))
            .from(ReportCriterion::Start::WorkstationToday)
            .beside(),
    };
    d.actions = {print};
    cashReportKeys(d); // the area's keys; a window adds what its description names
    return d;
}

} // namespace qeb::cash
