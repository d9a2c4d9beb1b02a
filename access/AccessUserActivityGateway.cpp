// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessUserActivityGateway.h"

#include "access/AccessUserLookupGateway.h"

#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::access {

namespace {

// Each statement takes the user id, then the start of the first day and the start of the
// day after the last one, once per half of a union.
QString searchSql(AccessUserActivityGateway::Search kind)
{
    // The purpose texts (a table without a key), one per code: a purpose held twice lists its
    // approval or fee once, under the first of its texts.
    static const QString purposes = app::purposeDescriptions();
    // The placeholders must agree with what search() binds: three values for a single SELECT, six
    // for a union.
    switch (kind) {
    // Only the flag 'Y' gives 'A'; every other value, null included, falls to ELSE and gives 'R'.
    case AccessUserActivityGateway::Search::Approval:
        return QStringLiteral(
            "SELECT a.regn_no AS regno, b.a_desc AS des, a.verified_on AS verfon,"
            " a.rcpt_no AS rcpt, CASE WHEN a.verified_flag = 'Y' THEN 'A' ELSE 'R' END AS ar"
            " FROM verify_dtls a, %1 b WHERE a.pur_cd = b.pur_cd"
            " AND a.verified_by = ? AND a.verified_on >= ? AND a.verified_on < ?"
            " ORDER BY a.verified_on, a.regn_no").arg(purposes);
    // The result takes its column names from the first SELECT, so ORDER BY uses f_reg_no for both
    // halves. UNION also merges rows that are equal in all three columns.
    case AccessUserActivityGateway::Search::Inspection:
        return QStringLiteral(
            "SELECT f_reg_no, fit_result, op_dt FROM fitness_info"
            " WHERE deal_cd = ? AND op_dt >= ? AND op_dt < ?"
            " UNION SELECT regn_no AS f_reg_no, passed AS fit_result, op_dt FROM pvt_mvi_chk"
            " WHERE deal_cd = ? AND op_dt >= ? AND op_dt < ?"
            " ORDER BY op_dt, f_reg_no");
    // The join drops receipts whose purpose code has no text in the purposes subquery.
    case AccessUserActivityGateway::Search::Fee:
        return QStringLiteral(
            "SELECT a.a_reg_no AS regno, b.a_desc AS des, a.recp_dt AS rcdt,"
            " a.recp_no AS rcpt FROM account a, %1 b WHERE a.pur_cd = b.pur_cd"
            " AND a.deal_cd = ? AND a.recp_dt >= ? AND a.recp_dt < ?"
            " ORDER BY a.recp_dt, a.a_reg_no").arg(purposes);
    // coalesce replaces only null; an empty number is returned as it is.
    case AccessUserActivityGateway::Search::TaxClear:
        return QStringLiteral(
            "SELECT regn_no, op_dt, coalesce(tcr_no, 'Not Available') AS tcr_no"
            " FROM tax_clear WHERE deal_cd = ? AND op_dt >= ? AND op_dt < ?"
            " ORDER BY op_dt, regn_no");
    case AccessUserActivityGateway::Search::Edit:
        return QStringLiteral(
            "SELECT regn_no, o_name, op_dt FROM owner"
            " WHERE deal_cd = ? AND op_dt >= ? AND op_dt < ?"
            " UNION SELECT regn_no, o_name, op_dt FROM owner_admin"
            " WHERE deal_cd = ? AND op_dt >= ? AND op_dt < ?");
    }
    return {};
}

// Must name exactly the searches whose statement in searchSql has two halves, or the number of
// bound values will not match the placeholders.
bool isUnion(AccessUserActivityGateway::Search kind)
{
    return kind == AccessUserActivityGateway::Search::Inspection
        || kind == AccessUserActivityGateway::Search::Edit;
}

} // namespace

// Only the reference to the connection is kept, so the connection must outlive the gateway. The
// usual path is users() for the list, an id from its entries or from userIdByName, and then
// search() with that id.
AccessUserActivityGateway::AccessUserActivityGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QVector<AccessUserActivityGateway::User> AccessUserActivityGateway::users()
{
    // PostgreSQL puts nulls last in ascending order, which brings the users without a name to the
    // end. "Not Available" is filled in after the sorting, so it does not land among the names
    // with N.
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT user_id, comments FROM users ORDER BY comments"));
    QVector<User> list;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const bool noName = rs.isNull(QStringLiteral("comments"));
        // Several users can share "Not Available" or a full name, so each entry carries the id
        // that tells them apart.
        list.append({noName ? QStringLiteral("Not Available")
                            : rs.text(QStringLiteral("comments")),
                     rs.text(QStringLiteral("user_id"))});
    }
    return list;
}

std::optional<QString> AccessUserActivityGateway::userIdByName(const QString &name)
{
    return AccessUserLookupGateway::idByName(m_cnn, name);
}

db::Recordset AccessUserActivityGateway::search(Search kind, const QString &userId,
                                                const QDate &from, const QDate &to)
{
    // The edit search has always compared the id without its blanks.
    const QString id = kind == Search::Edit ? userId.trimmed() : userId;
    const QDateTime start(from, QTime(0, 0));
    // The end is the midnight after the last day and is compared with "<". For 1 to 3 March the
    // range runs from 1 March 00:00 up to, but not including, 4 March 00:00, so an entry at 23:59
    // on the 3rd counts. Equal dates cover one whole day; a first day after the last finds
    // nothing.
    const QDateTime end(to.addDays(1), QTime(0, 0));
    db::Params params{id, start, end};
    // The second half of a union has its own placeholders, so the same three values follow again
    // in the same order.
    if (isUnion(kind))
        params << id << start << end;
    return m_cnn.query(searchSql(kind), params);
}

} // namespace qeb::access
