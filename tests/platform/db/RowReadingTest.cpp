// SPDX-License-Identifier: LicenseRef-QEB
// Rows read from the server keep their values whatever form a field takes: each field equals
// the general reading of its text (the digits of a numeric, a time's fraction, days the
// short forms leave aside), and fields shared down a column never leak into a neighbour.
#include "platform/db/Connection.h"
#include "platform/db/PgValues.h"
#include "platform/db/Statement.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>

using namespace qeb::db;
using qeb::test::TestDatabase;

namespace {

class RowReading : public ::testing::Test
{
protected:
    void SetUp() override { m_db.connect(m_cnn); }

    /// Whether two readings hold the same value of the same type (NaN equal to NaN).
    static bool same(const QVariant &a, const QVariant &b)
    {
        if (a.typeId() != b.typeId() || a.isNull() != b.isNull() || a.isValid() != b.isValid())
            return false;
        if (a.typeId() == QMetaType::Double && std::isnan(a.toDouble()))
            return std::isnan(b.toDouble());
        if (a.typeId() == QMetaType::QDateTime) {
            const QDateTime x = a.toDateTime();
            const QDateTime y = b.toDateTime();
            return x.isValid() == y.isValid()
                   && (!x.isValid()
                       || (x == y && x.date() == y.date() && x.time() == y.time()
                           && x.timeSpec() == y.timeSpec()));
        }
        return a == b;
    }

    static std::string shown(const QVariant &v)
    {
        return (QString::fromLatin1(v.typeName()) + QLatin1Char(' ') + v.toString()).toStdString();
    }

    TestDatabase m_db{false};
    Connection m_cnn{QStringLiteral("row_reading")};
};

} // namespace

TEST_F(RowReading, EachFieldEqualsTheGeneralReadingOfItsText)
{
    const char *const expressions[] = {
        "12345678901234.56::numeric(16,2)", "-0.005::numeric(10,3)", "'NaN'::numeric",
        "1e400::numeric", "123456789012345678901234567890.123::numeric", "0.1::real",
        "'-Infinity'::float8", "2147483647", "(-32768)::smallint", "9223372036854775807",
        "'4000000000'::oid", "true", "false", "'2024-02-29'::date", "'infinity'::date",
        "'0044-03-15 BC'::date", "'10000-01-01'::date", "'2024-03-05 14:30:15'::timestamp",
        "'2024-03-05 14:30:15.5'::timestamp", "'2024-03-05 14:30:15.25'::timestamp",
        "'2024-03-05 14:30:15.123'::timestamp", "'2024-03-05 14:30:15.123456'::timestamp",
        "'2024-03-05 23:59:59.9996'::timestamp", "'-infinity'::timestamp",
        "'0044-03-15 10:00:00 BC'::timestamp", "'2024-03-05 14:30:15+05:30'::timestamptz",
        "'23:59:58.5'::time", "''::text", "'Ünïcode ₹'::varchar(20)", "'KL  '::varchar(6)",
        "'\\x00ff'::bytea",
    };
    for (const char *expression : expressions) {
        const QString e = QString::fromUtf8(expression);
        const Recordset rs = m_cnn.query(
            QStringLiteral("SELECT %1 AS v, (%1)::text AS t, pg_typeof(%1)::oid AS type").arg(e));
        const QByteArray text = rs.value(1).toString().toUtf8();
        const QVariant general = pg::fromText(text.constData(), int(text.size()),
                                              rs.value(2).toUInt());
        EXPECT_TRUE(same(rs.value(0), general))
            << expression << ": " << shown(rs.value(0)) << " against " << shown(general);
    }
}

TEST_F(RowReading, CommonFormsKeepEveryDigitAndMillisecond)
{
    const Recordset rs = m_cnn.query(QStringLiteral(
        "SELECT 12345678901234.56::numeric(16,2), 99999999.995::numeric(11,3),"
        " '2024-03-05 14:30:15.25'::timestamp, '2024-03-05 23:59:59'::timestamp(0),"
        " '2024-02-29'::date, 9007199254740993::bigint, (-7)::integer"));
    EXPECT_EQ(rs.value(0), QVariant(12345678901234.56));
    EXPECT_EQ(rs.value(1), QVariant(99999999.995));
    EXPECT_EQ(rs.value(2), QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15, 250))));
    EXPECT_EQ(rs.value(3), QVariant(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59))));
    EXPECT_EQ(rs.value(4), QVariant(QDate(2024, 2, 29)));
    EXPECT_EQ(rs.value(5), QVariant(qint64(9007199254740993)));
    EXPECT_EQ(rs.value(6), QVariant(-7));
}

TEST_F(RowReading, RepeatedAndNullFieldsDownAColumnEachKeepTheirOwnValue)
{
    // Runs of equal codes, days and times, broken by NULLs and empty texts, by texts and times
    // that only start alike, and by more distinct times than are kept in memory at once. The
    // last column spells each row's fields out ("~" for NULL) and never repeats.
    const Recordset rs = m_cnn.query(QStringLiteral(
        "SELECT code, day, stamp, concat_ws('|', i, coalesce(code, '~'),"
        " coalesce(day::text, '~'), coalesce(stamp::text, '~')) FROM ("
        " SELECT i, CASE WHEN i % 7 = 3 THEN NULL WHEN i % 7 = 4 THEN '' WHEN i % 5 = 0"
        " THEN 'AB' WHEN i % 11 = 0 THEN 'A ' ELSE 'A' END::varchar AS code,"
        " CASE WHEN i % 9 = 4 THEN NULL ELSE date '2024-01-01' + (i / 3) % 40 END AS day,"
        " CASE WHEN i % 13 = 6 THEN NULL ELSE timestamp '2024-01-01'"
        " + (i % 300) * interval '1 day 1 second' + (i / 300 % 2) * interval '0.5 second'"
        " END AS stamp"
        " FROM generate_series(1, 2000) i ORDER BY i) x"));
    ASSERT_EQ(rs.recordCount(), 2000);
    const unsigned int types[] = {1043, 1082, 1114}; // varchar, date, timestamp
    int wrong = 0;
    for (int row = 0; row < rs.recordCount() && wrong < 5; ++row) {
        const Recordset::Row &fields = rs.rows().at(row);
        const QStringList spelt = fields.at(3).toString().split(QLatin1Char('|'));
        ASSERT_EQ(spelt.size(), 4);
        for (int c = 0; c < 3; ++c) {
            QVariant expected(pg::metaTypeOf(types[c]), nullptr);
            if (spelt.at(c + 1) != QLatin1String("~")) {
                const QByteArray t = spelt.at(c + 1).toUtf8();
                expected = pg::fromText(t.constData(), int(t.size()), types[c]);
            }
            if (!same(fields.at(c), expected)) {
                ++wrong;
                ADD_FAILURE() << "row " << row << " column " << c << ": " << shown(fields.at(c))
                              << " against " << shown(expected);
            }
        }
    }
}

TEST_F(RowReading, ATimeReadAgainInALaterResultIsTheSameTime)
{
    // Times are remembered across results by their text: each one read again, after many
    // others and in another order, is still the general reading of its own text.
    const Statement one(QStringLiteral("SELECT ?::timestamp(3), (?::timestamp(3))::text"));
    const QDateTime first(QDate(2023, 10, 28), QTime(23, 0));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 700; ++i) {
            const int step = round == 0 ? i : 699 - i;
            const QString text = first.addSecs(qint64(step) * 397).toString(
                QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const Recordset rs = m_cnn.query(one, {text, text});
            const QByteArray t = rs.value(1).toString().toUtf8();
            const QVariant general = pg::fromText(t.constData(), int(t.size()), 1114);
            ASSERT_TRUE(same(rs.value(0), general))
                << text.toStdString() << ": " << shown(rs.value(0)) << " against "
                << shown(general);
        }
    }
}

TEST_F(RowReading, ANullReadsAsANullOfItsColumnsType)
{
    const Recordset rs = m_cnn.query(QStringLiteral(
        "SELECT NULL::boolean, NULL::bigint, NULL::integer, NULL::smallint, NULL::numeric,"
        " NULL::float8, NULL::date, NULL::time, NULL::timestamp, NULL::timestamptz, NULL::bytea,"
        " NULL::varchar, NULL::text, NULL::oid"));
    const QMetaType::Type expected[] = {
        QMetaType::Bool,      QMetaType::LongLong,  QMetaType::Int,        QMetaType::Int,
        QMetaType::Double,    QMetaType::Double,    QMetaType::QDate,      QMetaType::QTime,
        QMetaType::QDateTime, QMetaType::QDateTime, QMetaType::QByteArray, QMetaType::QString,
        QMetaType::QString,   QMetaType::Int};
    ASSERT_EQ(rs.fieldCount(), int(std::size(expected)));
    for (int c = 0; c < rs.fieldCount(); ++c) {
        EXPECT_TRUE(rs.value(c).isNull()) << "column " << c;
        EXPECT_EQ(rs.value(c).typeId(), int(expected[c])) << "column " << c;
    }
}

TEST_F(RowReading, AFieldReadOnItsOwnEqualsItsRowReadWhole)
{
    // A result's fields are read as they are asked for, and its rows whole when rows() asks:
    // both readings agree, and copies share the rows once read.
    const Statement mixed(QStringLiteral(
        "SELECT i, CASE WHEN i % 4 = 0 THEN NULL ELSE 'K' || (i % 3) END::varchar AS code,"
        " CASE WHEN i % 5 = 0 THEN NULL ELSE date '2024-01-01' + i % 3 END AS day,"
        " timestamp '2024-01-01 10:00' + (i % 2) * interval '1.5 second' AS stamp,"
        " CASE WHEN i % 6 = 0 THEN NULL ELSE i * 1.25 END::numeric(8,2) AS amount,"
        " i % 2 = 0 AS even FROM generate_series(1, 60) i ORDER BY i"));
    Recordset walked = m_cnn.query(mixed);
    Recordset early = m_cnn.query(mixed);
    const Recordset whole = early; // a copy made before the rows are read
    const QVector<Recordset::Row> &rows = whole.rows();
    ASSERT_EQ(rows.size(), 60);
    ASSERT_EQ(walked.recordCount(), 60);
    int row = 0;
    for (walked.moveFirst(), early.moveFirst(); !walked.eof();
         walked.moveNext(), early.moveNext(), ++row) {
        ASSERT_FALSE(early.eof());
        for (int c = 0; c < walked.fieldCount(); ++c) {
            EXPECT_TRUE(same(walked.value(c), rows.at(row).at(c)))
                << "row " << row << " column " << c << ": " << shown(walked.value(c))
                << " against " << shown(rows.at(row).at(c));
            EXPECT_TRUE(same(early.value(c), rows.at(row).at(c)))
                << "row " << row << " column " << c;
        }
    }
    EXPECT_EQ(row, 60);
    EXPECT_TRUE(early.eof());
    EXPECT_EQ(walked.rows().size(), 60);
    EXPECT_TRUE(same(walked.rows().at(58).at(4), QVariant(73.75)));
    walked.moveLast();
    EXPECT_EQ(walked.value(QStringLiteral("i")), QVariant(60));
    EXPECT_TRUE(walked.value(QStringLiteral("code")).isNull());
}

TEST_F(RowReading, AWalkOverTheRowsOfAResultNotKeptReadsEveryRow)
{
    // The recordset is gone before the loop's body runs: the rows walked are its copy's.
    QStringList codes;
    for (const Recordset::Row &row :
         m_cnn.query(QStringLiteral("SELECT 'K' || i FROM generate_series(1, 3) i ORDER BY i"))
             .rows())
        codes << row.at(0).toString();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3")}));
}
