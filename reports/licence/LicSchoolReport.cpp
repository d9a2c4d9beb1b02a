// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicSchoolReport.h"

#include "platform/db/Recordset.h"
#include "reports/licence/LicenceReports.h"

namespace qeb::licence {

// Fills the driving school printout by running the listing again through the gateway, so that it
// prints from the same criteria as the window's list. With no rows it returns before the layout is
// loaded. The heading, date and time texts come ready from the caller.
std::optional<report::Report> LicSchoolReport::fill(LicSchoolGateway &gateway,
                                                    const SchoolListing &listing,
                                                    const QString &heading,
                                                    const QString &dateText,
                                                    const QString &timeText, int listed)
{
    const db::Recordset rows = gateway.licences(listing);
    if (rows.isEmpty())
        return std::nullopt;
    const QString header = QStringLiteral("Section2");
    report::Report printout = licenceLayout("rptDrivingSchoolDeatils");
    printout.setCaption(header, QStringLiteral("lblRTO"), heading);
    printout.setCaption(header, QStringLiteral("lblCDate"), dateText);
    printout.setCaption(header, QStringLiteral("lblCTime"), timeText);
    // Both days are the ones typed, not the widened end that the query uses.
    printout.setCaption(header, QStringLiteral("lblFromDate"), slashedDay(listing.from));
    printout.setCaption(header, QStringLiteral("lblToDate"), slashedDay(listing.to));
    // The total is the caller's count of lines and is not taken from the rows just read, so the
    // two agree only while the data stays unchanged in between.
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotalDL"),
                        QString::number(listed));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::licence
