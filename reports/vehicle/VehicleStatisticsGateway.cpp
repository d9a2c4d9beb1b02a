// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleStatisticsGateway.h"

#include "app/LicenceSchema.h"
#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::vehicle {

namespace {

/// " col >= from AND col < the day after to": the whole last day counts.
QString range(const QString &column)
{
    // Leaves two question marks, to be bound as the first day and the day after the last: 1 to 31
    // March binds 1 March and 1 April, so a row stamped 31 March 23:30 counts. The leading blank
    // lets the text follow WHERE or AND directly.
    return QStringLiteral(" %1 >= ? AND %1 < ?").arg(column);
}

// The code tables (tables without a key) one row per code, so a code held twice counts and
// lists its rows once, under the first of its texts.
QString classes()
{
    // The text goes straight after JOIN, where the calling query gives it its alias and reads
    // class_cd and cl_desc from it.
    return app::onePerCode(QStringLiteral("vhclass_cd"), {QStringLiteral("class_cd")},
                           {QStringLiteral("cl_desc")});
}

// The queries here join this on pur_cd and print or group by its a_desc.
QString purposes()
{
    return app::purposeDescriptions();
}

/// A temporary-registration code table, one row per code.
QString tempRegCodes(const char *table, const char *code, const char *text)
{
    // The three names become part of the SQL text, so callers have to pass literals.
    return app::onePerCode(QStringLiteral("rto.") + QLatin1String(table), {QLatin1String(code)},
                           {QLatin1String(text)});
}

} // namespace

// Each kind has its own statement and columns: Series, Class and Service give a label rr with a
// count tt, Detail and NewApplications one row per approval record.
db::Recordset VehicleStatisticsGateway::dayWiseApprovals(DayWiseKind kind, const QDate &from,
                                                         const QDate &to)
{
    // One pair of values serves whichever statement is chosen, so each case has to contain range()
    // exactly once and no other question mark.
    const db::Params days{from, to.addDays(1)};
    QString sql;
    switch (kind) {
    case DayWiseKind::Series:
        // Groups on the first five characters, so "MH12AB1234" counts under "MH12A"; the
        // series-wise report cuts at six. Flags 'H' and 'Y' both count as approved here, while
        // NewApplications shows them apart as 'Hsrp Pending' and 'Approved'.
        sql = QStringLiteral("SELECT substr(regn_no, 1, 5) AS rr, count(*) AS tt FROM verify_dtls"
                             " WHERE") + range(QStringLiteral("verified_on"))
              + QStringLiteral(" AND verified_flag IN ('H', 'Y') AND pur_cd = 19"
                               " GROUP BY substr(regn_no, 1, 5)");
        break;
    case DayWiseKind::Class:
        // The inner joins leave out an approval whose vehicle has no owner row or whose class has
        // no code row. Grouping is by the description, so two class codes with the same text share
        // one line.
        sql = QStringLiteral("SELECT a.cl_desc AS rr, count(*) AS tt FROM verify_dtls b"
                             " JOIN owner c ON b.regn_no = c.regn_no"
                             " JOIN %1 a ON a.class_cd = c.vh_class WHERE")
                  .arg(classes())
              + range(QStringLiteral("b.verified_on"))
              + QStringLiteral(" AND b.verified_flag IN ('H', 'Y') AND b.pur_cd = 19"
                               " GROUP BY a.cl_desc");
        break;
    case DayWiseKind::Detail:
        // A line needs a match in all four joined tables. The purpose table supplies no column,
        // its join merely requires that the code exists. The class description is selected twice,
        // as cc and as gg, and is also the first sort key.
        sql = QStringLiteral("SELECT a.regn_no AS aa, a.rcpt_no AS bb, e.comments AS hh,"
                             " d.cl_desc AS cc, c.vch_catg, c.o_name AS dd, c.eng_no AS ee,"
                             " c.chasi_no AS ff, d.cl_desc AS gg FROM verify_dtls a"
                             " JOIN %1 b ON a.pur_cd = b.pur_cd"
                             " JOIN owner c ON a.regn_no = c.regn_no"
                             " JOIN %2 d ON c.vh_class = d.class_cd"
                             " JOIN users e ON a.verified_by = e.user_id WHERE")
                  .arg(purposes(), classes())
              + range(QStringLiteral("a.verified_on"))
              + QStringLiteral(" AND a.verified_flag IN ('H', 'Y') AND a.pur_cd = 19"
                               " ORDER BY d.cl_desc, a.regn_no");
        break;
    case DayWiseKind::Service:
        // The one kind without the pur_cd = 19 condition: it counts the approvals of all purposes
        // that have a description, grouped by that text.
        sql = QStringLiteral("SELECT a.a_desc AS rr, count(*) AS tt FROM %1 a"
                             " JOIN verify_dtls b ON a.pur_cd = b.pur_cd WHERE")
                  .arg(purposes())
              + range(QStringLiteral("b.verified_on"))
              + QStringLiteral(" AND b.verified_flag IN ('H', 'Y') GROUP BY a.a_desc");
        break;
    case DayWiseKind::NewApplications:
        // Numbered in the order the table holds the rows, before they are sorted by the
        // approval date, so the numbers need not run 1, 2, 3 down the page.
        sql = QStringLiteral(
                  "SELECT row_number() OVER (ORDER BY ctid) AS rownum,"
                  " verified_on, rcpt_no, CASE verified_flag WHEN 'Y' THEN 'Approved'"
                  " WHEN 'N' THEN 'Rejected' WHEN 'R' THEN 'Disposed' WHEN 'H' THEN 'Hsrp Pending'"
                  " END AS condition FROM verify_dtls WHERE")
              + range(QStringLiteral("verified_on"))
              + QStringLiteral(" AND pur_cd = 19 ORDER BY verified_on");
        break;
    }
    return m_cnn.query(sql, days);
}

// Builds one SELECT per section, joins them by UNION and lets an outer ROLLUP add the total lines.
// The first SELECT names the columns tot, deal_cd and section, so a further section has to deliver
// its values in that order.
db::Recordset VehicleStatisticsGateway::userCounts(const QDate &from, const QDate &to,
                                                   const QString &licenceSchema)
{
    const QDate end = to.addDays(1);
    // The order follows the SELECTs: the tax range first, then the permit range.
    db::Params params{from, end, from, end};
    // UNION drops no count here: each part is grouped to one row per user, and the section text
    // keeps equal counts of different parts apart.
    QString parts = QStringLiteral(
                        "SELECT count(*) AS tot, deal_cd, 'TAX' AS section FROM rd_tax WHERE")
                    + range(QStringLiteral("recp_dt"))
                    + QStringLiteral(" GROUP BY deal_cd UNION SELECT count(*), deal_cd, 'PERMIT'"
                                     " FROM pmt_print WHERE")
                    + range(QStringLiteral("prn_date")) + QStringLiteral(" GROUP BY deal_cd");
    // A blank schema name leaves out the licence section together with its two dates. With a
    // schema, this section puts the user's name, not a code, into the deal_cd column, and steps
    // whose user has no usr row are not counted.
    if (!licenceSchema.trimmed().isEmpty()) {
        const QString schema = licenceSchema.trimmed();
        // A step counts once: the application table may hold its inward number more than
        // once, so it is only asked whether a learner application of that number is there.
        parts += QStringLiteral(" UNION SELECT count(b.wfinwardno), c.usaname, 'L.LICENCE'"
                                " FROM %2 b JOIN %3 c ON b.wfusid = c.usid"
                                " WHERE EXISTS (SELECT 1 FROM %1 a WHERE a.inwardno = b.wfinwardno"
                                " AND a.intrcd = 1) AND b.wfaccd = 105 AND")
                     .arg(app::licenceTable(schema, QStringLiteral("inward")),
                          app::licenceTable(schema, QStringLiteral("wflow")),
                          app::onePerCode(app::licenceTable(schema, QStringLiteral("usr")),
                                          {QStringLiteral("usid")},
                                          {QStringLiteral("usaname")}))
                 + range(QStringLiteral("b.wfdt")) + QStringLiteral(" GROUP BY c.usaname");
        // The third pair of dates, for the range() just added; it has to stay in the same branch,
        // or the number of values would no longer match the question marks.
        params << from << end;
    }
    // The sum of the two grouping() calls tells the rows apart: 0 is a user's line, 1 a section's
    // total, 2 the row over all sections. With 3 and 5 under TAX the section gives 3, 5 and then 8
    // labelled 'Grand Total' with a NULL section; the row over all sections comes last with all
    // three columns NULL. The sort uses e.section and e.deal_cd, the grouped values, because the
    // printed columns of the same names are blanked or relabelled in the total rows.
    return m_cnn.query(
        QStringLiteral("SELECT CASE WHEN grouping(e.deal_cd) + grouping(e.section) = 1 THEN NULL"
                       " ELSE e.section END AS section,"
                       " CASE WHEN grouping(e.deal_cd) + grouping(e.section) = 1 THEN 'Grand Total'"
                       " ELSE e.deal_cd END AS deal_cd,"
                       " CASE WHEN grouping(e.deal_cd) + grouping(e.section) = 2 THEN NULL"
                       " ELSE sum(e.tot) END AS tot FROM (")
            + parts
            // A section's total row names no section: it must follow that section's users.
            + QStringLiteral(") e GROUP BY ROLLUP (e.section, e.deal_cd)"
                             " ORDER BY grouping(e.section), e.section, grouping(e.deal_cd),"
                             " e.deal_cd"),
        params);
}

db::Recordset VehicleStatisticsGateway::pendingLicences(bool lastSixMonths,
                                                        const QString &licenceSchema)
{
    const QString s = licenceSchema.trimmed();
    // Goes into the inner application query, where a is the application table. The day six months
    // back is itself excluded: on 15 September the limit is 15 March, and since indt is cut to its
    // day, 16 March is the first day that counts.
    const QString recent =
        lastSixMonths
            ? QStringLiteral(" AND date_trunc('day', a.indt) > localtimestamp::date - interval '6 months'")
            : QString();
    // The first subquery keeps applications without a paychw row (LEFT JOIN, then IS NULL) whose
    // service is known and is not 99; the second keeps workflow steps that have no date yet. Both
    // are DISTINCT, so repeated rows do not inflate the count, and they meet on inward number and
    // serial. ROLLUP drops the step name first, so a grouping sum of 1 is a service's subtotal and
    // 2 the overall total: steps with 2 and 3 open cases are followed by a subtotal of 5.
    return m_cnn.query(
        QStringLiteral(
            "SELECT CASE grouping(a.trname) + grouping(b.acname) WHEN 0 THEN a.trname"
            " ELSE ' ' END AS servicename,"
            " CASE grouping(a.trname) + grouping(b.acname)"
            " WHEN 1 THEN 'Sub Total On Pending Cases Of ' || a.trname"
            " WHEN 2 THEN 'Total Pending ' ELSE b.acname END AS flowname,"
            " count(a.inwardno) AS total"
            " FROM (SELECT DISTINCT a.inwardno, a.inwardsl, a.intrcd, c.trname FROM %1 a"
            " LEFT JOIN %2 b ON a.inscno = b.scrutinyno JOIN %3 c ON c.trcd = a.intrcd"
            " WHERE b.scrutinyno IS NULL AND a.intrcd <> 99%6) a"
            " JOIN (SELECT DISTINCT w.wfinwardno, w.wfaccd, x.acname, w.wfinwardsl"
            " FROM %4 w JOIN %5 x ON w.wfaccd = x.accd WHERE w.wfdt IS NULL) b"
            " ON a.inwardno = b.wfinwardno AND a.inwardsl = b.wfinwardsl"
            " GROUP BY ROLLUP (a.trname, b.acname)"
            " ORDER BY grouping(a.trname), a.trname, grouping(b.acname), b.acname")
            .arg(app::licenceTable(s, QStringLiteral("inward")),
                 app::licenceTable(s, QStringLiteral("paychw")),
                 app::onePerCode(app::licenceTable(s, QStringLiteral("trans")),
                                 {QStringLiteral("trcd")}, {QStringLiteral("trname")}),
                 app::licenceTable(s, QStringLiteral("wflow")),
                 app::onePerCode(app::licenceTable(s, QStringLiteral("action")),
                                 {QStringLiteral("accd")}, {QStringLiteral("acname")}),
                 recent));
}

// Delivers the same three columns as pendingLicences(), with a blank flowname, but without
// subtotal or total rows.
db::Recordset VehicleStatisticsGateway::pendingReceipts(bool lastSixMonths)
{
    // recp_dt is compared uncut, unlike the date in pendingLicences(): on 15 September a receipt
    // stamped 15 March 10:00 is still included, one stamped 15 March 00:00 is not.
    const QString recent =
        lastSixMonths ? QStringLiteral(" AND c.recp_dt > localtimestamp::date - interval '6 months'")
                      : QString();
    // A receipt counts once per purpose and date: one with two lines of purpose 4 and one of
    // purpose 6 gives 1 to each. Fitness fees have their purpose set to 11 so that they join the
    // descriptions like the rest. The NOT EXISTS looks at the receipt number alone, so one
    // verified row takes the receipt out under all its purposes.
    return m_cnn.query(QStringLiteral(
                         "SELECT b.a_desc AS servicename, ' ' AS flowname,"
                         " count(c.recp_no) AS total FROM ("
                         "SELECT DISTINCT pur_cd, recp_no, recp_dt FROM account"
                         " WHERE pur_cd NOT IN (99, 100, 200) AND flag IS NULL"
                         " UNION SELECT DISTINCT 11, recp_no, recp_dt FROM fitness_fee"
                         " WHERE flag IS NULL) c JOIN %2 b ON c.pur_cd = b.pur_cd"
                         " WHERE NOT EXISTS (SELECT 1 FROM verify_dtls v"
                         " WHERE v.rcpt_no = c.recp_no AND v.verified_on IS NOT NULL)%1"
                         " GROUP BY b.a_desc ORDER BY b.a_desc")
                         .arg(recent, purposes()));
}

// Selects by approval date and purpose 901 without testing verified_flag. A vehicle with several
// such approvals or several permits gets a row for each combination. concat() skips NULL where the
// || operator would return NULL: without a city, pincode 411001 prints as "-411001".
db::Recordset VehicleStatisticsGateway::goodsPermits(const QDate &from, const QDate &to)
{
    return m_cnn.query(
        // A missing part of the address leaves the rest to print.
        QStringLiteral("SELECT b.regn_no, b.regn_dt, b.o_name, concat(b.add1, b.add2) AS addr,"
                       " concat(b.city, '-', b.pincode) AS addp, c.pmt_no, c.val_to"
                       " FROM verify_dtls a JOIN owner b ON a.regn_no = b.regn_no"
                       " JOIN goods_permit c ON a.regn_no = c.p_reg_no WHERE")
            + range(QStringLiteral("a.verified_on"))
            + QStringLiteral(" AND a.pur_cd = 901"),
        {from, to.addDays(1)});
}

// Splits the account lines into purpose 99 and all others, sums each half per cashier and puts the
// halves one after the other. The rows carry no mark of their half and no order is requested.
db::Recordset VehicleStatisticsGateway::feesPerUser(const QDate &from, const QDate &to)
{
    // Both halves are kept whole: a cashier's two equal lines are two lines. A cashier without
    // a USERS row keeps his lines, and a fee line without a purpose code counts with the other
    // purposes, so every fee taken is in the total.
    const QString half = QStringLiteral(
        "SELECT a.deal_cd AS usr, sum(coalesce(a.fees, 0)) AS fees, sum(coalesce(a.fine, 0))"
        " AS fine, b.comments FROM account a LEFT JOIN users b ON a.deal_cd = b.user_id"
        " WHERE a.recp_dt >= ? AND a.recp_dt < ? AND %1"
        " GROUP BY a.deal_cd, b.comments");
    // IS DISTINCT FROM is true for a NULL purpose where <> would give NULL, so a fee line falls
    // into exactly one half. trim_scale removes trailing zeros, so 150.00 prints as 150; the fine
    // keeps its scale. The dates are bound twice because each half has its own range.
    return m_cnn.query(
        QStringLiteral("SELECT usr, trim_scale(fees)::text AS fees, fine, comments FROM (")
            + half.arg(QStringLiteral("a.pur_cd IS DISTINCT FROM 99"))
            + QStringLiteral(" UNION ALL ") + half.arg(QStringLiteral("a.pur_cd = 99"))
            + QStringLiteral(") x"),
        {from, to.addDays(1), from, to.addDays(1)});
}

// Chooses by registration date, not receipt date. The result columns carry the letter of the table
// alias they come from, followed by a running number, so a new column has to keep the existing
// names intact. d1 is the exception in content: it adds the registration's own taxes and service
// fee to the dealer tax. With a dealer tax of 500.00, a tax of 1200.50 and the rest NULL it reads
// "1700.5".
db::Recordset VehicleStatisticsGateway::tempCertificates(const QDate &day)
{
    // A missing amount counts 0. One certificate per registration and fee receipt: a code table
    // holding a code twice names it once (its first text), and the dealer tax realised is all
    // of the registration's dealer-tax rows. A registration that lacks a code, a dealer-tax row
    // or a fee receipt has no certificate.
    return m_cnn.query(
        QStringLiteral(
            "SELECT a.reg_no AS a1, a.reg_dt AS a2, a.reg_to_dt AS a3, a.owner_nm AS a4,"
            " a.fhm_nm AS a5, a.prm_addr1 AS a6, a.prm_addr2 AS a7, a.prm_addr3 AS a8,"
            " a.seats AS a9, a.year_manu AS a10, a.chesis_no AS a11, a.engin_no AS a12,"
            " a.ld_wt AS a13, a.un_wt AS a14, a.hp_name AS a15, a.tax_to AS a16,"
            " a.receipt_no AS a17, a.receipt_dt AS a18, b.descr AS b1, c.color AS c1,"
            " trim_scale(coalesce(d.dealer_tax, 0) + coalesce(a.atax_amnt, 0)"
            " + coalesce(a.tax_amnt, 0) + coalesce(a.ptax_amnt, 0) + coalesce(a.patax_amnt, 0)"
            " + coalesce(a.actax_amnt, 0) + coalesce(a.pactax_amnt, 0)"
            " + coalesce(a.service_fee, 0))::text AS d1,"
            " trim_scale(coalesce(e.amnt, 0) + coalesce(e.service_fee, 0))::text AS e1,"
            " e.receipt_no AS e2, e.log_dt AS e3, f.descr AS f1, g.descr AS g1"
            " FROM rto.temp_registration a JOIN %1 b ON a.veh_class = b.veh_class"
            " JOIN %2 f ON a.maker_cd = f.maker_cd"
            " JOIN %3 g ON a.body_cd = g.body_cd"
            " JOIN %4 c ON a.col_cd = c.col_cd"
            " JOIN (SELECT reg_no, sum(dealer_tax) AS dealer_tax FROM rto.dealer_tax"
            " GROUP BY reg_no) d ON a.reg_no = d.reg_no"
            " JOIN rto.reg_account e ON a.reg_no = e.reg_no"
            " WHERE a.reg_dt >= ? AND a.reg_dt < ?")
            .arg(tempRegCodes("v_class_cd", "veh_class", "descr"),
                 tempRegCodes("maker_cd", "maker_cd", "descr"),
                 tempRegCodes("body_cd", "body_cd", "descr"),
                 tempRegCodes("color_cd", "col_cd", "color")),
        {day, day.addDays(1)});
}

} // namespace qeb::vehicle
