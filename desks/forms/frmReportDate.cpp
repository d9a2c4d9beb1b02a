// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmReportDate.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "desks/forms/FormSalesReport.h"
#include "platform/db/Connections.h"

namespace qeb::forms {

// Describes a date-range report window as data instead of building widgets: two date boxes, one
// action with its checks and its query, and an exit button. The action's step turns the two dates
// into the report's rows.
app::ReportDeclaration frmReportDateDeclaration()
{
    using app::ReportCriterion;
    namespace checks = app::reportChecks;
    app::ReportAction generate;
    generate.name = QStringLiteral("cmdGenerate");
    generate.caption = QStringLiteral("&Generate");
    // These checks carry the messages for a bad date, one for each box; the boxes themselves are
    // declared with uncheckedDate.
    generate.checks = {checks::validDate(QStringLiteral("txtFromDate"),
                                         QStringLiteral("Invalid From Date.")),
                       checks::validDate(QStringLiteral("txtToDate"),
                                         QStringLiteral("Invalid To Date"))};
    // The lambda captures nothing: the dates, the connection and the office head are read when the
    // step runs, not when the window is declared. The names passed to form.date must match those
    // of the criteria below.
    generate.step = [](app::ReportForm &form) {
        return FormSalesReport::fill(db::cnnMain(), form.date(QStringLiteral("txtFromDate")),
                                     form.date(QStringLiteral("txtToDate")),
                                     app::globals().strOfficeHead);
    };
    generate.noRows = QStringLiteral("Record Not Found");
    generate.preview = report::PreviewMode::Modal;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportDate");
    d.caption = QStringLiteral("Dorum Reports");
    d.criteria = {ReportCriterion::maskedDate(QStringLiteral("txtFromDate"),
                                              QStringLiteral("From Date(DD/MM/YYYY) :"))
                      .uncheckedDate(),
                  ReportCriterion::maskedDate(QStringLiteral("txtToDate"),
                                              QStringLiteral("To Date(DD/MM/YYYY) :"))
                      .uncheckedDate()};
    d.actions = {generate};
    d.exitName = QStringLiteral("cmdCancel");
    d.exitCaption = QStringLiteral("&Cancel");
    d.escape = app::ReportEscape::Ignored;
    // Enter moves on from every control, a button too: it never presses one.
    d.enterClicksFocusedButton = false;
    return d;
}

} // namespace qeb::forms
