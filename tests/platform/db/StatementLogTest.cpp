// SPDX-License-Identifier: LicenseRef-QEB
// A statement log keeps what the connections of its own thread sent while it was open, with
// the values, whether the server took each statement, and the row ids a statement returned.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/StatementLog.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>

using namespace qeb::db;
using qeb::test::TestDatabase;

namespace {

class StatementLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.connect(m_cnn);
        m_cnn.exec(QStringLiteral("CREATE TABLE books (usr varchar(10), current_no varchar(6),"
                                  " note text)"));
        m_cnn.exec(QStringLiteral("INSERT INTO books VALUES ('A', '000001', '(1,2)'),"
                                  " ('B', '000007', 'x')"));
    }

    TestDatabase m_db{false};
    Connection m_cnn{QStringLiteral("statement_log")};
};

} // namespace

TEST_F(StatementLogTest, KeepsWhatWasSentWhileOpenWithItsValuesAndFailures)
{
    m_cnn.scalar(QStringLiteral("SELECT 1"));
    QList<StatementLog::Statement> sent;
    {
        StatementLog log;
        m_cnn.exec(QStringLiteral("UPDATE books SET current_no = ? WHERE usr = ?"),
                   {QStringLiteral("000002"), QStringLiteral("A")});
        EXPECT_THROW(m_cnn.query(QStringLiteral("SELECT nothing FROM books")), DbError);
        sent = log.take();
        EXPECT_TRUE(log.isEmpty());
        // What is sent after a take is the next take's alone.
        m_cnn.scalar(QStringLiteral("SELECT 3"));
        const QList<StatementLog::Statement> next = log.take();
        ASSERT_EQ(next.size(), 1);
        EXPECT_EQ(next[0].sql, QStringLiteral("SELECT 3"));
        EXPECT_FALSE(next[0].failed);
    }
    // Closed: nothing is kept any more, and sending still works.
    m_cnn.scalar(QStringLiteral("SELECT 2"));

    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].sql, QStringLiteral("UPDATE books SET current_no = ? WHERE usr = ?"));
    EXPECT_EQ(sent[0].params, (Params{QStringLiteral("000002"), QStringLiteral("A")}));
    EXPECT_FALSE(sent[0].failed);
    EXPECT_EQ(sent[1].sql, QStringLiteral("SELECT nothing FROM books"));
    EXPECT_TRUE(sent[1].failed);
}

TEST_F(StatementLogTest, KeepsTheRowIdsAStatementReturnedAsText)
{
    StatementLog log;
    const Recordset rs = m_cnn.query(
        QStringLiteral("SELECT usr, ctid::text AS row_id, ctid AS raw_id, note FROM books"
                       " ORDER BY usr"));
    const QList<StatementLog::Statement> sent = log.take();
    ASSERT_EQ(sent.size(), 1);
    ASSERT_EQ(rs.recordCount(), 2);
    const QByteArray first = rs.rows().at(0).at(1).toString().toUtf8();
    const QByteArray second = rs.rows().at(1).at(1).toString().toUtf8();
    // Text columns only (the ctid itself is not kept), a note shaped like a row id as well
    // (it may be bound later), a note that is not shaped like one not.
    const QList<std::tuple<int, int, QByteArray>> expected = {
        {0, 1, first}, {1, 1, second}, {0, 3, QByteArrayLiteral("(1,2)")}};
    QList<std::tuple<int, int, QByteArray>> kept;
    for (const StatementLog::RowId &id : sent[0].rowIds)
        kept.append({id.row, id.column, id.text});
    EXPECT_EQ(kept, expected);
}

TEST_F(StatementLogTest, AnInnerLogTakesOverAndEachThreadHasItsOwn)
{
    StatementLog outer;
    m_cnn.scalar(QStringLiteral("SELECT 'outer one'"));
    {
        StatementLog inner;
        m_cnn.scalar(QStringLiteral("SELECT 'inner'"));
        // Another thread's statements belong to no log of this one.
        std::thread other([this] {
            Connection second(QStringLiteral("statement_log_thread"));
            m_db.connect(second);
            second.scalar(QStringLiteral("SELECT 'other thread'"));
        });
        other.join();
        const QList<StatementLog::Statement> sent = inner.take();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].sql, QStringLiteral("SELECT 'inner'"));
    }
    m_cnn.scalar(QStringLiteral("SELECT 'outer two'"));
    const QList<StatementLog::Statement> sent = outer.take();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].sql, QStringLiteral("SELECT 'outer one'"));
    EXPECT_EQ(sent[1].sql, QStringLiteral("SELECT 'outer two'"));
}
