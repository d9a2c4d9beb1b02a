// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/counter/CounterFixture.h"

#include "app/Globals.h"
#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connections.h"

#include <latch>
#include <thread>
#include <vector>

namespace qeb::counter::test {

void CounterFixture::SetUp()
{
    m_db.connect(db::cnnMain());
    const app::UpkeepResult upkeep = app::checkDbObjects(db::cnnMain(), m_db.dlSchema());
    ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
    app::resetGlobals();
    app::globals().strCurrentUser = QStringLiteral("CLERK1");
    app::globals().strStateCode = QStringLiteral("DV");
    app::globals().intRtoCode = 7;
}

void CounterFixture::TearDown()
{
    db::cnnMain().close();
    app::resetGlobals();
}

db::Connection &CounterFixture::cnn()
{
    return db::cnnMain();
}

qint64 CounterFixture::count(const QString &sql, const db::Params &params)
{
    return cnn().scalar(sql, params).toLongLong();
}

QString CounterFixture::text(const QString &sql, const db::Params &params)
{
    return cnn().scalar(sql, params).toString();
}

QStringList CounterFixture::snapshot(const QString &table)
{
    db::Recordset rs = cnn().query(
        QStringLiteral("SELECT t::text AS r FROM %1 t ORDER BY 1").arg(table));
    QStringList rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << rs.text(QStringLiteral("r"));
    return rows;
}

void CounterFixture::failOn(const QString &table, const QString &event)
{
    m_db.adminExec(QStringLiteral(
        "CREATE OR REPLACE FUNCTION test_refuse() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'refused by the test'; END $$;"
        " CREATE TRIGGER test_refuse_%1_%2 BEFORE %2 ON %1 FOR EACH ROW"
        " EXECUTE FUNCTION test_refuse()")
                       .arg(table, event));
}

void CounterFixture::atOnce(int count,
                            const std::function<void(db::Connection &, int)> &body)
{
    std::vector<std::thread> threads;
    // Every thread is connected before any of them starts its work.
    std::latch connected(count);
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([this, &body, &connected, i] {
            try {
                db::Connection connection(QStringLiteral("counter-thread-%1").arg(i));
                try {
                    m_db.connect(connection);
                } catch (...) {
                    connected.count_down();
                    throw;
                }
                connected.arrive_and_wait();
                body(connection, i);
                connection.close();
            } catch (const std::exception &e) {
                ADD_FAILURE() << "thread " << i << ": " << e.what();
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
}

} // namespace qeb::counter::test
