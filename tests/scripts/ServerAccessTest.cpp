// SPDX-License-Identifier: LicenseRef-QEB
// Who can reach the private server that scripts/pg.sh starts, read from the
// running test server itself.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/TestDatabase.h"

#include <QFileInfo>
#include <QUuid>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace qeb::test {
namespace {

constexpr QFileDevice::Permissions kGroupOrOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

class ServerAccess : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(superuser.open(db.params(), QStringLiteral("postgres"), {}),
                  db::OpenStatus::Opened)
            << superuser.openError().toStdString();
    }

    /// The first column of every row, one row a line.
    std::string rows(const QString &sql)
    {
        QStringList texts;
        db::Recordset rs = superuser.query(sql);
        for (; !rs.eof(); rs.moveNext())
            texts << rs.value(0).toString();
        return texts.join(QLatin1Char('\n')).toStdString();
    }

    TestDatabase db;
    db::Connection superuser{QStringLiteral("access_superuser")};
};

TEST_F(ServerAccess, SocketAndItsFoldersAreTheOwnersAlone)
{
    EXPECT_EQ(rows(QStringLiteral("SHOW unix_socket_permissions")), "0700");
    const QString socketFolder = testServerHost();
    for (const QString &folder : {socketFolder, qEnvironmentVariable("QEB_TESTDB_DIR")}) {
        SCOPED_TRACE(folder.toStdString());
        const QFileInfo info(folder);
        ASSERT_TRUE(info.isDir());
        EXPECT_EQ(int(info.permissions() & kGroupOrOthers), 0);
    }
    const QFileInfo socket(socketFolder + QStringLiteral("/.s.PGSQL.5432"));
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(int(socket.permissions() & kGroupOrOthers), 0);
}

TEST_F(ServerAccess, SuperuserOnlyByPeerForTheRunningUser)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT type || ' ' || array_to_string(user_name, ',') || ' '"
                                  " || auth_method || ' ' || coalesce(array_to_string(options, ','),"
                                  " '') FROM pg_hba_file_rules ORDER BY line_number")),
              "local postgres peer map=owner\n"
              "local all scram-sha-256 ");
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM pg_hba_file_rules WHERE error IS NOT NULL")),
              "0");

    // Only the user who started the server (and, under root, the server's own account)
    // may call himself the superuser.
    const passwd *me = getpwuid(geteuid());
    ASSERT_NE(me, nullptr);
    QStringList expected{QString::fromLocal8Bit(me->pw_name)};
    if (geteuid() == 0)
        expected << QStringLiteral("postgres");
    EXPECT_EQ(rows(QStringLiteral("SELECT sys_name FROM pg_ident_file_mappings"
                                  " WHERE map_name = 'owner' AND pg_username = 'postgres'"
                                  " ORDER BY line_number")),
              expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM pg_ident_file_mappings"
                                  " WHERE pg_username <> 'postgres' OR error IS NOT NULL")),
              "0");
}

// The program's own role may log in and use its database, nothing more: a role that
// may create roles could grant itself the server's roles and run commands there.
TEST_F(ServerAccess, EverydayRoleCannotTakeServerRoles)
{
    db::Connection everyday(QStringLiteral("access_everyday"));
    db.connect(everyday);
    EXPECT_EQ(everyday
                  .scalar(QStringLiteral("SELECT rolcreaterole OR rolsuper OR rolcreatedb"
                                         " OR rolreplication OR rolbypassrls"
                                         " FROM pg_roles WHERE rolname = current_user"))
                  .toBool(),
              false);
    for (const char *role : {"pg_execute_server_program", "pg_read_server_files",
                             "pg_write_server_files"}) {
        SCOPED_TRACE(role);
        EXPECT_THROW(everyday.exec(QStringLiteral("GRANT %1 TO %2")
                                       .arg(QLatin1String(role), TestDatabase::appUser())),
                     db::DbError);
        EXPECT_FALSE(everyday
                         .scalar(QStringLiteral("SELECT pg_has_role(current_user, ?, 'MEMBER')"),
                                 {QString::fromLatin1(role)})
                         .toBool());
    }
    // Nor is it a member of any of the server's own roles, whose names only the server gives.
    EXPECT_EQ(everyday
                  .scalar(QStringLiteral("SELECT string_agg(rolname, ',') FROM pg_catalog.pg_roles"
                                         " WHERE rolname LIKE 'pg\\_%'"
                                         " AND pg_catalog.pg_has_role(current_user, oid, 'MEMBER')"))
                  .toString(),
              QString());
    const QString name = QStringLiteral("r") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    EXPECT_THROW(everyday.exec(QStringLiteral("CREATE ROLE %1").arg(name)), db::DbError);
    EXPECT_THROW(everyday.exec(QStringLiteral("COPY (SELECT 1) TO PROGRAM 'true'")), db::DbError);
}

} // namespace
} // namespace qeb::test
