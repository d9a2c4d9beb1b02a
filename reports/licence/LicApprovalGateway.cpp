// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicApprovalGateway.h"

#include "app/LicenceSchema.h"
#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::licence {

// Reads the licence workflow tables and returns recordsets for per-user counts, one user's steps
// and the learner lists. The constructor trims the schema and has it checked once; table() then
// builds names under it, while fixedTable() ignores it. Table names are put into the SQL text, but
// values are bound to question marks, so each bind list must follow the order of the marks in the
// finished text. Periods end before the day after the last one: 1 to 31 March binds 1 March and 1
// April, which keeps steps timed during the 31st.
LicApprovalGateway::LicApprovalGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

QString LicApprovalGateway::table(const char *name) const
{
    return app::licenceTable(m_schema, QString::fromLatin1(name));
}

QString LicApprovalGateway::fixedTable(const char *name)
{
    return app::licenceTable(app::fixedLicenceSchema(), QString::fromLatin1(name));
}

QStringList LicApprovalGateway::actions()
{
    // There is no DISTINCT, so a name held by two rows is listed twice. The step queries take
    // every code that bears the chosen name, so either entry gives the same result.
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT acname FROM %1 ORDER BY upper(acname)").arg(table("action")));
    QStringList names;
    for (const db::Recordset::Row &row : rows.rows())
        names << row.value(0).toString();
    return names;
}

// The licence system's users (a table without a key) one row per user, so a user held twice
// counts a step once, under the first of his names. The actions (without a key too) are only
// asked which codes bear the chosen name.
static QString users(const QString &usr)
{
    return app::onePerCode(usr, {QStringLiteral("usid")}, {QStringLiteral("usname")});
}

// An application paid at the cash window in the period is left out; NOT EXISTS, so a
// payment row without a scrutiny number cannot empty the count.
static QString unpaidInPeriod(const QString &paychw)
{
    // The fragment reads d.inscno, so the query it is appended to must alias the inward table as
    // d. It also adds two question marks, which take the period a second time. An application
    // whose own inscno is null matches no payment and stays in.
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 p WHERE p.scrutinyno = d.inscno"
                          " AND p.wdate >= ? AND p.wdate < ?)")
        .arg(paychw);
}

db::Recordset LicApprovalGateway::stepsPerUser(const QString &action, const QDate &from,
                                               const QDate &to)
{
    const QDate end = to.addDays(1);
    // The innermost DISTINCT folds workflow rows that agree in code, time, user and inward number,
    // so a step stored twice counts once. Counting by wfusid first and fetching the name in the
    // outer join keeps two users of the same name apart. The joins to users and inward also drop
    // steps whose user or application is not found.
    return m_cnn.query(
        QStringLiteral("SELECT b.usname AS user_name, a.wfusid AS usid, a.total AS total FROM"
                       " (SELECT e.wfusid, count(e.wfaccd) AS total FROM"
                       " (SELECT DISTINCT wfaccd, wfdt, wfusid, wfinwardno FROM %1) e"
                       " JOIN %2 b ON e.wfusid = b.usid"
                       " JOIN %4 d ON d.inwardno = e.wfinwardno"
                       " WHERE e.wfdt >= ? AND e.wfdt < ?"
                       " AND e.wfaccd IN (SELECT accd FROM %3 WHERE acname = ?)")
            .arg(table("wflow"), users(table("usr")), table("action"), table("inward"))
            + unpaidInPeriod(table("paychw"))
            + QStringLiteral(" GROUP BY e.wfusid) a JOIN %1 b ON a.wfusid = b.usid")
                  .arg(users(table("usr"))),
        {from, end, action, from, end});
}

db::Recordset LicApprovalGateway::printedStepsPerUser(const QString &action, const QDate &from,
                                                      const QDate &to)
{
    const QDate end = to.addDays(1);
    // The conditions stand in another order than in stepsPerUser, so the action is bound first
    // here and the period follows twice. The smallest count comes first, and users with equal
    // counts come in no fixed order.
    return m_cnn.query(
        QStringLiteral("SELECT b.usname AS user_name, b.usid, count(a.wfaccd) AS total"
                       " FROM %1 a JOIN %2 b ON a.wfusid = b.usid"
                       " JOIN %4 d ON d.inwardno = a.wfinwardno"
                       " WHERE a.wfaccd IN (SELECT accd FROM %3 WHERE acname = ?)"
                       " AND a.wfdt >= ? AND a.wfdt < ?")
            .arg(fixedTable("wflow"), users(fixedTable("usr")), fixedTable("action"),
                 fixedTable("inward"))
            + unpaidInPeriod(fixedTable("paychw"))
            + QStringLiteral(" GROUP BY b.usname, b.usid ORDER BY count(a.wfaccd)"),
        {action, from, end, from, end});
}

QString LicApprovalGateway::userStepsSelection() const
{
    // Shared by the two methods below, which must bind action, user, first day and day after the
    // last in that order. The user table is joined as it is, without users(): no column of it is
    // selected, so DISTINCT folds the doubled rows of a user held twice. An application with steps
    // at two different times still gives two rows.
    return QStringLiteral("SELECT DISTINCT d.inwardno, d.indt, e.trname, a.wfdt FROM %1 a"
                          " JOIN %2 b ON a.wfaccd = b.accd JOIN %3 c ON c.usid = a.wfusid"
                          " JOIN %4 d ON a.wfinwardno = d.inwardno JOIN %5 e ON e.trcd = d.intrcd"
                          " WHERE b.acname = ? AND c.usid = ? AND a.wfdt >= ? AND a.wfdt < ?")
        .arg(table("wflow"), table("action"), table("usr"), table("inward"),
             app::onePerCode(table("trans"), {QStringLiteral("trcd")}, {QStringLiteral("trname")}));
}

db::Recordset LicApprovalGateway::userSteps(const QString &action, const QString &userId,
                                            const QDate &from, const QDate &to)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM (") + userStepsSelection()
                           + QStringLiteral(") s ORDER BY s.trname"),
                       {action, userId, from, to.addDays(1)});
}

db::Recordset LicApprovalGateway::userStepsPerTransaction(const QString &action,
                                                          const QString &userId,
                                                          const QDate &from, const QDate &to)
{
    // Grouping is by name, so transaction codes that share a trname fall into one line: 2 steps
    // under one code and 3 under another give trtotal 5.
    return m_cnn.query(QStringLiteral("SELECT a.trname, count(*) AS trtotal FROM (")
                           + userStepsSelection()
                           + QStringLiteral(") a GROUP BY a.trname ORDER BY a.trname"),
                       {action, userId, from, to.addDays(1)});
}

db::Recordset LicApprovalGateway::approvalsPerUser(int transactionCode, const QDate &from,
                                                   const QDate &to)
{
    const QDate end = to.addDays(1);
    // EXCEPT compares user, inward number and scrutiny number together, so a payment removes an
    // approval only when the same user took it. If a user approves 5 applications and takes the
    // payment for 2 of them, totcnt is 3; had a colleague taken those payments, it would stay 5.
    // The right-hand side needs no transaction code, since it can only remove rows the left side
    // has. Grouping by usname adds up users who share a name.
    return m_cnn.query(
        QStringLiteral("SELECT b.usname, count(a.wfinwardno) AS totcnt FROM"
                       " (SELECT DISTINCT a.wfusid, a.wfinwardno, b.inscno FROM %1 a"
                       " JOIN %2 b ON a.wfinwardno = b.inwardno WHERE b.intrcd = ?"
                       " AND a.wfaccd = 103 AND a.wfdt >= ? AND a.wfdt < ?"
                       " AND a.wfusid IS NOT NULL AND a.wfrejection IS NULL"
                       " EXCEPT SELECT DISTINCT a.wusrid, b.inwardno, a.scrutinyno FROM %3 a"
                       " JOIN %2 b ON a.scrutinyno = b.inscno WHERE a.wdate >= ? AND a.wdate < ?) a"
                       " JOIN %4 b ON a.wfusid = b.usid GROUP BY b.usname")
            .arg(table("wflow"), table("inward"), table("paychw"), users(fixedTable("usr"))),
        {transactionCode, from, end, from, end});
}

// Learner applications (transaction 1) that have no cash-window payment row.
static QString unpaidLearners(const QString &inward, const QString &paychw,
                              const QString &wflow)
{
    // Starts at FROM so that each caller supplies its own columns and further conditions on a and
    // b. The payment test has no period, unlike unpaidInPeriod(): a payment of any date leaves the
    // application out. The inner join means that an application without a 103 step does not
    // appear, and one with two such steps appears twice.
    return QStringLiteral(" FROM %1 a JOIN (SELECT wfinwardno, wfdt, wfusid FROM %3"
                          " WHERE wfaccd = 103) b ON a.inwardno = b.wfinwardno"
                          " WHERE a.intrcd = 1 AND NOT EXISTS (SELECT 1 FROM %2 q"
                          " WHERE q.scrutinyno = a.inscno)")
        .arg(inward, paychw, wflow);
}

db::Recordset LicApprovalGateway::learnerApplications(const QDate &from, const QDate &to)
{
    // The period is tested on indt, while app_date and the numbering come from infedt. In the name
    // each star becomes a blank and then each pair of blanks becomes one, so A**B reads A B. Steps
    // without a date are kept here, which is what makes Pending possible.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER (ORDER BY a.infedt) AS sl_no,"
                       " to_char(a.infedt, 'DD-Mon-YYYY') AS app_date, a.inchallanno AS recpt_no,"
                       " a.inwardno AS appl_no,"
                       " replace(replace(a.inname, '*', ' '), '  ', ' ') AS appl_name,"
                       " CASE WHEN b.wfdt IS NULL THEN 'Pending' ELSE 'Complete' END AS status")
            + unpaidLearners(table("inward"), table("paychw"), table("wflow"))
            + QStringLiteral(" AND a.indt >= ? AND a.indt < ? ORDER BY sl_no"),
        {from, to.addDays(1)});
}

db::Recordset LicApprovalGateway::learnerApprovals(const QDate &from, const QDate &to)
{
    // The status can be a constant because the range on wfdt already rules out steps without a
    // date. Numbers are given after the conditions have been applied, so sl_no has no gaps.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER (ORDER BY a.infedt) AS sl_no,"
                       " to_char(a.infedt, 'DD-Mon-YYYY') AS app_date, a.inchallanno AS recpt_no,"
                       " a.inwardno AS appl_no, 'Complete' AS status")
            + unpaidLearners(table("inward"), table("paychw"), table("wflow"))
            + QStringLiteral(" AND b.wfdt >= ? AND b.wfdt < ? AND b.wfusid IS NOT NULL"
                             " ORDER BY sl_no"),
        {from, to.addDays(1)});
}

} // namespace qeb::licence
