// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The officer master: officers with their codes and groups.
class EnfOfficerGateway
{
public:
    struct Officer
    {
        qint64 code = 0;
        QString group; ///< empty when the officer has none
    };

    explicit EnfOfficerGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The distinct groups stored, in the order the table gives them.
    QStringList groups();
    /// The named officers, in the order the table gives them.
    QStringList names();
    /// The first officer named exactly @p name; nothing when none is.
    std::optional<Officer> find(const QString &name);
    /**
     * @brief Adds an officer in service under the largest code plus one (1 in an empty table).
     * Two workstations adding at once get distinct codes.
     * @return the new code.
     */
    qint64 add(const QString &name, const QString &group);
    /// Renames and regroups the officer of @p code; false when no officer has it.
    bool update(qint64 code, const QString &name, const QString &group);
    /// Removes the officer rows without a name; how many went.
    int deleteNameless();
    /// Every officer by group, then name, for the list printout.
    db::Recordset list();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
