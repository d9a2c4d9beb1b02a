// SPDX-License-Identifier: LicenseRef-QEB
// scripts/load-central.sh against the running test server, with psql watched.
#include "platform/db/Connection.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace qeb::test {
namespace {

QString unique(const char *prefix)
{
    return QLatin1String(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

class LoadCentral : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const QString &sql :
             {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database),
              QStringLiteral("DROP ROLE IF EXISTS %1").arg(user),
              QStringLiteral("DROP ROLE IF EXISTS %1").arg(dlUser)}) {
            superuser(sql);
        }
    }

    void superuser(const QString &sql)
    {
        db::ConnectionParams p;
        p.host = testServerHost();
        p.database = QStringLiteral("postgres");
        db::Connection admin(QStringLiteral("loadcentral_admin"));
        ASSERT_EQ(admin.open(p, QStringLiteral("postgres"), {}), db::OpenStatus::Opened);
        admin.exec(sql);
        admin.close();
    }

    db::OpenStatus logIn(const QString &name, const QString &password, QString *error = nullptr)
    {
        db::ConnectionParams p;
        p.host = testServerHost();
        p.database = database;
        db::Connection cnn(QStringLiteral("loadcentral_login"));
        const db::OpenStatus status = cnn.open(p, name, password);
        if (error)
            *error = cnn.openError();
        cnn.close();
        return status;
    }

    const QString database = unique("lc_");
    const QString user = unique("lc_app_");
    const QString dlUser = unique("lc_dl_");
};

// The passwords reach psql through its standard input, never as arguments that every
// local user can read in the process list; the everyday role loses CREATEROLE. It owns the
// tables, but neither the database nor a schema, and may create only where the upkeep at
// connect creates its tables; the grants bring a database of an older version to the same.
TEST_F(LoadCentral, PasswordsStayOffTheCommandLineAndTheEverydayRoleOwnsOnlyTables)
{
    // A role made by an older version of the script, allowed to create roles.
    superuser(QStringLiteral("CREATE ROLE %1 LOGIN CREATEROLE PASSWORD 'old'").arg(user));
    const QString appPassword = QStringLiteral("App'Pw\\1 \"$HOME\" :x");
    const QString dlPassword = QStringLiteral("Dl'Pw\\2 ;--");

    QTemporaryDir shim;
    ASSERT_TRUE(shim.isValid());
    const QString realPsql = QStandardPaths::findExecutable(QStringLiteral("psql"));
    ASSERT_FALSE(realPsql.isEmpty());
    const QString argLog = shim.filePath(QStringLiteral("arguments"));
    QFile script(shim.filePath(QStringLiteral("psql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\nexec '%2' \"$@\"\n")
                     .arg(argLog, realPsql)
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                          | QFileDevice::ExeOwner);

    QProcess load;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"),
               shim.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("QEB_DB_USER"), user);
    env.insert(QStringLiteral("QEB_DB_PASSWORD"), appPassword);
    env.insert(QStringLiteral("QEB_DL_USER"), dlUser);
    env.insert(QStringLiteral("QEB_DL_PASSWORD"), dlPassword);
    load.setProcessEnvironment(env);
    load.setProcessChannelMode(QProcess::MergedChannels);
    load.start(qEnvironmentVariable("QEB_SOURCE_DIR") + QStringLiteral("/scripts/load-central.sh"),
               {qEnvironmentVariable("QEB_TESTDB_DIR"), database, QStringLiteral("--no-demo")});
    ASSERT_TRUE(load.waitForFinished(240000));
    ASSERT_EQ(load.exitCode(), 0) << load.readAll().toStdString();

    QFile arguments(argLog);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    const QString seen = QString::fromLocal8Bit(arguments.readAll());
    EXPECT_TRUE(seen.contains(database)) << "psql was not watched";
    EXPECT_FALSE(seen.contains(QStringLiteral("App'Pw"))) << seen.toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("Dl'Pw"))) << seen.toStdString();

    // The licence role was made with its password whole, quotes and backslash included. It
    // may do what the licence-only logon does (the upkeep's reference rows, the office
    // heading) and nothing more: it owns nothing, creates nowhere, reads no vehicle.
    QString error;
    EXPECT_EQ(logIn(dlUser, dlPassword, &error), db::OpenStatus::Opened) << error.toStdString();
    {
        db::ConnectionParams p;
        p.host = testServerHost();
        p.database = database;
        db::Connection licence(QStringLiteral("loadcentral_licence"));
        ASSERT_EQ(licence.open(p, dlUser, dlPassword), db::OpenStatus::Opened);
        EXPECT_EQ(licence
                      .scalar(QStringLiteral(
                          "SELECT string_agg(table_name || ' ' || privilege_type, ', '"
                          " ORDER BY table_name, privilege_type)"
                          " FROM information_schema.table_privileges WHERE grantee = current_user"))
                      .toString(),
                  QStringLiteral("print_head SELECT, tpx_cardfeesmaster SELECT, "
                                 "tpx_cardfeesmaster UPDATE, tpx_menu_master DELETE, "
                                 "tpx_menu_master INSERT, tpx_menu_master SELECT, "
                                 "tpx_menu_master UPDATE, tpx_misc_cd DELETE, tpx_misc_cd INSERT, "
                                 "tpx_misc_cd SELECT, tpx_misc_cd UPDATE"));
        EXPECT_EQ(licence
                      .scalar(QStringLiteral(
                          "SELECT concat_ws(' | ', (SELECT count(*) FROM pg_class WHERE relowner ="
                          "  (SELECT oid FROM pg_roles WHERE rolname = current_user)),"
                          " (SELECT count(*) FROM pg_namespace"
                          "  WHERE has_schema_privilege(oid, 'CREATE')))"))
                      .toString(),
                  QStringLiteral("0 | 0"));
    }
    EXPECT_EQ(logIn(user, QStringLiteral("old"), &error), db::OpenStatus::Opened)
        << error.toStdString();

    db::ConnectionParams p;
    p.host = testServerHost();
    p.database = database;
    db::Connection app(QStringLiteral("loadcentral_app"));
    ASSERT_EQ(app.open(p, user, QStringLiteral("old")), db::OpenStatus::Opened);
    EXPECT_FALSE(app.scalar(QStringLiteral("SELECT rolcreaterole FROM pg_roles"
                                           " WHERE rolname = current_user"))
                     .toBool());
    // The database's owner; may the role create schemas; the schemas it owns; those it may
    // create in; the owner of the program's catalogue table.
    auto layout = [&app] {
        return app.scalar(QStringLiteral(
                   "SELECT concat_ws(' | ', pg_get_userbyid(d.datdba),"
                   " has_database_privilege(d.oid, 'CREATE'),"
                   " (SELECT coalesce(string_agg(nspname, ',' ORDER BY nspname), '-')"
                   "  FROM pg_namespace WHERE nspowner = (SELECT oid FROM pg_roles"
                   "  WHERE rolname = current_user)),"
                   " (SELECT string_agg(nspname, ',' ORDER BY nspname) FROM pg_namespace"
                   "  WHERE has_schema_privilege(oid, 'CREATE')),"
                   " (SELECT tableowner FROM pg_tables WHERE schemaname = 'public'"
                   "  AND tablename = 'tpx_menu_master'))"
                   " FROM pg_database d WHERE d.datname = current_database()"))
            .toString();
    };
    const QString confined =
        QStringLiteral("postgres | f | - | pelorin,public | %1").arg(user);
    EXPECT_EQ(layout(), confined);
    app.close();

    // A database of an older version: the role owned it and the schemas it loaded.
    superuser(QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(database, user));
    db::ConnectionParams loaded;
    loaded.host = testServerHost();
    loaded.database = database;
    db::Connection owner(QStringLiteral("loadcentral_owner"));
    ASSERT_EQ(owner.open(loaded, QStringLiteral("postgres"), {}), db::OpenStatus::Opened);
    owner.exec(QStringLiteral("ALTER SCHEMA eltra OWNER TO %1; ALTER SCHEMA rto OWNER TO %1")
                   .arg(user));
    owner.close();
    ASSERT_EQ(app.open(p, user, QStringLiteral("old")), db::OpenStatus::Opened);
    EXPECT_NE(layout(), confined);
    app.close();
    QProcess grants;
    grants.setProcessEnvironment(env);
    grants.setProcessChannelMode(QProcess::MergedChannels);
    grants.start(QStringLiteral("psql"),
                 {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                  testServerHost(), QStringLiteral("-U"), QStringLiteral("postgres"),
                  QStringLiteral("-d"), database, QStringLiteral("-v"),
                  QStringLiteral("u=") + user, QStringLiteral("-f"),
                  qEnvironmentVariable("QEB_SOURCE_DIR")
                      + QStringLiteral("/db/central/grants.sql")});
    ASSERT_TRUE(grants.waitForFinished(60000));
    ASSERT_EQ(grants.exitCode(), 0) << grants.readAll().toStdString();
    ASSERT_EQ(app.open(p, user, QStringLiteral("old")), db::OpenStatus::Opened);
    EXPECT_EQ(layout(), confined);
    app.close();
}

} // namespace
} // namespace qeb::test
