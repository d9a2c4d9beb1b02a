// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmUserWiseReport.h"

#include "app/Globals.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/DatePicker.h"
#include "reports/vehicle/TempRegistrationDeclaration.h"
#include "reports/vehicle/TempRegistrationReport.h"

#include <QComboBox>

namespace qeb::vehicle {

namespace {

// Prints the temporary-registration receipts of one user on one day, either fees or taxes.
// declaration() supplies the day, the user code, the check that a user is given and the clear
// step, while report() does the printing. StrRepo selects the queries, the message title and the
// layout together, so it must be set before the report is run.
const QString kCollectionDay = QStringLiteral("DTReportDt");
const QString kCollectionUser = QStringLiteral("cmbUser");

} // namespace

frmUserWiseReport::frmUserWiseReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmUserWiseReport::declaration()
{
    using app::ReportCriterion;
    return tempRegistrationDeclaration(
        QStringLiteral("frmUserWiseReport"), QStringLiteral("User wise daily report"),
        {ReportCriterion::datePicker(kCollectionDay, QStringLiteral("Date :")).showingMonthName(),
         ReportCriterion::choice(kCollectionUser, QStringLiteral("User Code :")).typed()},
        {app::ReportCheck{[](const app::ReportForm &form) {
             return form.text(kCollectionUser).isEmpty() ? QStringLiteral("Enter User ID") : QString();
         }}.shownAs(ui::MessageKind::Information, QStringLiteral("Temp Tax Collection"))},
        [](app::ReportForm &form) { return static_cast<frmUserWiseReport &>(form).report(); },
        [](app::ReportForm &form) {
            auto *day = form.control<ui::DatePicker>(kCollectionDay);
            // The day starts again at the server's date, not at that of the workstation's clock.
            app::startAtServerToday({day});
            form.control<QComboBox>(kCollectionUser)->setEditText(QString());
            day->setFocus();
        });
}

std::optional<report::Report> frmUserWiseReport::report()
{
    const bool fees = StrRepo == QLatin1String("UserWiseFeeColl");
    // An unset or unknown StrRepo ends here, before any query is run.
    if (!fees && StrRepo != QLatin1String("UserWiseTaxColl"))
        return std::nullopt;
    db::Connection &cnn = db::cnnMain();
    TempRegistrationReport::Collection h;
    h.day = date(kCollectionDay);
    // The user code is kept as typed for the report and the message, while the queries get it
    // trimmed: " AB1 " is looked up as "AB1".
    h.userTyped = text(kCollectionUser);
    h.officeHead = app::globals().strOfficeHead;
    const QString user = h.userTyped.trimmed();
    const db::Recordset rows = fees ? VehicleTempRegistrationGateway::feeReceipts(cnn, h.day, user)
                                    : VehicleTempRegistrationGateway::taxReceipts(cnn, h.day, user);
    // Cancelled receipts come from a separate query with the same day and user, and go to the
    // report beside the rows.
    const QStringList cancelled =
        fees ? VehicleTempRegistrationGateway::cancelledFees(cnn, h.day, user)
             : VehicleTempRegistrationGateway::cancelledTaxes(cnn, h.day, user);
    if (rows.isEmpty()) {
        // The empty report is shown all the same, with its total 0.00.
        ui::Messages::information(QStringLiteral("Record not found for this User ID ") + h.userTyped,
                                  fees ? QString(ui::kApplicationTitle)
                                       : QStringLiteral("Temp tax collection"));
    }
    // Taken after the queries and any message, so the report bears the time at which it is made
    // up.
    h.dateText = app::getServerDateText();
    h.timeText = app::getServerTimeText();
    return fees ? TempRegistrationReport::fees(rows, cancelled, h)
                : TempRegistrationReport::taxes(rows, cancelled, h);
}

} // namespace qeb::vehicle
