// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "shell/MenuEntry.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/**
 * @brief The checks in front of the money desks and the licence functions. A refusal shows
 * its message (information icon, the step's title) and answers false; a failing query
 * throws, and the item's error box reports it.
 */
class MenuGates
{
public:
    explicit MenuGates(db::Connection &connection);

    bool pass(const GateStep &step);

    /// The day-begun mark as the counters write it: "05-Mar-2024", English month names.
    static QString dayText(const QDate &date);

private:
    /// Refuses with @p message unless @p passes; answers whether it passed.
    static bool refuseUnless(bool passes, const QString &message, Title title);

    db::Connection &m_connection;
};

} // namespace qeb::shell
