// SPDX-License-Identifier: LicenseRef-QEB
#include "app/DayText.h"
#include "reports/vehicle/VehicleQueryCriteria.h"

#include "app/LookedUpText.h"
#include "app/NumberText.h"

#include <QStringList>

namespace qeb::vehicle {

namespace {

// Turns the criteria of the dynamic vehicle query into the text printed above the reports, the
// detail SQL and the class-wise SQL. Both statements take their conditions from one filter
// builder, which collects each condition together with its bound value, and then add their own
// select list, joins and order. Table aliases tie the pieces together: a is the vehicle, c its
// latest clearance and d to k the code tables, so a filter may use only an alias that its
// statement joins.
const QString kBreak = QStringLiteral("\r\n");

// Blanks alone count as not given, for the filters and the printed text alike.
bool given(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// A measure of zero sets no limit: it adds neither a filter nor a criteria line.
bool measureGiven(const QString &text)
{
    return app::leadingNumber(text) > 0;
}

/// A typed date as the criteria text shows it (dd-Mmm-yyyy); a text that is no date as typed.
QString shownDate(const QString &text)
{
    const QDate date = app::parseDateText(text);
    return date.isValid() ? app::toDayText(date) : text.trimmed();
}

// Only a blank To date falls back to the server's day; a text that is there goes to the parser
// whatever it holds.
QDate upperDay(const VehicleQueryCriteria &c, const QDate &serverToday)
{
    return given(c.toDate) ? app::parseDateText(c.toDate) : serverToday;
}

/// The code of a "CODE:DESCRIPTION" list item (its first @p length characters, trimmed).
QString itemCode(const QString &item, int length)
{
    // With length 3, "ABC:SALOON" gives "ABC"; with length 1, "T:TEMPORARY" gives "T".
    return item.trimmed().left(length).trimmed();
}

/// The description of such an item, from character @p from (1-based) on, trimmed.
QString itemDescription(const QString &item, int from)
{
    // The start lies just past the colon: 5 after a three-character code, 3 after a one-letter
    // code. "ABC:SALOON" from 5 is mid(4), "SALOON".
    return item.trimmed().mid(from - 1).trimmed();
}

/// The row filters and history tests both statements share, joined by AND.
struct Filters
{
    QStringList conditions;
    db::Params params;

    // Condition and value go in by the same call, which keeps the values in the order of the
    // question marks. The default value is an invalid QVariant and marks a condition without a
    // placeholder; a null date is still a valid QVariant, so its placeholder keeps a value.
    void add(const QString &condition, const QVariant &value = {})
    {
        conditions << condition;
        if (value.isValid())
            params << value;
    }
};

enum class Statement { Detail, ClassWise };

// Conditions are joined by AND, so each one added narrows the selection. Without criteria the
// result is empty and every vehicle of the table counts.
Filters rowFilters(const VehicleQueryCriteria &c, const QDate &serverToday, Statement statement)
{
    Filters f;
    if (given(c.fromDate)) {
        // The To day counts whole, also for registrations stamped with a time of day.
        f.add(QStringLiteral("a.regn_dt >= ?"), app::parseDateText(c.fromDate));
        // The bound is the day after the To date, exclusive: To 31 March 2024 becomes "before 1
        // April 2024", which takes in 31 March at 17:30. Without a From date the To date is not
        // looked at.
        f.add(QStringLiteral("a.regn_dt < ?"), upperDay(c, serverToday).addDays(1));
    }
    // The day itself is excluded, and a vehicle with no fitness date drops out because SQL
    // comparison with null is never true.
    if (given(c.fitnessDefaulter))
        f.add(QStringLiteral("a.fit_dt < ?"), app::parseDateText(c.fitnessDefaulter));
    if (c.ac)
        f.add(QStringLiteral("a.ac_fitted = 'Y'"));
    if (c.audio)
        f.add(QStringLiteral("a.audio_fitted = 'Y'"));
    if (c.video)
        f.add(QStringLiteral("a.video_fitted = 'Y'"));
    // Pairs each box with its column of the vehicle table. Only these fixed names go into the SQL
    // text; the typed number is bound.
    const struct
    {
        const QString *text;
        const char *column;
    } measures[] = {
        {&c.ladenWt, "ld_wt"},       {&c.unladenWt, "unld_wt"},   {&c.seatCap, "seat_cap"},
        {&c.standCap, "stand_cap"},  {&c.cubicCap, "cubic_cap"},  {&c.wheelBase, "wheelbase"},
        {&c.cylinders, "no_cyl"},    {&c.horsePower, "hp"},
    };
    for (const auto &m : measures) {
        if (measureGiven(*m.text))
            f.add(QStringLiteral("a.%1 >= ?").arg(QLatin1String(m.column)),
                  app::leadingNumber(*m.text));
    }
    // The column holds one letter, so "Life Time" is compared as "L". Any operator but "!=", an
    // empty one included, means equality. Vehicles with a null tax_opt match neither way.
    if (given(c.taxMode)) {
        const QString op = c.operatorSql == QLatin1String("!=") ? QStringLiteral("<>")
                                                                  : QStringLiteral("=");
        f.add(QStringLiteral("a.tax_opt %1 ?").arg(op), c.taxMode.trimmed().left(1).toUpper());
    }
    // Code tables: a chosen description keeps only the vehicles whose code has it.
    const struct
    {
        // Held by value, not by pointer as the measures are, because the trimmed texts are
        // temporaries.
        QString value;
        const char *column;
        const char *table;
        const char *code;
        const char *description;
        bool inClassWise;
    } codes[] = {
        {c.fuel.trimmed(), "fuel", "fuel", "code", "descp", true},
        {c.vehicleClass.trimmed(), "vh_class", "vhclass_cd", "class_cd", "cl_desc", false},
        {c.norms.trimmed(), "norms", "veh_norms", "code", "description", true},
        {c.ownership.trimmed(), "owner_cd", "owcode", "code", "odesc", true},
        {c.dealer.trimmed(), "dealer_cd", "dealer", "dealer_cd", "dealer", true},
        {c.manufacturer.trimmed(), "maker", "maker", "m_code", "m_name", true},
        {itemDescription(c.bodyType, 5), "body_tp", "bd_type", "code", "bdesc", false},
        {itemDescription(c.regnType, 3), "regn_type", "regn_type", "code", "regdesc", true},
    };
    // Fuel "PETROL" gives a.fuel IN (SELECT code FROM fuel WHERE btrim(descp) = ?). Several codes
    // with the same description all match, and IN, unlike a join, cannot multiply the vehicle's
    // row. The class-wise statement passes over the entries marked false: the class filter, and
    // the body type, which it tests by code below.
    for (const auto &code : codes) {
        if (code.value.isEmpty() || (statement == Statement::ClassWise && !code.inClassWise))
            continue;
        f.add(QStringLiteral("a.%1 IN (SELECT %2 FROM %3 WHERE btrim(%4) = ?)")
                  .arg(QLatin1String(code.column), QLatin1String(code.code),
                       QLatin1String(code.table), QLatin1String(code.description)),
              code.value);
    }
    if (statement == Statement::ClassWise) {
        // The class-wise run matches body and registration type by their codes too.
        if (given(c.bodyType))
            f.add(QStringLiteral("a.body_tp = ?"), itemCode(c.bodyType, 3));
        // This comes on top of the description test above, so in the class-wise run a registration
        // type must fit by both code and description.
        if (given(c.regnType))
            f.add(QStringLiteral("a.regn_type = ?"), itemCode(c.regnType, 1));
    }
    // Needs alias c, so a statement using this filter must join the latest clearance. A vehicle
    // without any clearance has a null date there and is not selected.
    if (given(c.taxDefaulter))
        f.add(QStringLiteral("c.clear_to < ?"), app::parseDateText(c.taxDefaulter));
    // History ticks: a vehicle with a matching row counts once, however many rows it has.
    if (c.noc)
        f.add(QStringLiteral("EXISTS (SELECT 1 FROM noc l WHERE l.regn_no = a.regn_no)"));
    if (c.rcCancel)
        f.add(QStringLiteral("EXISTS (SELECT 1 FROM rc_cancel m WHERE m.regn_no = a.regn_no)"));
    // Matches on the old number, so it finds vehicles whose present key was given up in a
    // conversion.
    if (c.replacement)
        f.add(QStringLiteral(
            "EXISTS (SELECT 1 FROM veh_conversion n WHERE n.old_regn_no = a.regn_no)"));
    return f;
}

// Both tables take the alias a, which lets filters, joins and select lists work unchanged on
// either. With the certificate tick the vehicle must also have a row in noc, by the filter above.
QString fromClause(const VehicleQueryCriteria &c)
{
    return c.noc ? QStringLiteral(" FROM owner_noc a") : QStringLiteral(" FROM owner a");
}

/// The latest clearance of each vehicle (none: a null end).
const QString kLatestClearance = QStringLiteral(
    " CROSS JOIN LATERAL (SELECT max(t.clear_to) AS clear_to FROM tax_clear t"
    " WHERE t.regn_no = a.regn_no) c");

/// The code tables (tables without a key) of the detail, each joined LEFT to its column of
/// vehicle a one row per code, so a code held twice lists and counts a vehicle once. The
/// class alone (alias e) when @p classOnly.
QString codeJoins(bool classOnly)
{
    // The class must stay the first entry, because classOnly stops after one round of the loop.
    // The aliases are used by name in the select lists below.
    static const struct
    {
        const char *table;
        const char *code;
        const char *text;
        const char *alias;
        const char *column;
    } joins[] = {
        {"vhclass_cd", "class_cd", "cl_desc", "e", "a.vh_class"},
        {"fuel", "code", "descp", "d", "a.fuel"},
        {"veh_norms", "code", "description", "f", "a.norms"},
        {"owcode", "code", "odesc", "g", "a.owner_cd"},
        {"dealer", "dealer_cd", "dealer", "h", "a.dealer_cd"},
        {"maker", "m_code", "m_name", "i", "a.maker"},
        {"bd_type", "code", "bdesc", "j", "a.body_tp"},
        {"regn_type", "code", "regdesc", "k", "a.regn_type"},
    };
    QString sql;
    for (const auto &j : joins) {
        sql += app::leftJoinOnePerCode(QLatin1String(j.table), QLatin1String(j.code),
                                       QLatin1String(j.text), QLatin1String(j.alias),
                                       QLatin1String(j.column));
        if (classOnly)
            break;
    }
    return sql;
}

// Gives no WHERE at all for an empty list, since a bare keyword would be invalid SQL.
QString where(const Filters &f)
{
    return f.conditions.isEmpty() ? QString()
                                  : QStringLiteral(" WHERE ") + f.conditions.join(QStringLiteral(" AND "));
}

} // namespace

QString buildCriteriaText(const VehicleQueryCriteria &c, const QDate &serverToday)
{
    QString text;
    if (given(c.fromDate)) {
        text += QStringLiteral("Reg. Date From :") + shownDate(c.fromDate)
                + QStringLiteral(" :  To :")
                + (given(c.toDate) ? shownDate(c.toDate) : app::toDayText(serverToday));
    }
    // The break goes before the line, not after it. With only fuel "PETROL" given, the text
    // therefore starts with a break, and a blank line separates it from the heading.
    auto item = [&text](const QString &line) { text += kBreak + line; };
    if (given(c.taxDefaulter))
        item(QStringLiteral("Tax Valid Upto :") + shownDate(c.taxDefaulter));
    if (given(c.fitnessDefaulter))
        item(QStringLiteral("Fitness Valid Upto :") + shownDate(c.fitnessDefaulter));
    if (c.audio || c.ac || c.video) {
        QString fittings;
        if (c.audio)
            fittings += QStringLiteral("Audio fitted");
        if (c.ac)
            fittings += QStringLiteral(", AC fitted");
        if (c.video)
            fittings += QStringLiteral(", Video fitted");
        // Without audio the list starts with a comma: AC alone gives ", AC fitted", which is cut
        // to "AC fitted".
        if (fittings.startsWith(QLatin1Char(',')))
            fittings = fittings.mid(1).trimmed();
        item(fittings);
    }
    auto listItem = [&](const QString &value, const char *caption) {
        if (given(value))
            item(QLatin1String(caption) + value);
    };
    // Prints the text as typed, whereas the filter binds only its leading number.
    auto measureItem = [&](const QString &value, const char *caption) {
        if (measureGiven(value))
            item(QLatin1String(caption) + value.trimmed());
    };
    listItem(c.vehicleClass, "Veh. Class :");
    listItem(c.bodyType, "Body Type :");
    listItem(c.fuel, "Fuel :");
    listItem(c.norms, "Norms :");
    measureItem(c.unladenWt, "Unladen wt.>= : ");
    measureItem(c.ladenWt, "Laden wt.>= : ");
    measureItem(c.seatCap, "Seating Capacity>= : ");
    measureItem(c.standCap, "Standing Capacity>= : ");
    measureItem(c.cubicCap, "Cubic Capacity>= : ");
    measureItem(c.horsePower, "Horse Power>= : ");
    if (given(c.taxMode))
        item(QStringLiteral("Tax mode ") + c.operatorText + QLatin1Char(' ') + c.taxMode);
    listItem(c.regnType, "Regn. Type :");
    listItem(c.ownership, "Ownership Code :");
    listItem(c.dealer, "Dealer :");
    listItem(c.manufacturer, "Manufacturer :");
    // Tested before the heading is put on, so that the heading never stands alone.
    if (text.isEmpty())
        return text;
    return QStringLiteral("The given search criteria is as follows:") + kBreak + text;
}

VehicleQueryStatement composeDetailQuery(const VehicleQueryCriteria &c, const QDate &serverToday)
{
    const Filters f = rowFilters(c, serverToday, Statement::Detail);
    VehicleQueryStatement s;
    // The code tables are joined LEFT, so a missing code yields null, which coalesce replaces by a
    // fixed text. The address parts need the same care: in SQL, joining a null with || makes the
    // whole address null. An unlisted tax_opt letter gives an empty tax mode.
    s.sql = QStringLiteral(
                "SELECT a.regn_no AS xregn_no, a.regn_dt AS xregn_dt,"
                " coalesce(to_char(a.fit_dt, 'DD-Mon-YYYY'), 'Unknown') AS xfitnessupto,"
                " coalesce(e.cl_desc, 'Unknown') AS xclassname,"
                " coalesce(d.descp, 'Unknown') AS xfuelname,"
                " coalesce(f.description, 'Unknown') AS xvhnorms, a.ld_wt,"
                " coalesce(to_char(c.clear_to, 'DD-Mon-YYYY'), 'Not Available') AS taxclearupto,"
                " (CASE a.tax_opt WHEN 'L' THEN 'Life Time' WHEN 'O' THEN 'One Time'"
                " WHEN 'Y' THEN 'Yearly' WHEN 'Q' THEN 'Quaterly' WHEN 'M' THEN 'Monthly'"
                " WHEN 'E' THEN 'Exampted' ELSE '' END) AS taxmode,"
                " a.o_name AS xoname,"
                // A missing part, stored empty or not at all, is one blank.
                " (coalesce(nullif(a.add1, ''), ' ') || '  ' || coalesce(nullif(a.add2, ''), ' ') || '  '"
                " || (CASE WHEN coalesce(a.city, '') = '' THEN ' ' ELSE a.city || '-' END"
                " || '  ' || coalesce(nullif(a.pincode, ''), ' '))) AS xfulladd,"
                " coalesce(g.odesc, 'NOT AVAILABLE') AS xodesc,"
                " coalesce(h.dealer, 'NOT AVAILABLE') AS xdealer,"
                " coalesce(i.m_name, 'NOT AVAILABLE') AS xm_name,"
                " coalesce(j.bdesc, 'NOT AVAILABLE') AS xbdesc,"
                " coalesce(k.regdesc, 'NOT AVAILABLE') AS xregdesc,"
                " a.unld_wt AS xunld_wt, a.seat_cap AS xseat_cap, a.stand_cap AS xstand_cap,"
                " a.cubic_cap AS xcubic_cap, a.wheelbase AS xwheelbase, a.no_cyl AS xno_cyl,"
                " a.hp AS xhp")
            + fromClause(c) + kLatestClearance + codeJoins(false) + where(f)
            + QStringLiteral(" ORDER BY xclassname, xregn_no");
    // These are the filter values alone, so a placeholder added to the select list or the joins,
    // which stand before WHERE, would shift every binding.
    s.params = f.params;
    return s;
}

VehicleQueryStatement composeClassWiseQuery(const VehicleQueryCriteria &c,
                                            const QDate &serverToday)
{
    const Filters f = rowFilters(c, serverToday, Statement::ClassWise);
    VehicleQueryStatement s;
    // Groups by the second column, the description after coalesce: class codes with the same
    // description share one row, and vehicles without a known class are counted under "Unknown".
    // The clearance is joined only when the tax filter refers to it.
    s.sql = QStringLiteral("SELECT count(*) AS classwisetot,"
                           " coalesce(e.cl_desc, 'Unknown') AS xclassname")
            + fromClause(c) + (given(c.taxDefaulter) ? kLatestClearance : QString())
            + codeJoins(true) + where(f)
            + QStringLiteral(" GROUP BY 2 ORDER BY 2");
    s.params = f.params;
    return s;
}

} // namespace qeb::vehicle
