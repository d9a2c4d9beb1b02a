// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/ApprovalReport.h"

#include "app/DayText.h"
#include "platform/db/Connection.h"

namespace qeb::counter {

namespace {

std::optional<report::Report> fill(const QString &layout, const db::Recordset &rows,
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

std::optional<report::Report> ApprovalReport::newVehicles(db::Connection &connection,
                                                          const QDate &day,
                                                          const QString &officeHead)
{
    // A vehicle with several clearances is listed once.
    const db::Recordset rows = connection.query(
        QStringLiteral(
            "SELECT o.regn_no, o.o_name, v.rcpt_no, c.cl_desc, d.dealer"
            " FROM verify_dtls v"
            " JOIN owner o ON o.regn_no = v.regn_no"
            " JOIN dealer d ON o.dealer_cd = d.dealer_cd"
            " JOIN vhclass_cd c ON o.vh_class = c.class_cd"
            " WHERE v.verified_on >= ? AND v.verified_on < ?"
            " AND v.verified_flag IN ('H', 'Y') AND substr(v.regn_no, 1, 1) = 'D'"
            " AND v.pur_cd = 19"
            " AND EXISTS (SELECT 1 FROM tax_clear t WHERE t.regn_no = o.regn_no)"
            " ORDER BY v.rcpt_no"),
        {day, day.addDays(1)});
    return fill(QStringLiteral("rptNewVehReport"), rows, day, officeHead);
}

std::optional<report::Report> ApprovalReport::allVehicles(db::Connection &connection,
                                                          const QDate &day,
                                                          const QString &officeHead)
{
    const db::Recordset rows = connection.query(
        QStringLiteral(
            "SELECT DISTINCT a.regn_no, a.o_name, b.rcpt_no, b.verified_by, c.a_desc"
            " FROM owner a"
            " JOIN verify_dtls b ON b.regn_no = a.regn_no"
            " JOIN action c ON b.pur_cd = c.a_code"
            " WHERE b.verified_on >= ? AND b.verified_on < ?"
            " AND b.verified_flag IN ('H', 'Y')"
            " ORDER BY b.verified_by, b.rcpt_no"),
        {day, day.addDays(1)});
    return fill(QStringLiteral("rptAllVehReport"), rows, day, officeHead);
}

} // namespace qeb::counter
