// SPDX-License-Identifier: LicenseRef-QEB
// The helpers that hold a lock while other desks run count a desk as waiting only when its own
// backend waits: test programs share the server, and another program's wait proves nothing.
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"
#include "tests/support/Desks.h"
#include "tests/support/HeldLock.h"
#include "tests/support/HeldTable.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace qeb::test {
namespace {

/// Takes @p key in a transaction of its own and reads the rows of scratch once it has it.
int countOnceLocked(db::Connection &cnn, const QString &key)
{
    db::Transaction tx(cnn);
    db::lockKey(cnn, key);
    const int rows = cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt();
    tx.commit();
    return rows;
}

/// Another test program at work beside this one: a desk of another database waits for a key
/// held there for as long as the object lives.
class WaitElsewhere
{
public:
    WaitElsewhere()
    {
        m_db.connect(m_holder);
        m_holder.begin();
        db::lockKey(m_holder, QStringLiteral("elsewhere"));
        m_desks.start([](db::Connection &cnn, int) {
            db::Transaction tx(cnn);
            db::lockKey(cnn, QStringLiteral("elsewhere"));
            tx.commit();
        });
        EXPECT_TRUE(m_desks.waitForLock(m_holder, 0, Desks::Blocker::Watcher));
    }
    ~WaitElsewhere() { m_holder.rollback(); }

private:
    TestDatabase m_db{false};
    Desks m_desks{m_db};
    db::Connection m_holder{QStringLiteral("elsewhere-holder")};
};

class HeldLocks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.connect(m_holder);
        m_holder.exec(QStringLiteral("CREATE TABLE scratch (id integer)"));
    }

    TestDatabase m_db{false};
    db::Connection m_holder{QStringLiteral("holder")};
};

TEST_F(HeldLocks, ASecondDeskWaitingForTheHolderSeesWhatItWroteMeanwhile)
{
    const WaitElsewhere elsewhere;
    const int rows = whileHeld<int>(
        m_db, m_holder, [](db::Connection &cnn) { db::lockKey(cnn, QStringLiteral("k")); },
        [](db::Connection &cnn) { cnn.exec(QStringLiteral("INSERT INTO scratch VALUES (1)")); },
        [](db::Connection &cnn) { return countOnceLocked(cnn, QStringLiteral("k")); });
    EXPECT_EQ(rows, 1);
}

TEST_F(HeldLocks, ASecondDeskThatNeverWaitsFailsTheTestWhileAnotherProgramWaits)
{
    const WaitElsewhere elsewhere;
    int rows = -1;
    EXPECT_NONFATAL_FAILURE(
        rows = whileHeld<int>(
            m_db, m_holder, [](db::Connection &cnn) { db::lockKey(cnn, QStringLiteral("k")); },
            [](db::Connection &) {},
            [](db::Connection &cnn) { return countOnceLocked(cnn, QStringLiteral("other")); }),
        "the second desk did not wait for the held lock");
    EXPECT_EQ(rows, 0);
}

TEST_F(HeldLocks, DesksWritingAHeldTableAllWaitForIt)
{
    const WaitElsewhere elsewhere;
    whileTableHeld(m_db, QStringLiteral("scratch"), 2, [](db::Connection &cnn, int desk) {
        cnn.exec(QStringLiteral("INSERT INTO scratch VALUES (?)"), {desk});
    });
    EXPECT_EQ(m_holder.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 2);
}

TEST_F(HeldLocks, ADeskThatNeverWritesAHeldTableFailsTheTestWhileAnotherProgramWaits)
{
    const WaitElsewhere elsewhere;
    EXPECT_NONFATAL_FAILURE(whileTableHeld(m_db, QStringLiteral("scratch"), 1,
                                           [](db::Connection &cnn, int) {
                                               cnn.scalar(QStringLiteral("SELECT 1"));
                                           }),
                            "desk 0 did not wait for scratch");
}

} // namespace
} // namespace qeb::test
