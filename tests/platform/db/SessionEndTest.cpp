// SPDX-License-Identifier: LicenseRef-QEB
// A session the server ends while a statement runs (an administrator's kill, a shutdown) is
// a lost connection like any other: a read outside a transaction is sent again on a new
// session, a write says it may not have been stored, a transaction says nothing of it was,
// a COMMIT says whether it was stored is not known, and the clerk never reads the server's
// own "terminating connection" text.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace qeb::db;
using qeb::test::TestDatabase;

namespace {

/// Ends the session @p pid from a connection of its own as soon as that session waits inside
/// a statement (asleep or for a lock), as an administrator's kill does.
class EndSessionWhenWaiting
{
public:
    EndSessionWhenWaiting(const TestDatabase &db, int pid)
        : m_thread([this, &db, pid] { watch(db, pid); })
    {
    }
    ~EndSessionWhenWaiting() { join(); }

    /// Waits for the watcher; true when it ended the session.
    bool ended()
    {
        join();
        return m_ended;
    }

private:
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    void watch(const TestDatabase &db, int pid)
    {
        Connection killer(QStringLiteral("killer_%1").arg(pid));
        db.connect(killer);
        for (int round = 0; round < 400 && !m_ended; ++round) {
            m_ended = killer
                          .scalar(QStringLiteral(
                                      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                      " WHERE pid = ? AND state = 'active'"
                                      " AND wait_event_type IN ('Timeout', 'Lock')"),
                                  {pid})
                          .toBool();
            if (!m_ended)
                QThread::msleep(25);
        }
    }

    std::atomic<bool> m_ended{false};
    std::thread m_thread;
};

class SessionEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.connect(m_cnn);
        m_cnn.exec(QStringLiteral("CREATE TABLE scratch (id integer PRIMARY KEY, txt text)"));
    }

    int pid() { return m_cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt(); }

    /// The server's own words for a session it ends, which a clerk must never read.
    static void expectOwnWords(const DbError &e, const char *words)
    {
        EXPECT_TRUE(e.message().contains(QLatin1String(words))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QLatin1String("terminating connection")))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QLatin1String("57P01"))) << e.message().toStdString();
    }

    TestDatabase m_db{false};
    Connection m_cnn{QStringLiteral("session_end")};
};

} // namespace

TEST_F(SessionEnd, AReadCutShortIsSentAgainOnANewSessionWhicheverWayItWasSent)
{
    // Sleeps only on the session given, so the read sent again answers at once.
    const QString bound = QStringLiteral(
        "SELECT 42 AS answer FROM pg_sleep(CASE WHEN pg_backend_pid() = ? THEN 30 ELSE 0 END)");
    struct Case
    {
        const char *name;
        int usesBefore; ///< 0: sent with its values; 1: prepared in the same trip; 2: prepared
        bool withValues;
    };
    const Case cases[] = {
        {"first use", 0, true},
        {"prepared on its second use", 1, true},
        {"already prepared", 2, true},
        {"without values", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = pid();
        for (int use = 0; use < c.usesBefore; ++use)
            EXPECT_EQ(m_cnn.scalar(bound, {0}).toInt(), 42);
        EndSessionWhenWaiting end(m_db, before);
        const QVariant answer =
            c.withValues ? m_cnn.scalar(bound, {before})
                         : m_cnn.scalar(QString(bound).replace(QLatin1Char('?'),
                                                               QString::number(before)));
        EXPECT_TRUE(end.ended());
        EXPECT_EQ(answer.toInt(), 42);
        EXPECT_NE(pid(), before);
    }
    // A read that keeps the recordset contract gets its rows as well.
    const int before = pid();
    EndSessionWhenWaiting end(m_db, before);
    const Recordset rs = m_cnn.openRecordset(bound, {before});
    EXPECT_TRUE(end.ended());
    ASSERT_TRUE(rs.isOpen()) << m_cnn.lastError().toStdString();
    EXPECT_EQ(rs.integer(QStringLiteral("answer")), 42);
}

TEST_F(SessionEnd, AWriteCutShortOutsideATransactionMayHaveBeenStored)
{
    const int before = pid();
    EndSessionWhenWaiting end(m_db, before);
    try {
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) SELECT 1 FROM pg_sleep(30)"));
        ADD_FAILURE() << "a write cut short must fail";
    } catch (const DbError &e) {
        expectOwnWords(e, "whether it was stored is not known");
    }
    EXPECT_TRUE(end.ended());
    // Not sent again: the next statement runs on a new session.
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 0);
    EXPECT_NE(pid(), before);
}

TEST_F(SessionEnd, AWriteCutShortInATransactionStoresNothingAndSaysSo)
{
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1)"));
    Connection holder(QStringLiteral("holder"));
    m_db.connect(holder);
    Transaction held(holder);
    holder.query(QStringLiteral("SELECT id FROM scratch WHERE id = 1 FOR UPDATE"));

    const int before = pid();
    {
        Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (2)"));
        EndSessionWhenWaiting end(m_db, before);
        try {
            // Waits for the holder's row lock until the session is ended.
            m_cnn.exec(QStringLiteral("UPDATE scratch SET txt = 'x' WHERE id = 1"));
            ADD_FAILURE() << "a write cut short must fail";
        } catch (const DbError &e) {
            expectOwnWords(e, "Nothing of this work was stored");
        }
        EXPECT_TRUE(end.ended());
        // The rest of the transaction fails alike, and its commit too.
        EXPECT_THROW(m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (3)")), DbError);
        EXPECT_THROW(tx.commit(), DbError);
    }
    held.rollback();
    EXPECT_FALSE(m_cnn.inTransaction());
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 1);
    EXPECT_NE(pid(), before);
}

TEST_F(SessionEnd, ACommitCutShortIsNotKnownToHaveBeenStored)
{
    // A deferred check that is slow at commit time, so the session ends inside the COMMIT.
    m_cnn.exec(QStringLiteral("CREATE FUNCTION slow_commit() RETURNS trigger LANGUAGE plpgsql AS"
                              " $$BEGIN PERFORM pg_sleep(30); RETURN NULL; END$$"));
    m_cnn.exec(QStringLiteral("CREATE CONSTRAINT TRIGGER slow_commit AFTER INSERT ON scratch"
                              " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW"
                              " EXECUTE FUNCTION slow_commit()"));
    const int before = pid();
    Transaction tx(m_cnn);
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1)"));
    EndSessionWhenWaiting end(m_db, before);
    try {
        tx.commit();
        ADD_FAILURE() << "a commit cut short must fail";
    } catch (const DbError &e) {
        expectOwnWords(e, "whether it was stored is not known");
        EXPECT_TRUE(e.message().contains(QLatin1String("being saved")))
            << e.message().toStdString();
    }
    EXPECT_TRUE(end.ended());
    EXPECT_FALSE(m_cnn.inTransaction());
    EXPECT_NE(pid(), before);
}
