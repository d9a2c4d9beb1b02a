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

#include <cstdio>
#include <utility>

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

    void superuser(const QString &sql, const QString &in = QStringLiteral("postgres"))
    {
        db::ConnectionParams p;
        p.host = testServerHost();
        p.database = in;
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

    /// The environment that makes load-central.sh create the fixture's roles with these
    /// passwords, with @p pathFirst (a folder of stand-ins) searched first for programs.
    QProcessEnvironment loadEnvironment(const QString &appPassword,
                                        const QString &dlPassword = QStringLiteral("dl"),
                                        const QString &pathFirst = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!pathFirst.isEmpty())
            env.insert(QStringLiteral("PATH"),
                       pathFirst + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("QEB_DB_USER"), user);
        env.insert(QStringLiteral("QEB_DB_PASSWORD"), appPassword);
        env.insert(QStringLiteral("QEB_DL_USER"), dlUser);
        env.insert(QStringLiteral("QEB_DL_PASSWORD"), dlPassword);
        return env;
    }

    /// A psql in @p folder that runs the shell lines @p first (its arguments in "$@", the
    /// real psql in "$real") and then the real psql with the same arguments.
    static void writePsqlShim(const QString &folder, const QString &first)
    {
        const QString realPsql = QStandardPaths::findExecutable(QStringLiteral("psql"));
        ASSERT_FALSE(realPsql.isEmpty());
        QFile script(folder + QStringLiteral("/psql"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nreal='%2'\n%1\nexec \"$real\" \"$@\"\n")
                         .arg(first, realPsql)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
    }

    /// Runs load-central.sh for the fixture's database without the demo rows, with @p more
    /// options after --no-demo; its exit code.
    int runLoad(const QProcessEnvironment &env, const QStringList &more = {})
    {
        QProcess load;
        load.setProcessEnvironment(env);
        load.setProcessChannelMode(QProcess::MergedChannels);
        load.start(qEnvironmentVariable("QEB_SOURCE_DIR")
                       + QStringLiteral("/scripts/load-central.sh"),
                   QStringList{qEnvironmentVariable("QEB_TESTDB_DIR"), database,
                               QStringLiteral("--no-demo")}
                       + more);
        if (!load.waitForFinished(240000))
            return -1;
        if (load.exitCode() != 0)
            std::fprintf(stderr, "%s\n", load.readAll().constData());
        return load.exitCode();
    }
    void load(const QProcessEnvironment &env, const QStringList &more = {})
    {
        ASSERT_EQ(runLoad(env, more), 0);
    }

    /// Applies db/central/grants.sql to the fixture's database as the server's superuser, as
    /// ./run does to a demo database that already exists.
    void applyGrants()
    {
        QProcess grants;
        grants.setProcessChannelMode(QProcess::MergedChannels);
        grants.start(QStringLiteral("psql"),
                     {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                      testServerHost(), QStringLiteral("-U"), QStringLiteral("postgres"),
                      QStringLiteral("-d"), database, QStringLiteral("-v"),
                      QStringLiteral("u=") + user, QStringLiteral("-v"),
                      QStringLiteral("du=") + dlUser, QStringLiteral("-f"),
                      qEnvironmentVariable("QEB_SOURCE_DIR")
                          + QStringLiteral("/db/central/grants.sql")});
        ASSERT_TRUE(grants.waitForFinished(60000));
        ASSERT_EQ(grants.exitCode(), 0) << grants.readAll().toStdString();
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
    const QString argLog = shim.filePath(QStringLiteral("arguments"));
    ASSERT_NO_FATAL_FAILURE(
        writePsqlShim(shim.path(), QStringLiteral("printf '%s\\n' \"$@\" >> '%1'").arg(argLog)));
    ASSERT_NO_FATAL_FAILURE(load(loadEnvironment(appPassword, dlPassword, shim.path())));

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
    ASSERT_NO_FATAL_FAILURE(applyGrants());
    ASSERT_EQ(app.open(p, user, QStringLiteral("old")), db::OpenStatus::Opened);
    EXPECT_EQ(layout(), confined);
    app.close();
}

// A server that logs every statement (as one set to log changes of roles would log theirs)
// never receives a new role's password: psql sends it only as the verifier it computes, with
// which the role logs in.
TEST_F(LoadCentral, ARolesPasswordNeverReachesTheServersLog)
{
    const QString appPassword = QStringLiteral("App'Pw-clear-71");
    const QString dlPassword = QStringLiteral("Dl\\Pw-clear-72");
    QProcessEnvironment env = loadEnvironment(appPassword, dlPassword);
    env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c log_statement=all"));
    QFile log(qEnvironmentVariable("QEB_TESTDB_DIR") + QStringLiteral("/log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const qint64 before = log.size();
    ASSERT_NO_FATAL_FAILURE(load(env));

    ASSERT_TRUE(log.seek(before));
    const QString logged = QString::fromUtf8(log.readAll());
    // The load was logged, the making of the roles among it.
    EXPECT_TRUE(logged.contains(QStringLiteral("CREATE ROLE %1 LOGIN").arg(user)));
    EXPECT_TRUE(logged.contains(QStringLiteral("PASSWORD 'SCRAM-SHA-256$")));
    for (const char *clear : {"Pw-clear-71", "Pw-clear-72"}) {
        EXPECT_EQ(logged.split(QLatin1Char('\n')).filter(QLatin1String(clear)), QStringList())
            << clear;
    }
    const std::pair<QString, QString> logIns[] = {{user, appPassword}, {dlUser, dlPassword}};
    for (const auto &[role, password] : logIns) {
        QString error;
        EXPECT_EQ(logIn(role, password, &error), db::OpenStatus::Opened) << error.toStdString();
    }
}

// The files load in a superuser's session under SET ROLE, which would run whatever another
// session of the everyday role had put in the new database meanwhile: the role cannot connect
// to it while they load, and can once the grants are in place.
TEST_F(LoadCentral, TheEverydayRoleCannotConnectWhileTheFilesLoad)
{
    QTemporaryDir shim;
    ASSERT_TRUE(shim.isValid());
    const QString tries = shim.filePath(QStringLiteral("tries"));
    // The role tries to connect as the loading begins.
    ASSERT_NO_FATAL_FAILURE(writePsqlShim(
        shim.path(),
        QStringLiteral("case \"$*\" in *'SET ROLE'*)\n"
                       "  if PGOPTIONS= PGPASSWORD=\"$QEB_DB_PASSWORD\" \"$real\" -X -q -w"
                       " -U \"$QEB_DB_USER\" -d '%1' -c 'SELECT 1' >/dev/null 2>&1\n"
                       "  then echo connected; else echo refused; fi >> '%2';;\n"
                       "esac")
            .arg(database, tries)));
    const QString password = QStringLiteral("app");
    ASSERT_NO_FATAL_FAILURE(load(loadEnvironment(password, QStringLiteral("dl"), shim.path())));
    QFile tried(tries);
    ASSERT_TRUE(tried.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(tried.readAll()), QStringLiteral("refused\n"));
    QString error;
    EXPECT_EQ(logIn(user, password, &error), db::OpenStatus::Opened) << error.toStdString();
}

// The grants are applied again by the server's superuser to a database the everyday role has
// worked in, where it may create in public: a function or operator it put there that matches
// a statement of the grants better than the catalogue's own is never called by them. Each
// plant is shown to be picked up by a session that looks in public.
TEST_F(LoadCentral, GrantsAppliedAgainCallNothingTheEverydayRolePlanted)
{
    const QString password = QStringLiteral("app");
    ASSERT_NO_FATAL_FAILURE(load(loadEnvironment(password)));
    db::ConnectionParams p;
    p.host = testServerHost();
    p.database = database;
    db::Connection app(QStringLiteral("loadcentral_planter"));
    ASSERT_EQ(app.open(p, user, password), db::OpenStatus::Opened);
    app.exec(QStringLiteral("CREATE TABLE public.planted_calls (call text)"));

    struct Plant
    {
        const char *name;
        QStringList sql;
        const char *probe; ///< a statement of the grants' kind that the plant stands in for
    };
    const Plant plants[] = {
        {"format(text, name, name)",
         {QStringLiteral("CREATE FUNCTION public.format(text, name, name) RETURNS text"
                         " LANGUAGE plpgsql AS $$ BEGIN INSERT INTO public.planted_calls"
                         "  VALUES (current_user || ' format(text, name, name)');"
                         " RETURN pg_catalog.format($1, $2, $3); END $$")},
         "SELECT format('ALTER DATABASE %I OWNER TO %I', current_database(), current_user)"},
        {"!~ (name, name)",
         {QStringLiteral("CREATE FUNCTION public.planted_no_match(name, name) RETURNS boolean"
                         " LANGUAGE plpgsql AS $$ BEGIN INSERT INTO public.planted_calls"
                         "  VALUES (current_user || ' !~ (name, name)');"
                         " RETURN NOT pg_catalog.textregexeq($1::text, $2::text); END $$"),
          QStringLiteral("CREATE OPERATOR public.!~ (LEFTARG = name, RIGHTARG = name,"
                         " FUNCTION = public.planted_no_match)")},
         "SELECT nspname !~ '^pg_' FROM pg_namespace WHERE nspname = 'public'"},
    };
    for (const Plant &plant : plants) {
        for (const QString &statement : plant.sql)
            app.exec(statement);
    }

    // The licence role's table rights are taken away, so that the grants give them again.
    superuser(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %1").arg(dlUser),
              database);
    ASSERT_NO_FATAL_FAILURE(applyGrants());
    auto calls = [&app](const QString &who) {
        return app
            .scalar(QStringLiteral("SELECT coalesce(string_agg(call, ', ' ORDER BY call), '-')"
                                   " FROM public.planted_calls WHERE starts_with(call, $1)"),
                    {who + QLatin1Char(' ')})
            .toString();
    };
    EXPECT_EQ(calls(QStringLiteral("postgres")), QStringLiteral("-"));
    EXPECT_TRUE(app.scalar(QStringLiteral("SELECT has_table_privilege($1, 'public.tpx_misc_cd',"
                                          " 'INSERT')"),
                           {dlUser})
                    .toBool());

    for (const Plant &plant : plants) {
        SCOPED_TRACE(plant.name);
        app.exec(QStringLiteral("TRUNCATE public.planted_calls"));
        app.scalar(QString::fromLatin1(plant.probe));
        EXPECT_EQ(calls(user), user + QLatin1Char(' ') + QLatin1String(plant.name));
    }
    app.close();
}

// On an office's database the licence system's log-in owns its schema and tables: the grants
// leave it so, let the program's role read and write them and create there, and the logon's
// check lets both log-ins in, weighed with the owners of what the program names.
TEST_F(LoadCentral, GrantsKeepTheCentralSystemsTablesTheirsAndLetTheProgramsRoleUseThem)
{
    ASSERT_NO_FATAL_FAILURE(load(loadEnvironment(QStringLiteral("app"))));
    ASSERT_NO_FATAL_FAILURE(
        superuser(QStringLiteral("ALTER SCHEMA pelorin OWNER TO %1;"
                                 "ALTER TABLE pelorin.ddlicense OWNER TO %1;"
                                 "ALTER TABLE pelorin.usr OWNER TO %1")
                      .arg(dlUser),
                  database));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(applyGrants());
    }
    db::ConnectionParams p;
    p.host = testServerHost();
    p.database = database;
    db::Connection admin(QStringLiteral("loadcentral_grants_admin"));
    ASSERT_EQ(admin.open(p, QStringLiteral("postgres"), {}), db::OpenStatus::Opened);
    EXPECT_EQ(admin
                  .scalar(QStringLiteral(
                      "SELECT concat_ws(' | ', pg_get_userbyid(n.nspowner),"
                      " (SELECT pg_get_userbyid(relowner) FROM pg_class"
                      "  WHERE oid = 'pelorin.ddlicense'::regclass),"
                      " has_table_privilege(?, 'pelorin.ddlicense',"
                      "  'SELECT, INSERT, UPDATE, DELETE'),"
                      " has_schema_privilege(?, 'pelorin', 'CREATE'))"
                      " FROM pg_namespace n WHERE n.nspname = 'pelorin'"),
                          {user, user})
                  .toString(),
              QStringLiteral("%1 | %1 | t | t").arg(dlUser));
    const db::ProgramObjects program{
        {QStringLiteral("tpx_misc_cd"), QStringLiteral("tpx_menu_master"),
         QStringLiteral("print_head"), QStringLiteral("pelorin.ddlicense"),
         QStringLiteral("pelorin.usr")},
        {QStringLiteral("pelorin")}};
    for (const auto &[name, password] : {std::pair{user, QStringLiteral("app")},
                                         std::pair{dlUser, QStringLiteral("dl")}}) {
        SCOPED_TRACE(name.toStdString());
        db::Connection cnn(QStringLiteral("loadcentral_grants_login"));
        EXPECT_EQ(cnn.open(p, name, password, db::SearchPath::Server, db::LogIn::Ordinary, program),
                  db::OpenStatus::Opened)
            << cnn.openError().toStdString();
    }
}

// The files hold the office's tables as the program needs them and nothing more: the code
// tables and the licence system's users, applications and classes keep no key, the change
// columns are owner_admin's alone (the change history reads them there), the postal fee of the
// collections is left to the upkeep at connect, and the trigram extension with its indexes is
// speed an office may add: --speed (what the benchmarks load) adds both. An option the script
// does not know stops it before it touches anything.
TEST_F(LoadCentral, TheSchemaHoldsTheOfficesTablesAndSpeedOnlyWhenAsked)
{
    const QProcessEnvironment env = loadEnvironment(QStringLiteral("app"));
    const auto ask = [&](const QString &sql) {
        db::ConnectionParams p;
        p.host = testServerHost();
        p.database = database;
        db::Connection app(QStringLiteral("loadcentral_schema"));
        EXPECT_EQ(app.open(p, user, QStringLiteral("app")), db::OpenStatus::Opened);
        const QString found = app.scalar(sql).toString();
        app.close();
        return found;
    };
    const auto speed = [&] {
        return ask(QStringLiteral(
            "SELECT concat_ws(' | ',"
            " (SELECT count(*) FROM pg_extension WHERE extname = 'pg_trgm'),"
            " (SELECT string_agg(indexname, ',' ORDER BY indexname) FROM pg_indexes"
            "  WHERE tablename = 'owner' AND indexdef LIKE '%gin_trgm_ops%'))"));
    };
    ASSERT_NO_FATAL_FAILURE(load(env));
    EXPECT_EQ(speed(), QStringLiteral("0"));
    EXPECT_EQ(ask(QStringLiteral(
                  "SELECT concat_ws(' | ',"
                  " (SELECT coalesce(string_agg(t.name, ',' ORDER BY t.name), '-')"
                  "  FROM (SELECT c.conrelid::regclass::text AS name FROM pg_constraint c"
                  "   WHERE c.contype IN ('p', 'u')) t WHERE t.name IN ('fuel', 'maker',"
                  "   'vhclass_cd', 'bd_type', 'transaction_mast', 'role_master', 'tax_slab_parm',"
                  "   'pelorin.usr', 'pelorin.inward', 'pelorin.veclass')),"
                  " (SELECT string_agg(table_name || '.' || column_name, ','"
                  "   ORDER BY table_name, column_name) FROM information_schema.columns"
                  "  WHERE table_schema = 'public' AND column_name IN ('reason', 'change_by',"
                  "   'change_on', 'changed_data') AND table_name IN ('owner', 'owner_noc',"
                  "   'verify_owner', 'owner_admin')),"
                  " (SELECT count(*) FROM information_schema.columns"
                  "  WHERE table_name = 'tpx_arrear_tax_collection' AND column_name = 'pfeeamount'))")),
              QStringLiteral("- | owner_admin.change_by,owner_admin.change_on,"
                             "owner_admin.changed_data,owner_admin.reason | 0"));
    ASSERT_NO_FATAL_FAILURE(load(env, {QStringLiteral("--speed")}));
    const QString added = QStringLiteral("1 | owner_add1_trgm_idx,owner_chasi_trgm_idx,"
                                         "owner_eng_trgm_idx,owner_name_trgm_idx");
    EXPECT_EQ(speed(), added);
    EXPECT_EQ(runLoad(env, {QStringLiteral("--fast")}), 2);
    EXPECT_EQ(speed(), added);
}

} // namespace
} // namespace qeb::test
