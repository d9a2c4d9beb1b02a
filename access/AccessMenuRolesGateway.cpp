// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessMenuRolesGateway.h"

#include "access/AccessUserLookupGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::access {

namespace {

// Stored ids may carry blanks; a revoke must reach them all, because the log-on trims
// the stored id before it grants anything.
const QString kDeleteRights = QStringLiteral(
    "DELETE FROM tpx_carduser_master WHERE btrim(usr) = ?");

} // namespace

// Reads and replaces the menu rights of a user. userIds and catalogueCaptions give the ids and
// functions to choose from, fullName and grantedCaptions describe the chosen user, and saveRoles
// or deleteRoles then changes the stored rows. The gateway holds only a reference to the
// connection, which must outlive it, and caches nothing, so each call reads the tables afresh.
AccessMenuRolesGateway::AccessMenuRolesGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QStringList AccessMenuRolesGateway::userIds()
{
    // PostgreSQL accepts an ORDER BY expression together with SELECT DISTINCT only if it is also
    // selected, hence the second column. It adds no duplicates, as it follows from the first;
    // "bob" and "BOB" stay two entries.
    db::Recordset rs = m_cnn.query(QStringLiteral(
        "SELECT DISTINCT user_id, upper(user_id) FROM users ORDER BY upper(user_id)"));
    QStringList ids;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("user_id"));
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

QStringList AccessMenuRolesGateway::catalogueCaptions()
{
    db::Recordset rs = m_cnn.query(QStringLiteral("SELECT module FROM tpx_menu_master"));
    QStringList captions;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        captions.append(rs.text(QStringLiteral("module")));
    return captions;
}

std::optional<QString> AccessMenuRolesGateway::fullName(const QString &userId)
{
    // The result has two levels: an empty optional means no such user, a null value inside it
    // means a user without a name. The optional must therefore be tested before it is
    // dereferenced.
    const auto name = AccessUserLookupGateway::comments(m_cnn, userId);
    if (!name)
        return std::nullopt;
    return name->isNull() ? QStringLiteral("Not Available") : name->toString();
}

QStringList AccessMenuRolesGateway::grantedCaptions(const QString &user)
{
    // The caption comes from the catalogue through slno, not from the copy in the rights row, so a
    // right whose serial number is not in the catalogue is not listed. DISTINCT merges rights held
    // twice, such as slno 7 stored under both "AB" and "AB ".
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT DISTINCT a.slno, b.module FROM tpx_carduser_master a,"
                       " tpx_menu_master b WHERE a.slno = b.slno AND btrim(a.usr) = ?"
                       " ORDER BY b.module"),
        {user.trimmed()});
    QStringList captions;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        captions.append(rs.text(QStringLiteral("module")));
    return captions;
}

void AccessMenuRolesGateway::saveRoles(const QString &user, const QStringList &captions,
                                       const QString &admin)
{
    const QString usr = user.trimmed();
    db::Transaction transaction(m_cnn);
    // The old rows must go before the new ones are written, or this would delete those too. With
    // an empty caption list nothing follows, so saving it revokes every right of the user.
    m_cnn.exec(kDeleteRights, {usr});
    for (const QString &entry : captions) {
        const QString caption = entry.trimmed();
        const QVariant slno = m_cnn.scalar(
            QStringLiteral("SELECT slno FROM tpx_menu_master WHERE btrim(module) = ? LIMIT 1"),
            {caption});
        // A caption without a catalogue entry yields null and so 0, which the next test skips
        // together with negative serial numbers; the remaining captions are still saved.
        const int serial = slno.isNull() ? 0 : slno.toInt();
        if (serial <= 0)
            continue;
        // The id is stored trimmed, which AccessReportGateway relies on: it compares usr with the
        // trimmed choice but does not trim the column. The caption is stored as well, because that
        // report prints it from this table.
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, module, slno, usr_id)"
                                  " VALUES (?, ?, ?, ?)"),
                   {usr, caption, serial, admin});
    }
    transaction.commit();
}

void AccessMenuRolesGateway::deleteRoles(const QString &user)
{
    m_cnn.exec(kDeleteRights, {user.trimmed()});
}

} // namespace qeb::access
