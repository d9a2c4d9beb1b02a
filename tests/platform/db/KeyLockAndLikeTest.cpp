// SPDX-License-Identifier: LicenseRef-QEB
// A key locked by one transaction stays locked for every other connection until it ends;
// a LIKE pattern from typed text matches the text itself, wildcards included.
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/LikePattern.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace qeb::db;
using qeb::test::TestDatabase;

namespace {

class KeyLockAndLike : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.connect(m_first);
        m_db.connect(m_second);
    }

    /// Whether @p cnn could take the lock of @p key now (it lets go again at once).
    static bool free(Connection &cnn, const QString &key)
    {
        return cnn.scalar(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtext(?))"), {key})
            .toBool();
    }

    TestDatabase m_db{false};
    Connection m_first{QStringLiteral("first")};
    Connection m_second{QStringLiteral("second")};
};

TEST_F(KeyLockAndLike, ALockedKeyIsHeldUntilTheTransactionEnds)
{
    {
        Transaction tx(m_first);
        lockKey(m_first, QStringLiteral("CB02 0042"));
        EXPECT_FALSE(free(m_second, QStringLiteral("CB02 0042")));
        EXPECT_TRUE(free(m_second, QStringLiteral("CB02 0043")));
        tx.commit();
    }
    EXPECT_TRUE(free(m_second, QStringLiteral("CB02 0042")));
    {
        Transaction tx(m_first);
        lockKey(m_first, QStringLiteral("CB02 0042"));
        // Leaving through an error rolls back and lets go too.
    }
    EXPECT_TRUE(free(m_second, QStringLiteral("CB02 0042")));
}

TEST_F(KeyLockAndLike, TypedWildcardsMatchOnlyThemselves)
{
    m_first.exec(QStringLiteral("CREATE TABLE names (txt varchar(20))"));
    for (const char *text : {"50%", "5000", "a_b", "axb", "c\\d", "cd"})
        m_first.exec(QStringLiteral("INSERT INTO names VALUES (?)"), {QString::fromLatin1(text)});
    const auto found = [this](const char *typed) {
        QStringList texts;
        Recordset rs = m_first.query(
            QStringLiteral("SELECT txt FROM names WHERE txt LIKE ? ESCAPE '\\' ORDER BY txt"),
            {likeContains(QString::fromLatin1(typed))});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            texts << rs.text(QStringLiteral("txt"));
        return texts.join(QLatin1Char(','));
    };
    EXPECT_EQ(found("0%"), "50%");
    EXPECT_EQ(found("_"), "a_b");
    EXPECT_EQ(found("\\"), "c\\d");
    EXPECT_EQ(found("0"), "50%,5000");
    EXPECT_EQ(likeContains(QStringLiteral("a%b_c\\d")), QStringLiteral("%a\\%b\\_c\\\\d%"));
}

} // namespace
