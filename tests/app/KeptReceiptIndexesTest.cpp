// SPDX-License-Identifier: LicenseRef-QEB
// The indexes of the kept receipts, made at the logon: built beside the desks' work, never in
// its way; once when two logons come at once; made again when one is unusable; and the logon
// that builds says so.
#include "app/KeptReceipts.h"
#include "app/clsDBConnect.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"
#include "platform/db/Transaction.h"
#include "tests/support/AnotherOwner.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/Desks.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFixture.h"

#include <QElapsedTimer>
#include <QFile>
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

    /// Whether a look-up of the masters by a text kept in @p kept finds its rows through the
    /// program's index (not merely walks it).
    static bool lookUpServedByTheIndex(const app::KeptReceipts &kept)
    {
        db::Params values;
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(db::qualifiedName(kept.schema, kept.table))
                            + app::keptTextIsOneOf(kept, {QStringLiteral("GACB990001")}, values);
        db::Transaction tx(cnn());
        cnn().exec(QStringLiteral("SET LOCAL enable_seqscan = off"));
        QString plan;
        for (const db::Recordset::Row &row : cnn().query(QStringLiteral("EXPLAIN ") + sql, values).rows())
            plan += row.at(0).toString() + QLatin1Char('\n');
        return plan.contains(kept.table + QLatin1String("_kept_receipt_idx")) && plan.contains(QLatin1String("Index Cond"));
    }

    static bool cardLookUpServedByTheIndex() { return lookUpServedByTheIndex(app::cardBookReceipts().first()); }

    /// The list's entry for @p table.
    static app::KeptReceipts keptIn(const QString &table)
    {
        for (const app::KeptReceipts &k : app::cardBookReceipts() + app::registrationBookReceipts()
                                              + app::licenceBookReceipts(TestDatabase::dlSchema())) {
            if (k.table == table)
                return k;
        }
        ADD_FAILURE() << "no receipts kept in " << table.toStdString();
        return {};
    }

    /// The statements of @p notice, without its comments.
    static QStringList statementsOf(const app::KeptIndexNotice &notice)
    {
        QStringList statements;
        for (const QString &line : notice.statements.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1String("--")))
                statements << line;
        }
        return statements;
    }

    static qint64 oidOf(const QString &index)
    {
        return cnn().scalar(QStringLiteral("SELECT coalesce(to_regclass(?)::oid, 0)"), {index}).toLongLong();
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
    // The program's blanks dropped and a to z in capitals by translate(), the mark dropped.
    const QString cardTranslated = QStringLiteral(
        "regexp_replace(translate(regexp_replace(card_rcpt_no, '[\\u0009-\\u000d\\u0020\\u0085\\u00a0\\u1680"
        "\\u2000-\\u200a\\u2028-\\u2029\\u202f\\u205f\\u3000]+', '', 'g'), 'abcdefghijklmnopqrstuvwxyz',"
        " 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), '^GA(.)', '\\1')");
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
        {"of the texts in capitals by translate(), as a program since compared them, without a word", kCardIndex,
         {QStringLiteral("CREATE INDEX tpx_cardowner_kept_receipt_idx ON tpx_cardowner ") + lengthAndText(cardTranslated)},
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

// Where another role owns a table that keeps receipts, the program makes no index there and
// tells, once, what the owner should make; run by the owner, the statements make the index
// the program counts as its own. What was told is told again only where the program has come
// to compare the texts otherwise.
TEST_F(KeptReceiptIndexes, TheOwnerOfAnothersTableIsToldOnceWhatToMake)
{
    AnotherOwner owner(m_db);
    const QStringList given{QStringLiteral("account"), QStringLiteral("rd_tax"), QStringLiteral("pelorin.tpx_pelorin_acc")};
    for (const QString &table : given) {
        cnn().exec(QStringLiteral("DROP INDEX %1_kept_receipt_idx").arg(table));
        owner.take(table);
    }
    EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
    for (const QString &table : given)
        EXPECT_EQ(oidOf(table + QStringLiteral("_kept_receipt_idx")), 0) << table.toStdString();

    testing::internal::CaptureStderr();
    const app::KeptIndexNotice notice = app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(notice.text.contains(QStringLiteral("\nACCOUNT, RD_TAX and PELORIN.TPX_PELORIN_ACC (of the role %1)\n")
                                         .arg(owner.role())))
        << notice.text.toStdString();
    EXPECT_TRUE(notice.text.contains(QLatin1String("TPX_KEPT_INDEX_NOTICE"))) << notice.text.toStdString();
    // Each table named with its schema, as the owner's session may look elsewhere first; the
    // index of the texts as the look-ups compare them.
    const QStringList statements = statementsOf(notice);
    ASSERT_EQ(statements.size(), 6) << notice.statements.toStdString();
    const struct
    {
        const char *table;
        const char *named;
    } made[] = {{"account", "public.account"}, {"rd_tax", "public.rd_tax"}, {"tpx_pelorin_acc", "pelorin.tpx_pelorin_acc"}};
    for (int i = 0; i < 3; ++i) {
        const app::KeptReceipts kept = keptIn(QLatin1String(made[i].table));
        const QString create = statements.at(2 * i);
        EXPECT_TRUE(create.startsWith(QStringLiteral("CREATE INDEX CONCURRENTLY %1_kept_receipt_idx ON %2 (")
                                          .arg(kept.table, QLatin1String(made[i].named))))
            << create.toStdString();
        EXPECT_TRUE(create.contains(app::ReceiptText::comparedInSql(kept.column, kept.books))) << create.toStdString();
        EXPECT_TRUE(statements.at(2 * i + 1)
                        .startsWith(QStringLiteral("COMMENT ON INDEX %1_kept_receipt_idx IS ")
                                        .arg(db::qualifiedName(kept.schema.isEmpty() ? QStringLiteral("public") : kept.schema,
                                                               kept.table))));
    }
    // For the administrator, on standard error too and kept in the database.
    EXPECT_NE(said.find(notice.statements.toStdString()), std::string::npos) << said;
    EXPECT_EQ(cnn()
                  .scalar(QStringLiteral("SELECT count(*) FROM tpx_kept_index_notice WHERE told_usr = ?"
                                         " AND statements LIKE 'CREATE INDEX CONCURRENTLY %'"),
                          {TestDatabase::appUser()})
                  .toInt(),
              3);

    // Told once.
    EXPECT_TRUE(app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema()).text.isEmpty());
    // Told again where what was told holds the texts otherwise (an earlier version told it).
    cnn().exec(QStringLiteral("UPDATE tpx_kept_index_notice SET index_columns = 'recp_no' WHERE table_name = 'public.account'"));
    const app::KeptIndexNotice again = app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema());
    EXPECT_TRUE(again.text.contains(QStringLiteral("\nACCOUNT (of the role %1)\n").arg(owner.role())))
        << again.text.toStdString();
    EXPECT_EQ(statementsOf(again), statements.mid(0, 2));

    // Run by the owner, the statements make the indexes the look-ups use, and nothing is left
    // to tell, whatever is remembered.
    owner.runAs(notice.statements);
    cnn().exec(QStringLiteral("DELETE FROM tpx_kept_index_notice"));
    EXPECT_TRUE(app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema()).text.isEmpty());
    for (const char *table : {"account", "rd_tax", "tpx_pelorin_acc"})
        EXPECT_TRUE(lookUpServedByTheIndex(keptIn(QLatin1String(table)))) << table;
    // They are the program's own: where its role owns the table again, it keeps them.
    const qint64 made0 = oidOf(QStringLiteral("account_kept_receipt_idx"));
    m_db.adminExec(QStringLiteral("ALTER TABLE account OWNER TO %1").arg(TestDatabase::appUser()));
    EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
    EXPECT_EQ(oidOf(QStringLiteral("account_kept_receipt_idx")), made0);
}

// Nothing is told of a table whose index the program makes itself, or where an index serves
// the look-ups already; an index the owner's build left invalid is told to be made again; the
// office's own index of the name stays as it is.
TEST_F(KeptReceiptIndexes, OnlyWhatTheOwnerAloneMayMendIsTold)
{
    AnotherOwner owner(m_db);
    // Every table the program's role's: nothing to tell, and nowhere made to keep it.
    cnn().exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(kCardIndex)));
    EXPECT_TRUE(app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema()).text.isEmpty());
    EXPECT_EQ(oidOf(QStringLiteral("tpx_kept_index_notice")), 0);
    // Another's with the program's index.
    owner.take(QStringLiteral("ard_tax"));
    // Another's with an index of the texts as compared now, without the program's word on it.
    cnn().exec(QStringLiteral("COMMENT ON INDEX rd_tax_kept_receipt_idx IS NULL"));
    owner.take(QStringLiteral("rd_tax"));
    // Another's where a build broke off.
    cnn().exec(QStringLiteral("DROP INDEX account_kept_receipt_idx"));
    EXPECT_THROW(cnn().exec(QStringLiteral("CREATE UNIQUE INDEX CONCURRENTLY account_kept_receipt_idx ON account"
                                           " ((recp_no IS NOT NULL))")),
                 db::DbError);
    owner.take(QStringLiteral("account"));
    // Another's with the office's own index of the name.
    cnn().exec(QStringLiteral("DROP INDEX pmtfee_kept_receipt_idx"));
    cnn().exec(QStringLiteral("CREATE INDEX pmtfee_kept_receipt_idx ON pmtfee (recp_no)"));
    owner.take(QStringLiteral("pmtfee"));

    EXPECT_TRUE(app::createKeptReceiptIndexes(cnn(), TestDatabase::dlSchema()).isEmpty());
    EXPECT_TRUE(cardIndexValid());
    testing::internal::CaptureStderr();
    const app::KeptIndexNotice notice = app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(notice.text.contains(QStringLiteral("\nACCOUNT (of the role %1)\n").arg(owner.role())))
        << notice.text.toStdString();
    const QStringList statements = statementsOf(notice);
    ASSERT_EQ(statements.size(), 3) << notice.statements.toStdString();
    EXPECT_EQ(statements.at(0), QStringLiteral("DROP INDEX CONCURRENTLY IF EXISTS public.account_kept_receipt_idx;"));
    EXPECT_TRUE(statements.at(1).startsWith(QLatin1String("CREATE INDEX CONCURRENTLY account_kept_receipt_idx ON public.account (")));
    EXPECT_TRUE(statements.at(2).startsWith(QLatin1String("COMMENT ON INDEX public.account_kept_receipt_idx IS ")));
    EXPECT_NE(said.find("pmtfee_kept_receipt_idx of PMTFEE is not the program's"), std::string::npos) << said;

    owner.runAs(notice.statements);
    EXPECT_TRUE(lookUpServedByTheIndex(keptIn(QStringLiteral("account"))));
    EXPECT_TRUE(app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema()).text.isEmpty());
}

// The statements the administrator's guide gives are those the program tells where the vehicle
// system owns its tables and the licence system its schema's.
TEST_F(KeptReceiptIndexes, TheGuideGivesTheStatementsTheProgramTells)
{
    AnotherOwner vehicles(m_db);
    AnotherOwner licences(m_db);
    for (const app::KeptReceipts &k : app::registrationBookReceipts() + app::licenceBookReceipts(TestDatabase::dlSchema())) {
        const QString table = db::qualifiedName(k.schema.isEmpty() ? QStringLiteral("public") : k.schema, k.table);
        cnn().exec(QStringLiteral("DROP INDEX %1_kept_receipt_idx").arg(table));
        (k.schema.isEmpty() ? vehicles : licences).take(table);
    }
    const QStringList told = statementsOf(app::tellKeptIndexesToMake(cnn(), TestDatabase::dlSchema()));

    QFile guide(buildPath(QStringLiteral("source")) + QStringLiteral("/docs/LOGINS.md"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(guide.readAll());
    const qsizetype section = text.indexOf(QLatin1String("\n## Indexes the tables' owners should make\n"));
    ASSERT_GE(section, 0);
    QStringList given;
    bool inSql = false;
    for (const QString &line : text.mid(section + 1).section(QLatin1String("\n## "), 0, 0).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            inSql = line == QLatin1String("```sql");
        else if (inSql && !line.isEmpty() && !line.startsWith(QLatin1String("--")))
            given << line;
    }
    EXPECT_EQ(given, told) << "docs/LOGINS.md should give:\n" << told.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace qeb::test
