// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterRegistrationStatusGateway.h"

#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::counter {

namespace {

// The code tables (tables without a key) one row per code, so a code held twice counts and
// lists a vehicle once, under the first of its texts.
QString classes()
{
    // Returns SQL text, not data: the callers place it in a FROM or JOIN as if it were a table.
    return app::onePerCode(QStringLiteral("vhclass_cd"), {QStringLiteral("class_cd")},
                           {QStringLiteral("cl_desc")});
}

// The inner joins drop a vehicle whose dealer or class code is unknown. The tax clearance is
// tested with EXISTS rather than joined, since a join would repeat the vehicle for each clearance.
// The two question marks are the start of the day and the start of the next.
QString newVehicleApprovals()
{
    return QStringLiteral(
               "SELECT o.regn_no, o.o_name, v.rcpt_no, c.cl_desc, d.dealer"
               " FROM verify_dtls v"
               " JOIN owner o ON o.regn_no = v.regn_no"
               " JOIN %1 d ON o.dealer_cd = d.dealer_cd"
               " JOIN %2 c ON o.vh_class = c.class_cd"
               " WHERE v.verified_on >= ? AND v.verified_on < ?"
               " AND v.verified_flag IN ('H', 'Y') AND substr(v.regn_no, 1, 1) = 'D'"
               " AND v.pur_cd = 19"
               " AND EXISTS (SELECT 1 FROM tax_clear t WHERE t.regn_no = o.regn_no)"
               " ORDER BY v.rcpt_no")
        .arg(app::onePerCode(QStringLiteral("dealer"), {QStringLiteral("dealer_cd")},
                             {QStringLiteral("dealer")}),
             classes());
}

// DISTINCT lists an approval once when verify_dtls holds rows that agree in the selected columns.
// PostgreSQL then requires the sort columns to be in the SELECT list, so verified_by and rcpt_no
// cannot be dropped from it. The date parameters match those of newVehicleApprovals.
QString allApprovals()
{
    return QStringLiteral("SELECT DISTINCT a.regn_no, a.o_name, b.rcpt_no, b.verified_by, c.a_desc"
                          " FROM owner a"
                          " JOIN verify_dtls b ON b.regn_no = a.regn_no"
                          " JOIN %1 c ON b.pur_cd = c.a_code"
                          " WHERE b.verified_on >= ? AND b.verified_on < ?"
                          " AND b.verified_flag IN ('H', 'Y')"
                          " ORDER BY b.verified_by, b.rcpt_no")
        .arg(app::onePerCode(QStringLiteral("action"), {QStringLiteral("a_code")},
                             {QStringLiteral("a_desc")}));
}

} // namespace

// The inner query gives each registration one row with yes or no flags, so several checks or
// approvals of a vehicle do not raise its count; the outer query then adds the flags up per class.
// With three vehicles, two having a fitness result and one of these also an inspector's check,
// mvi_entry is 2 + 1 = 3. The LEFT JOIN keeps classes that vhclass_cd does not know. A day without
// registrations gives an empty list.
QVector<CounterRegistrationStatusGateway::ClassStatus>
CounterRegistrationStatusGateway::count(const QDate &day)
{
    // Every figure of every class in one pass over the day's registrations.
    const db::Recordset rows = m_cnn.query(
        QStringLiteral(
            "WITH day AS ("
            "  SELECT o.vh_class, o.f_name,"
            "   EXISTS (SELECT 1 FROM pvt_mvi_chk p WHERE p.regn_no = o.regn_no) AS checked,"
            "   EXISTS (SELECT 1 FROM fitness_info f WHERE f.f_reg_no = o.regn_no"
            "           AND f.fit_result IN ('P', 'F')) AS fitness,"
            "   EXISTS (SELECT 1 FROM verify_dtls v WHERE v.regn_no = o.regn_no"
            "           AND v.verified_flag = 'Y' AND v.pur_cd = 11) AS fitness_approved,"
            "   EXISTS (SELECT 1 FROM verify_dtls v WHERE v.regn_no = o.regn_no"
            "           AND v.verified_flag = 'Y' AND v.pur_cd = 19) AS approved"
            "  FROM owner o WHERE o.regn_dt >= ? AND o.regn_dt < ?)"
            " SELECT d.vh_class, c.cl_desc, c.class_cd IS NOT NULL AS described,"
            "  count(*) AS applied,"
            "  count(*) FILTER (WHERE fitness) + count(*) FILTER (WHERE checked) AS mvi_entry,"
            "  count(*) FILTER (WHERE fitness_approved) + count(*) FILTER (WHERE checked)"
            "   AS mvi_approval,"
            "  count(*) FILTER (WHERE f_name IS NOT NULL) AS personal,"
            "  count(*) FILTER (WHERE approved) AS approval"
            " FROM day d LEFT JOIN %1 c ON c.class_cd = d.vh_class"
            " GROUP BY d.vh_class, c.cl_desc, c.class_cd"
            " ORDER BY d.vh_class")
            .arg(classes()),
        {day, day.addDays(1)});
    QVector<ClassStatus> result;
    // The fields are filled by position, so a column added to the SELECT anywhere but at the end
    // shifts those after it.
    for (const auto &row : rows.rows()) {
        ClassStatus status;
        status.classCode = row.at(0).toString();
        status.description = row.at(1).toString();
        // The description is empty both for an unknown class and for a known one without text;
        // this flag tells the two apart.
        status.described = row.at(2).toBool();
        status.applied = row.at(3).toLongLong();
        status.mviDataEntry = row.at(4).toLongLong();
        status.mviApproval = row.at(5).toLongLong();
        status.personalDataEntry = row.at(6).toLongLong();
        status.approval = row.at(7).toLongLong();
        result.append(status);
    }
    return result;
}

// One binding serves both queries because each takes the same two dates in the same order. The
// upper bound is exclusive: for 5 March, everything from midnight up to but not including midnight
// of 6 March is read, whatever the time of day. The first three columns are the same for both
// choices, but the fourth and fifth differ, so a caller must read them according to which.
db::Recordset CounterRegistrationStatusGateway::approvals(Approvals which, const QDate &day)
{
    return m_cnn.query(which == Approvals::NewVehicles ? newVehicleApprovals() : allApprovals(),
                       {day, day.addDays(1)});
}

} // namespace qeb::counter
