// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmAddArrTaxRpt.h"

#include "app/Globals.h"
#include "desks/tax/CashierDayStatement.h"
#include "desks/tax/MiscAccountDayReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::tax {

// Builds the one-day report window by handing the base ReportForm a declaration whose callback
// makes the statement of additional arrears for the user signed in and the day chosen.
frmAddArrTaxRpt::frmAddArrTaxRpt(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmAddArrTaxRpt::declaration()
{
    return cashierDayStatementDeclaration(
        {QStringLiteral("frmAddArrTaxRpt"), QStringLiteral("Additional Arrear of Tax Daily Report"),
         app::ReportCriterion::Start::Blank,
         [](const QDate &day, bool) {
             // The user is read when the callback runs, so the declaration holds no name from
             // earlier.
             return MiscAccountDayReport(db::cnnMain(), app::globals().strCurrentUser, day,
                                         QStringLiteral("A"))
                 .additional();
         },
         MiscAccountDayReport::additionalNoRecordMessage()});
}

} // namespace qeb::tax
