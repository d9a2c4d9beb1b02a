// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/AnotherOwner.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/TestDatabase.h"

#include <QScopeGuard>
#include <QUuid>

namespace qeb::test {

namespace {

// Makes a throwaway database role that can own tables, and runs scripts logged in as that role.
// The constructor creates it through the test database's admin connection, take() hands it a
// table, and the destructor passes back what it owns and drops it. The role can log in only while
// runAs() is at work.
const QString kPassword = QStringLiteral("Ow-7c");

} // namespace

AnotherOwner::AnotherOwner(const TestDatabase &db)
    : m_db(db)
    , m_role(QStringLiteral("t_owner_") + QUuid::createUuid().toString(QUuid::Id128).left(12))
{
    m_db.adminExec(QStringLiteral("CREATE ROLE %1 NOLOGIN PASSWORD '%2'").arg(m_role, kPassword));
}

AnotherOwner::~AnotherOwner()
{
    try {
        // The order matters: REASSIGN first saves the tables, which DROP OWNED would otherwise
        // drop. DROP OWNED then clears the grants left on schemas, since DROP ROLE refuses while
        // anything still depends on the role.
        m_db.adminExec(QStringLiteral("REASSIGN OWNED BY %1 TO %2; DROP OWNED BY %1; DROP ROLE %1")
                           .arg(m_role, TestDatabase::appUser()));
    } catch (const std::exception &) {
        // The server is gone with the test run.
    }
}

void AnotherOwner::take(const QString &table) const
{
    // It may create in the table's schema, as whoever made the table could.
    const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0) : QStringLiteral("public");
    m_db.adminExec(QStringLiteral("ALTER TABLE %1 OWNER TO %2; GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO %3;"
                                  " GRANT USAGE, CREATE ON SCHEMA %4 TO %2")
                       .arg(table, m_role, TestDatabase::appUser(), schema));
}

void AnotherOwner::runAs(const QString &script) const
{
    m_db.adminExec(QStringLiteral("ALTER ROLE %1 LOGIN").arg(m_role));
    // Declared before the connection, so it runs after that has been destroyed, and also when
    // opening or a statement throws.
    const auto noLogIn = qScopeGuard([this] { m_db.adminExec(QStringLiteral("ALTER ROLE %1 NOLOGIN").arg(m_role)); });
    db::Connection cnn(QStringLiteral("another_owner_") + m_role);
    if (cnn.open(m_db.params(), m_role, kPassword) != db::OpenStatus::Opened)
        throw db::DbError(cnn.openError());
    QString statement;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        // Only a ";" ending a line closes a statement, so one inside a line stays part of it:
        // "SELECT 1; SELECT 2;" goes out as a single exec.
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            cnn.exec(statement.trimmed().chopped(1));
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty())
        cnn.exec(statement);
}

} // namespace qeb::test
