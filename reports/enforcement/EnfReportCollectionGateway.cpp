// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfReportCollectionGateway.h"

#include "platform/db/Connection.h"
#include "reports/enforcement/EnfReportSql.h"

namespace qeb::enforcementreports {

namespace {

using Criteria = EnfCollectionCriteria;

/// The kind and group conditions on alias a, with their bound values appended to @p params.
QString choices(const Criteria &c, QVariantList &params)
{
    // The text starts with AND and is meant to follow the period condition. Its one placeholder
    // comes after the two dates, so callers must put the dates into the list before calling.
    QString sql;
    // Any other kind adds no condition. A case without a number fails both tests, since a
    // comparison with null is not true, and so appears only when no kind is chosen.
    if (c.kind == Criteria::Kind::NonSuoMoto)
        sql += QStringLiteral(" AND substr(a.enf_no, 1, 1) <> 'E'");
    else if (c.kind == Criteria::Kind::SuoMoto)
        sql += QStringLiteral(" AND substr(a.enf_no, 1, 1) = 'E'");
    // An empty group means all groups; a given one is bound as a value, never written into the
    // SQL.
    if (!c.group.isEmpty()) {
        sql += QStringLiteral(" AND a.enf_category = ?");
        params << c.group;
    }
    return sql;
}

/// @p expression as a whole number, a half going away from zero (2.5 gives 3, -2.5 gives -3).
QString whole(const QString &expression)
{
    // The cast allows ten digits and no decimals; a larger amount makes the statement fail instead
    // of being cut.
    return QStringLiteral("round(%1)::numeric(10)").arg(expression);
}

/// How the amounts of a case are given: whole, as the detail lists them, or exact, for the
/// consolidated lines, which sum them first and make the sums whole.
enum class CaseAmounts { Whole, Exact };

/// One row per paid case of the period with its own and its other offices' amounts.
QString performanceCases(const Criteria &c, QVariantList &params, CaseAmounts amounts)
{
    // Turns the other offices' rows into columns: each tax type gets its amount and its penalty
    // summed side by side. A type without rows gives null, which the sums further down count as 0.
    const auto pivot = [](const char *type, const char *column, const char *name) {
        return QStringLiteral(" sum(CASE WHEN taxtype = '%1' THEN %2 END) AS %3,")
            .arg(QLatin1String(type), QLatin1String(column), QLatin1String(name));
    };
    QString others = QStringLiteral("SELECT sizr_lst_no,");
    for (const char *type : {"RDT", "ADT", "SPT", "DLT", "SPF", "SRF"}) {
        const QString t = QString::fromLatin1(type).toLower();
        // Type RDT yields the columns rdta (amount) and rdtp (penalty); the expressions below rely
        // on these names.
        others += pivot(type, "amnt", (t + QLatin1Char('a')).toLatin1().constData())
                  + pivot(type, "taxpen", (t + QLatin1Char('p')).toLatin1().constData());
    }
    // Grouping by case number leaves at most one row per case, so the join cannot multiply a case.
    // The count also closes the select list, since every pivot column ends in a comma.
    others += QStringLiteral(" count(*) AS rows_paid FROM tpx_enf_oth_rto_tax GROUP BY sizr_lst_no");
    // With other offices only, the plain join drops the cases without a row there; otherwise the
    // left join keeps them with their own amounts.
    const bool otherOnly = c.taxCollection == Criteria::TaxCollection::OtherOffice;
    // The dates go in first, then choices() adds the group, matching the order of the
    // placeholders; the joined subquery has none.
    params << c.from << c.to.addDays(1);
    const QString where = sql::paidIn() + choices(c, params);
    const QString tax = QStringLiteral(
        "coalesce(a.tax_amnt, 0) + coalesce(o.rdta, 0) + coalesce(o.adta, 0)"
        " + coalesce(o.spta, 0) + coalesce(o.dlta, 0)");
    const QString penalty = QStringLiteral(
        "coalesce(a.penalty, 0) + coalesce(o.rdtp, 0) + coalesce(o.sptp, 0)"
        " + coalesce(o.dltp, 0) + coalesce(o.adtp, 0)");
    // The SPF type is split: its amount counts as fees and its penalty as fine.
    const QString fees = QStringLiteral("coalesce(a.fee_amnt, 0) + coalesce(o.spfa, 0)");
    const QString fine = QStringLiteral("coalesce(a.fine, 0) + coalesce(o.spfp, 0)");
    // Both parts of the SRF type count as service fee, so its penalty does not enter the penalty
    // or fine columns.
    const QString service = QStringLiteral(
        "coalesce(a.service_fee, 0) + coalesce(o.srfa, 0) + coalesce(o.srfp, 0)");
    // In whole mode the total is rounded from the exact amounts, not added up from the rounded
    // columns: tax 10.40 and fees 5.40 show as 10 and 5, with a total of 16.
    const auto asGiven = [amounts](const QString &amount) {
        return amounts == CaseAmounts::Whole ? whole(amount) : QStringLiteral("(%1)").arg(amount);
    };
    return QStringLiteral(
               "SELECT a.sl_date::date AS sl_date, a.receipt_dt::date AS receipt_dt,"
               " a.enf_category, a.enf_no, a.enf_officer, a.fees_head,"
               " a.tax_fr::date AS tax_fr, a.tax_to::date AS tax_to,"
               " a.fees_from::date AS fees_from, a.fees_to::date AS fees_to,"
               " %1 AS tottax, %2 AS totpenalty, %3 AS totfees, %4 AS totfine,"
               " %5 AS totservice_fee, %6 AS totamt"
               " FROM tpx_enforcement_trans a %7 JOIN (%8) o ON o.sizr_lst_no = a.enf_no"
               " WHERE %9")
        .arg(asGiven(tax), asGiven(penalty), asGiven(fees), asGiven(fine), asGiven(service),
             asGiven(QStringLiteral("%1 + %2 + %3 + %4 + %5")
                         .arg(tax, penalty, fees, fine, service)),
             otherOnly ? QString() : QStringLiteral("LEFT"), others, where);
}

/// The grouping of the consolidated lines: the group (NG rule), and the receipt date.
struct Shape
{
    // The select text holds the key columns; group and order hold their positions, so the keys
    // must come first in the statement that uses them.
    QString select;
    QString group;
    QString order;
};

// Turns the chosen format into grouping keys. The caller supplies both expressions, because the
// same format is applied to case rows under alias c and to the table under alias a.
Shape shapeOf(Criteria::Format format, const QString &groupExpr, const QString &dateExpr)
{
    switch (format) {
    case Criteria::Format::GroupWise:
        // A single key is named enfgroupdate whether it is a group or a date, so the reader finds
        // it in the same column for both formats.
        return {groupExpr + QStringLiteral(" AS enfgroupdate"), QStringLiteral("1"),
                QStringLiteral("1")};
    case Criteria::Format::DateWise:
        return {dateExpr + QStringLiteral(" AS enfgroupdate"), QStringLiteral("1"),
                QStringLiteral("1")};
    case Criteria::Format::GroupAndDateWise:
        break;
    }
    return {groupExpr + QStringLiteral(" AS enfgroup, ") + dateExpr + QStringLiteral(" AS receipt_dt"),
            QStringLiteral("1, 2"), QStringLiteral("1, 2")};
}

} // namespace

db::Recordset EnfReportCollectionGateway::performanceDetail(const Criteria &criteria)
{
    QVariantList params;
    const QString cases = performanceCases(criteria, params, CaseAmounts::Whole);
    // The sort text is added to the outer select, so it can still use alias a; cases without a
    // date come last.
    return m_cnn.query(cases + QStringLiteral(" ORDER BY a.sl_date, a.enf_no"), params);
}

// Wraps the case rows as alias c and groups them by the chosen format, so a case paid partly at
// other offices still counts as one receipt.
db::Recordset EnfReportCollectionGateway::performanceLines(const Criteria &criteria)
{
    QVariantList params;
    // The exact amounts of the cases are summed, and each sum is made whole: cases of 0.50
    // each add up before any rounding.
    const QString cases = performanceCases(criteria, params, CaseAmounts::Exact);
    const Shape shape = shapeOf(criteria.format, sql::groupOf("c"), QStringLiteral("c.receipt_dt"));
    // Three cases of 0.50 give 1.50, shown as 2; rounding each case first would give 3. The grand
    // total is rounded on its own too, so it may differ by a little from the sum of the columns
    // beside it.
    return m_cnn.query(
        QStringLiteral("SELECT %1, count(*)::numeric(10) AS cntrcpt, %2 AS tottax,"
                       " %3 AS totpenalty, %4 AS totfees, %5 AS totfine, %6 AS totsrvfees,"
                       " %7 AS gt FROM (%8) c GROUP BY %9 ORDER BY %10")
            .arg(shape.select, whole(QStringLiteral("sum(c.tottax)")),
                 whole(QStringLiteral("sum(c.totpenalty)")), whole(QStringLiteral("sum(c.totfees)")),
                 whole(QStringLiteral("sum(c.totfine)")),
                 whole(QStringLiteral("sum(c.totservice_fee)")),
                 whole(QStringLiteral("sum(c.totfees) + sum(c.totpenalty) + sum(c.totfine)"
                                      " + sum(c.totservice_fee) + sum(c.tottax)")),
                 cases, shape.group, shape.order),
        params);
}

// Lists the cases with their subtotals from one statement, by a rollup over seizure date, group
// and the case's own columns. The rollup's last level yields a grand total line even when no case
// matches, so the result is not empty then.
db::Recordset EnfReportCollectionGateway::groupDateDetail(const Criteria &criteria)
{
    QVariantList params{criteria.from, criteria.to.addDays(1)};
    const QString where = sql::paidIn() + choices(criteria, params);
    // The level of a line: 0 a case, 7 a group's subtotal, 8 a seizure date's total, 9 the
    // grand total.
    const QString level = QStringLiteral(
        "(grouping(a.sday) + grouping(a.grp) + grouping(a.enf_no) + grouping(a.enf_officer)"
        " + grouping(a.fees_head) + grouping(a.tax_fr) + grouping(a.tax_to)"
        " + grouping(a.fees_from) + grouping(a.fees_to))");
    const QString day = QStringLiteral("to_char(a.sday, 'DD-Mon-YYYY')");
    // The outer select hides the sort keys. The flags g1, g2 and g3 place each total after the
    // lines it sums: a case has 0,0,0, its group's subtotal 0,0,1, the date's total 0,1,1 and the
    // grand total 1,1,1. Sorting uses sday, a real date, since as text 01/04 would come before
    // 02/03. The labels of the totals are put into the two fee date columns.
    return m_cnn.query(
        QStringLiteral(
            "SELECT CASE WHEN lvl IN (7, 8) THEN ' ' ELSE sl_date END AS sl_date,"
            " enf_category, enf_no, enf_officer, fees_head, tax_fr, tax_to, fees_from, fees_to,"
            " tax, penalty, fees, fine, svrfees, totamt FROM ("
            "SELECT %1 AS lvl, grouping(a.sday) AS g1, grouping(a.grp) AS g2,"
            " grouping(a.enf_no) AS g3, a.sday, a.grp AS grp_order, a.enf_no AS no_order,"
            " to_char(a.sday, 'dd/mm/yyyy') AS sl_date,"
            " CASE WHEN grouping(a.enf_no) = 1 THEN ' ' ELSE a.grp END AS enf_category,"
            " a.enf_no, a.enf_officer, a.fees_head,"
            " to_char(a.tax_fr, 'dd/mm/yyyy') AS tax_fr, to_char(a.tax_to, 'dd/mm/yyyy') AS tax_to,"
            " CASE %1 WHEN 7 THEN 'Sub Total for ' || a.grp || ' Group' WHEN 8 THEN 'Total as on'"
            " ELSE to_char(a.fees_from, 'dd/mm/yyyy') END AS fees_from,"
            " CASE %1 WHEN 7 THEN 'as on ' || %2 WHEN 8 THEN %2 WHEN 9 THEN 'Grand Total'"
            " ELSE to_char(a.fees_to, 'dd/mm/yyyy') END AS fees_to,"
            " sum(a.tax_amnt) AS tax, sum(a.penalty) AS penalty, sum(a.fee_amnt) AS fees,"
            " sum(a.fine) AS fine, sum(a.service_fee) AS svrfees, %3 AS totamt"
            " FROM (SELECT a.*, a.sl_date::date AS sday, %4 AS grp FROM tpx_enforcement_trans a"
            " WHERE %5) a"
            " GROUP BY ROLLUP(a.sday, a.grp, (a.enf_no, a.enf_officer, a.fees_head, a.tax_fr,"
            " a.tax_to, a.fees_from, a.fees_to))) r"
            " ORDER BY g1, sday, g2, grp_order, g3, no_order")
            .arg(level, day, sql::totalOf(), sql::groupOf(), where),
        params);
}

// Sums the cases' own amounts only; what was paid at other offices is not added, unlike
// performanceLines. The receipt count takes only cases that have a receipt number.
db::Recordset EnfReportCollectionGateway::groupDateLines(const Criteria &criteria)
{
    QVariantList params{criteria.from, criteria.to.addDays(1)};
    const QString where = sql::paidIn() + choices(criteria, params);
    const Shape shape =
        shapeOf(criteria.format, sql::groupOf(), QStringLiteral("a.receipt_dt::date"));
    // Each sum is rounded after adding up. Grouping and ordering share the same positions, so one
    // argument fills both places.
    return m_cnn.query(
        QStringLiteral("SELECT %1, count(a.receipt_no)::numeric(10) AS cntrcpt,"
                       " %2 AS tottax, %3 AS totpenalty, %4 AS totfees, %5 AS totfine,"
                       " %6 AS totsrvfees, %7 AS gt FROM tpx_enforcement_trans a WHERE %8"
                       " GROUP BY %9 ORDER BY %9")
            .arg(shape.select, whole(QStringLiteral("sum(coalesce(a.tax_amnt, 0))")),
                 whole(QStringLiteral("sum(coalesce(a.penalty, 0))")),
                 whole(QStringLiteral("sum(coalesce(a.fee_amnt, 0))")),
                 whole(QStringLiteral("sum(coalesce(a.fine, 0))")),
                 whole(QStringLiteral("sum(coalesce(a.service_fee, 0))")), whole(sql::totalOf()),
                 where, shape.group),
        params);
}

db::Recordset EnfReportCollectionGateway::gross(const Criteria &criteria)
{
    // Other offices: the paid cases that record tax paid elsewhere, each counted once.
    const QString others =
        criteria.taxCollection == Criteria::TaxCollection::OtherOffice
            ? QStringLiteral(" AND EXISTS (SELECT 1 FROM tpx_enf_oth_rto_tax b"
                             " WHERE b.sizr_lst_no = a.enf_no)")
            : QString();
    // Gives one row in every case. The inner coalesce counts a missing amount as 0, the outer one
    // turns the null sum of an empty period into 0. The sums stay exact, without the rounding of
    // the grouped lines.
    return m_cnn.query(
        QStringLiteral("SELECT coalesce(sum(coalesce(a.tax_amnt, 0)), 0) AS tottax,"
                       " count(a.receipt_no) AS cntrcpt,"
                       " coalesce(sum(coalesce(a.penalty, 0)), 0) AS totpenalty,"
                       " coalesce(sum(coalesce(a.fee_amnt, 0)), 0) AS totfees,"
                       " coalesce(sum(coalesce(a.fine, 0)), 0) AS totfine,"
                       " coalesce(sum(coalesce(a.service_fee, 0)), 0) AS totsrvfees,"
                       " coalesce(%1, 0) AS gt FROM tpx_enforcement_trans a WHERE %2%3")
            .arg(sql::totalOf(), sql::paidIn(), others),
        {criteria.from, criteria.to.addDays(1)});
}

} // namespace qeb::enforcementreports
