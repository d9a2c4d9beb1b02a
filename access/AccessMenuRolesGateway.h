// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::access {

/**
 * @brief The menu rights of the program's users: who may open which main-menu function.
 *
 * Rights are rows of tpx_carduser_master keyed by the user id and the function's serial
 * number in the catalogue tpx_menu_master. The log-on trims the stored user id, so every
 * read and every delete here trims it too.
 */
class AccessMenuRolesGateway
{
public:
    explicit AccessMenuRolesGateway(db::Connection &connection);

    /// The user ids of the vehicle system, ordered by their upper-case form; blanks skipped.
    QStringList userIds();
    /// Every caption of the catalogue, in no particular order.
    QStringList catalogueCaptions();
    /**
     * @brief The full name of @p userId as typed (not trimmed): "Not Available" when the
     * user has none, nothing when there is no such user.
     */
    std::optional<QString> fullName(const QString &userId);
    /// The catalogue captions granted to @p user, once each, ordered by caption.
    QStringList grantedCaptions(const QString &user);

    /**
     * @brief Replaces the rights of @p user by one row per caption of @p captions, in one
     * transaction; a caption the catalogue lacks adds nothing. Throws db::DbError and leaves
     * the rights as they were when a statement fails.
     */
    void saveRoles(const QString &user, const QStringList &captions, const QString &admin);
    /// Deletes every right of @p user in one statement; throws db::DbError on failure.
    void deleteRoles(const QString &user);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::access
