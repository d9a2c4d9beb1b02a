// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/counter/CounterFixture.h"

#include "app/Globals.h"
#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connections.h"

namespace qeb::counter::test {

// Prepares the state the counter tests start from and lets them compare a table's contents, narrow
// the demo data and make writes fail. SetUp runs the base fixture, then the upkeep of the
// program's tables, then fills the session globals. Reads go through the main connection, while
// changes to demo rows and triggers go through m_db's adminExec.
void CounterFixture::SetUp()
{
    WindowFixture::SetUp();
    const app::UpkeepResult upkeep = app::checkDbObjects(db::cnnMain(), m_db.dlSchema());
    ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
    app::globals().strCurrentUser = QStringLiteral("CLERK1");
    app::globals().strStateCode = QStringLiteral("DV");
    app::globals().intRtoCode = 7;
}

db::Connection &CounterFixture::cnn()
{
    return db::cnnMain();
}

QStringList CounterFixture::snapshot(const QString &table)
{
    // The cast turns a whole row into one string and the query sorts by it, so two snapshots
    // compare equal whatever order the rows are stored in.
    db::Recordset rs = cnn().query(
        QStringLiteral("SELECT t::text AS r FROM %1 t ORDER BY 1").arg(table));
    QStringList rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << rs.text(QStringLiteral("r"));
    return rows;
}

void CounterFixture::onlyCounterVehiclesOld()
{
    m_db.adminExec(QStringLiteral("UPDATE owner SET regn_dt = current_date"
                                  " WHERE regn_no NOT LIKE 'DC %'"));
}

void CounterFixture::failOn(const QString &table, const QString &event)
{
    // The trigger's name carries table and event, so one test can refuse several. It fires per
    // row, so a statement that touches no row still succeeds.
    m_db.adminExec(QStringLiteral(
        "CREATE OR REPLACE FUNCTION test_refuse() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'refused by the test'; END $$;"
        " CREATE TRIGGER test_refuse_%1_%2 BEFORE %2 ON %1 FOR EACH ROW"
        " EXECUTE FUNCTION test_refuse()")
                       .arg(table, event));
}

} // namespace qeb::counter::test
