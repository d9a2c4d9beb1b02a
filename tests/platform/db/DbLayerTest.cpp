// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/LocalZone.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QTime>
#include <QUrl>

#include <gtest/gtest.h>

#include <ctime>

using namespace qeb::db;
using qeb::test::TestDatabase;

namespace {

// Runs the database layer against a real server: binding and reading values, transactions,
// recordsets, prepared statements and the reopening of lost connections. The fixture connects
// m_cnn and creates the table scratch, which the tests fill and then read back, often through a
// second connection or an administrator's session. Many tests run a statement twice on purpose,
// because a text is prepared at its second use and both paths must give the same result. Trip and
// prepared counts are compared exactly, so an extra statement on m_cnn between two readings would
// upset them.
class DbLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The connection must be open before the table can be made. Tests rely on this table's
        // shape: the primary key provokes duplicate errors, and the order id, txt, amt, dt fixes
        // the column positions and the count of 4.
        m_db.connect(m_cnn);
        m_cnn.exec(QStringLiteral("CREATE TABLE scratch (id integer PRIMARY KEY, txt varchar(100),"
                                  " amt numeric(12,2), dt timestamp(0))"));
    }

    // Declared before m_cnn so that it is destroyed after it: the connection goes first, then the
    // database it was using.
    TestDatabase m_db;
    Connection m_cnn{QStringLiteral("dblayer")};
};

} // namespace

TEST_F(DbLayer, HostileTextIsStoredUnchangedAndNeverAltersTheStatement)
{
    // The values try to close the quoted literal, to start a comment and to pass for placeholders:
    // the last one holds both ? and $1, which must stay plain text once bound.
    const QStringList values = {QStringLiteral("O'Brien"), QStringLiteral("x'); DROP TABLE scratch; --"),
                                QStringLiteral("' OR '1'='1"), QStringLiteral("a?b $1 \\ %_")};
    int id = 0;
    for (const QString &v : values)
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (?, ?)"), {++id, v});
    // Counting starts again so that each value is looked up under the id it was stored with.
    id = 0;
    for (const QString &v : values) {
        Recordset rs = m_cnn.query(QStringLiteral("SELECT txt FROM scratch WHERE id = ?"), {++id});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.text(QStringLiteral("TXT")), v);
    }
    // A hostile key matches nothing rather than everything.
    Recordset rs = m_cnn.query(QStringLiteral("SELECT count(*) AS n FROM scratch WHERE txt = ?"),
                               {QStringLiteral("' OR '1'='1' --x")});
    // Had the quote ended the literal, the OR would have matched all four rows; as a bound value
    // it is compared as text and the count is 0.
    EXPECT_EQ(rs.integer(QStringLiteral("n")), 0);
    // Four rows still counted also shows that the DROP TABLE inside the second value was not run.
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), values.size());
}

TEST_F(DbLayer, EmptyTextIsStoredAsNull)
{
    // A null QString and an empty one are both bound as NULL, so a search for missing text has to
    // use IS NULL and finds the two rows alike.
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (?, ?)"), {1, QString()});
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (?, ?)"), {2, QStringLiteral("")});
    Recordset rs = m_cnn.query(QStringLiteral("SELECT id FROM scratch WHERE txt IS NULL ORDER BY id"));
    EXPECT_EQ(rs.recordCount(), 2);
    rs.moveFirst();
    EXPECT_TRUE(m_cnn.query(QStringLiteral("SELECT txt FROM scratch WHERE id = 2")).isNull(
        QStringLiteral("txt")));
}

TEST_F(DbLayer, TypedValuesRoundTrip)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 30, 0));
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, amt, dt) VALUES (?, ?, ?)"),
               {7, 1234.5, when});
    Recordset rs = m_cnn.query(QStringLiteral("SELECT * FROM scratch WHERE dt::date = ?"),
                               {QDate(2024, 3, 5)});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("Amt")), 1234.5);
    EXPECT_EQ(rs.dateTime(QStringLiteral("dt")), when);
    // As text a timestamp shows its date alone, so 14:30 does not appear; dateTime() above is the
    // way to get the time as well.
    EXPECT_EQ(rs.text(QStringLiteral("dt")), QStringLiteral("05-Mar-2024"));
    // The insert left txt out, so it is NULL. The typed readers turn that into an empty text, 0
    // and an invalid date instead of throwing; isNull() is what tells NULL from a real zero.
    EXPECT_EQ(rs.text(QStringLiteral("txt")), QString());
    EXPECT_EQ(rs.number(QStringLiteral("txt")), 0);
    EXPECT_FALSE(rs.date(QStringLiteral("txt")).isValid());
}

TEST_F(DbLayer, ValuesAreSentAsTheServerWritesThem)
{
    // Years are padded to four digits (987 becomes 0987) and times carry three digits of
    // milliseconds, even when these are zero: 42 ms is sent as .042, and midnight as 00:00:00.000.
    const struct
    {
        QVariant value;
        const char *sent;
    } cases[] = {
        {QDate(2024, 3, 5), "2024-03-05"},
        {QDate(987, 12, 31), "0987-12-31"},
        {QTime(7, 5, 3, 42), "07:05:03.042"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0, 500)), "2024-03-05 14:30:00.500"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "2024-03-05 00:00:00.000"},
        {1234.5, "1234.5"},
        {0.1, "0.1"},
        {-0.25, "-0.25"},
        {1e20, "1e+20"},
        {42, "42"},
    };
    for (const auto &c : cases) {
        // The cast to text makes the server hand back the characters it received, so the
        // comparison sees the form that was sent and not a value converted on the way back.
        EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT ?::text"), {c.value}).toString(),
                  QLatin1String(c.sent))
            << c.sent;
    }
}

TEST_F(DbLayer, FailedWriteInTransactionReachesCallerAndLeavesNothing)
{
    try {
        // The second insert breaks the primary key and throws before commit() is reached. Leaving
        // the block destroys tx, which rolls back the first insert too; that is why the count
        // after the handler is 0 and no transaction remains open.
        Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (1, 'first')"));
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (1, 'duplicate')"));
        tx.commit();
        FAIL() << "the duplicate key must throw";
    } catch (const DbError &e) {
        EXPECT_FALSE(e.message().isEmpty());
        // The error carries the statement that failed: the word stands in the second insert's
        // text, not in the first.
        EXPECT_TRUE(e.statement().contains(QStringLiteral("duplicate")));
    }
    EXPECT_FALSE(m_cnn.inTransaction());
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 0);
}

TEST_F(DbLayer, TwoConnectionsSeeOnlyCommittedRows)
{
    Connection other(QStringLiteral("dblayer_other"));
    m_db.connect(other);
    const QString count = QStringLiteral("SELECT count(*) FROM scratch");
    Transaction tx(m_cnn);
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1)"));
    // PostgreSQL does not show uncommitted rows to other sessions, so the second connection counts
    // 0 until tx commits and 1 afterwards.
    EXPECT_EQ(other.scalar(count).toInt(), 0);
    tx.commit();
    EXPECT_EQ(other.scalar(count).toInt(), 1);
}

TEST_F(DbLayer, OpenRecordsetKeepsItsContract)
{
    // Unlike query() and exec(), openRecordset() does not throw when the server refuses the text:
    // it returns a closed recordset and leaves the reason in lastError(). A caller that skips
    // isOpen() gets the DbError at its first use of the recordset.
    Recordset bad = m_cnn.openRecordset(QStringLiteral("SELEC nonsense"));
    EXPECT_FALSE(bad.isOpen());
    EXPECT_FALSE(m_cnn.lastError().isEmpty());
    EXPECT_THROW(bad.eof(), DbError);
    EXPECT_THROW(bad.value(QStringLiteral("x")), DbError);

    // A statement that returns no rows gives a closed recordset as well, although it succeeded, as
    // the count of 1 proves. A closed recordset alone is therefore no sign of failure.
    Recordset write = m_cnn.openRecordset(QStringLiteral("INSERT INTO scratch (id) VALUES (?)"), {3});
    EXPECT_FALSE(write.isOpen());
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 1);

    // A query without matches is open but stands at both ends at once. Reading a field there
    // throws, so callers test eof() first.
    Recordset empty = m_cnn.openRecordset(QStringLiteral("SELECT * FROM scratch WHERE id < 0"));
    ASSERT_TRUE(empty.isOpen());
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_THROW(empty.value(QStringLiteral("id")), DbError);
}

TEST_F(DbLayer, WalksRowsAndFindsFieldsWithoutRegardToCase)
{
    for (int i = 1; i <= 3; ++i)
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (?, ?)"),
                   {i, QStringLiteral("r%1").arg(i)});
    // The quoted alias keeps its mixed case on the server, so the lookup by "txt" below succeeds
    // through the layer's own case folding.
    Recordset rs = m_cnn.query(QStringLiteral("SELECT id, txt AS \"TxT\" FROM scratch ORDER BY id"));
    EXPECT_EQ(rs.recordCount(), 3);
    QStringList seen;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        seen << rs.text(QStringLiteral("txt"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")}));
    rs.moveLast();
    EXPECT_EQ(rs.integer(QStringLiteral("ID")), 3);
    EXPECT_THROW(rs.value(QStringLiteral("nosuch")), DbError);
}

TEST_F(DbLayer, ServerClockIsTheServers)
{
    const QDateTime server = m_cnn.serverNow();
    const QDateTime direct = m_cnn.scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
    // The two readings are separate statements and localtimestamp(0) rounds, so they may differ by
    // a second or so even when both are right.
    EXPECT_LE(qAbs(server.secsTo(direct)), 2);
    // Its seconds are cut, never rounded up: half a second before midnight is still today.
    // Inside one transaction the server's clock stands still.
    Transaction tx(m_cnn);
    // Both readings give the moment the transaction began, so their difference is just the part
    // cut off. At 23:59:59.600 the cut value is 23:59:59, a difference of 600 ms; rounding up
    // would make it negative and name the next day.
    const QDateTime exact = m_cnn.scalar(QStringLiteral("SELECT localtimestamp")).toDateTime();
    const QDateTime cut = m_cnn.serverNow();
    EXPECT_GE(cut.msecsTo(exact), 0);
    EXPECT_LT(cut.msecsTo(exact), 1000);
}

TEST_F(DbLayer, TheDatabasesCharacterSetIsAsTheServerNamesIt)
{
    EXPECT_EQ(m_cnn.serverEncoding(),
              m_cnn.scalar(QStringLiteral("SELECT current_setting('server_encoding')")).toString());
    // Without a session there is no server to ask, and the answer is an empty text, not an
    // exception.
    EXPECT_EQ(Connection(QStringLiteral("never-opened")).serverEncoding(), QString());
}

TEST(LocalZone, NamesTheSystemZoneOnlyWhenNoneIsSet)
{
    // TZ belongs to the whole process, so its value is kept here and put back at the end. Whether
    // it was set is kept apart, because qgetenv gives an empty value both for an unset variable
    // and for an empty one.
    const QByteArray before = qgetenv("TZ");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const struct
    {
        const char *given; ///< nullptr: TZ not set
        const char *kept;
    } cases[] = {{nullptr, ":/etc/localtime"}, {"QEB-3", "QEB-3"}};
    for (const auto &c : cases) {
        if (c.given)
            qputenv("TZ", c.given);
        else
            qunsetenv("TZ");
        // An unset TZ is filled with the system's zone file, while a value already there is left
        // as it is.
        readLocalZoneOnce();
        EXPECT_EQ(qgetenv("TZ"), QByteArray(c.kept)) << (c.given ? c.given : "unset");
    }
    // The loop ends with TZ at "QEB-3", so the order of the cases matters. POSIX counts hours west
    // of Greenwich as positive, which makes -3 three hours east: an offset of +10800 seconds.
    EXPECT_EQ(QDateTime(QDate(2024, 3, 5), QTime(12, 0)).offsetFromUtc(), 3 * 3600);
    if (wasSet)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    // Putting the variable back is not enough: the C library keeps the zone it last read, and
    // later tests in this process would go on in the three-hour zone.
    tzset();
}

TEST(DbOpen, TellsAnUnreachableServerFromARefusedLogIn)
{
    Connection cnn(QStringLiteral("dbopen"));
    ConnectionParams nowhere;
    // A host that starts with a slash names the folder of a Unix socket. This one does not exist,
    // so the attempt fails before any log-in is tried.
    nowhere.host = QStringLiteral("/nonexistent-socket-folder");
    nowhere.database = QStringLiteral("x");
    EXPECT_EQ(cnn.open(nowhere, QStringLiteral("qeb"), QStringLiteral("qeb")),
              OpenStatus::Unreachable);

    TestDatabase db;
    const QString secret = QStringLiteral("wrong-secret-42");
    // This needs a server that checks passwords; one that lets local users in without them would
    // report Opened here.
    EXPECT_EQ(cnn.open(db.params(), TestDatabase::appUser(), secret), OpenStatus::Refused);
    // The error text may reach the screen or a log, so the password tried must not be part of it.
    EXPECT_FALSE(cnn.openError().contains(secret));
    EXPECT_FALSE(cnn.isOpen());
    // The same object opens after two failures, so a failed open() leaves nothing behind that
    // blocks the next try.
    EXPECT_EQ(cnn.open(db.params(), TestDatabase::appUser(), TestDatabase::appPassword()),
              OpenStatus::Opened);
}

TEST_F(DbLayer, RepeatedStatementsArePreparedOnceAndCostOneTripEach)
{
    const QString insert = QStringLiteral("INSERT INTO scratch (id, txt) VALUES (?, ?)");
    const QString read = QStringLiteral("SELECT txt FROM scratch WHERE id = ?");
    for (int i = 1; i <= 4; ++i) {
        const qint64 trips = m_cnn.roundTripCount();
        m_cnn.exec(insert, {i, QStringLiteral("row %1").arg(i)});
        EXPECT_EQ(m_cnn.query(read, {i}).text(QStringLiteral("txt")), QStringLiteral("row %1").arg(i));
        // One insert and one read make two trips. Round 2 prepares both texts and still costs two,
        // so preparing must not take a trip of its own.
        EXPECT_EQ(m_cnn.roundTripCount() - trips, 2) << "round " << i;
    }
    // Both texts were prepared at their second use, and only those.
    EXPECT_EQ(m_cnn.preparedCount(), 2);
    // The server lists the prepared statements of the asking session. This text is at its first
    // use, so it is not prepared itself and does not add to the 2.
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).toInt(), 2);
}

TEST_F(DbLayer, AKeptStatementIsPreparedOnEachConnectionAndFoundByItsKey)
{
    const Statement insert(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (?, ?)"));
    const Statement read(QStringLiteral("SELECT txt FROM scratch WHERE id = ?"));
    Connection other(QStringLiteral("dblayer_other"));
    m_db.connect(other);
    for (int i = 1; i <= 3; ++i) {
        const qint64 trips = m_cnn.roundTripCount();
        m_cnn.exec(insert, {i, QStringLiteral("row %1").arg(i)});
        EXPECT_EQ(m_cnn.query(read, {i}).text(QStringLiteral("txt")), QStringLiteral("row %1").arg(i));
        EXPECT_EQ(m_cnn.roundTripCount() - trips, 2) << "round " << i;
        // The second connection sees the row at once because the insert ran outside a transaction.
        // Its trips and prepared statements are counted apart: it ran just the read, hence 1 below
        // against 2 on m_cnn.
        EXPECT_EQ(other.scalar(read, {i}).toString(), QStringLiteral("row %1").arg(i));
    }
    EXPECT_EQ(m_cnn.preparedCount(), 2);
    EXPECT_EQ(other.preparedCount(), 1);
    // The same text given as a QString is a statement of its own, and reads alike.
    EXPECT_EQ(m_cnn.scalar(read.sql(), {2}).toString(), QStringLiteral("row 2"));
    EXPECT_EQ(m_cnn.openRecordset(read, {3}).text(QStringLiteral("txt")), QStringLiteral("row 3"));
    // A Statement follows the same contract as plain text: a refused one gives a closed recordset
    // and sets lastError().
    EXPECT_FALSE(m_cnn.openRecordset(Statement(QStringLiteral("SELECT nosuch FROM scratch"))).isOpen());
    EXPECT_FALSE(m_cnn.lastError().isEmpty());
}

TEST_F(DbLayer, AStatementPreparedStaysSoWhileThousandsOfTextsComeAndGo)
{
    const QString read = QStringLiteral("SELECT count(*) FROM scratch WHERE id > ?");
    // Two runs, since the second is the one that prepares the text.
    m_cnn.scalar(read, {0});
    m_cnn.scalar(read, {0});
    ASSERT_EQ(m_cnn.preparedCount(), 1);
    // More texts, each run once, than a connection remembers.
    for (int i = 0; i < 2100; ++i)
        EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT %1 + ?::integer").arg(i), {1}).toInt(), i + 1);
    const qint64 trips = m_cnn.roundTripCount();
    EXPECT_EQ(m_cnn.scalar(read, {0}).toInt(), 0);
    // A single trip shows that the statement survived the flood of other texts; the unchanged
    // count below shows that none of those, each used once, was prepared.
    EXPECT_EQ(m_cnn.roundTripCount() - trips, 1);
    EXPECT_EQ(m_cnn.preparedCount(), 1);
    // A forgotten text starts again: prepared at its next second use.
    const QString again = QStringLiteral("SELECT 5 + ?::integer");
    // This is the text the loop ran for i = 5, long since pushed out. Were it still remembered,
    // this would count as its second use and the prepared count would already rise to 2.
    EXPECT_EQ(m_cnn.scalar(again, {1}).toInt(), 6);
    EXPECT_EQ(m_cnn.preparedCount(), 1);
    EXPECT_EQ(m_cnn.scalar(again, {2}).toInt(), 7);
    EXPECT_EQ(m_cnn.preparedCount(), 2);
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).toInt(), 2);
}

TEST_F(DbLayer, FieldsAreFoundByTheirExactNameFirstThenWithoutRegardToCase)
{
    const Recordset rs = m_cnn.query(
        QStringLiteral("SELECT 1 AS x, 2 AS \"X\", 3 AS x, 4 AS \"Mixed\", 5 AS \"mixed\""));
    // An exact match wins even when a folded one comes earlier: "X" gives 2 although x stands
    // before it. "MIXED" has no exact match and takes the first folded one, 4. Of the two columns
    // named x the first is found.
    const struct
    {
        const char *name;
        int value; ///< 0: no such field
    } cases[] = {{"x", 1}, {"X", 2}, {"Mixed", 4}, {"mixed", 5}, {"MIXED", 4}, {"y", 0}};
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(rs.hasField(name), c.value != 0) << c.name;
        if (c.value != 0) {
            EXPECT_EQ(rs.value(name).toInt(), c.value) << c.name;
        }
    }
    // The list keeps the server's order, case and duplicates, so a name's index in it is also its
    // column position.
    EXPECT_EQ(rs.fieldNames(), (QStringList{QStringLiteral("x"), QStringLiteral("X"),
                                            QStringLiteral("x"), QStringLiteral("Mixed"),
                                            QStringLiteral("mixed")}));
}

TEST_F(DbLayer, PositionsFoundOnceFollowTheStatementsColumns)
{
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt, amt) VALUES (1, 'a', 2.5)"));
    const Statement all(QStringLiteral("SELECT * FROM scratch"));
    // The middle name is empty, which stands for no field and gives -1. It keeps its slot, so the
    // results line up with the names asked for.
    FieldPositions positions({QStringLiteral("txt"), QString(), QStringLiteral("amt")});
    for (int run = 0; run < 3; ++run) {
        const Recordset rs = m_cnn.query(all);
        const std::vector<int> &at = positions.in(rs);
        EXPECT_EQ(at, (std::vector<int>{1, -1, 2})) << "run " << run;
        EXPECT_EQ(rs.value(at[0]).toString(), QStringLiteral("a"));
    }
    // A column dropped before them moves them.
    m_cnn.exec(QStringLiteral("ALTER TABLE scratch DROP COLUMN id"));
    const Recordset moved = m_cnn.query(all);
    // With id gone the columns are txt, amt, dt, so the positions 1 and 2 become 0 and 1.
    // Positions kept from the earlier runs would read amt where txt was meant.
    EXPECT_EQ(positions.in(moved), (std::vector<int>{0, -1, 1}));
    EXPECT_EQ(moved.value(positions.in(moved)[2]).toDouble(), 2.5);
    // A list of names made by hand, and a name the fields lack.
    const Recordset made(QStringList{QStringLiteral("AMT"), QStringLiteral("txt")}, {{1.5, QStringLiteral("b")}});
    // The same object now meets names in another order and case: txt is at 1, and amt matches
    // "AMT" at 0.
    EXPECT_EQ(positions.in(made), (std::vector<int>{1, -1, 0}));
    FieldPositions unknown({QStringLiteral("txt"), QStringLiteral("nosuch")});
    try {
        unknown.in(moved);
        FAIL() << "an unknown name must throw";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nosuch"))) << e.message().toStdString();
    }
}

TEST_F(DbLayer, ManyValuesOfEveryKindTravelInOneStatement)
{
    // Texts of many letters and of none, bytes, and a kind whose text is longer than a number's.
    QVariantList values;
    QStringList expected;
    // Six kinds take turns, ten values each, with lengths that grow with i. The text for i = 54
    // has 57 characters but 166 bytes in UTF-8, because each rupee sign takes three; sizes counted
    // in characters would fall short.
    for (int i = 0; i < 60; ++i) {
        switch (i % 6) {
        case 0:
            values << QString(i, QChar(0x20B9)) + QStringLiteral("é'?");
            expected << values.last().toString();
            break;
        case 1:
            values << QString();
            // An empty text is bound as NULL, which coalesce in the statement turns into this
            // visible word.
            expected << QStringLiteral("NULL");
            break;
        case 2:
            values << qint64(i) * 1000000007;
            expected << QString::number(qint64(i) * 1000000007);
            break;
        case 3:
            values << QByteArray(i, 'b');
            expected << QString(i, QLatin1Char('b'));
            break;
        case 4:
            values << QUrl(QStringLiteral("https://example.org/") + QString(i, QLatin1Char('p')));
            expected << values.last().toString();
            break;
        default:
            values << QVariant(QChar(QLatin1Char('q')));
            expected << QStringLiteral("q");
            break;
        }
    }
    QStringList columns;
    for (int i = 0; i < values.size(); ++i) {
        // Bytes are decoded with convert_from because a plain cast of bytea to text would give its
        // escaped form instead of the letters.
        columns << (values.at(i).typeId() == QMetaType::QByteArray
                        ? QStringLiteral("coalesce(convert_from(?::bytea, 'UTF8'), 'NULL')")
                        : QStringLiteral("coalesce(?::text, 'NULL')"));
    }
    const QString sql = QStringLiteral("SELECT ") + columns.join(QLatin1Char(','));
    // The second run sends the same values through the prepared statement.
    for (int run = 0; run < 2; ++run) {
        const Recordset rs = m_cnn.query(sql, values);
        ASSERT_EQ(rs.fieldCount(), values.size());
        for (int i = 0; i < values.size(); ++i)
            EXPECT_EQ(rs.value(i).toString(), expected.at(i)) << "value " << i;
    }
}

TEST_F(DbLayer, ValuesKeepTheirTypesBothWays)
{
    struct Case
    {
        const char *sql;
        QVariant bound;
        // The type expected of the value read back, which follows the server's column type:
        // numeric, for one, comes back as a double.
        QMetaType::Type readAs;
    };
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 30, 15, 250));
    const Case cases[] = {
        {"SELECT ?::integer", 42, QMetaType::Int},
        {"SELECT ?::bigint", qint64(1) << 40, QMetaType::LongLong},
        {"SELECT ?::numeric(12,2)", 1234.5, QMetaType::Double},
        {"SELECT ?::double precision", 0.1, QMetaType::Double},
        {"SELECT ?::boolean", true, QMetaType::Bool},
        {"SELECT ?::date", QDate(2024, 2, 29), QMetaType::QDate},
        {"SELECT ?::timestamp", when, QMetaType::QDateTime},
        {"SELECT ?::time", QTime(23, 59, 58), QMetaType::QTime},
        {"SELECT ?::varchar", QStringLiteral("Ünïcode ₹ 'quoted' ?"), QMetaType::QString},
        {"SELECT ?::bytea", QByteArray("\0\1\2\xff", 4), QMetaType::QByteArray},
    };
    for (const Case &c : cases) {
        // Twice: the second run goes through the prepared statement.
        for (int run = 0; run < 2; ++run) {
            const QVariant v = m_cnn.scalar(QString::fromLatin1(c.sql), {c.bound});
            EXPECT_EQ(v.typeId(), int(c.readAs)) << c.sql;
            EXPECT_EQ(v, c.bound) << c.sql;
        }
        // A NULL still has the type of its column, so callers can rely on typeId() before they
        // look at isNull().
        const QVariant null = m_cnn.scalar(QString::fromLatin1(c.sql), {QVariant()});
        EXPECT_TRUE(null.isNull()) << c.sql;
        EXPECT_EQ(null.typeId(), int(c.readAs)) << c.sql;
    }
}

TEST_F(DbLayer, SeveralStatementsInOneTextFailWhenAnyFails)
{
    // PostgreSQL runs several statements sent as one text in a single implicit transaction, so the
    // second insert's duplicate key undoes the first as well and the table stays empty.
    EXPECT_THROW(m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1);"
                                           " INSERT INTO scratch (id) VALUES (1)")),
                 DbError);
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 0);
}

TEST_F(DbLayer, ACommitOfAnAbortedTransactionIsAFailure)
{
    Transaction tx(m_cnn);
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1)"));
    // A read that fails quietly still aborts the transaction on the server.
    EXPECT_FALSE(m_cnn.openRecordset(QStringLiteral("SELECT nosuch FROM scratch")).isOpen());
    // For an aborted transaction the server answers COMMIT with a rollback and no error. commit()
    // has to notice that and throw, or the caller would believe the lost insert was stored.
    EXPECT_THROW(tx.commit(), DbError);
    EXPECT_FALSE(m_cnn.inTransaction());
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 0);
}

TEST_F(DbLayer, PreparedStatementsFollowChangedTables)
{
    const QString all = QStringLiteral("SELECT * FROM scratch WHERE id = ?");
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1)"));
    // The first of two runs; the next one prepares the text while the table still has its four
    // columns.
    m_cnn.query(all, {1});
    EXPECT_EQ(m_cnn.query(all, {1}).fieldCount(), 4);
    // Changed on this connection ...
    m_cnn.exec(QStringLiteral("ALTER TABLE scratch ADD COLUMN extra integer"));
    // SELECT * was prepared for four columns, and PostgreSQL refuses a prepared statement whose
    // result columns have changed. The caller sees just the new result with five.
    EXPECT_EQ(m_cnn.query(all, {1}).fieldCount(), 5);
    m_cnn.query(all, {1});
    // ... and by another session,
    m_db.adminExec(QStringLiteral("ALTER TABLE scratch ADD COLUMN more integer"));
    EXPECT_EQ(m_cnn.query(all, {1}).fieldCount(), 6);
    // also inside a transaction, where it fails once (the transaction is lost anyway).
    m_cnn.query(all, {1});
    m_db.adminExec(QStringLiteral("ALTER TABLE scratch ADD COLUMN last integer"));
    {
        Transaction tx(m_cnn);
        // An error aborts the whole transaction on the server, so the statement cannot be repeated
        // within it and the caller gets the failure. The end of the block rolls back, and the next
        // transaction reads all 7 columns.
        EXPECT_THROW(m_cnn.query(all, {1}), DbError);
    }
    Transaction tx(m_cnn);
    EXPECT_EQ(m_cnn.query(all, {1}).fieldCount(), 7);
    // The commit also frees the lock the read holds on scratch. With the transaction still open,
    // the administrator's ALTER TABLE further down would wait for it.
    tx.commit();
    // A column renamed keeps the count: the results name it anew.
    m_cnn.exec(QStringLiteral("ALTER TABLE scratch RENAME COLUMN txt TO label"));
    const Recordset renamed = m_cnn.query(all, {1});
    EXPECT_TRUE(renamed.hasField(QStringLiteral("label")));
    EXPECT_FALSE(renamed.hasField(QStringLiteral("txt")));
    // Renamed by another session under the prepared statement, whose names were read before.
    m_cnn.query(all, {1});
    EXPECT_TRUE(m_cnn.query(all, {1}).hasField(QStringLiteral("label")));
    m_db.adminExec(QStringLiteral("ALTER TABLE scratch RENAME COLUMN label TO tag"));
    const Recordset renamedElsewhere = m_cnn.query(all, {1});
    EXPECT_TRUE(renamedElsewhere.hasField(QStringLiteral("tag")));
    EXPECT_FALSE(renamedElsewhere.hasField(QStringLiteral("label")));
}

namespace {

/// Ends the server session of @p cnn as an administrator (or a server restart) would.
void dropSession(const TestDatabase &db, Connection &cnn)
{
    const int pid = cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    // The second argument makes the server wait up to 5000 ms for the session to end, so it is
    // normally gone on return. The connection object has not been told and learns of it at its
    // next statement.
    db.adminExec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
}

} // namespace

TEST_F(DbLayer, ADroppedConnectionIsOpenedAgainOutsideATransaction)
{
    const QString insert = QStringLiteral("INSERT INTO scratch (id) VALUES (?)");
    m_cnn.exec(insert, {1});
    // The second use prepares the insert, so the new session must cope with a statement that was
    // prepared on the old one.
    m_cnn.exec(insert, {2});
    const int pid = m_cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    dropSession(m_db, m_cnn);
    m_cnn.exec(insert, {3});
    EXPECT_TRUE(m_cnn.isOpen());
    EXPECT_NE(m_cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt(), pid);
    // Three rows: the insert that met the dead session was carried out, and the two before it had
    // been stored already.
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 3);
    m_cnn.close();
    // After close() the connection stays shut; reopening is for sessions that were lost, not for
    // those ended on purpose.
    EXPECT_THROW(m_cnn.exec(insert, {4}), DbError);
}

TEST_F(DbLayer, ASessionEndedWhileIdleIsOpenedAgainForAReadOrABegin)
{
    // A read or a BEGIN sent into a session the server ended is sent again on a new one.
    const QString read = QStringLiteral("SELECT count(*) FROM scratch WHERE id > ?");
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1)"));
    struct Case
    {
        const char *name;
        int usesBefore; ///< 2: the read is prepared on the ended session
        bool begin;
    };
    const Case cases[] = {{"a read", 0, false}, {"a prepared read", 2, false}, {"a BEGIN", 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int use = 0; use < c.usesBefore; ++use)
            EXPECT_EQ(m_cnn.scalar(read, {0}).toInt(), 1);
        const int pid = m_cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        dropSession(m_db, m_cnn);
        if (c.begin) {
            Transaction tx(m_cnn);
            m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (2)"));
            tx.commit();
            EXPECT_EQ(m_cnn.scalar(read, {1}).toInt(), 1);
            // Takes the extra row away again, so that the table returns to the single row the read
            // cases count.
            m_cnn.exec(QStringLiteral("DELETE FROM scratch WHERE id = 2"));
        } else {
            EXPECT_EQ(m_cnn.scalar(read, {0}).toInt(), 1);
        }
        // A new process id proves that the work ran on a fresh session and that the old one was
        // really ended.
        EXPECT_NE(m_cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt(), pid);
    }
}

TEST_F(DbLayer, AConnectionLostInsideATransactionStoresNothingAndSaysSo)
{
    Transaction tx(m_cnn);
    m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (1)"));
    dropSession(m_db, m_cnn);
    try {
        // Reopening here would be wrong: the first insert died with the old session, and carrying
        // on in a new one would store half of the work. The statement fails instead, and the
        // message says that nothing was kept.
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (2)"));
        FAIL() << "a statement on the lost connection must fail";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nothing of this work was stored")))
            << e.message().toStdString();
    }
    // The rest of the transaction fails alike, until it is rolled back.
    EXPECT_THROW(m_cnn.exec(QStringLiteral("INSERT INTO scratch (id) VALUES (3)")), DbError);
    // The failed commit also ends the transaction on this side. That is what lets the count below
    // run on a new session, where it finds no rows.
    EXPECT_THROW(tx.commit(), DbError);
    EXPECT_FALSE(m_cnn.inTransaction());
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 0);
}
