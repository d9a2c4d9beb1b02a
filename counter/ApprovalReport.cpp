// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/ApprovalReport.h"

#include "app/DayText.h"
#include "counter/CounterRegistrationStatusGateway.h"

namespace qeb::counter {

namespace {

// Builds the printout of one day's approvals from a selection of rows and a layout. The two public
// methods differ only in the selection and the layout name they pass to approvalsPrintout, which
// does the work for both. It queries first, then loads the layout, sets the day and the office
// head as captions, and attaches the rows last.
std::optional<report::Report> approvalsPrintout(CounterRegistrationStatusGateway &registrations,
                                                CounterRegistrationStatusGateway::Approvals which,
                                                const QString &layout, const QDate &day,
                                                const QString &officeHead)
{
    const db::Recordset rows = registrations.approvals(which, day);
    // A day without approvals ends here, before a layout is loaded, so callers must test the
    // optional before they use the report.
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = report::Report::fromResource(QStringLiteral("counter"), layout);
    printout.setCaption(QStringLiteral("dateforrpt"), app::toDayText(day));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

} // namespace

std::optional<report::Report>
ApprovalReport::newVehicles(CounterRegistrationStatusGateway &registrations, const QDate &day,
                            const QString &officeHead)
{
    // Selection and layout go together as a pair: the rows of this selection are the data that
    // fills the named layout.
    return approvalsPrintout(registrations,
                             CounterRegistrationStatusGateway::Approvals::NewVehicles,
                             QStringLiteral("rptNewVehReport"), day, officeHead);
}

std::optional<report::Report>
ApprovalReport::allVehicles(CounterRegistrationStatusGateway &registrations, const QDate &day,
                            const QString &officeHead)
{
    return approvalsPrintout(registrations, CounterRegistrationStatusGateway::Approvals::All,
                             QStringLiteral("rptAllVehReport"), day, officeHead);
}

} // namespace qeb::counter
