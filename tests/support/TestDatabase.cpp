// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/TestDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QUuid>

namespace qeb::test {

namespace {

db::ConnectionParams adminParams(const QString &database)
{
    db::ConnectionParams p;
    p.host = testServerHost();
    p.database = database;
    return p;
}

void runAsAdmin(const QString &database, const QString &sql)
{
    static QAtomicInt counter;
    db::Connection admin(QStringLiteral("testadmin_%1").arg(counter.fetchAndAddRelaxed(1)));
    if (admin.open(adminParams(database), QStringLiteral("postgres"), {}) != db::OpenStatus::Opened)
        throw db::DbError(QStringLiteral("cannot reach the test server: ") + admin.openError());
    admin.exec(sql);
    admin.close();
}

} // namespace

QString testServerHost()
{
    const QString dir = qEnvironmentVariable("QEB_TESTDB_DIR");
    if (dir.isEmpty())
        throw db::DbError(QStringLiteral("QEB_TESTDB_DIR is not set: run the tests through ctest"));
    // The cluster script names its socket folder in this file (a deep folder
    // gets a short one elsewhere, since socket paths have a length limit).
    QFile named(dir + QStringLiteral("/socket-dir"));
    if (named.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(named.readAll()).trimmed();
    return dir + QStringLiteral("/sock");
}

TestDatabase::TestDatabase(bool withDemo)
{
    m_name = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    // Copying the template's files costs the server a third of logging every
    // page of it, and every test case makes one. The copy is the superuser's, as the
    // template is; the application role owns its tables (db/central/grants.sql).
    runAsAdmin(QStringLiteral("postgres"),
               QStringLiteral("CREATE DATABASE %1 TEMPLATE qeb_template STRATEGY FILE_COPY")
                   .arg(m_name));
    if (!withDemo) {
        // Empty every table of the template, keeping the structure.
        runAsAdmin(m_name, QStringLiteral(
            "DO $$ DECLARE r record; BEGIN "
            "FOR r IN SELECT schemaname, tablename FROM pg_tables "
            "WHERE schemaname NOT IN ('pg_catalog','information_schema') LOOP "
            "EXECUTE format('TRUNCATE %I.%I CASCADE', r.schemaname, r.tablename); "
            "END LOOP; END $$"));
    }
}

TestDatabase::TestDatabase(SchemaOnly)
{
    m_name = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    // The script the demo and test databases are loaded by, with the same roles and rights.
    QProcess load;
    load.setProcessChannelMode(QProcess::MergedChannels);
    load.start(qEnvironmentVariable("QEB_SOURCE_DIR") + QStringLiteral("/scripts/load-central.sh"),
               {qEnvironmentVariable("QEB_TESTDB_DIR"), m_name, QStringLiteral("--no-demo")});
    if (!load.waitForFinished(240000) || load.exitStatus() != QProcess::NormalExit
        || load.exitCode() != 0)
        throw db::DbError(QStringLiteral("cannot load the central schema: ")
                          + QString::fromLocal8Bit(load.readAll()));
}

TestDatabase::TestDatabase(EmptyInAnotherLocale)
{
    m_name = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    const QString create = QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' ").arg(m_name);
    QStringList tried{QStringLiteral("LOCALE_PROVIDER icu ICU_LOCALE 'tr-TR' LOCALE 'C.UTF-8'")};
    // The installed locales other than C, as the server knows them.
    db::Connection admin(QStringLiteral("testadmin_locales"));
    if (admin.open(adminParams(QStringLiteral("postgres")), QStringLiteral("postgres"), {}) != db::OpenStatus::Opened)
        throw db::DbError(QStringLiteral("cannot reach the test server: ") + admin.openError());
    const db::Recordset installed = admin.query(QStringLiteral(
        "SELECT collcollate FROM pg_collation WHERE collprovider = 'c' AND collencoding IN (-1, 6)"
        " AND collcollate NOT IN ('C', 'POSIX') AND lower(collcollate) NOT LIKE 'c.%' ORDER BY collname"));
    for (const db::Recordset::Row &row : installed.rows())
        tried << QStringLiteral("LOCALE '%1'").arg(row.at(0).toString());
    admin.close();
    tried << QStringLiteral("LOCALE 'C.UTF-8'");
    QStringList refused;
    for (const QString &locale : tried) {
        try {
            runAsAdmin(QStringLiteral("postgres"), create + locale);
            m_locale = locale;
            return;
        } catch (const db::DbError &e) {
            refused << locale + QStringLiteral(": ") + e.message();
        }
    }
    throw db::DbError(QStringLiteral("no locale other than C is taken: ") + refused.join(QStringLiteral("; ")));
}

void TestDatabase::connectAsAdmin(db::Connection &connection) const
{
    if (connection.open(params(), QStringLiteral("postgres"), {}) != db::OpenStatus::Opened)
        throw db::DbError(QStringLiteral("cannot open the test database: ") + connection.openError());
}

TestDatabase::~TestDatabase()
{
    try {
        runAsAdmin(QStringLiteral("postgres"),
                   QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
        // The run's cluster is removed at the end anyway.
    }
}

db::ConnectionParams TestDatabase::params() const
{
    return adminParams(m_name);
}

QString TestDatabase::appUser()
{
    return QStringLiteral("qeb");
}

QString TestDatabase::appPassword()
{
    return QStringLiteral("qeb");
}

void TestDatabase::connect(db::Connection &connection) const
{
    if (connection.open(params(), appUser(), appPassword()) != db::OpenStatus::Opened)
        throw db::DbError(QStringLiteral("cannot open the test database: ") + connection.openError());
}

void TestDatabase::adminExec(const QString &sql) const
{
    runAsAdmin(m_name, sql);
}

} // namespace qeb::test
