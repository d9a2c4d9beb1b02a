// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmDLFeesConsReport.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "reports/licence/LicFeesReport.h"
#include "reports/licence/LicReportCriteria.h"

namespace qeb::licence {

// Describes the fees report window without a form class of its own: the shared typed-period print
// gets a step that reads the dates, office and server time when it runs and passes them to
// LicFeesReport::fill.
app::ReportDeclaration frmDLFeesConsReportDeclaration()
{
    app::ReportAction print = typedPeriodPrint();
    print.step = [](app::ReportForm &form) {
        LicFeesGateway fees(db::cnnMain(), app::licenceSchema());
        return LicFeesReport::fill(fees, form.date(kTypedFrom), form.date(kTypedTo),
                                   form.windowTitle(), app::globals().strOfficeHead,
                                   app::getServerDateText(), app::getServerTimeText());
    };
    // Set before the next call, which builds the window's declaration from print.
    print.orientation = QPageLayout::Landscape;
    return typedPeriodWindow(QStringLiteral("frmDLFeesConsReport"), QStringLiteral("Fees Report"),
                             print);
}

} // namespace qeb::licence
