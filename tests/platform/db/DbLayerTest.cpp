// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace qeb::db;
using qeb::test::TestDatabase;

namespace {

class DbLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.connect(m_cnn);
        m_cnn.exec(QStringLiteral("CREATE TABLE scratch (id integer PRIMARY KEY, txt varchar(100),"
                                  " amt numeric(12,2), dt timestamp(0))"));
    }

    TestDatabase m_db;
    Connection m_cnn{QStringLiteral("dblayer")};
};

} // namespace

TEST_F(DbLayer, HostileTextIsStoredUnchangedAndNeverAltersTheStatement)
{
    const QStringList values = {QStringLiteral("O'Brien"), QStringLiteral("x'); DROP TABLE scratch; --"),
                                QStringLiteral("' OR '1'='1"), QStringLiteral("a?b $1 \\ %_")};
    int id = 0;
    for (const QString &v : values)
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (?, ?)"), {++id, v});
    id = 0;
    for (const QString &v : values) {
        Recordset rs = m_cnn.query(QStringLiteral("SELECT txt FROM scratch WHERE id = ?"), {++id});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.text(QStringLiteral("TXT")), v);
    }
    // A hostile key matches nothing rather than everything.
    Recordset rs = m_cnn.query(QStringLiteral("SELECT count(*) AS n FROM scratch WHERE txt = ?"),
                               {QStringLiteral("' OR '1'='1' --x")});
    EXPECT_EQ(rs.integer(QStringLiteral("n")), 0);
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), values.size());
}

TEST_F(DbLayer, EmptyTextIsStoredAsNull)
{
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
    EXPECT_EQ(rs.text(QStringLiteral("dt")), QStringLiteral("05-Mar-2024"));
    EXPECT_EQ(rs.text(QStringLiteral("txt")), QString());
    EXPECT_EQ(rs.number(QStringLiteral("txt")), 0);
    EXPECT_FALSE(rs.date(QStringLiteral("txt")).isValid());
}

TEST_F(DbLayer, FailedWriteInTransactionReachesCallerAndLeavesNothing)
{
    try {
        Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (1, 'first')"));
        m_cnn.exec(QStringLiteral("INSERT INTO scratch (id, txt) VALUES (1, 'duplicate')"));
        tx.commit();
        FAIL() << "the duplicate key must throw";
    } catch (const DbError &e) {
        EXPECT_FALSE(e.message().isEmpty());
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
    EXPECT_EQ(other.scalar(count).toInt(), 0);
    tx.commit();
    EXPECT_EQ(other.scalar(count).toInt(), 1);
}

TEST_F(DbLayer, OpenRecordsetKeepsItsContract)
{
    Recordset bad = m_cnn.openRecordset(QStringLiteral("SELEC nonsense"));
    EXPECT_FALSE(bad.isOpen());
    EXPECT_FALSE(m_cnn.lastError().isEmpty());
    EXPECT_THROW(bad.eof(), DbError);
    EXPECT_THROW(bad.value(QStringLiteral("x")), DbError);

    Recordset write = m_cnn.openRecordset(QStringLiteral("INSERT INTO scratch (id) VALUES (?)"), {3});
    EXPECT_FALSE(write.isOpen());
    EXPECT_EQ(m_cnn.scalar(QStringLiteral("SELECT count(*) FROM scratch")).toInt(), 1);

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
    EXPECT_LE(qAbs(server.secsTo(direct)), 2);
}

TEST(DbOpen, TellsAnUnreachableServerFromARefusedLogIn)
{
    Connection cnn(QStringLiteral("dbopen"));
    ConnectionParams nowhere;
    nowhere.host = QStringLiteral("/nonexistent-socket-folder");
    nowhere.database = QStringLiteral("x");
    EXPECT_EQ(cnn.open(nowhere, QStringLiteral("qeb"), QStringLiteral("qeb")),
              OpenStatus::Unreachable);

    TestDatabase db;
    const QString secret = QStringLiteral("wrong-secret-42");
    EXPECT_EQ(cnn.open(db.params(), TestDatabase::appUser(), secret), OpenStatus::Refused);
    EXPECT_FALSE(cnn.openError().contains(secret));
    EXPECT_FALSE(cnn.isOpen());
    EXPECT_EQ(cnn.open(db.params(), TestDatabase::appUser(), TestDatabase::appPassword()),
              OpenStatus::Opened);
}
