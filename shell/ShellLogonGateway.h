// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/**
 * @brief What the logon reads: the vehicle system's users with their menu permissions, the
 * older rights table, the program versions recorded and the card menu grants.
 *
 * Reads only, every value bound. A failing read gives the closed recordset of
 * Connection::openRecordset, whose first read throws.
 */
class ShellLogonGateway
{
public:
    explicit ShellLogonGateway(db::Connection &connection);

    /// One row per menu permission: of the user whose digest matches (both given; the
    /// digest compared without regard to case), of one user (no digest) or of every user,
    /// ordered by user id (no user id).
    db::Recordset permissionRows(const QString &userId = {}, const QString &digest = {});
    /// The older rights table's row of @p user and @p password (two characters or more),
    /// else the user's row of USERS by id alone.
    db::Recordset userRows(const QString &user, const QString &password = {});
    /// The largest program version recorded, as column curVer (0 when none).
    db::Recordset latestVersion();
    /// The card menu serials granted to @p user (compared trimmed) with their captions.
    db::Recordset cardGrants(const QString &user);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::shell
