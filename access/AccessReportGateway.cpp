// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportGateway.h"

#include "access/AccessUserLookupGateway.h"
#include "platform/db/Connection.h"

namespace qeb::access {

// Supplies the access report windows with their list and their rows. The same Rights value must go
// to both calls: choices() offers the users or menus, and rows() reads the rights behind the one
// chosen. A new Rights value needs a case in both switches.
AccessReportGateway::AccessReportGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QStringList AccessReportGateway::choices(Rights rights)
{
    QString sql;
    switch (rights) {
    // Both user reports offer the users table, though their rights lie in different tables; a user
    // without rights is offered too.
    case Rights::UserMenus:
    case Rights::QebUserFunctions:
        sql = QStringLiteral("SELECT user_id FROM users ORDER BY upper(user_id)");
        break;
    case Rights::MenuUsers:
        sql = QStringLiteral("SELECT a.menu_name FROM menu_master a ORDER BY upper(a.menu_name)");
        break;
    case Rights::QebFunctionUsers:
        sql = QStringLiteral("SELECT module FROM tpx_menu_master ORDER BY upper(module)");
        break;
    }
    QStringList values;
    // The value is taken by position, so each statement above must select it as its first column.
    const db::Recordset rows = m_cnn.query(sql);
    for (const db::Recordset::Row &row : rows.rows())
        values << row.value(0).toString();
    return values;
}

db::Recordset AccessReportGateway::rows(Rights rights, const QString &choice)
{
    // The report orders compare the stored text byte by byte, never folding letter case.
    switch (rights) {
    // With the "C" collation "Zebra" comes before "apple", as capitals have the lower codes; the
    // window's list, ordered by upper(), puts "apple" first.
    case Rights::UserMenus:
        return m_cnn.query(
            QStringLiteral("SELECT a.menu_name FROM menu_master a, usr_permissions b"
                           " WHERE a.internal_name = b.internal_name AND b.user_id = ?"
                           " ORDER BY a.menu_name COLLATE \"C\""),
            {choice});
    // A right prints only if both its menu and its user still exist, since the joins drop rows
    // without a partner.
    case Rights::MenuUsers:
        return m_cnn.query(
            QStringLiteral("SELECT c.user_id, c.comments FROM menu_master a, usr_permissions b,"
                           " users c WHERE a.internal_name = b.internal_name"
                           " AND b.user_id = c.user_id AND a.menu_name = ?"
                           " ORDER BY c.user_id COLLATE \"C\""),
            {choice});
    // Prints the caption stored with the right, not the one in the catalogue, so a caption later
    // changed in the catalogue still appears here as it was saved. The column is compared
    // untrimmed and matches because saveRoles stores trimmed ids.
    case Rights::QebUserFunctions:
        return m_cnn.query(QStringLiteral("SELECT module FROM tpx_carduser_master"
                                          " WHERE usr = ? ORDER BY slno"),
                           {choice.trimmed()});
    case Rights::QebFunctionUsers:
        return m_cnn.query(
            QStringLiteral("SELECT c.user_id, c.comments FROM tpx_menu_master a,"
                           " tpx_carduser_master b, users c WHERE a.slno = b.slno"
                           " AND b.usr = c.user_id AND a.module = ?"
                           " ORDER BY c.user_id COLLATE \"C\""),
            {choice.trimmed()});
    }
    // Reached only by a value outside the enumeration; each case above returns.
    return {};
}

std::optional<QString> AccessReportGateway::fullName(const QString &userId)
{
    const auto name = AccessUserLookupGateway::comments(m_cnn, userId);
    if (!name)
        return std::nullopt;
    // A null name becomes empty text here, whereas AccessMenuRolesGateway::fullName puts "Not
    // Available" in its place.
    return name->toString();
}

} // namespace qeb::access
