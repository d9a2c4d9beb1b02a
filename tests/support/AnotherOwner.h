// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

namespace qeb::test {

class TestDatabase;

/**
 * @brief A role of another system that owns some of the office's tables, as the vehicle or
 * licence system owns its own, made for one test and dropped after it (roles are the server's,
 * and other test programs run beside this one). It cannot log in, so it may plant nothing
 * in the program's way; runAs() lets it for a moment, as an administrator would log in as it.
 */
class AnotherOwner
{
public:
    explicit AnotherOwner(const TestDatabase &db);
    ~AnotherOwner();
    AnotherOwner(const AnotherOwner &) = delete;
    AnotherOwner &operator=(const AnotherOwner &) = delete;

    QString role() const { return m_role; }
    /// Gives it @p table ("schema.table" outside public), with its indexes, the program's role
    /// keeping what it reads and writes there; it may create in the table's schema.
    void take(const QString &table) const;
    /// Runs @p script as this role: the statements of a psql script (one per line or more, each
    /// closed by ";" at a line's end; "--" lines are comments), each on its own outside a
    /// transaction, as psql runs them. Throws db::DbError where one fails.
    void runAs(const QString &script) const;

private:
    const TestDatabase &m_db;
    QString m_role;
};

} // namespace qeb::test
