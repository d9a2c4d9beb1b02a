// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::access {

/**
 * @brief What one user of the vehicle system did in a range of days: approvals,
 * inspections, fee receipts, tax clearances and owner-record entries.
 *
 * A range runs from the start of its first day to the end of its last day.
 */
class AccessUserActivityGateway
{
public:
    /// One entry of the user list: the name shown and the user it stands for.
    struct User
    {
        QString name;   ///< the full name, or "Not Available"
        QString userId;
    };

    /// The five searches, one per button of the monitor.
    enum class Search { Approval, Inspection, Fee, TaxClear, Edit };

    explicit AccessUserActivityGateway(db::Connection &connection);

    /// Every user by full name (users without one last, as "Not Available").
    QVector<User> users();
    /// The id of the first user whose full name is exactly @p name.
    std::optional<QString> userIdByName(const QString &name);

    /**
     * @brief The rows of one search for @p userId from @p from to @p to, both days whole.
     * Columns, in order, are the list's cells after the serial number.
     */
    db::Recordset search(Search kind, const QString &userId, const QDate &from,
                         const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::access
