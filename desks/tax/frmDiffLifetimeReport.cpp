// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmDiffLifetimeReport.h"

#include "app/Globals.h"
#include "desks/tax/CashierDayStatement.h"
#include "desks/tax/MiscAccountDayReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::tax {

// Declares the cashier's one-day lifetime tax difference statement by filling in the shared
// cashier day declaration with a name, a caption, a blank starting date, a report builder and a
// no-record text.
frmDiffLifetimeReport::frmDiffLifetimeReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmDiffLifetimeReport::declaration()
{
    return cashierDayStatementDeclaration(
        {QStringLiteral("frmDiffLifetimeReport"),
         QStringLiteral("Difference between One time and Lifetime Tax"),
         app::ReportCriterion::Start::Blank,
         [](const QDate &day, bool) {
             // User, office head and server time are read when the statement is built, not when
             // the window opens.
             db::Connection &cnn = db::cnnMain();
             return MiscAccountDayReport(cnn, app::globals().strCurrentUser, day,
                                         QStringLiteral("L"))
                 .lifetime(app::globals().strOfficeHead, cnn.serverNow());
         },
         MiscAccountDayReport::lifetimeNoRecordMessage()});
}

} // namespace qeb::tax
