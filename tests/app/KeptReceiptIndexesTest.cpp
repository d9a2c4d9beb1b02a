// SPDX-License-Identifier: LicenseRef-QEB
// The indexes of the kept receipts, made at the logon: built beside the desks' work, never in
// its way; once when two logons come at once; made again when one is unusable; and the logon
// that builds says so.
#include "app/KeptReceipts.h"
#include "app/clsDBConnect.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/Transaction.h"
#include "tests/support/Desks.h"
#include "tests/support/WindowFixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

namespace qeb::test {
namespace {

const char kCardIndex[] = "tpx_cardowner_kept_receipt_idx";

class KeptReceiptIndexes : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
    }

    static db::Connection &cnn() { return db::cnnMain(); }

    /// Whether the card desk's index stands, usable.
    static bool cardIndexValid()
    {
        return cnn()
            .scalar(QStringLiteral("SELECT coalesce(bool_and(x.indisvalid AND x.indisready), false) FROM pg_index x"
                                   " JOIN pg_class i ON i.oid = x.indexrelid WHERE i.relname = ?"),
                    {QString::fromLatin1(kCardIndex)})
            .toBool();
    }

    /// Whether a look-up of the masters by a text kept at the card desk finds its rows through
    /// the index (not merely walks it).
    static bool cardLookUpServedByTheIndex()
    {
        const app::KeptReceipts card = app::cardBookReceipts().first();
        db::Params values;
        const QString sql = QStringLiteral("SELECT 1 FROM tpx_cardowner WHERE ")
                            + app::keptTextIsOneOf(card, {QStringLiteral("GACB990001")}, values);
        db::Transaction tx(cnn());
        cnn().exec(QStringLiteral("SET LOCAL enable_seqscan = off"));
        QString plan;
        for (const db::Recordset::Row &row : cnn().query(QStringLiteral("EXPLAIN ") + sql, values).rows())
            plan += row.at(0).toString() + QLatin1Char('\n');
        return plan.contains(QLatin1String(kCardIndex)) && plan.contains(QLatin1String("Index Cond"));
    }

    /// Polls @p done for up to ten seconds.
    static bool within(const std::atomic<bool> &done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done && clock.elapsed() < 10000)
            QThread::msleep(20);
        return done;
    }
};

// A desk mid-receipt keeps the building logon waiting; the logon keeps no desk waiting: another
// desk posts to the same table at once, and a second logon meanwhile goes on without building.
TEST_F(KeptReceiptIndexes, TheLogonBuildsBesideTheDesksAndOnceForTwoLogons)
{
    cnn().exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(kCardIndex)));
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    std::atomic<bool> posted{false};
    std::atomic<bool> secondLogonDone{false};
    QList<app::UpkeepResult> firstFailed;
    QList<app::UpkeepResult> secondFailed;
    QStringList told;
    {
        Desks desks(m_db);
        desks.start([&](db::Connection &c, int) {
            db::Transaction tx(c);
            c.exec(QStringLiteral("INSERT INTO tpx_cardowner (card_rcpt_no, usr) VALUES ('CB990001', 'CASHIER1')"));
            holding = true;
            while (!release)
                QThread::msleep(10);
            tx.commit();
        });
        ASSERT_TRUE(within(holding));
        desks.start([&](db::Connection &c, int) {
            firstFailed = app::createKeptReceiptIndexes(c, TestDatabase::dlSchema(),
                                                        [&](const QString &doing) { told << doing; });
        });
        // The logon waits for the receipt being written...
        EXPECT_TRUE(desks.waitForLock(cnn(), 1));
        // ...and meanwhile another desk writes to the table, unhindered.
        desks.start([&](db::Connection &c, int) {
            c.exec(QStringLiteral("SET lock_timeout = '5s'"));
            db::Transaction tx(c);
            c.exec(QStringLiteral("INSERT INTO tpx_cardowner (card_rcpt_no, usr) VALUES ('CB990002', 'CASHIER2')"));
            tx.commit();
            posted = true;
        });
        EXPECT_TRUE(within(posted));
        // A second logon leaves the building to the first and goes on.
        desks.start([&](db::Connection &c, int) {
            secondFailed = app::createKeptReceiptIndexes(c, TestDatabase::dlSchema());
            secondLogonDone = true;
        });
        EXPECT_TRUE(within(secondLogonDone));
        EXPECT_FALSE(cardIndexValid());
        release = true;
    }
    EXPECT_TRUE(firstFailed.isEmpty());
    EXPECT_TRUE(secondFailed.isEmpty());
    EXPECT_TRUE(cardIndexValid());
    EXPECT_TRUE(cardLookUpServedByTheIndex());
    // The logon said what it was doing, once, for the one index it built.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QLatin1String("TPX_CARDOWNER"))) << told.first().toStdString();
    EXPECT_EQ(cnn().scalar(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = ?"),
                           {QString::fromLatin1(kCardIndex)})
                  .toInt(),
              1);
}

// An index of the name that look-ups cannot use is made again.
TEST_F(KeptReceiptIndexes, AnIndexLeftInvalidOrOfAnotherExpressionIsMadeAgain)
{
    const struct
    {
        const char *name;
        const char *make;
        bool fails; ///< the making breaks off, leaving the index invalid
    } cases[] = {
        {"on the bare column", "CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner (card_rcpt_no)", false},
        {"of texts compared as an older program compared them",
         "CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner"
         " (length(upper(regexp_replace(card_rcpt_no, '\\s', '', 'g'))),"
         " (upper(regexp_replace(card_rcpt_no, '\\s', '', 'g')) COLLATE \"C\"))",
         false},
        {"left invalid by a build that broke off",
         "CREATE UNIQUE INDEX CONCURRENTLY tpx_cardowner_kept_receipt_idx ON tpx_cardowner (usr)", true},
    };
    cnn().exec(QStringLiteral("INSERT INTO tpx_cardowner (card_rcpt_no, usr) VALUES ('X1', 'TWICE'), ('X2', 'TWICE')"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cnn().exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(kCardIndex)));
        if (c.fails)
            EXPECT_THROW(cnn().exec(QString::fromLatin1(c.make)), db::DbError);
        else
            cnn().exec(QString::fromLatin1(c.make));
        EXPECT_FALSE(cardLookUpServedByTheIndex());
        EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
        EXPECT_TRUE(cardIndexValid());
        EXPECT_TRUE(cardLookUpServedByTheIndex());
    }
}

// The logon that builds tells the operator what it is doing; one that finds every index in
// place says nothing and builds nothing.
TEST_F(KeptReceiptIndexes, TheConnectThatBuildsSaysSo)
{
    cnn().exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(kCardIndex)));
    QStringList told;
    app::clsDBConnect connection;
    connection.setConnectionString(m_db.params().toString());
    connection.DatabaseType(2);
    connection.UserName(TestDatabase::appUser());
    connection.UserPassword(TestDatabase::appPassword());
    connection.setUpkeepProgress([&](const QString &doing) { told << doing; });
    ASSERT_EQ(connection.dbConnect(), app::clsDBConnect::Connected);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), QStringLiteral("Preparing the look-up of the receipts of TPX_CARDOWNER (once, after an"
                                           " upgrade; the desks go on working)..."));
    EXPECT_TRUE(cardIndexValid());
    told.clear();
    ASSERT_EQ(connection.dbConnect(), app::clsDBConnect::Connected);
    EXPECT_TRUE(told.isEmpty());
}

} // namespace
} // namespace qeb::test
