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
#include "tests/support/QStringPrinter.h"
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
            // Given all the time the test may take to do its part meanwhile.
            firstFailed = app::createKeptReceiptIndexes(c, TestDatabase::dlSchema(),
                                                        [&](const QString &doing) { told << doing; },
                                                        std::chrono::minutes(2));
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

// A build waits for another session's transaction only so long: a long report or a backup
// at work elsewhere (a snapshot held open) does not hold the logon, which goes on without the
// index; a later logon makes it.
TEST_F(KeptReceiptIndexes, ALongTransactionElsewhereLeavesTheBuildToALaterLogon)
{
    cnn().exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(kCardIndex)));
    std::atomic<bool> holding{false};
    std::atomic<bool> logonDone{false};
    std::atomic<bool> heldToTheEnd{false};
    QList<app::UpkeepResult> failed;
    QString lockWaitBefore;
    QString lockWaitAfter;
    {
        Desks desks(m_db);
        desks.start([&](db::Connection &c, int) {
            db::Transaction tx(c);
            c.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
            c.query(QStringLiteral("SELECT count(*) FROM tpx_menu_master"));
            holding = true;
            // Held until the logon has gone on, or a minute has passed.
            QElapsedTimer clock;
            clock.start();
            while (!logonDone && clock.elapsed() < 60000)
                QThread::msleep(20);
            heldToTheEnd = !logonDone;
            tx.commit();
        });
        ASSERT_TRUE(within(holding));
        desks.start([&](db::Connection &c, int) {
            lockWaitBefore = c.scalar(QStringLiteral("SHOW lock_timeout")).toString();
            failed = app::createKeptReceiptIndexes(c, TestDatabase::dlSchema(), {}, std::chrono::milliseconds(300));
            logonDone = true;
            lockWaitAfter = c.scalar(QStringLiteral("SHOW lock_timeout")).toString();
        });
    }
    EXPECT_FALSE(heldToTheEnd) << "the logon waited for the other session's transaction to end";
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().step, QStringLiteral("the index of the receipts of TPX_CARDOWNER"));
    EXPECT_FALSE(cardIndexValid());
    // The session's own bound is back.
    EXPECT_EQ(lockWaitAfter, lockWaitBefore);
    // The next logon makes it, the one left invalid in its way.
    EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
    EXPECT_TRUE(cardIndexValid());
    EXPECT_TRUE(cardLookUpServedByTheIndex());
}

// An index of the name that look-ups cannot use is made again where it is the program's (it
// says so, an earlier program made it, or a build broke off); one that holds the texts as
// compared now stays, named; any other is the office's own and stays as it is.
TEST_F(KeptReceiptIndexes, AnIndexOfTheNameIsMadeAgainOnlyWhereItIsTheProgramsAndUnusable)
{
    const char kAccountIndex[] = "account_kept_receipt_idx";
    using Books = app::ReceiptText::Books;
    const QString cardNow = app::ReceiptText::comparedInSql(QStringLiteral("card_rcpt_no"), Books::Program);
    const QString accountNow = app::ReceiptText::comparedInSql(QStringLiteral("recp_no"), Books::Registration);
    // The server's blanks and capitals, which its locale decides, with the arrear mark dropped.
    const QString cardPrevious = QStringLiteral("regexp_replace(upper(regexp_replace(card_rcpt_no, '\\s', '', 'g')),"
                                                " '^GA(.)', '\\1')");
    const QString cardBefore = QStringLiteral("upper(regexp_replace(card_rcpt_no, '\\s', '', 'g'))");
    const auto lengthAndText = [](const QString &text) {
        return QStringLiteral("(length(%1), (%1 COLLATE \"C\"))").arg(text);
    };
    enum class After { MadeAgain, KeptAndNamed, LeftAsTheOffices };
    const struct
    {
        const char *name;
        const char *index;
        QStringList make;
        bool fails; ///< the making breaks off, leaving the index invalid
        After after;
    } cases[] = {
        {"of texts compared as an earlier program compared them", kCardIndex,
         {QStringLiteral("CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner ") + lengthAndText(cardBefore)},
         false, After::MadeAgain},
        {"left invalid by a build that broke off", kCardIndex,
         {QStringLiteral("CREATE UNIQUE INDEX CONCURRENTLY tpx_cardowner_kept_receipt_idx ON tpx_cardowner (usr)")}, true,
         After::MadeAgain},
        {"saying it is the program's, of other texts", kCardIndex,
         {QStringLiteral("CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner (card_rcpt_no)"),
          QStringLiteral("COMMENT ON INDEX tpx_cardowner_kept_receipt_idx IS 'receipt texts as compared: card_rcpt_no'")},
         false, After::MadeAgain},
        {"of the texts as the previous program compared them, without a word", kCardIndex,
         {QStringLiteral("CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner ") + lengthAndText(cardPrevious)},
         false, After::MadeAgain},
        {"of the texts as the previous program compared them, as it named it", kCardIndex,
         {QStringLiteral("CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner ") + lengthAndText(cardPrevious),
          QStringLiteral("COMMENT ON INDEX tpx_cardowner_kept_receipt_idx IS 'receipt texts as compared: %1'")
              .arg(lengthAndText(cardPrevious).mid(1).chopped(1).replace(QLatin1Char('\''), QStringLiteral("''")))},
         false, After::MadeAgain},
        {"of the texts as compared now, without a word", kCardIndex,
         {QStringLiteral("CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner ") + lengthAndText(cardNow)},
         false, After::KeptAndNamed},
        {"of a registration book's texts, as an earlier program made it", kAccountIndex,
         {QStringLiteral("CREATE INDEX account_kept_receipt_idx ON account ") + lengthAndText(QStringLiteral("btrim(recp_no)"))},
         false, After::MadeAgain},
        {"of a registration book's texts as compared now, without a word", kAccountIndex,
         {QStringLiteral("CREATE INDEX account_kept_receipt_idx ON account ") + lengthAndText(accountNow)},
         false, After::KeptAndNamed},
        {"the office's own, on the bare column", kCardIndex,
         {QStringLiteral("CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner (card_rcpt_no)")}, false,
         After::LeftAsTheOffices},
    };
    const auto oidOf = [](const char *index) {
        return cnn()
            .scalar(QStringLiteral("SELECT oid FROM pg_class WHERE relname = ?"), {QString::fromLatin1(index)})
            .toLongLong();
    };
    const auto commentOf = [](const char *index) {
        return cnn()
            .scalar(QStringLiteral("SELECT obj_description(oid, 'pg_class') FROM pg_class WHERE relname = ?"),
                    {QString::fromLatin1(index)})
            .toString();
    };
    const QString nowComment = commentOf(kCardIndex);
    ASSERT_TRUE(nowComment.startsWith(QLatin1String("receipt texts as compared: ")));
    cnn().exec(QStringLiteral("INSERT INTO tpx_cardowner (card_rcpt_no, usr) VALUES ('X1', 'TWICE'), ('X2', 'TWICE')"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString index = QString::fromLatin1(c.index);
        ASSERT_NE(oidOf(c.index), 0) << "made at connect";
        const QString madeComment = commentOf(c.index);
        cnn().exec(QStringLiteral("DROP INDEX %1").arg(index));
        for (const QString &statement : c.make) {
            if (c.fails)
                EXPECT_THROW(cnn().exec(statement), db::DbError);
            else
                cnn().exec(statement);
        }
        const qint64 before = oidOf(c.index);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
        const std::string told = testing::internal::GetCapturedStderr();
        if (c.after == After::MadeAgain) {
            EXPECT_NE(oidOf(c.index), before);
            EXPECT_TRUE(cardIndexValid());
            EXPECT_TRUE(cardLookUpServedByTheIndex());
        } else {
            EXPECT_EQ(oidOf(c.index), before);
        }
        // The program names what it keeps; the office's own is said to be so, and left unnamed.
        const bool office = c.after == After::LeftAsTheOffices;
        EXPECT_EQ(commentOf(c.index), office ? QString() : madeComment);
        EXPECT_EQ(told.find("is not the program's") != std::string::npos, office) << told;
        // The next logon leaves it all as it is, and the program's is made when the office's goes.
        const qint64 afterFirst = oidOf(c.index);
        EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
        EXPECT_EQ(oidOf(c.index), afterFirst);
        cnn().exec(QStringLiteral("DROP INDEX %1").arg(index));
        EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
        EXPECT_EQ(commentOf(c.index), madeComment);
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
