// SPDX-License-Identifier: LicenseRef-QEB
// What the operator reads when the server refuses a statement or the connection is lost.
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
// while it restarts: the client library's text comes in several lines with tabbed hints.
TEST_F(ConnectionTexts, AConnectionLostForGoodIsToldInOneCleanLine)
{
    TcpRelay relay;
    ASSERT_EQ(m_cnn.open(relay.params(m_db), TestDatabase::appUser(), TestDatabase::appPassword()),
              OpenStatus::Opened)
        << m_cnn.openError().toStdString();
    relay.loseServer(m_db, m_cnn);
    try {
        m_cnn.scalar(QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "a server out of reach must fail the statement";
    } catch (const DbError &e) {
        const QString text = e.message();
        EXPECT_TRUE(isOneLine(text)) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("  "))) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QLatin1String("The connection to the database server was lost "
                                                  "and could not be opened again: ")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1String("failed: Connection refused. Is the server running "
                                                "on that host and accepting TCP/IP connections?")))
            << text.toStdString();
    }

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
