// SPDX-License-Identifier: LicenseRef-QEB
// scripts/load-central.sh against the running test server, with psql watched.
#include "platform/db/Connection.h"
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
// local user can read in the process list; the everyday role loses CREATEROLE.
TEST_F(LoadCentral, PasswordsStayOffTheCommandLine)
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

    // The licence role was made with its password whole, quotes and backslash included.
    QString error;
    EXPECT_EQ(logIn(dlUser, dlPassword, &error), db::OpenStatus::Opened) << error.toStdString();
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
    EXPECT_EQ(app.scalar(QStringLiteral("SELECT pg_get_userbyid(datdba) FROM pg_database"
                                        " WHERE datname = current_database()"))
                  .toString(),
              user);
    app.close();
}

} // namespace
} // namespace qeb::test
