// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicStatusGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/LikePattern.h"

namespace qeb::licence {

// Answers look-ups about licence cards, applications, approvals and old numbers, each with one
// query on the tables of a single licence schema. The schema is trimmed and checked once here,
// since every method writes table names built from it into its SQL. The two status log look-ups
// share one long query and differ only in the condition they hand to it; the others stand alone.
// Typed text reaches the database as a bound parameter.
LicStatusGateway::LicStatusGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

// Finds the numbers that begin with the prefix: "AB12" is matched as "AB12%". An empty prefix
// leaves "%", which matches every number that is not null. The empty ESCAPE turns off the escape
// character, so a backslash is an ordinary character.
db::Recordset LicStatusGateway::cardReceipts(const QString &prefix)
{
    return m_cnn.query(
        QStringLiteral("SELECT acc_no, user_dt, app_no, replace(dl_name, '*', ' ') AS dlname"
                       " FROM %1 WHERE dl_number LIKE ? ESCAPE ''")
            .arg(app::licenceTable(m_schema, QStringLiteral("tpx_40"))),
        {prefix + QLatin1Char('%')});
}

db::Recordset LicStatusGateway::statusLogOfLicence(const QString &dlNo)
{
    return statusLog(QStringLiteral(" AND p.inchassisno = ?"), {dlNo});
}

// The end is exclusive and one day later, so applications entered at any hour of the last day are
// included.
db::Recordset LicStatusGateway::statusLogOfPeriod(const QDate &from, const QDate &to)
{
    return statusLog(QStringLiteral(" AND p.indt >= ? AND p.indt < ?"), {from, to.addDays(1)});
}

// The criterion is pasted into the innermost WHERE, so it must begin with " AND ", use the alias p
// and carry a "?" for each of its params; the query has no other placeholders. Pass only fixed
// text in it and leave values to params. The approval and push joins are inner, so an application
// lacking either is not listed, while the licence record and letter joins are outer and leave
// blanks or a "not yet" remark.
db::Recordset LicStatusGateway::statusLog(const QString &criterion, const QVariantList &params)
{
    // Shortens the seven table names that fill %1 to %7. The table tpx_postal_letter is written
    // out in the SQL without the schema, so the database resolves it by its search path.
    const auto t = [this](const char *name) {
        return app::licenceTable(m_schema, QString::fromLatin1(name));
    };
    // The criterion picks the applications first; their approvals, pushes, licence records
    // and letters are then looked up by application number. Days are counted between the
    // dates cut to the day; "today" is the server's.
    const QString sql = QStringLiteral(
        "SELECT row_number() OVER (ORDER BY q.indt DESC) AS rownumber, q.dl_no,"
        " q.letter_printed_on, q.activatondate,"
        " q.pushdate, q.approvedate, q.feesdate, q.applicationno, q.remarks FROM"
        " (SELECT DISTINCT coalesce(a.dl_no, 'Not Generated') AS dl_no,"
        " CASE WHEN a.indt < d.minprintdate"
        " THEN coalesce(to_char(c.print_date, 'DD-MON-YYYY'), 'NOT APPLICABLE')"
        " ELSE coalesce(to_char(c.print_date, 'DD-MON-YYYY'), ' ') END AS letter_printed_on,"
        " CASE WHEN b.dlvaldate > a.indt THEN to_char(b.dlvaldate, 'DD-MON-YYYY') ELSE ' ' END"
        " AS activatondate,"
        " coalesce(to_char(a.apushtime, 'DD-MON-YYYY'), ' ') AS pushdate,"
        " coalesce(to_char(a.wfdt, 'DD-MON-YYYY'), ' ') AS approvedate,"
        " to_char(a.indt, 'DD-MON-YYYY') AS feesdate, a.indt, c.print_date,"
        " b.dlvaldate, a.inwardno AS applicationno,"
        " CASE WHEN a.indt < d.minprintdate AND b.dlvaldate IS NOT NULL"
        " THEN 'Activated after ' || (b.dlvaldate::date - a.indt::date) || ' Day/s'"
        " WHEN a.indt < d.minprintdate AND b.dlvaldate IS NULL"
        " THEN 'Not activated yet ' || (localtimestamp::date - a.indt::date) || ' Day/s'"
        " WHEN c.print_date IS NOT NULL"
        " THEN 'Letter/Sticker printed after ' || (c.print_date::date - a.indt::date) || ' Day/s'"
        " ELSE 'Service Not completed yet ' || (localtimestamp::date - a.indt::date) || ' Day/s'"
        " END AS remarks"
        " FROM (SELECT DISTINCT p.inwardno, p.indt, q.trabbrv, p.inchassisno AS dl_no, r.wfdt,"
        " s.apushtime FROM %1 p JOIN %2 q ON p.intrcd = q.trcd"
        " JOIN %3 r ON r.wfinwardno = p.inwardno AND r.wfrejection IS NULL AND r.wfaccd = 103"
        " JOIN %4 s ON p.inwardno = s.ainwardno"
        " WHERE p.intrcd NOT IN (1, 30, 32, 41, 42, 43, 44, 22, 23) AND p.instatus IS NULL"
        " AND p.indt IS NOT NULL%8) a"
        // The licence record kept for the application: an earlier one from the history, the
        // current one from the licence, with the card activated for it.
        " LEFT JOIN LATERAL (SELECT h.dhlseqno, i.dlvaldate FROM"
        " (SELECT x.dhlseqno FROM %5 x JOIN %6 y ON x.dhdlno = y.dlno"
        " WHERE x.dhinwardno = a.inwardno AND x.dhinwardno <> y.dlinwardno"
        " AND x.dhindt IS NOT NULL"
        " UNION SELECT dlseqno FROM %6 WHERE dlinwardno = a.inwardno AND dlindt IS NOT NULL) h"
        " LEFT JOIN %7 i ON h.dhlseqno = i.seqno) b ON true"
        " LEFT JOIN tpx_postal_letter c ON c.type = 'DL' AND c.memo_no = a.inwardno::text"
        " CROSS JOIN (SELECT min(print_date) AS minprintdate FROM tpx_postal_letter"
        " WHERE type = 'DL') d")
        .arg(t("inward"), t("trans"), t("wflow"), t("apprdl_back"), t("ddhistory"),
             t("ddlicense"), t("dl_ia_to_be"), criterion);
    // Remarks depend on the first DL letter ever printed. If that was on 10 March, an application
    // of 1 March activated on 5 March reads "Activated after 4 Day/s"; one from 10 March on is
    // judged by its own letter instead. With no letter at all the minimum is null, the comparison
    // is not true, and the later branches apply. The dates shown are text and would sort by day of
    // month, so the newest-first order is carried by rownumber, which is computed from the real
    // date.
    return m_cnn.query(sql + QStringLiteral(") q ORDER BY rownumber"), params);
}

// A licence may have several activations; the latest comes first.
db::Recordset LicStatusGateway::activations(const QString &dlNo)
{
    return m_cnn.query(QStringLiteral("SELECT dlnumber, dlvaldate FROM %1 WHERE dlnumber = ?"
                                      " ORDER BY dlvaldate DESC")
                           .arg(app::licenceTable(m_schema, QStringLiteral("dl_ia_to_be"))),
                       {dlNo});
}

// Starts from the licence number, which inward holds in inchassisno, and reaches the approvals
// through the application number. Unlike the status log it does not filter on wfrejection.
db::Recordset LicStatusGateway::approvals(const QString &dlNo)
{
    return m_cnn.query(
        QStringLiteral("SELECT b.inchassisno, a.wfusid, a.wfdt FROM %1 a JOIN %2 b"
                       " ON a.wfinwardno = b.inwardno WHERE b.inchassisno = ? AND a.wfaccd = 103"
                       " ORDER BY a.wfdt DESC")
            .arg(app::licenceTable(m_schema, QStringLiteral("wflow")),
                 app::licenceTable(m_schema, QStringLiteral("inward"))),
        {dlNo});
}

// The inner join supplies the name of the transaction, so an application whose code is not in
// trans does not appear.
db::Recordset LicStatusGateway::applications(const QString &dlNo)
{
    return m_cnn.query(
        QStringLiteral("SELECT b.inchassisno, b.inwardno, a.trname, b.infedt FROM %1 b JOIN %2 a"
                       " ON b.intrcd = a.trcd WHERE b.inchassisno = ?"
                       " ORDER BY b.infedt DESC")
            .arg(app::licenceTable(m_schema, QStringLiteral("inward")),
                 app::licenceTable(m_schema, QStringLiteral("trans"))),
        {dlNo});
}

db::Recordset LicStatusGateway::backlog(bool byOldNumber, NumberMatch match, const QString &text)
{
    // Cuts the first six characters of selino, as the join below does: "ABCDEF123" is compared as
    // "123". The two must cut alike, or the search would look at another number than the one
    // joined on.
    const QString compared = byOldNumber ? QStringLiteral("substr(a.selino, 7)")
                                         : QStringLiteral("b.dlno");
    // Sorts by the number that was searched. For the old number b.dlprno serves, because the join
    // makes it equal to the cut selino.
    const QString order = byOldNumber ? QStringLiteral("b.dlprno") : QStringLiteral("b.dlno");
    // A typed "%" or "_" is a wildcard of the pattern; every other character, a backslash
    // too, stands for itself.
    QString condition = QStringLiteral(" LIKE ? ESCAPE ''");
    QString value;
    // Each case sets the one value that is bound. The three pattern cases keep the LIKE condition
    // above and differ only in where the "%" goes.
    switch (match) {
    // Compared with "=", so a typed "%" or "_" is an ordinary character in this case alone.
    case NumberMatch::Equal:
        condition = QStringLiteral(" = ?");
        value = text.trimmed();
        break;
    // Trimmed before the wildcard is added; otherwise "12 " would become "12 %" and ask for a
    // blank after the 12.
    case NumberMatch::StartsWith:
        value = text.trimmed() + QLatin1Char('%');
        break;
    case NumberMatch::EndsWith:
        value = QLatin1Char('%') + text.trimmed();
        break;
    // The text goes to the helper untrimmed, unlike in the other cases.
    case NumberMatch::Contains:
        value = db::likeContainsAsTyped(text);
        break;
    }
    // The serial number follows the physical place of the rows (ctid) and not the final ORDER BY,
    // so it can run out of sequence down the list, and it can change once a row is updated. The
    // parts %4 and %5 join into one condition, such as "b.dlno = ?".
    return m_cnn.query(
        QStringLiteral(
            "SELECT row_number() OVER (ORDER BY a.ctid, b.ctid) AS slno,"
            " substr(a.selino, 7) AS prevdlno, b.dlno,"
            " replace(replace(replace(b.dlname, '*', ' '), '*', ' '), '  ', ' ') AS dl_holder_name,"
            " a.seusid AS backlog_by, a.sedt::date AS backlog_dt, b.dlappby AS approv_by,"
            " b.dlappdt::date AS approv_dt FROM %2 a JOIN %3 b ON substr(a.selino, 7) = b.dlprno"
            " WHERE %4%5 ORDER BY %1")
            .arg(order, app::licenceTable(m_schema, QStringLiteral("security")),
                 app::licenceTable(m_schema, QStringLiteral("ddlicense")), compared, condition),
        {value});
}

} // namespace qeb::licence
