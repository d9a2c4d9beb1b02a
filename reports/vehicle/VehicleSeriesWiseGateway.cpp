// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleSeriesWiseGateway.h"

#include "app/LookedUpText.h"

#include <stdexcept>

namespace qeb::vehicle {

namespace {

// Answers three questions about one report field, a position from 0 to 9: the transactions per
// registration series, their total, and the vehicles behind one series. The field first goes
// through source(), which checks it and picks the table, the number column, the condition and the
// bound values; the three queries build on that result, so they select the same rows. A series is
// the first six characters of the registration number, trimmed. The purposes here are indexed by
// field and cover 0 to 7; fields 8 and 9 read tables of their own.
constexpr int kPurposes[] = {39, 51, 29, 1, 54, 50, 49, 55};
// Field 3 takes its purpose from kPurposes like its neighbours; the name is needed because
// vehicles() sorts this field differently.
constexpr int kNocIssued = 3;
// The first position past the end of kPurposes, so it has to be handled before the array is
// indexed.
constexpr int kNocCancel = 8;
// Also the upper bound that requireField() accepts; a further field has to move that bound.
constexpr int kReassign = 9;

// Throws std::invalid_argument for a field outside 0 to 9, before source() can index kPurposes
// with it.
void requireField(int field)
{
    if (field < 0 || field > kReassign)
        throw std::invalid_argument("no such report field");
}

/// The rows of the field in the range: source, number column and condition with its values.
struct Source
{
    // A table name that goes into the SQL text unbound, so it has to stay a literal of source().
    QString from;
    QString number;
    // Holds one question mark per value in params, in the same order.
    QString where;
    // vehicles() appends the series to these, which works because its condition is added after
    // where.
    db::Params params;
};

// The two fields with their own table return first; what remains is 0 to 7, which is what makes
// kPurposes[field] valid. Field 3, for example, reads verify_dtls with pur_cd bound to 1.
Source source(int field, const QDate &from, const QDate &to)
{
    requireField(field);
    // The upper bound is exclusive: a range ending on 31 March binds 1 April, so a row stamped 31
    // March 18:00 still counts.
    const QDate end = to.addDays(1);
    if (field == kNocCancel)
        return {QStringLiteral("noc_cancel"), QStringLiteral("regn_no"),
                QStringLiteral("cancel_dt >= ? AND cancel_dt < ?"), {from, end}};
    if (field == kReassign)
        return {QStringLiteral("re_assign"), QStringLiteral("new_regn_no"),
                QStringLiteral("op_dt >= ? AND op_dt < ?"), {from, end}};
    return {QStringLiteral("verify_dtls"), QStringLiteral("regn_no"),
            QStringLiteral("verified_flag = 'Y' AND pur_cd = ? AND verified_on >= ? AND verified_on < ?"),
            {kPurposes[field], from, end}};
}

/// A vehicle's particulars from @p table: address as the reports print it, class by name.
QString vehicleTable(const char *table)
{
    // Each address part is coalesced because one NULL would turn the whole concatenation into
    // NULL. A city brings its own dash: city Pune with pincode 411001 ends in "Pune - 411001",
    // while a missing city leaves a blank and no dash. A vehicle whose class has no description
    // still gets a row, with the class "Unknown".
    return QStringLiteral(
               "(SELECT a.regn_no, a.regn_dt, a.o_name,"
               " (coalesce(a.add1, ' ') || '  ' || coalesce(a.add2, ' ') || '  '"
               " || (CASE WHEN coalesce(a.city, '') = '' THEN ' ' ELSE a.city || ' -' END"
               " || ' ' || coalesce(a.pincode, ' '))) AS fulladd,"
               " coalesce(b.cl_desc, 'Unknown') AS classname FROM %1 a%2)")
        .arg(QLatin1String(table),
             app::leftJoinOnePerCode(QStringLiteral("vhclass_cd"), QStringLiteral("class_cd"),
                                     QStringLiteral("cl_desc"), QStringLiteral("b"),
                                     QStringLiteral("a.vh_class")));
}

} // namespace

// The order is a contract: the first eight texts line up with kPurposes, the last two with
// kNocCancel and kReassign. Moving a text without its purpose would print counts under the wrong
// heading.
QStringList VehicleSeriesWiseGateway::fieldTexts()
{
    return {QStringLiteral("No. of TO"),
            QStringLiteral("No. of Cancellation OF Hypothecation"),
            QStringLiteral("No. of Duplicate RC Issued"),
            QStringLiteral("No. of NOC Issued"),
            QStringLiteral("No. of Change of Address"),
            QStringLiteral("No. of Addition of Hypothecation"),
            QStringLiteral("No. of Conversion of Vehicle"),
            QStringLiteral("No. of Alteration of Vehicle"),
            QStringLiteral("No. of NOC Cancel"),
            QStringLiteral("No. of Re-assignment of Regn. Mark")};
}

db::Recordset VehicleSeriesWiseGateway::perSeries(db::Connection &cnn, int field, const QDate &from,
                                                  const QDate &to)
{
    const Source s = source(field, from, to);
    // The cut comes before the trim: "MH12AB1234" gives "MH12AB", and "MH12A 123" gives "MH12A".
    // vehicles() compares against this same expression, so the two have to change together.
    const QString series = QStringLiteral("btrim(substr(%1, 1, 6))").arg(s.number);
    return cnn.query(QStringLiteral("SELECT %1 AS regsrsno, count(%1) AS tot FROM %2 WHERE %3"
                                    " GROUP BY 1 ORDER BY 1")
                         .arg(series, s.from, s.where),
                     s.params);
}

// Counts with the condition of perSeries() but without grouping, in a single value read as a
// 64-bit number.
qint64 VehicleSeriesWiseGateway::total(db::Connection &cnn, int field, const QDate &from,
                                       const QDate &to)
{
    const Source s = source(field, from, to);
    return cnn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(s.from, s.where),
                      s.params)
        .toLongLong();
}

db::Recordset VehicleSeriesWiseGateway::vehicles(db::Connection &cnn, int field, const QDate &from,
                                                 const QDate &to, const QString &series)
{
    Source s = source(field, from, to);
    // Has to be the last value, since the question mark of inSeries follows those of the source
    // condition.
    s.params << series;
    // The series is matched as perSeries() returned it in regsrsno, already trimmed.
    const QString inSeries = QStringLiteral(" AND btrim(substr(%1, 1, 6)) = ?").arg(s.number);
    // Every transaction the series counted prints: a vehicle gone on a certificate from
    // owner_noc with its latest certificate's date, one on neither register with its number
    // alone, and a user without a USERS row under his id. What the database returns unsorted
    // comes in the order its table holds the transactions (held).
    const auto vehicles = [&](const char *number, const char *user, const char *columns,
                              const char *actedOn, const char *oldNumber, const char *order) {
        // The lambda's text arguments are SQL fragments placed in the statement as they are, so
        // they have to be literals; the dates, the purpose and the series are bound.
        const QString n = QLatin1String(number);
        // ctid is a system column that a subquery does not pass on by itself, so it is selected
        // under a name for the outer ORDER BY to use.
        const QString rows = QStringLiteral("(SELECT ctid AS held, %1 FROM %2 WHERE %3%4) a")
                                 .arg(QLatin1String(columns), s.from, s.where, inSeries);
        // The owner row wins when a vehicle is on both registers, for the number and the
        // particulars alike. From owner_noc alone the number prints as "MH12AB1234  (NOC Issued on
        // 05/03/2024   )". The noc table is grouped to one row per number, so several certificates
        // do not repeat a transaction.
        return cnn.query(
            QStringLiteral(
                "SELECT %1 AS aregnno,"
                " CASE WHEN b.regn_no IS NOT NULL THEN b.regn_no"
                " WHEN d.regn_no IS NOT NULL THEN d.regn_no || '  (NOC Issued on  '"
                " || coalesce(to_char(e.noc_dat, 'DD/MM/YYYY'), '') || '   )'"
                " ELSE %1 END AS regn_no,"
                " coalesce(b.regn_dt, d.regn_dt) AS regn_dt,"
                " coalesce(b.o_name, d.o_name) AS o_name,"
                " coalesce(b.fulladd, d.fulladd) AS fulladd,"
                " coalesce(b.classname, d.classname) AS classname,"
                " %2 AS appby, %3 AS appdt, %4 AS comments, %5 AS old_regn_no FROM %6"
                " LEFT JOIN users c ON c.user_id = %2 LEFT JOIN %7 b ON %1 = b.regn_no"
                " LEFT JOIN %8 d ON %1 = d.regn_no"
                " LEFT JOIN (SELECT regn_no, max(noc_dat) AS noc_dat FROM noc"
                " GROUP BY regn_no) e ON %1 = e.regn_no ORDER BY %9")
                .arg(n, QLatin1String(user), QLatin1String(actedOn),
                     app::userNameOrId(QStringLiteral("c"), QLatin1String(user)),
                     QLatin1String(oldNumber), rows, vehicleTable("owner"),
                     vehicleTable("owner_noc"), QLatin1String(order)),
            s.params);
    };
    // NULL::text fills old_regn_no, so the result has the same columns here as for a
    // re-assignment.
    if (field == kNocCancel)
        return vehicles("a.regn_no", "a.deal_cd", "regn_no, deal_cd, cancel_dt", "a.cancel_dt",
                        "NULL::text", "a.held");
    // Each re-assignment prints once, with the number it replaced.
    if (field == kReassign)
        return vehicles("a.new_regn_no", "a.deal_cd", "new_regn_no, old_regn_no, deal_cd, op_dt",
                        "a.op_dt", "a.old_regn_no", "a.held");
    // The approvals by number; the certificates issued as the database returns them.
    return vehicles("a.regn_no", "a.verified_by", "regn_no, verified_by, verified_on",
                    "a.verified_on", "NULL::text", field == kNocIssued ? "a.held" : "a.regn_no");
}

} // namespace qeb::vehicle
