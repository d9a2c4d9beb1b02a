// SPDX-License-Identifier: LicenseRef-QEB
#include "AppDbFixture.h"

#include "app/ProgramObjects.h"
#include "app/clsDBConnect.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

using namespace qeb;
using namespace qeb::app;

namespace {

// The base fixture opens cnnMain on a fresh database, but these tests are about dbConnect()
// opening it, so SetUp() closes it again. The database stays in place, and connectionString()
// leads back to it.
class Connect : public test::AppDbFixture
{
protected:
    void SetUp() override
    {
        AppDbFixture::SetUp();
        cnn().close();
        m_connection.setConnectionString(QString());
    }
    void TearDown() override
    {
        // The string is cleared before the base fixture closes the connections and resets the
        // program-wide state.
        m_connection.setConnectionString(QString());
        AppDbFixture::TearDown();
    }

    QString connectionString() const { return m_db.params().toString(); }

    clsDBConnect m_connection;
};

} // namespace

// Takes a single clsDBConnect through its outcomes one after another. What is set for one step
// stays set for the next, so the steps cannot be reordered without setting the string, user and
// password anew.
TEST_F(Connect, ResultCodes)
{
    m_connection.DatabaseType(2);
    m_connection.UserName(test::TestDatabase::appUser());
    m_connection.UserPassword(test::TestDatabase::appPassword());

    // A host that begins with a slash is a directory of Unix sockets to PostgreSQL's client
    // library. This one does not exist, so no server answers and the result differs from a refused
    // log-in.
    m_connection.setConnectionString(
        QStringLiteral("host=/nonexistent/socket port=5432 dbname=x"));
    EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Unreachable);
    EXPECT_FALSE(cnn().isOpen());

    m_connection.setConnectionString(connectionString());
    // Only the password is wrong now: the server is reached but does not let the user in, which is
    // Failed and not Unreachable.
    m_connection.UserPassword(QStringLiteral("wrong"));
    EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Failed);
    EXPECT_FALSE(cnn().isOpen());

    // The server's superuser (let in by peer) may do more than the program's own log-in.
    m_connection.UserName(QStringLiteral("postgres"));
    m_connection.UserPassword(QString());
    EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Privileged);
    // The server accepted this log-in, but the program refuses it and must not keep the connection
    // open.
    EXPECT_FALSE(cnn().isOpen());

    m_connection.UserName(test::TestDatabase::appUser());
    m_connection.UserPassword(test::TestDatabase::appPassword());
    EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Connected);
    EXPECT_TRUE(cnn().isOpen());
    EXPECT_EQ(globals().intDbType, 2);
}

TEST_F(Connect, WithoutAConnectionString)
{
    // Neither number is one of the two types that have a rule for assembling a string, so the
    // string stays empty and no connection is tried.
    for (int type : {0, 3}) {
        m_connection.DatabaseType(type);
        EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::NoConnectionString);
        EXPECT_TRUE(m_connection.ConnectionString().isEmpty());
    }
}

// A known type assembles the string from its parts (type 1 with the catalogue between
// provider and source); the next call connects with it.
TEST_F(Connect, AKnownTypeAssemblesItsStringFromItsPartsThenConnects)
{
    // The parts are joined without a separator, so the blank between them has to be in the parts:
    // here it ends the host, and in the first case it also begins the timeout.
    const QString host = QStringLiteral("host=") + test::testServerHost() + QLatin1Char(' ');
    const QString database = QStringLiteral("dbname=") + m_db.name();
    const struct
    {
        int type;
        QString catalogue;
        QString source;
        QString expected;
    } cases[] = {
        {1, database, QStringLiteral(" connect_timeout=10"),
         host + database + QStringLiteral(" connect_timeout=10")},
        {2, QString(), database, host + database},
    };
    for (const auto &c : cases) {
        // Without this the second case would connect at once with the string left by the first,
        // and its assembly would not be tested.
        m_connection.setConnectionString(QString());
        m_connection.DatabaseType(c.type);
        m_connection.Provider(host);
        m_connection.DatabaseOnSQLServer(c.catalogue);
        m_connection.DatabaseSource(c.source);
        m_connection.UserName(test::TestDatabase::appUser());
        m_connection.UserPassword(test::TestDatabase::appPassword());
        // The first call only builds the string and reports Failed, even though the parts are
        // right. For type 2, a provider of "host=X " and a source of "dbname=Y" leave "host=X
        // dbname=Y" behind for the second call.
        EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Failed) << "type " << c.type;
        EXPECT_EQ(m_connection.ConnectionString(), c.expected) << "type " << c.type;
        EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Connected) << "type " << c.type;
    }
}

TEST_F(Connect, UpkeepFailuresNeverStopTheLogon)
{
    m_db.adminExec(QStringLiteral("DROP TABLE tpx_misc_cd; DROP TABLE tpx_enf_officer"));
    m_connection.setConnectionString(connectionString());
    m_connection.UserName(test::TestDatabase::appUser());
    m_connection.UserPassword(test::TestDatabase::appPassword());
    EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Connected);
    // PostgreSQL refuses further statements in a transaction that has failed until it is rolled
    // back, so one left open by the upkeep would block the work after the logon.
    EXPECT_FALSE(cnn().inTransaction());
}

// The master data's look-up of its tables fails here, as on a server that refuses it: a
// function that the log-in's search path finds before the server's own stands in its way. The
// own tables are looked up on their own and brought up to date all the same.
TEST_F(Connect, AFailedLookUpOfTheTablesStopsOnlyThePartThatNeedsIt)
{
    // PostgreSQL searches pg_catalog first unless the path names it, so it is put last here to let
    // the function in qeb_lookup win. That function fails only for a text containing tpx_cardprint
    // and hands others to the server's own. The path applies to sessions opened later, hence
    // before dbConnect(), and without USAGE the log-in would pass over the schema. The dropped
    // column gives the upkeep of the own tables something to restore.
    m_db.adminExec(
        QStringLiteral("ALTER TABLE tpx_enf_officer DROP COLUMN present;"
                       " CREATE SCHEMA qeb_lookup;"
                       " CREATE FUNCTION qeb_lookup.string_to_array(text, text) RETURNS text[]"
                       " LANGUAGE plpgsql AS $$ BEGIN"
                       " IF $1 LIKE '%tpx_cardprint%' THEN RAISE EXCEPTION 'no look-up of the tables'; END IF;"
                       " RETURN pg_catalog.string_to_array($1, $2); END $$;"
                       " GRANT USAGE ON SCHEMA qeb_lookup TO %1;"
                       " ALTER ROLE %1 IN DATABASE %2 SET search_path = public, qeb_lookup, pg_catalog")
            .arg(test::TestDatabase::appUser(), m_db.name()));
    m_connection.setConnectionString(connectionString());
    m_connection.UserName(test::TestDatabase::appUser());
    m_connection.UserPassword(test::TestDatabase::appPassword());
    EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Connected);
    EXPECT_EQ(m_connection.upkeepMessage(),
              QStringLiteral("The database could not be brought up to date at logon: the look-up of the"
                             " tables failed.\nYou can go on working; please tell your administrator."));
    // The column is back, so the upkeep of the own tables ran although the other look-up failed.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM information_schema.columns"
                                   " WHERE table_name = 'tpx_enf_officer' AND column_name = 'present'")),
              1);
    EXPECT_FALSE(cnn().inTransaction());
}

TEST_F(Connect, TestConnectionKeepsOnlyTheLastSuccessfulOneOpen)
{
    EXPECT_TRUE(m_connection.testConnection(connectionString(), test::TestDatabase::appUser(),
                                            test::TestDatabase::appPassword()));
    EXPECT_TRUE(db::cnnTest().isOpen());
    // The failed attempt also ends the connection that the successful one left open, so an open
    // cnnTest stands for the latest test and not for an earlier one.
    EXPECT_FALSE(m_connection.testConnection(connectionString(), test::TestDatabase::appUser(),
                                             QStringLiteral("bad")));
    EXPECT_FALSE(db::cnnTest().isOpen());
    // The password is never part of what the connection reports.
    EXPECT_FALSE(db::cnnTest().openError().contains(QStringLiteral("bad")));
    // Testing settings works on cnnTest alone and leaves the main connection closed.
    EXPECT_FALSE(cnn().isOpen());
}

// The settings' test runs the logon's check, for the licence schema of the settings: a log-in
// the logon would refuse is refused there, with the same reasons.
TEST_F(Connect, TestConnectionRefusesWhatTheLogonRefuses)
{
    // The right goes to PUBLIC, so the program's log-in gains it without being changed itself.
    // User and password stay correct, and the refusal can only come from what the log-in may do.
    m_db.adminExec(QStringLiteral("GRANT CREATE ON SCHEMA public TO PUBLIC"));
    EXPECT_FALSE(m_connection.testConnection(connectionString(), test::TestDatabase::appUser(),
                                             test::TestDatabase::appPassword(),
                                             QStringLiteral("pelorin")));
    EXPECT_EQ(m_connection.lastTestStatus(), db::OpenStatus::Privileged);
    EXPECT_FALSE(db::cnnTest().isOpen());
    // Fatal, because the first refusal is read right below.
    ASSERT_FALSE(db::cnnTest().refusals().isEmpty());
    EXPECT_EQ(db::cnnTest().refusals().at(0).change,
              QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC."));
    const QString details = refusalDetails(db::cnnTest().refusals());
    EXPECT_TRUE(details.startsWith(db::cnnTest().refusals().at(0).decided
                                   + QStringLiteral("\nTo change: REVOKE CREATE ON SCHEMA public"
                                                    " FROM PUBLIC.")))
        << details.toStdString();
    m_connection.UserName(test::TestDatabase::appUser());
    m_connection.UserPassword(test::TestDatabase::appPassword());
    m_connection.setConnectionString(connectionString());
    EXPECT_EQ(m_connection.dbConnect(), clsDBConnect::Privileged);
    // The logon gives the same list of refusals as the test of the settings, not just the same
    // status.
    EXPECT_EQ(cnn().refusals(), db::cnnTest().refusals());

    // Doing what the refusal asks for is enough: the same call with the same log-in now opens.
    m_db.adminExec(QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"));
    EXPECT_TRUE(m_connection.testConnection(connectionString(), test::TestDatabase::appUser(),
                                            test::TestDatabase::appPassword(),
                                            QStringLiteral("pelorin")));
    EXPECT_EQ(m_connection.lastTestStatus(), db::OpenStatus::Opened);
}

// What the program names for the check of its log-ins is what it reads and writes: every table of
// the office's database as db/central/schema gives it (those of the licence schema in the
// settings' licence schema and in pelorin), every table the upkeep makes, and the schemas.
TEST_F(Connect, TheProgramNamesEveryTableItReadsAndWrites)
{
    QSet<QString> central;
    // If the variable is not set the path starts at the root directory, no files are found there,
    // and the check below stops the test instead of comparing with an empty set.
    const QDir schema(qEnvironmentVariable("QEB_SOURCE_DIR")
                      + QStringLiteral("/db/central/schema"));
    const QStringList files = schema.entryList({QStringLiteral("*.sql")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // Captures the table name with its schema if it has one: "CREATE TABLE IF NOT EXISTS
    // pelorin.abc (" gives pelorin.abc. Names are put in lower case afterwards, as PostgreSQL does
    // with unquoted names.
    const QRegularExpression created(
        QStringLiteral("CREATE TABLE (?:IF NOT EXISTS )?([a-z_0-9.]+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : files) {
        QFile file(schema.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = created.globalMatch(text); match.hasNext();)
            central.insert(match.next().captured(1).toLower());
    }
    const QStringList listed = centralTables();
    // Compared as sets, so the order of the list is free, but a name missing on either side fails.
    EXPECT_EQ(QSet<QString>(listed.cbegin(), listed.cend()), central);

    // The blanks around the name are deliberate: the schema must come out as plain lic.
    const db::ProgramObjects own = programObjects(QStringLiteral(" lic "));
    for (const QString &table : central) {
        EXPECT_TRUE(own.relations.contains(table)) << table.toStdString();
        // "pelorin." is 8 characters long, so mid(8) keeps the bare table name and pelorin.abc is
        // looked for as lic.abc too.
        if (table.startsWith(QLatin1String("pelorin.")))
            EXPECT_TRUE(own.relations.contains(QStringLiteral("lic.") + table.mid(8)))
                << table.toStdString();
    }
    EXPECT_TRUE(own.schemas.contains(QStringLiteral("lic")));
    // A licence schema that is no plain name is left out.
    EXPECT_FALSE(
        programObjects(QStringLiteral("x; drop")).schemas.contains(QStringLiteral("x; drop")));

    // Once the program's log-in has brought the database up to date, every table of the
    // schemas it uses is one it names.
    m_connection.UserName(test::TestDatabase::appUser());
    m_connection.UserPassword(test::TestDatabase::appPassword());
    m_connection.setConnectionString(connectionString());
    globals().strDlSchema = QStringLiteral("pelorin");
    // Fatal, because rows() and count() below read through the connection that this opens.
    ASSERT_EQ(m_connection.dbConnect(), clsDBConnect::Connected);
    const db::ProgramObjects named = programObjects(QStringLiteral("pelorin"));
    // Tables in public are given by their bare name and others as schema.table, the form in which
    // the program names them. Only ordinary and partitioned tables are asked for, so views,
    // indexes and sequences do not count.
    for (const QString &table : rows(QStringLiteral(
             "SELECT CASE WHEN n.nspname = 'public' THEN c.relname"
             " ELSE n.nspname || '.' || c.relname END FROM pg_class c"
             " JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p')"
             " AND n.nspname IN ('public', 'pelorin', 'pelorinkms', 'rto', 'tempreg', 'eltra',"
             " 'dorumconv')")))
        EXPECT_TRUE(named.relations.contains(table)) << table.toStdString();
    // The other direction: a schema the program names must exist in the database, exactly once.
    for (const QString &name : named.schemas)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = ?"),
                        {name}),
                  1)
            << name.toStdString();
}

TEST_F(Connect, KillCnnAndServerDate)
{
    // SetUp() has closed the connection, and ending one that is not open still counts as success.
    EXPECT_TRUE(m_connection.killCnn()); // never opened
    m_db.connect(cnn());
    const QString expected
        = QLocale::c().toString(cnn().scalar(QStringLiteral("SELECT current_date")).toDate(),
                                QStringLiteral("dd-MMM-yyyy"));
    EXPECT_EQ(m_connection.getServerDate(), expected);
    // getServerDate() leaves the shared recordset open. killCnn() has to close it together with
    // the connection, as the checks below show.
    EXPECT_TRUE(rsCommon().isOpen());
    EXPECT_TRUE(m_connection.killCnn());
    EXPECT_FALSE(cnn().isOpen());
    EXPECT_FALSE(rsCommon().isOpen());
    // With the connection closed the date cannot be asked for, and the caller gets an exception,
    // not an empty text.
    EXPECT_THROW(m_connection.getServerDate(), db::DbError);
}

// The numbers are the ones DatabaseType() takes: 2 for PostgreSQL in either spelling, and 1 for
// oracle as well as for a setting that is not there.
TEST(DatabaseType, IsComparedWithoutRegardToCase)
{
    EXPECT_EQ(databaseTypeFromSetting(QStringLiteral("PostgreSQL")), 2);
    EXPECT_EQ(databaseTypeFromSetting(QStringLiteral("POSTGRESQL")), 2);
    EXPECT_EQ(databaseTypeFromSetting(QStringLiteral("oracle")), 1);
    EXPECT_EQ(databaseTypeFromSetting(QString()), 1);
}
