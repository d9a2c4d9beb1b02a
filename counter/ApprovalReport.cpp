// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/ApprovalReport.h"

#include "app/DayText.h"
#include "counter/CounterApprovalGateway.h"

namespace qeb::counter {

namespace {

std::optional<report::Report> approvalsPrintout(const QString &layout, const db::Recordset &rows,
                                                const QDate &day, const QString &officeHead)
{
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = report::Report::fromResource(QStringLiteral("counter"), layout);
    printout.setCaption(QStringLiteral("dateforrpt"), app::toDayText(day));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

} // namespace

std::optional<report::Report> ApprovalReport::newVehicles(CounterApprovalGateway &approvals,
                                                          const QDate &day,
                                                          const QString &officeHead)
{
    return approvalsPrintout(QStringLiteral("rptNewVehReport"), approvals.newVehicles(day), day,
                             officeHead);
}

std::optional<report::Report> ApprovalReport::allVehicles(CounterApprovalGateway &approvals,
                                                          const QDate &day,
                                                          const QString &officeHead)
{
    return approvalsPrintout(QStringLiteral("rptAllVehReport"), approvals.allVehicles(day), day,
                             officeHead);
}

} // namespace qeb::counter
