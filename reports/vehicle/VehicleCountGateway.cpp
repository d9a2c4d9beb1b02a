// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleCountGateway.h"

#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::vehicle {

namespace {

/// A statement being assembled with its values in placeholder order.
struct Sql
{
    QString text;
    QVariantList params;

    // Adding a fragment together with its values keeps the two in step: the n-th ? in text belongs
    // to the n-th entry of params. A fragment with a ? added without its value would shift every
    // later one.
    Sql &add(const QString &fragment, const QVariantList &values = {})
    {
        text += fragment;
        params += values;
        return *this;
    }
    Sql &add(const Sql &other) { return add(other.text, other.params); }
};

// Both conditions use the alias b, so a statement that takes them in must call verify_dtls b. They
// must also stay above kApprovedExists, which reads them while it is initialised; constants of one
// source file are initialised from top to bottom.
const QString kApprovedFlags = QStringLiteral("b.verified_flag IN ('H', 'Y')");
const QString kNewRegnPurposes = QStringLiteral("b.pur_cd IN (19, 999)");

// An empty name means no fitment; the callers test for it and then leave the condition out.
QString fitmentColumn(Fitment fitment)
{
    switch (fitment) {
    case Fitment::Ac:
        return QStringLiteral("ac_fitted");
    case Fitment::Audio:
        return QStringLiteral("audio_fitted");
    case Fitment::Video:
        return QStringLiteral("video_fitted");
    case Fitment::None:
        break;
    }
    return {};
}

/// " AND <column> >= from AND <column> < the day after to": whole days.
Sql period(const VehicleCriteria &c, const QString &column)
{
    Sql s;
    // The end is exclusive and one day later, so a vehicle registered at 15:00 on the last day
    // still counts. Without a period the fragment is empty and brings no values.
    if (c.hasPeriod())
        s.add(QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column), {c.from, c.to.addDays(1)});
    return s;
}

// The % that ends each pattern is followed by a quote and not a digit, so arg() leaves it alone
// and replaces %1 only.
QString categoryCondition(Category category, const QString &column)
{
    switch (category) {
    case Category::Transport:
        return QStringLiteral(" AND %1 LIKE 'T%'").arg(column);
    case Category::NonTransport:
        return QStringLiteral(" AND %1 LIKE 'N%'").arg(column);
    case Category::All:
        break;
    }
    return {};
}

Sql price(const VehicleCriteria &c, const QString &column)
{
    Sql s;
    // BETWEEN includes both ends, so a vehicle sold at exactly priceFrom or priceTo is counted.
    if (c.priceRange)
        s.add(QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(column), {c.priceFrom, c.priceTo});
    return s;
}

/// The approved new registration or backlog entry of vehicle a exists.
const QString kApprovedExists = QStringLiteral(
    "EXISTS (SELECT 1 FROM verify_dtls b WHERE b.regn_no = a.regn_no AND %1 AND %2)")
                                    .arg(kApprovedFlags, kNewRegnPurposes);

/// The vehicles of the criteria, one row per matching verification row for the joined
/// statuses: the derived table a of every count.
Sql baseRows(const VehicleCriteria &c)
{
    Sql s;
    // Each case must end inside a WHERE clause, because the period, category and price fragments
    // added below begin with AND.
    switch (c.status) {
    case RegnStatus::All:
        // WHERE true filters nothing; it is there for the AND fragments to follow.
        s.add(QStringLiteral("SELECT a.* FROM owner a WHERE true"));
        break;
    case RegnStatus::ApprovedOnly:
        s.add(QStringLiteral("SELECT a.* FROM owner a JOIN verify_dtls b ON a.regn_no = b.regn_no"
                             " WHERE %1 AND %2 AND b.verified_on IS NOT NULL")
                  .arg(kApprovedFlags, kNewRegnPurposes));
        break;
    case RegnStatus::NotApproved:
        s.add(QStringLiteral("SELECT a.* FROM owner a JOIN verify_dtls b ON a.regn_no = b.regn_no"
                             " WHERE (b.verified_flag = 'N' OR b.verified_flag IS NULL) AND %1")
                  .arg(kNewRegnPurposes));
        break;
    case RegnStatus::Others:
        // The test is on the absence of an approved entry, so vehicles without a verification row
        // belong here too, and a vehicle can fall under both this status and NotApproved. EXISTS
        // keeps it at one row per vehicle.
        s.add(QStringLiteral("SELECT a.* FROM owner a WHERE NOT ") + kApprovedExists);
        break;
    }
    s.add(period(c, QStringLiteral("a.regn_dt")));
    s.add(categoryCondition(c.category, QStringLiteral("a.pvt_com")));
    s.add(price(c, QStringLiteral("a.sale_amt")));
    return s;
}

/// A code table (a table without a key) @p table joined LEFT as @p alias to the vehicle's
/// @p column, one row per @p code, so a code held twice counts and lists a vehicle once,
/// under the first of its @p text.
QString codeJoin(const char *table, const char *alias, const char *code, const char *text,
                 const char *column)
{
    // The column is always read from a, so the statement around the join must give its base rows
    // that alias.
    return app::leftJoinOnePerCode(QLatin1String(table), QLatin1String(code), QLatin1String(text),
                                   QLatin1String(alias), QStringLiteral("a.") + QLatin1String(column));
}

/// The latest policies of the vehicles (several when they end on the same day) whose company
/// is known, with the company's name.
QString latestPolicies()
{
    // The inner query finds each vehicle's last end date and the join back fetches the policies
    // that carry it. The company is joined only after that: a vehicle whose latest policy has an
    // unknown company gets no row, not an older policy.
    return QStringLiteral("SELECT v.regn_no, v.ins_to, ic.cname FROM vehins v"
                          " JOIN (SELECT regn_no, max(ins_to) AS insto FROM vehins GROUP BY regn_no) l"
                          " ON l.regn_no = v.regn_no AND l.insto = v.ins_to"
                          " JOIN %1 ic ON ic.code = v.co_cd")
        .arg(app::onePerCode(QStringLiteral("iccode"), {QStringLiteral("code")},
                             {QStringLiteral("cname")}));
}

// The parts that differ between the groupings of one level. counts() and detail() read the same
// entry, so the rows listed for a count are joined and grouped as they were counted.
struct SingleLevel
{
    Grouping grouping;
    const char *description;
    /// The code table of the grouping (nullptr: none) as codeJoin() takes it.
    const char *table;
    const char *code;
    const char *text;
    const char *column;
    const char *groupBy;
    // Whether counts() sorts by the grouped value; it does so only when no fitment is filtered.
    bool ordered;

    // Empty where the table is nullptr: Model groups by a column of the vehicle itself, and for
    // Insurance the callers join latestPolicies() as b themselves.
    QString join() const
    {
        return table ? codeJoin(table, "b", code, text, column) : QString();
    }
};

// Manufacturer has no entry, as its counts have two levels and a statement of their own.
// Description is what a row shows and groupBy what it is grouped and looked up by; they differ for
// TaxMode, where 'L' shows as 'Life Time' but grp holds 'L'. A tax code outside the CASE shows as
// 'Unknown' yet keeps a row and a grp of its own.
const SingleLevel kSingleLevels[] = {
    {Grouping::VehicleClass, "b.cl_desc", "vhclass_cd", "class_cd", "cl_desc", "vh_class",
     "b.cl_desc", true},
    {Grouping::Model, "a.maker_model", nullptr, nullptr, nullptr, nullptr, "a.maker_model", true},
    {Grouping::Fuel, "b.descp", "fuel", "code", "descp", "fuel", "b.descp", false},
    {Grouping::Ownership, "b.odesc", "owcode", "code", "odesc", "owner_cd", "b.odesc", false},
    {Grouping::Insurance, "b.cname", nullptr, nullptr, nullptr, nullptr, "b.cname", true},
    {Grouping::BodyType, "b.bdesc", "bd_type", "code", "bdesc", "body_tp", "b.bdesc", false},
    {Grouping::RegnType, "b.regdesc", "regn_type", "code", "regdesc", "regn_type", "b.regdesc",
     false},
    {Grouping::TaxMode,
     "CASE a.tax_opt WHEN 'L' THEN 'Life Time' WHEN 'O' THEN 'One Time' WHEN 'Y' THEN 'Yearly'"
     " WHEN 'Q' THEN 'Quaterly' WHEN 'M' THEN 'Monthly' WHEN 'E' THEN 'Exampted' END",
     nullptr, nullptr, nullptr, nullptr, "a.tax_opt", false},
    {Grouping::Dealer, "b.dealer", "dealer", "dealer_cd", "dealer", "dealer_cd", "b.dealer", true},
    {Grouping::Norms, "b.description", "veh_norms", "code", "description", "norms",
     "b.description", true},
};

// Gives nullptr for Manufacturer as well as for no grouping, so the callers must tell the two
// apart before they use the result.
const SingleLevel *singleLevel(Grouping g)
{
    for (const SingleLevel &s : kSingleLevels) {
        if (s.grouping == g)
            return &s;
    }
    return nullptr;
}

// to_char() of NULL is NULL, so a coalesce() around this text can still put in its 'Not
// Available'.
QString dayText(const QString &column)
{
    return QStringLiteral("to_char(%1, 'DD.MM.YYYY')").arg(column);
}

} // namespace

// Wraps the base rows as a, joins the source of the grouped value and lets the database count. The
// base rows bring the only bound values; the rest is made of fixed names. Manufacturer takes the
// ROLLUP branch, the other groupings the table of single levels.
db::Recordset VehicleCountGateway::counts(const VehicleCriteria &c)
{
    Sql s;
    const Sql base = baseRows(c);
    const QString fitted = c.usesFitment() ? fitmentColumn(c.fitment) : QString();
    if (c.grouping == Grouping::Manufacturer) {
        const QString subtotal =
            c.fitment == Fitment::Ac ? QStringLiteral(" Total ") : QStringLiteral("Total");
        // ROLLUP adds a row per manufacturer and one for everything, with NULL in the columns
        // summed over; grouping() tells those from a value that is really missing. The
        // manufacturer is tested first because both are 1 in the grand total. With A having 2
        // buses and 3 cars and B 4 cars, the rows are A Bus 2, A Car 3, Total 5, B Car 4, Total 4,
        // Total Registration 9.
        s.add(QStringLiteral(
                  "SELECT CASE WHEN grouping(x.m_name) = 1 THEN ' '"
                  " WHEN grouping(x.cl_desc) = 1 THEN '  ' ELSE coalesce(x.m_name, 'Unknown') END"
                  " AS name,"
                  " CASE WHEN grouping(x.m_name) = 1 THEN 'Total Registration'"
                  " WHEN grouping(x.cl_desc) = 1 THEN '%1' ELSE coalesce(x.cl_desc, 'Unknown') END"
                  " AS cldsc, count(*) AS cnt, x.m_name AS grp"
                  " FROM (SELECT m.m_name, c.cl_desc FROM (")
                  .arg(subtotal));
        s.add(base);
        s.add(QStringLiteral(") a") + codeJoin("maker", "m", "m_code", "m_name", "maker")
              + codeJoin("vhclass_cd", "c", "class_cd", "cl_desc", "vh_class"));
        // Filtered inside x, before the ROLLUP, so the subtotals and the total count fitted
        // vehicles only.
        if (!fitted.isEmpty())
            s.add(QStringLiteral(" WHERE a.%1 = 'Y'").arg(fitted));
        // A subtotal row names no manufacturer: it must follow that manufacturer's classes.
        s.add(QStringLiteral(") x GROUP BY ROLLUP (x.m_name, x.cl_desc)"
                             " ORDER BY grouping(x.m_name), x.m_name, grouping(x.cl_desc),"
                             " x.cl_desc"));
        return m_cnn.query(s.text, s.params);
    }
    // Manufacturer has already returned, so a missing entry here means that no grouping was
    // chosen.
    const SingleLevel *level = singleLevel(c.grouping);
    if (!level)
        throw std::logic_error("no grouping chosen");
    // grp returns the grouped value without the 'Unknown' put in for display, so a row of vehicles
    // without a value stays recognisable by its NULL, which detail() depends on.
    s.add(QStringLiteral("SELECT coalesce(%1, 'Unknown') AS cldsc, count(a.regn_no) AS cnt,"
                         " %2 AS grp FROM (")
              .arg(QString::fromLatin1(level->description), QString::fromLatin1(level->groupBy)));
    s.add(base);
    s.add(QStringLiteral(") a"));
    // The LEFT JOIN keeps vehicles without a known policy, and they count as 'Unknown'. A vehicle
    // with two latest policies ending on the same day is counted once for each.
    if (c.grouping == Grouping::Insurance)
        s.add(QStringLiteral(" LEFT JOIN (") + latestPolicies()
              + QStringLiteral(") b ON b.regn_no = a.regn_no"));
    else
        s.add(level->join());
    if (!fitted.isEmpty())
        s.add(QStringLiteral(" WHERE a.%1 = 'Y'").arg(fitted));
    s.add(QStringLiteral(" GROUP BY ") + QString::fromLatin1(level->groupBy));
    // Without this clause the database may return the groups in any order.
    if (level->ordered && fitted.isEmpty())
        s.add(QStringLiteral(" ORDER BY ") + QString::fromLatin1(level->groupBy));
    return m_cnn.query(s.text, s.params);
}

// The fragments are added in the order of their placeholders: base rows, the date lookups, then
// the key. With a period and no price range, most groupings bind 2 values for the base rows, 2 for
// each of three lookups and 1 for the key, 9 in all; Insurance has one lookup fewer and binds 7. A
// fragment that is moved must take its values along, as add() makes it do.
db::Recordset VehicleCountGateway::detail(const VehicleCriteria &c, const QVariant &key)
{
    // The rows the summary counted: its base rows, its grouping join and its fitment, with
    // the grouped value of the chosen row.
    const Grouping g = c.grouping;
    const SingleLevel *level = singleLevel(g);
    // After this check level is nullptr for Manufacturer only, so each later use of it must stay
    // behind a test for that grouping.
    if (!level && g != Grouping::Manufacturer)
        throw std::logic_error("no grouping chosen");
    const QString fitted = c.usesFitment() ? fitmentColumn(c.fitment) : QString();

    // The latest dates are looked up among the vehicles of the same period.
    auto inPeriod = [&](const QString &regnNo) {
        // A derived table in a join cannot see the outer a, so owner is joined once more as o to
        // apply the period. Without a period the fragment is empty and the lookup reads its whole
        // table.
        Sql p;
        if (c.hasPeriod()) {
            p.add(QStringLiteral(" JOIN owner o ON o.regn_no = ") + regnNo);
            p.add(period(c, QStringLiteral("o.regn_dt")));
        }
        return p;
    };
    // Grouping by registration number leaves one row per vehicle, so these joins add a date
    // without multiplying the listed rows; a vehicle without an entry keeps a NULL date.
    auto latest = [&](const QString &table, const QString &regnNo, const QString &column,
                      const QString &alias) {
        Sql l;
        l.add(QStringLiteral(" LEFT JOIN (SELECT t.%1, max(t.%2) AS latest FROM %3 t")
                  .arg(regnNo, column, table));
        l.add(inPeriod(QStringLiteral("t.") + regnNo));
        l.add(QStringLiteral(" GROUP BY t.%1) %2 ON a.regn_no = %2.%1").arg(regnNo, alias));
        return l;
    };

    // For this grouping b already holds the latest policies, so insdate is read from b and the
    // join of pol further down is left out. The two places must agree, or the statement names an
    // alias it does not have.
    const bool insurance = g == Grouping::Insurance;
    Sql s;
    s.add(QStringLiteral(
        "SELECT coalesce(a.add1, ' ') || '  ' || coalesce(a.add2, ' ')"
        " || '  ' || (CASE WHEN a.city IS NULL THEN ' ' ELSE a.city || '-' END || '  '"
        " || coalesce(a.pincode, ' ')) AS fulladd, a.regn_no, a.regn_dt,"
        " coalesce(a.o_name, 'Unknown') AS o_name,"
        " coalesce(%1, 'Not Available') AS fit_dt, coalesce(a.ac_fitted, 'N') AS ac_fitted,"
        " coalesce(a.audio_fitted, 'N') AS audio_fitted,"
        " coalesce(a.video_fitted, 'N') AS video_fitted,"
        " coalesce(nrm.description, 'Unknown') AS vehnorm,"
        " coalesce(fl.descp, 'Unknown') AS vehfuel, a.sale_amt,"
        " coalesce(a.pan_no, 'Not Available') AS pan_no,"
        " coalesce(cls.cl_desc, 'Unknown') AS vhclass,"
        " coalesce(%2, 'Not Available') AS h_frdt, coalesce(%3, 'Not Available') AS taxcleared,"
        " coalesce(%4, 'Not Available') AS insdate FROM (")
              .arg(dayText(QStringLiteral("a.fit_dt")), dayText(QStringLiteral("hyp.latest")),
                   dayText(QStringLiteral("clr.latest")),
                   dayText(insurance ? QStringLiteral("b.ins_to") : QStringLiteral("pol.ins_to"))));
    s.add(baseRows(c));
    s.add(QStringLiteral(") a"));
    // The manufacturer is called b here, not m as in counts(), which is why the grouped column
    // below is b.m_name.
    if (g == Grouping::Manufacturer)
        s.add(codeJoin("maker", "b", "m_code", "m_name", "maker"));
    else if (insurance)
        s.add(QStringLiteral(" LEFT JOIN (") + latestPolicies()
              + QStringLiteral(") b ON b.regn_no = a.regn_no"));
    else
        s.add(level->join());
    // Joined under an alias of its own even when b is the class table as well, so the SELECT list
    // stays the same for every grouping. The norms and fuel joins below do likewise.
    s.add(codeJoin("vhclass_cd", "cls", "class_cd", "cl_desc", "vh_class"));
    s.add(latest(QStringLiteral("hypth"), QStringLiteral("h_reg_no"), QStringLiteral("h_frdt"),
                 QStringLiteral("hyp")));
    s.add(latest(QStringLiteral("tax_clear"), QStringLiteral("regn_no"),
                 QStringLiteral("clear_to"), QStringLiteral("clr")));
    s.add(codeJoin("veh_norms", "nrm", "code", "description", "norms")
          + codeJoin("fuel", "fl", "code", "descp", "fuel"));
    // DISTINCT also takes care of a company code held twice in iccode, which is joined here as it
    // is.
    if (!insurance) {
        // The latest policy's end, once per vehicle even when two policies end that day.
        s.add(QStringLiteral(" LEFT JOIN (SELECT DISTINCT v.regn_no, v.ins_to FROM vehins v"
                             " JOIN (SELECT t.regn_no, max(t.ins_to) AS insto FROM vehins t"));
        s.add(inPeriod(QStringLiteral("t.regn_no")));
        s.add(QStringLiteral(" GROUP BY t.regn_no) l ON l.regn_no = v.regn_no"
                             " AND l.insto = v.ins_to"
                             " JOIN iccode ic ON ic.code = v.co_cd) pol"
                             " ON a.regn_no = pol.regn_no"));
    }
    // The column that counts() returned as grp, so the key must be that value and not the text
    // shown: for the tax mode 'L' matches and 'Life Time' does not. A missing value needs IS NULL,
    // since = never holds for NULL.
    const QString grouped = g == Grouping::Manufacturer ? QStringLiteral("b.m_name")
                                                         : QString::fromLatin1(level->groupBy);
    // A row without a value holds the vehicles the grouped value is missing for.
    if (key.isNull() || key.toString().isEmpty())
        s.add(QStringLiteral(" WHERE %1 IS NULL").arg(grouped));
    else
        s.add(QStringLiteral(" WHERE %1 = ?").arg(grouped), {key.toString()});
    // Either branch above has opened the WHERE clause, so this can follow with AND.
    if (!fitted.isEmpty())
        s.add(QStringLiteral(" AND a.%1 = 'Y'").arg(fitted));
    s.add(QStringLiteral(" ORDER BY a.regn_no"));
    return m_cnn.query(s.text, s.params);
}

// Only assembles the statement, so that approvedExportCount() can count the very rows a reader of
// it gets. The class and maker joins are inner: a vehicle whose code is in neither table is left
// out, and c serves for this alone, as no column is read from it. One row per code keeps these
// joins from repeating a vehicle. The sale amount includes both ends of its range.
VehicleCountGateway::Statement VehicleCountGateway::approvedExport(const QDate &from,
                                                                   const QDate &to,
                                                                   double priceFrom,
                                                                   double priceTo)
{
    return {QStringLiteral(
                "SELECT 'Not Available' AS status, coalesce(a.pan_no, 'Not Available') AS pan,"
                " 'Not Available' AS dob, coalesce(a.f_name, 'Unknown') AS fathers_name,"
                " coalesce(a.add1, ' ') AS add1, coalesce(a.add2, ' ') AS add2,"
                " CASE WHEN a.city IS NULL THEN ' ' ELSE a.city || '-' END AS city,"
                " 'Not Available' AS district, 'Not Available' AS state,"
                " coalesce(a.pincode, ' ') AS pincode, a.regn_no AS vehicle_registration_no,"
                " coalesce(to_char(a.regn_dt, 'DD.MM.YYYY'), 'NA') AS date_of_registration,"
                " m.m_name AS manufacturer_name,"
                " coalesce(a.maker_model, 'Not Available') AS model_no,"
                " 'Not Available' AS transaction_remarks"
                " FROM owner a JOIN %3 c ON a.vh_class = c.class_cd"
                " JOIN verify_dtls b ON a.regn_no = b.regn_no AND %1 AND %2"
                " AND b.verified_on IS NOT NULL"
                " JOIN %4 m ON a.maker = m.m_code"
                " WHERE a.regn_dt >= ? AND a.regn_dt < ? AND a.sale_amt >= ? AND a.sale_amt <= ?"
                " ORDER BY a.regn_no")
                .arg(kApprovedFlags, kNewRegnPurposes,
                     app::onePerCode(QStringLiteral("vhclass_cd"), {QStringLiteral("class_cd")},
                                     {QStringLiteral("cl_desc")}),
                     app::onePerCode(QStringLiteral("maker"), {QStringLiteral("m_code")},
                                     {QStringLiteral("m_name")})),
            {from, to.addDays(1), priceFrom, priceTo}};
}

// Replaces the column list of the export by count(*) and cuts off the sorting, so the number
// follows any change to the export's joins and conditions.
qint64 VehicleCountGateway::approvedExportCount(const QDate &from, const QDate &to,
                                                double priceFrom, double priceTo)
{
    const Statement st = approvedExport(from, to, priceFrom, priceTo);
    QString sql = st.sql;
    // The first match must be the statement's own FROM, so no column expression may contain this
    // text. The placeholders all stand after it, which is why the values can be passed on
    // unchanged.
    const qsizetype fromAt = sql.indexOf(QStringLiteral(" FROM owner a"));
    sql = QStringLiteral("SELECT count(*)") + sql.mid(fromAt);
    // Removes the tail from the last ORDER BY on: with 900 characters and the clause at 880, 20
    // are cut. Taking the last match leaves an earlier ORDER BY inside a joined source in place.
    sql.chop(sql.size() - sql.lastIndexOf(QStringLiteral(" ORDER BY")));
    return m_cnn.scalar(sql, st.params).toLongLong();
}

} // namespace qeb::vehicle
