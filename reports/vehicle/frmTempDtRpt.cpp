// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmTempDtRpt.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "reports/vehicle/TempRegistrationReport.h"

namespace qeb::vehicle {

// Declares a window that lists the temporary registrations receipted between two picked dates.
// Show refuses a first date later than the last, then queries the count and the rows and hands
// both to TempRegistrationReport::list().
app::ReportDeclaration frmTempDtRptDeclaration()
{
    using app::ReportCriterion;
    const QString from = QStringLiteral("DTPicker1");
    const QString to = QStringLiteral("DTPicker2");
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&Show")};
    show.checks = {
        app::reportChecks::inOrder(from, to,
                                   QStringLiteral("TO_DATE  can  not  be  less  than  FROM_DATE...."))
            .focusOn(QString())
            .shownAs(ui::MessageKind::Critical)};
    // The two names are captured by value, because the step runs after this function and its
    // locals are gone.
    show.step = [from, to](app::ReportForm &form) -> std::optional<report::Report> {
        db::Connection &cnn = db::cnnMain();
        const QDate first = form.date(from);
        const QDate last = form.date(to);
        // The count comes from a query of its own and not from the number of rows, so both calls
        // must be given the same connection and dates.
        const qint64 count = VehicleTempRegistrationGateway::receiptedCount(cnn, first, last);
        const db::Recordset rows = VehicleTempRegistrationGateway::receipted(cnn, first, last);
        // No report is made for an empty period; the text for that case is in show.noRows.
        if (rows.isEmpty())
            return std::nullopt;
        return TempRegistrationReport::list(rows, count, first, last,
                                            app::globals().strOfficeHead);
    };
    show.noRows = QStringLiteral("Data Not Found.");
    show.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmTempDtRpt");
    d.caption = QStringLiteral("Temporary  Registration  Report  ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter  Temporary  Regn_Date   ::");
    d.criteria = {ReportCriterion::datePicker(from, QStringLiteral("From Date  :")).showingMonthName(),
                  ReportCriterion::datePicker(to, QStringLiteral("To  Date  :")).showingMonthName()};
    d.actions = {show};
    d.exitName = QStringLiteral("Command1");
    return d;
}

} // namespace qeb::vehicle
