// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::access {

/// The reads behind the access report windows. Nothing here writes.
class AccessReportGateway
{
public:
    /// Which rights a report reads, and so what its list offers.
    enum class Rights {
        UserMenus,        ///< the vehicle system's menus of one user
        MenuUsers,        ///< the vehicle system's users of one menu
        QebUserFunctions, ///< this program's functions granted to one user
        QebFunctionUsers, ///< this program's users of one function
    };

    explicit AccessReportGateway(db::Connection &connection);

    /// What the window's list offers: user ids or menu captions, ordered by their upper-case
    /// form. Throws DbError.
    QStringList choices(Rights rights);
    /**
     * @brief The rows the report prints for @p choice, in the stored order of the rights
     * (never folding letter case). This program's rights compare the choice without its
     * surrounding blanks, the vehicle system's as given. Throws DbError.
     */
    db::Recordset rows(Rights rights, const QString &choice);
    /**
     * @brief The full name of the user with exactly this id: empty when the user has none,
     * nothing when there is no such user.
     */
    std::optional<QString> fullName(const QString &userId);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::access
