// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxReport.h"

#include "app/Globals.h"
#include "desks/tax/CashierDayStatement.h"
#include "desks/tax/TaxDayReport.h"
#include "platform/db/Connections.h"

namespace qeb::tax {

// Declares the cashier's arrear tax statement for one day and leaves the window itself to
// ReportForm, which gets everything from declaration().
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
             // The connection and current user are read when the report is built, not when it is
             // declared.
             TaxDayReport statement(db::cnnMain(), app::globals().strCurrentUser, day);
             return statement.build(app::globals().strOfficeHead, direct);
         },
         TaxDayReport::noRecordMessage()});
}

} // namespace qeb::tax
