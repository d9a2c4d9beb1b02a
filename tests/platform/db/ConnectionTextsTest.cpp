// SPDX-License-Identifier: LicenseRef-QEB
// What the operator reads when the server refuses a statement or the connection is lost, and
// how the client library's own environment (TLS above all) reaches every connection.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/TcpRelay.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace qeb::db;
using qeb::test::TcpRelay;
using qeb::test::TestDatabase;

namespace {

/// No tab, line break or other control character anywhere in @p text.
bool isOneLine(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

/// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

class ConnectionTexts : public ::testing::Test
{
protected:
    TestDatabase m_db{false};
    Connection m_cnn{QStringLiteral("connection_texts")};
};

} // namespace

TEST_F(ConnectionTexts, AStatementTheServerRefusesReadsAsOneLineWithoutTheSeverityWord)
{
    m_db.connect(m_cnn);
    m_cnn.exec(QStringLiteral("CREATE TABLE scratch (id integer PRIMARY KEY)"));
    m_cnn.exec(QStringLiteral("INSERT INTO scratch VALUES (1)"));
    const struct
    {
        const char *sql;
        const char *text;
    } cases[] = {
        // The client library adds "ERROR:  " and the statement with a caret under the fault.
        {"SELECT * FROM nosuch", "relation \"nosuch\" does not exist (42P01)"},
        {"INSERT INTO scratch VALUES (1)",
         "duplicate key value violates unique constraint \"scratch_pkey\". Key (id)=(1) already "
         "exists. (23505)"},
        {"SELECT 1 +", "syntax error at end of input (42601)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            m_cnn.exec(QString::fromLatin1(c.sql));
            ADD_FAILURE() << "the statement must fail";
        } catch (const DbError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.text));
            EXPECT_EQ(e.statement(), QString::fromLatin1(c.sql));
        }
    }
}

// The server ends the session and is out of reach when the next statement wants it back, as
// while it restarts: the operator reads in the program's words what happened and what to do;
// the client library's text (in several lines with tabbed hints) goes to standard error.
TEST_F(ConnectionTexts, AConnectionLostForGoodIsToldInTheProgramsWords)
{
    TcpRelay relay;
    ASSERT_EQ(m_cnn.open(relay.params(m_db), TestDatabase::appUser(), TestDatabase::appPassword()),
              OpenStatus::Opened)
        << m_cnn.openError().toStdString();
    relay.loseServer(m_db, m_cnn);
    ::testing::internal::CaptureStderr();
    try {
        m_cnn.scalar(QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "a server out of reach must fail the statement";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("The connection to the database server was lost and could not "
                                 "be opened again: the server cannot be reached. Check that the "
                                 "database server is running and that this workstation can reach "
                                 "it, then try again."));
    }
    const QString logged = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(logged.contains(QStringLiteral(
        "QEB: the connection to the database server could not be opened again: connection to "
        "server at \"127.0.0.1\", port %1 failed: Connection refused. Is the server running on "
        "that host and accepting TCP/IP connections?\n").arg(relay.port())))
        << logged.toStdString();

    // Opening afresh says the same in its own words; a refused log-in names no severity.
    EXPECT_EQ(m_cnn.open(relay.params(m_db), TestDatabase::appUser(), TestDatabase::appPassword()),
              OpenStatus::Unreachable);
    EXPECT_TRUE(isOneLine(m_cnn.openError())) << m_cnn.openError().toStdString();
    EXPECT_EQ(m_cnn.open(m_db.params(), TestDatabase::appUser(), QStringLiteral("wrong")),
              OpenStatus::Refused);
    EXPECT_TRUE(m_cnn.openError().endsWith(
        QLatin1String("failed: password authentication failed for user \"qeb\"")))
        << m_cnn.openError().toStdString();
}

// The server ends the session and answers when the next statement wants it back, but does not
// take it: the operator reads why in the program's words, a server starting (or stopping, or
// full) told apart from a log-in it refuses.
TEST_F(ConnectionTexts, AServerThatAnswersButTakesNoSessionIsToldWhy)
{
    const QString lost = QStringLiteral("The connection to the database server was lost and "
                                        "could not be opened again: ");
    const struct
    {
        const char *sqlState;
        const char *message;
        QString told;
    } cases[] = {
        {"57P03", "the database system is starting up",
         QStringLiteral("the server takes no connections at the moment (it is starting or "
                        "stopping, or has all it allows). Wait a little, then try again.")},
        {"53300", "sorry, too many clients already",
         QStringLiteral("the server takes no connections at the moment (it is starting or "
                        "stopping, or has all it allows). Wait a little, then try again.")},
        // The last slots kept for the server's administrators.
        {"53300", "remaining connection slots are reserved for roles with the SUPERUSER attribute",
         QStringLiteral("the server takes no connections at the moment (it is starting or "
                        "stopping, or has all it allows). Wait a little, then try again.")},
        {"28P01", "password authentication failed for user \"qeb\"",
         QStringLiteral("the server refused the program's log-in. Try again; if it is still "
                        "refused, ask the administrator to check the log-in.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        TcpRelay relay;
        ASSERT_EQ(
            m_cnn.open(relay.params(m_db), TestDatabase::appUser(), TestDatabase::appPassword()),
            OpenStatus::Opened)
            << m_cnn.openError().toStdString();
        relay.refuseNewSessions(c.sqlState, c.message);
        const int pid = m_cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        m_db.adminExec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
        ::testing::internal::CaptureStderr();
        try {
            m_cnn.scalar(QStringLiteral("SELECT 1"));
            ADD_FAILURE() << "a server that takes no session must fail the statement";
        } catch (const DbError &e) {
            EXPECT_EQ(e.message(), lost + c.told);
        }
        // The server's own words go to standard error.
        const QString logged = QString::fromStdString(::testing::internal::GetCapturedStderr());
        EXPECT_TRUE(logged.contains(QString::fromLatin1(c.message))) << logged.toStdString();
        m_cnn.close();
    }
}

// The connection passes only the server, port, database and log-in of the settings: the
// client library's own environment decides the rest, TLS among it. TLS is spoken over a
// network connection only; a socket folder is this computer and never asks for it.
TEST_F(ConnectionTexts, TheClientLibrarysTlsModeFromTheEnvironmentReachesTheConnection)
{
    TcpRelay relay;
    const struct
    {
        const char *what;
        bool byHostName;
        const char *sslMode;
        const char *refusal; ///< the end of a refused connection's text; nullptr: it opens
    } cases[] = {
        {"TLS required of a server without it", true, "require",
         "failed: server does not support SSL, but SSL was required"},
        {"the server's certificate to be verified", true, "verify-full",
         "failed: server does not support SSL, but SSL was required"},
        {"TLS switched off", true, "disable", nullptr},
        {"a socket folder with TLS required", false, "require", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnvironment mode("PGSSLMODE", c.sslMode);
        Connection cnn(QStringLiteral("tls_mode"));
        const OpenStatus status = cnn.open(c.byHostName ? relay.params(m_db) : m_db.params(),
                                           TestDatabase::appUser(), TestDatabase::appPassword());
        if (c.refusal) {
            EXPECT_EQ(status, OpenStatus::Refused);
            EXPECT_TRUE(cnn.openError().endsWith(QLatin1String(c.refusal)))
                << cnn.openError().toStdString();
        } else {
            ASSERT_EQ(status, OpenStatus::Opened) << cnn.openError().toStdString();
            EXPECT_EQ(cnn.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
        }
    }
}
