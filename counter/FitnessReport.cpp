// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/FitnessReport.h"

#include "app/DayText.h"
#include "platform/db/Connection.h"

namespace qeb::counter {

std::optional<report::Report> FitnessReport::fill(db::Connection &connection, const QDate &from,
                                                  const QDate &to, const QString &officer,
                                                  const QString &officeHead)
{
    const bool all = officer == allOfficers();
    const QString select = all ? QStringLiteral("SELECT a.fee_rcpt_no AS regn, a.fit_valid_to AS valto,"
                                                " b.odesc AS comm, c.regn_no")
                               : QStringLiteral("SELECT a.fee_rcpt_no AS regn, a.fit_valid_to AS valto,"
                                                " ' ' AS comm, c.regn_no");
    db::Params params{from, to.addDays(1)};
    QString sql = select
                  + QStringLiteral(" FROM fitness_info a"
                                   " JOIN fit_officer b ON a.off1_cd = b.code::text"
                                   " JOIN owner c ON c.regn_no = a.f_reg_no"
                                   " WHERE a.op_dt >= ? AND a.op_dt < ?");
    if (!all) {
        sql += QStringLiteral(" AND b.odesc = ?");
        params.append(officer.trimmed());
    }
    sql += QStringLiteral(" ORDER BY a.op_dt, a.fee_rcpt_no");
    const db::Recordset rows = connection.query(sql, params);
    if (rows.isEmpty())
        return std::nullopt;

    report::Report printout =
        report::Report::fromResource(QStringLiteral("counter"), QStringLiteral("rptFitInfo"));
    const QString range = QStringLiteral("From :") + app::toDayText(from) + QStringLiteral("  To :")
                          + app::toDayText(to);
    printout.setCaption(QStringLiteral("lblDatedon"),
                        range + (all ? QStringLiteral(" (All MVI Officer)")
                                     : QStringLiteral(" (MVI Officer :") + officer + QStringLiteral(")")));
    printout.setCaption(QStringLiteral("lblOfficer"),
                        all ? QStringLiteral("Approval Authority") : QString());
    printout.setCaption(QStringLiteral("lblTotApvd"), QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    const QDateTime now = connection.serverNow();
    printout.setCaption(QStringLiteral("lblRptDate"), app::toDayText(now.date()));
    printout.setCaption(QStringLiteral("lblRptTime"), app::toClockText(now.time()));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::counter
