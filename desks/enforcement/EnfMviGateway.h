// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The motor vehicle inspectors of TPX_MVIMASTER, keyed by their code.
class EnfMviGateway
{
public:
    struct Inspector
    {
        QString code;
        QString name;
        QString designation;
        QString status; ///< "ACTIVE", "PASSIVE" or empty
    };

    explicit EnfMviGateway(db::Connection &connection) : m_cnn(connection) {}

    bool exists(const QString &code);
    /// Adds @p inspector saved by @p user; false, with nothing written, when
    /// its code is taken (also by another workstation at the same moment).
    bool add(const Inspector &inspector, const QString &user);
    /// Overwrites the row of @p inspector's code; false when there is none.
    bool update(const Inspector &inspector, const QString &user);
    bool isEmpty();
    /// Code, MVIName, Designation and Status of every inspector.
    db::Recordset list();
    std::optional<Inspector> byCode(const QString &code);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
