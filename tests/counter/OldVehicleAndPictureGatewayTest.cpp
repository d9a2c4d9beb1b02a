// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterOldVehicleGateway.h"
#include "counter/CounterPictureGateway.h"
#include "tests/counter/CounterFixture.h"
#include "tests/support/HeldTable.h"

#include <atomic>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace qeb::counter::test {
namespace {

// One row of the cut-off table. The name becomes the last part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct CutOffCase
{
    const char *name;
    QDate asOn;
    QDate cutOff;
};

class OldVehicleCutOff : public ::testing::TestWithParam<CutOffCase>
{
};

// The years go first and the day after. From 29 February 2024, fifteen years back is 28 February
// 2009, since that year has no 29th, and one day less is the 27th. Taking the day off first would
// end on the 28th.
TEST_P(OldVehicleCutOff, IsFifteenYearsAndADayBack)
{
    EXPECT_EQ(CounterOldVehicleGateway::cutOff(GetParam().asOn), GetParam().cutOff);
}

INSTANTIATE_TEST_SUITE_P(
    Counter, OldVehicleCutOff,
    ::testing::Values(CutOffCase{"Plain", QDate(2026, 12, 12), QDate(2011, 12, 11)},
                      CutOffCase{"FirstOfMonth", QDate(2026, 3, 1), QDate(2011, 2, 28)},
                      CutOffCase{"LeapDayToNonLeapYear", QDate(2024, 2, 29), QDate(2009, 2, 27)},
                      CutOffCase{"LeapDayToLeapYear", QDate(2028, 2, 29), QDate(2013, 2, 27)},
                      CutOffCase{"FromALeapYear", QDate(2027, 3, 1), QDate(2012, 2, 29)}),
    [](const auto &info) { return std::string(info.param.name); });

class OldVehicleGateway : public CounterFixture
{
protected:
    CounterOldVehicleGateway m_gateway{cnn()};
};

// The count of four for the next day is made up of DC 0020, DC 0022 and DC 0023, whose blocks then
// belong to an earlier day, and DC 0019, which is by then a day past 15 years.
TEST_F(OldVehicleGateway, CountsAndBlocksTheOldTransportVehiclesOnce)
{
    onlyCounterVehiclesOld();
    // The day comes from the database server because the statements below compare with
    // current_date; the clock of this machine could be on another day around midnight.
    const QDate today = cnn().serverToday();
    // DC 0020 (a day past 15 years) and DC 0023 (blocked yesterday); not DC 0019 (exactly
    // 15 years), DC 0021 (a car), DC 0022 (blocked today).
    EXPECT_EQ(m_gateway.count(today, today), 2);
    QStringList selected;
    const auto vehicles = m_gateway.select(today, today);
    for (const auto &v : vehicles)
        selected << v.regnNo;
    // Sorted before comparing, so the test does not depend on the order in which select() returns
    // the vehicles.
    selected.sort();
    EXPECT_EQ(selected, (QStringList{dc(20), dc(23)}));

    for (const auto &v : vehicles)
        EXPECT_TRUE(m_gateway.block(v, QStringLiteral("CLERK1")));
    EXPECT_EQ(m_gateway.count(today, today), 0);
    // Blocked again the same day (a selection made before): nothing more is written.
    EXPECT_FALSE(m_gateway.block(vehicles.front(), QStringLiteral("CLERK1")));
    // Joins the columns into one text to check them together. concat_ws leaves out a NULL column,
    // which would shorten the text and fail the comparison; the closing t is how the database
    // writes a true date comparison.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', state_cd, rto_cd, complain, deal_cd,"
                                  " complain_dt = current_date) FROM veh_black_list"
                                  " WHERE regn_no = ? AND complain_type = 8"),
                   {dc(20)}),
              QStringLiteral("DV|7|BARRED FROM PLY IN TMA AS PER  ORDER OF TRANSPORT DEPT|CLERK1|t"));
    // On a later day the vehicles blocked before come back.
    EXPECT_EQ(m_gateway.count(today.addDays(1), today.addDays(1)), 4);
}

// Two workstations select the same vehicles and block them at once: each vehicle gets one
// complaint of the day.
TEST_F(OldVehicleGateway, TwoWorkstationsBlockingAtOnceBlockEachVehicleOnce)
{
    onlyCounterVehiclesOld();
    const QDate today = cnn().serverToday();
    const auto vehicles = m_gateway.select(today, today);
    ASSERT_EQ(vehicles.size(), 2);
    // Both workers add to this number at the same time, so it has to be atomic or an addition
    // could be lost.
    std::atomic<int> blocked = 0;
    qeb::test::whileTableHeld(m_db, QStringLiteral("veh_black_list"), 2,
                              [&](db::Connection &c, int) {
                                  CounterOldVehicleGateway gateway(c);
                                  for (const auto &v : vehicles)
                                      blocked += gateway.block(v, QStringLiteral("CLERK1"));
                              });
    // Two workers with two vehicles make four calls to block(), and each true adds 1. The sum of 2
    // means that one call for each vehicle wrote the complaint and the other was told it was
    // already there.
    EXPECT_EQ(blocked, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE complain_type = 8"
                                   " AND complain_dt = current_date AND regn_no IN (?, ?)"),
                    {dc(20), dc(23)}),
              2);
}

// The remainder goes first and full chunks of 100000 follow: 160000 gives 60000 and then 100000. A
// remainder of 0 adds no chunk, so 100000 stays one piece and a length of 0 gives no chunks at
// all.
TEST(PictureChunks, FollowTheLengthModuloTheChunkFirst)
{
    using G = CounterPictureGateway;
    EXPECT_EQ(G::chunkSizes(60000), (QVector<qint64>{60000}));
    EXPECT_EQ(G::chunkSizes(100000), (QVector<qint64>{100000}));
    EXPECT_EQ(G::chunkSizes(160000), (QVector<qint64>{60000, 100000}));
    EXPECT_EQ(G::chunkSizes(300001), (QVector<qint64>{1, 100000, 100000, 100000}));
    EXPECT_EQ(G::chunkSizes(0), QVector<qint64>{});
}

TEST(PictureIds, AreReadAsTheNumberTheTextBeginsWith)
{
    using G = CounterPictureGateway;
    // Leading blanks are skipped, reading stops at the first character that does not belong to the
    // number, and text without a number gives 0. Halves go to the even neighbour: 2.5 becomes 2,
    // but 3.5 becomes 4.
    const std::pair<const char *, int> cases[] = {
        {"12abc", 12}, {"abc", 0}, {"  7", 7}, {"2.5", 2}, {"3.5", 4}, {"-4.5", -4},
        {"32767", 32767}, {"-32768", -32768}, {"", 0}};
    for (const auto &[typed, id] : cases)
        EXPECT_EQ(G::idOf(QString::fromLatin1(typed)), id) << typed;
    // The accepted range is that of a signed 16-bit number. One step past its upper end throws
    // instead of wrapping round to a negative id.
    EXPECT_THROW(G::idOf(QStringLiteral("32768")), std::runtime_error);
    EXPECT_THROW(G::idOf(QStringLiteral("-40000")), std::runtime_error);
}

class PictureGateway : public CounterFixture
{
protected:
    // Opening for writing drops any earlier content, so a name can be used again with shorter
    // bytes. The file is closed when the function returns, and the gateway then finds everything
    // written.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The size is also the seed, so a given size yields the same bytes on every run and a failure
    // can be repeated. All values from 0 to 255 can occur, zero bytes included.
    static QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator generator(size);
        for (char &b : bytes)
            b = char(generator.bounded(256));
        return bytes;
    }

    QTemporaryDir m_dir;
    CounterPictureGateway m_gateway{cnn()};
};

TEST_F(PictureGateway, GivesBackTheSameBytesInEveryChunking)
{
    // One size below a chunk, one of exactly a chunk, and one with a remainder before a full
    // chunk. All three are saved under id 5, so the single row counted afterwards shows that a
    // save replaces the earlier picture.
    for (const int size : {60000, 100000, 160000}) {
        SCOPED_TRACE(size);
        const QByteArray bytes = randomBytes(size);
        EXPECT_EQ(m_gateway.save(5, write(QStringLiteral("p.bmp"), bytes)), size);
        // A picture that is not found becomes an empty array, so the comparison fails in the
        // normal way instead of reading an empty optional.
        EXPECT_EQ(m_gateway.load(5).value_or(QByteArray()), bytes);
        EXPECT_EQ(count(QStringLiteral("SELECT filelen FROM aimgae WHERE imgid = 5")), size);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM aimgae")), 1);
    EXPECT_FALSE(m_gateway.load(6));
    // An empty file and a missing one both give 0 and store nothing, so id 6 still has no picture
    // afterwards. An empty path is treated differently and throws.
    EXPECT_EQ(m_gateway.save(6, write(QStringLiteral("empty.bmp"), {})), 0);
    EXPECT_EQ(m_gateway.save(6, m_dir.filePath(QStringLiteral("missing.bmp"))), 0);
    EXPECT_FALSE(m_gateway.load(6));
    EXPECT_THROW(m_gateway.save(6, QString()), std::runtime_error);
}

} // namespace
} // namespace qeb::counter::test
