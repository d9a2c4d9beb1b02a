// SPDX-License-Identifier: LicenseRef-QEB
// The raw client beside every benchmark sends what the program's path sent, with the same
// values, and so leaves its own database as the path left the program's: a row id is taken
// from its own read, a text used again is prepared (also on a new session), and a statement
// that fails only for it ends the replay with the statement named.
#include "bench/RawClient.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/StatementLog.h"
#include "platform/db/Transaction.h"
#include "tests/support/TcpRelay.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace qeb;
using qeb::test::TcpRelay;
using qeb::test::TestDatabase;

namespace {

const QString kBooks = QStringLiteral("CREATE TABLE books (usr varchar(10), current_no varchar(6));"
                                      " CREATE TABLE receipts (no varchar(20) UNIQUE, usr varchar(10))");

/// A desk's receipt: the book locked, its row advanced by its ctid, the receipt written.
void takeReceipt(db::Connection &cnn, const QString &user)
{
    db::Transaction tx(cnn);
    const db::Recordset book = cnn.query(
        QStringLiteral("SELECT ctid::text AS row_id, current_no FROM books WHERE usr = ? FOR UPDATE"),
        {user});
    const QString number = book.text(QStringLiteral("current_no"));
    cnn.exec(QStringLiteral("UPDATE books SET current_no = lpad((current_no::int + 1)::text, 6, '0')"
                            " WHERE ctid = ?::tid"),
             {book.text(QStringLiteral("row_id"))});
    cnn.exec(QStringLiteral("INSERT INTO receipts VALUES (?, ?)"), {user + number, user});
    tx.commit();
}

class RawClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_program.connect(m_cnn);
        m_twin.connect(m_check);
        for (db::Connection *cnn : {&m_cnn, &m_check}) {
            cnn->exec(kBooks);
            cnn->exec(QStringLiteral("INSERT INTO books VALUES ('A', '000001'), ('B', '000001')"));
        }
        // The twin's rows sit elsewhere, as after other writes.
        m_check.exec(QStringLiteral("UPDATE books SET current_no = current_no"));
        m_check.exec(QStringLiteral("UPDATE books SET current_no = current_no"));
    }

    QStringList rows(db::Connection &cnn)
    {
        QStringList out;
        const db::Recordset rs = cnn.query(QStringLiteral(
            "SELECT usr || ':' || current_no FROM books UNION ALL"
            " SELECT no || ':' || usr FROM receipts ORDER BY 1"));
        for (const db::Recordset::Row &row : rs.rows())
            out << row.at(0).toString();
        return out;
    }

    TestDatabase m_program{false};
    TestDatabase m_twin{false};
    db::Connection m_cnn{QStringLiteral("raw_program")};
    db::Connection m_check{QStringLiteral("raw_twin")};
    bench::RawClient m_raw{m_twin.params(), TestDatabase::appUser(), TestDatabase::appPassword()};
};

} // namespace

TEST_F(RawClientTest, LeavesItsDatabaseAsThePathLeftTheProgramsOnEverySession)
{
    ASSERT_TRUE(m_raw.open()) << m_raw.error().toStdString();
    // Three rounds on one session (the second and third prepared), one on a new session.
    for (int round = 0; round < 4; ++round) {
        if (round == 3) {
            ASSERT_TRUE(m_raw.open()) << m_raw.error().toStdString();
        }
        db::StatementLog log;
        takeReceipt(m_cnn, QStringLiteral("A"));
        takeReceipt(m_cnn, QStringLiteral("B"));
        const bench::RawClient::Script script = m_raw.compile(log.take());
        EXPECT_EQ(script.size(), 10);
        ASSERT_TRUE(m_raw.run(script)) << m_raw.error().toStdString();
        EXPECT_EQ(rows(m_check), rows(m_cnn)) << "round " << round;
    }
    EXPECT_EQ(rows(m_check).first(), QStringLiteral("A000001:A"));
    EXPECT_TRUE(rows(m_check).contains(QStringLiteral("A:000005")));
}

TEST_F(RawClientTest, AStatementThatFailsOnlyForTheReplayEndsItNamingTheStatement)
{
    ASSERT_TRUE(m_raw.open());
    db::StatementLog log;
    // A failure the program met is met again and passed.
    EXPECT_THROW(m_cnn.exec(QStringLiteral("INSERT INTO nowhere VALUES (1)")), db::DbError);
    takeReceipt(m_cnn, QStringLiteral("A"));
    ASSERT_TRUE(m_raw.run(m_raw.compile(log.take()))) << m_raw.error().toStdString();
    EXPECT_EQ(rows(m_check), rows(m_cnn));

    // The same receipt number again breaks the twin's unique key only.
    m_cnn.exec(QStringLiteral("DELETE FROM receipts"));
    log.take();
    m_cnn.exec(QStringLiteral("INSERT INTO receipts VALUES (?, ?)"),
               {QStringLiteral("A000001"), QStringLiteral("A")});
    EXPECT_FALSE(m_raw.run(m_raw.compile(log.take())));
    EXPECT_TRUE(m_raw.error().contains(QStringLiteral("INSERT INTO receipts VALUES (?, ?)")))
        << m_raw.error().toStdString();
    EXPECT_TRUE(m_raw.error().contains(QStringLiteral("duplicate key")))
        << m_raw.error().toStdString();
}

// A logon's log holds every statement the program's session sent, the check of its log-in
// first: the raw client's session sends the server as many, so a benchmark's two sides do
// the same work.
TEST_F(RawClientTest, SendsTheServerEveryStatementTheProgramsSessionSent)
{
    TcpRelay relay;
    db::StatementLog log;
    db::Connection logon(QStringLiteral("raw_logon"));
    ASSERT_EQ(logon.open(relay.params(m_program), TestDatabase::appUser(),
                         TestDatabase::appPassword(), db::SearchPath::Server,
                         db::LogIn::Ordinary),
              db::OpenStatus::Opened)
        << logon.openError().toStdString();
    takeReceipt(logon, QStringLiteral("A"));
    bench::RawClient raw(relay.params(m_twin), TestDatabase::appUser(),
                         TestDatabase::appPassword());
    ASSERT_TRUE(raw.open()) << raw.error().toStdString();
    ASSERT_TRUE(raw.run(raw.compile(log.take()))) << raw.error().toStdString();
    const QList<int> sent = relay.statementsSent();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0), logon.statementCount());
    EXPECT_EQ(sent.at(1), sent.at(0));
    EXPECT_EQ(rows(m_check), rows(m_cnn));
}
