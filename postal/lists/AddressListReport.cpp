// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/lists/AddressListReport.h"
#include "app/DayText.h"

#include "app/RecordsetHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportData.h"

namespace qeb::postal {

// Builds the printout from the stored layout and overwrites only the captions that a list asks
// for, so the others keep the layout's text. The date range goes into the header and the rows are
// bound as queried.
report::Report AddressListReport::fill(const db::Recordset &rows, const Captions &captions,
                                       const QDate &from, const QDate &to)
{
    report::Report printout = report::Report::fromResource(QStringLiteral("postal"),
                                                           QStringLiteral("RptRcActivationDate"));
    if (!captions.heading.isEmpty())
        printout.setCaption(QStringLiteral("Label1"), captions.heading);
    // The licence queries return the licence number as vehregno and the inward number as rcpt_no,
    // hence other captions.
    if (captions.licenceColumns) {
        printout.setCaption(QStringLiteral("Label4"), QStringLiteral("DL Number."));
        printout.setCaption(QStringLiteral("Label8"), QStringLiteral("Inward No."));
    }
    printout.setCaption(QStringLiteral("lblDatedFrom"), app::toDayText(from));
    printout.setCaption(QStringLiteral("lblDatedTo"), app::toDayText(to));
    printout.setData(report::ReportData::fromRecordset(rows));
    return printout;
}

} // namespace qeb::postal
