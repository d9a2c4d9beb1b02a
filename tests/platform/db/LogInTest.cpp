// SPDX-License-Identifier: LicenseRef-QEB
// Which log-ins a connection keeps, and what its texts say of the password.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/TcpRelay.h"
#include "tests/support/TestDatabase.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace qeb::db;
using qeb::test::TcpRelay;
using qeb::test::TestDatabase;

namespace {

/// Log-in roles of the server made for one test and dropped after it (roles are the whole
/// server's, and other test programs run beside this one).
class LogIns : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const QString &role : m_roles)
            m_db.adminExec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    }

    /// A role that logs in with @p password and has @p attributes; @p memberOf: a role it
    /// joins, without inheriting its rights.
    QString makeRole(const QString &attributes, const QString &password,
                     const QString &memberOf = {})
    {
        const QString role =
            QStringLiteral("t_login_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        m_db.adminExec(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT %2 PASSWORD '%3'")
                           .arg(role, attributes, password));
        m_roles.prepend(role);
        if (!memberOf.isEmpty())
            m_db.adminExec(QStringLiteral("GRANT %1 TO %2").arg(memberOf, role));
        return role;
    }

    TestDatabase m_db{false};

private:
    QStringList m_roles;
};

/// The error of the next statement on @p cnn (a failure of the test when there is none).
QString nextStatementError(Connection &cnn)
{
    try {
        cnn.scalar(QStringLiteral("SELECT 1"));
    } catch (const DbError &e) {
        return e.message();
    }
    ADD_FAILURE() << "the statement must fail";
    return {};
}

} // namespace

// Whatever a weaker log-in planted where this one looks names up would run with its rights:
// an ordinary connection keeps none that may do more than the program's own.
TEST_F(LogIns, AnOrdinaryConnectionRefusesEveryLogInThatMayDoMore)
{
    const QString password = QStringLiteral("Pw-7d");
    const QString creator = makeRole(QStringLiteral("CREATEROLE"), password);
    const struct
    {
        const char *what;
        QString user;
        QString password;
        bool kept;
    } cases[] = {
        {"the program's own role", TestDatabase::appUser(), TestDatabase::appPassword(), true},
        {"a plain role", makeRole({}, password), password, true},
        {"the server's superuser (peer)", QStringLiteral("postgres"), QString(), false},
        {"a superuser by password", makeRole(QStringLiteral("SUPERUSER"), password), password,
         false},
        {"a role that may create roles", creator, password, false},
        {"a role that bypasses row security", makeRole(QStringLiteral("BYPASSRLS"), password),
         password, false},
        {"a member of a role that may create roles, without its rights",
         makeRole({}, password, creator), password, false},
        {"a role that may run programs on the server",
         makeRole({}, password, QStringLiteral("pg_execute_server_program")), password, false},
        {"a role that may read the server's files",
         makeRole({}, password, QStringLiteral("pg_read_server_files")), password, false},
        {"a role that may write the server's files",
         makeRole({}, password, QStringLiteral("pg_write_server_files")), password, false},
        {"a role that may write every table",
         makeRole({}, password, QStringLiteral("pg_write_all_data")), password, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Connection cnn(QStringLiteral("login_ordinary"));
        const OpenStatus status =
            cnn.open(m_db.params(), c.user, c.password, SearchPath::Server, LogIn::Ordinary);
        if (c.kept) {
            EXPECT_EQ(status, OpenStatus::Opened) << cnn.openError().toStdString();
            EXPECT_EQ(cnn.scalar(QStringLiteral("SELECT current_user")).toString(), c.user);
            continue;
        }
        EXPECT_EQ(status, OpenStatus::Privileged);
        EXPECT_FALSE(cnn.isOpen());
        EXPECT_EQ(cnn.openError(),
                  QStringLiteral("The log-in \"%1\" may do more than the program's own: it is the "
                                 "server's superuser, may create roles, bypasses row security, "
                                 "may run programs or reach files on the server or write every "
                                 "table, or is a member of such a role.")
                      .arg(c.user));
        // Any log-in is kept where the caller asks for no check.
        Connection any(QStringLiteral("login_any"));
        EXPECT_EQ(any.open(m_db.params(), c.user, c.password), OpenStatus::Opened)
            << any.openError().toStdString();
    }
}

// A connection the server dropped opens again with the same log-in, and its rights are
// checked again: they may have grown meanwhile.
TEST_F(LogIns, AnOrdinaryConnectionOpenedAgainIsCheckedAgain)
{
    const QString password = QStringLiteral("Pw-8e");
    const QString role = makeRole({}, password);
    Connection cnn(QStringLiteral("login_again"));
    ASSERT_EQ(cnn.open(m_db.params(), role, password, SearchPath::Server, LogIn::Ordinary),
              OpenStatus::Opened);
    const int pid = cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    m_db.adminExec(QStringLiteral("ALTER ROLE %1 CREATEROLE").arg(role));
    m_db.adminExec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
    const QString error = nextStatementError(cnn);
    EXPECT_TRUE(error.endsWith(QStringLiteral("may do more than the program's own: it is the "
                                              "server's superuser, may create roles, bypasses "
                                              "row security, may run programs or reach files on "
                                              "the server or write every table, or is a member "
                                              "of such a role.")))
        << error.toStdString();
}

// The client library's text of a connection it could not open again is shown to the
// operator: wherever it quotes the password, the password is masked, as when opening.
TEST_F(LogIns, TheTextOfAConnectionThatCannotBeOpenedAgainMasksThePassword)
{
    // A password that the text of a refused address quotes.
    const QString password = QStringLiteral("Connection refused");
    const QString role = makeRole({}, password);
    TcpRelay relay;
    Connection cnn(QStringLiteral("login_mask"));
    ASSERT_EQ(cnn.open(relay.params(m_db), role, password), OpenStatus::Opened)
        << cnn.openError().toStdString();
    relay.loseServer(m_db, cnn);
    EXPECT_EQ(nextStatementError(cnn),
              QStringLiteral("The connection to the database server was lost and could not be "
                             "opened again: connection to server at \"127.0.0.1\", port %1 "
                             "failed: ***. Is the server running on that host and accepting "
                             "TCP/IP connections?")
                  .arg(relay.port()));
    // Opening afresh masks it the same way.
    EXPECT_EQ(cnn.open(relay.params(m_db), role, password), OpenStatus::Unreachable);
    EXPECT_FALSE(cnn.openError().contains(password)) << cnn.openError().toStdString();
}
