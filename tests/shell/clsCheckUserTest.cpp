// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/clsCheckUser.h"

#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QUuid>

#include <optional>
#include <gtest/gtest.h>

using qeb::shell::clsCheckUser;
using qeb::shell::UserAdminOutcome;
using Refusal = qeb::shell::UserAdminOutcome::Refusal;

namespace {

// Checks clsCheckUser against a real PostgreSQL test database: log-in queries, writes to the user
// tables, and the administration of database roles. The class is built on two connections: main
// carries the program's own role, while test is opened by the class with whatever log-in an
// administrator types. Tests call the class, judge the returned UserAdminOutcome with
// doneOutcome() or refusedAs(), then read the tables or the role catalogue back through main.
// Tests that manage roles call makeAdministrator() first, and TearDown() removes that role again.
testing::AssertionResult doneOutcome(const UserAdminOutcome &outcome)
{
    if (outcome.done())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "refused " << int(outcome.refusal) << ": "
                                       << outcome.text().toStdString();
}

// Compares only the kind of refusal. A test that also cares about the wording checks text() or
// reason itself, because several kinds show a fixed text whatever the server said.
testing::AssertionResult refusedAs(const UserAdminOutcome &outcome, Refusal refusal)
{
    if (outcome.refusal == refusal)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected refusal " << int(refusal) << ", got "
                                       << int(outcome.refusal) << ": "
                                       << outcome.text().toStdString();
}

// The answers as a window would show them.
TEST(UserAdminOutcomeText, GivesTheFixedTextOrTheReasonWhereItBelongs)
{
    // A default outcome counts as success. NoUser shows its reason if there is one and "No User"
    // otherwise, and Failed shows the reason itself. CannotAdd, UpdateError and DbError keep their
    // fixed text even with a reason set, so "role exists" comes out as "Cannot Add".
    const struct
    {
        UserAdminOutcome outcome;
        const char *text;
    } cases[] = {
        {{}, "success"},
        {{Refusal::NoUser, {}}, "No User"},
        {{Refusal::NoUser, QStringLiteral("no user")}, "no user"},
        {{Refusal::ConnectionError, {}}, "Connection Error"},
        {{Refusal::CannotAdd, QStringLiteral("role exists")}, "Cannot Add"},
        {{Refusal::UpdateError, QStringLiteral("denied")}, "Update Error"},
        {{Refusal::DbError, QStringLiteral("lost")}, "DB Error"},
        {{Refusal::Failed, QStringLiteral("duplicate key")}, "duplicate key"},
        {{Refusal::NotSupported, {}}, "This database type is not supported."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.outcome.text().toStdString(), c.text);
}

class CheckUser : public testing::Test
{
protected:
    // Only main is opened here. The class opens test itself when a call brings an administrator's
    // log-in.
    void SetUp() override { db.connect(main); }

    void TearDown() override
    {
        // The administrator's session has to end before its role is taken away.
        test.close();
        if (!admin.isEmpty()) {
            // PostgreSQL refuses to drop a role that still holds privileges, and
            // makeAdministrator() grants some on the database and on schema public. DROP OWNED
            // clears these first; the other way round, DROP ROLE would fail.
            db.adminExec(QStringLiteral("DROP OWNED BY %1").arg(admin));
            db.adminExec(QStringLiteral("DROP ROLE %1").arg(admin));
        }
    }

    /// The log-in a database administrator types: a role that may create roles, acts for
    /// the program's role, which itself may not, and may pass on connecting to the database
    /// and creating in its public schema, which the server's superuser owns. Dropped after
    /// the test.
    void makeAdministrator()
    {
        // Roles belong to the whole server and not to one database, so a fixed name could collide
        // with another run. The result is "adm" and twelve lower-case hex digits, which is why the
        // statements can use it without quotes.
        admin = QStringLiteral("adm") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        db.adminExec(QStringLiteral("CREATE ROLE %1 LOGIN CREATEROLE PASSWORD '%2' IN ROLE %3;"
                                    "GRANT CONNECT ON DATABASE %4 TO %1 WITH GRANT OPTION;"
                                    "GRANT USAGE, CREATE ON SCHEMA public TO %1 WITH GRANT OPTION")
                         .arg(admin, adminPassword, qeb::test::TestDatabase::appUser(),
                              db.name()));
    }

    // The order of these members matters. They are destroyed in reverse, so the class goes first,
    // then the two connections, and the database last. Both connections also have to exist before
    // users is built from them.
    qeb::test::TestDatabase db;
    QString admin;
    const QString adminPassword = QStringLiteral("Adm1n-typed");
    qeb::db::Connection main{QStringLiteral("checkuser_main")};
    qeb::db::Connection test{QStringLiteral("checkuser_test")};
    clsCheckUser users{main, test};

    // Reads through main, so after a role call, which works on test, the answer comes from a
    // different session and shows what was really committed.
    QString scalar(const QString &sql, const qeb::db::Params &params = {})
    {
        return main.scalar(sql, params).toString();
    }
};

// A password text and the digest expected for it, in lower-case hex.
struct Digest
{
    const char *text;
    const char *md5;
};

class MD5 : public testing::TestWithParam<Digest>
{
};

TEST_P(MD5, GivesThirtyTwoHexDigitsOfTheUnalteredText)
{
    EXPECT_EQ(clsCheckUser::MD5String(QString::fromLatin1(GetParam().text)).toStdString(),
              GetParam().md5);
}

// Names are taken by position, so they have to stay in the order of the Values list below. A
// digest added there needs a name here too, or the index runs past the end of the array.
std::string digestName(const testing::TestParamInfo<Digest> &info)
{
    static const char *const names[] = {"Empty", "Plain", "TrailingBlank", "Capitals"};
    return names[info.index];
}

// The last two texts differ from "admin123" only by a trailing blank and by capitals, yet each has
// a digest of its own. Trimming or changing case before hashing would therefore fail here.
INSTANTIATE_TEST_SUITE_P(
    Texts, MD5,
    testing::Values(Digest{"", "d41d8cd98f00b204e9800998ecf8427e"},
                    Digest{"admin123", "0192023a7bbd73250516f069df18b500"},
                    Digest{"admin123 ", "65d4b97ee2eaf54dde2e5404f57d559f"},
                    Digest{"ADMIN123", "3f7caa3d471688b704b73e9a77b1107f"}),
    digestName);

TEST_F(CheckUser, LoginQueryFindsTheUserByIdAndDigestInEitherCase)
{
    const QString digest = clsCheckUser::MD5String(QStringLiteral("admin123"));
    qeb::db::Recordset rs = users.getAllAppUsers(QStringLiteral("ADMIN"), digest);
    ASSERT_TRUE(rs.isOpen());
    EXPECT_GT(rs.recordCount(), 0);
    EXPECT_EQ(rs.text(QStringLiteral("USER_ID")), QStringLiteral("ADMIN"));
    // The digest is matched in either case, so one written with capital hex digits finds the user
    // as well. The user id gets no such leniency: "admin" is among the refused log-ins below.
    EXPECT_GT(users.getAllAppUsers(QStringLiteral("ADMIN"), digest.toUpper()).recordCount(), 0);
}

// The parameter is a user id and a password as typed; the test makes the digest.
// WithParamInterface adds the parameter to the existing CheckUser fixture, which already derives
// from testing::Test.
class LoginRefused : public CheckUser, public testing::WithParamInterface<std::pair<const char *,
                                                                                    const char *>>
{
};

TEST_P(LoginRefused, GivesNoRow)
{
    const QString user = QString::fromLatin1(GetParam().first);
    const QString password = QString::fromLatin1(GetParam().second);
    qeb::db::Recordset rs = users.getAllAppUsers(user, clsCheckUser::MD5String(password));
    // A failed query must not pass for a refused log-in. The set has to be open first, and only
    // then does having no row mean that the user was turned away.
    ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
    EXPECT_TRUE(rs.eof());
}

// Taken by position like digestName(), so the eight names follow the order of the eight pairs
// below.
std::string refusedName(const testing::TestParamInfo<std::pair<const char *, const char *>> &info)
{
    static const char *const names[] = {"WrongPassword", "UnknownUser", "LeadingBlank",
                                        "LowerCaseId", "TrailingBlankInPassword",
                                        "NoPermission", "QuoteInUserId", "CommentInUserId"};
    return names[info.index];
}

// In the last two cases the user id carries quotes and SQL of its own. Joined into the statement
// as typed, it would change the condition; as a plain value it is just an id that nobody has.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRefused,
    testing::Values(std::pair{"ADMIN", "wrong"}, std::pair{"NOBODY", "admin123"},
                    std::pair{" ADMIN", "admin123"}, std::pair{"admin", "admin123"},
                    std::pair{"ADMIN", "admin123 "}, std::pair{"NOPERM", "noperm123"},
                    std::pair{"ADMIN' OR '1'='1", "x"},
                    std::pair{"x' OR USERS.USER_ID IS NOT NULL --", "x"}),
    refusedName);

TEST_F(CheckUser, LoginQueryWithoutPasswordOrUserListsRows)
{
    EXPECT_GT(users.getAllAppUsers(QStringLiteral("CASHIER1")).recordCount(), 0);
    qeb::db::Recordset all = users.getAllAppUsers();
    ASSERT_GT(all.recordCount(), 1);
    QString previous;
    // A null QString sorts before every id, so the first comparison holds. Less-or-equal lets the
    // same id stand on neighbouring rows, while an id smaller than the one before it fails.
    for (all.moveFirst(); !all.eof(); all.moveNext()) {
        const QString id = all.text(QStringLiteral("user_id"));
        EXPECT_LE(previous, id);
        previous = id;
    }
}

TEST_F(CheckUser, CheckUserReadsOldRightsOrUsersById)
{
    EXPECT_EQ(users.checkUser(QStringLiteral("ADMIN"), QStringLiteral("admin123")).recordCount(),
              1);
    EXPECT_EQ(users.checkUser(QStringLiteral("ADMIN"), QStringLiteral("nope")).recordCount(), 0);
    EXPECT_EQ(users.checkUser(QStringLiteral("CLERK1"), QStringLiteral("x")).recordCount(), 1);
}

// The value is stored exactly as passed, with no hashing on the way. A caller that wants the user
// to log in through getAllAppUsers(), which compares a digest, has to run MD5String() first. The
// apostrophe shows that the text is not broken by quoting.
TEST_F(CheckUser, ChangePasswordStoresTheValueAsPassed)
{
    EXPECT_TRUE(doneOutcome(users.changePassword(QStringLiteral("CLERK1"), QStringLiteral("it's"))));
    EXPECT_EQ(scalar(QStringLiteral("select password from users where user_id='CLERK1'")),
              QStringLiteral("it's"));
}

TEST_F(CheckUser, AddAppUserWritesUserAndPermissionsOrNothing)
{
    // Permissions come as one text separated by #, with the number to store beside it. Here three
    // names are given and 2 is asked, so two rows are written and the third name is left out.
    EXPECT_TRUE(doneOutcome(users.addAppUser(QStringLiteral("NEW1"), QStringLiteral("d"),
                               QStringLiteral("CASH_COUNTER#FITNESS#APPROVAL"), 2,
                               QStringLiteral("ADMIN"), true, {}, true)));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from usr_permissions where user_id='NEW1'")),
              QStringLiteral("2"));
    // In SQL, null joined with a text gives null, so coalesce makes the missing comment visible.
    // "<null>Y" thus says two things: an empty comment is stored as null, and the approve flag was
    // set.
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(comments,'<null>') || approve from users "
                                    "where user_id='NEW1'")),
              QStringLiteral("<null>Y"));

    // More permissions asked than given (an empty text gives none): everything is taken back.
    for (const auto &[given, asked] : {std::pair{QStringLiteral("A"), 3}, {QString(), 1}}) {
        // The first round asks for 3 and gives only "A", the second asks for 1 and gives none.
        const UserAdminOutcome result = users.addAppUser(QStringLiteral("NEW1"), {}, given, asked,
                                                         QStringLiteral("ADMIN"), false);
        EXPECT_TRUE(refusedAs(result, Refusal::Failed)) << asked;
        // The two rows of the first successful call must still be there. A failed call therefore
        // has to undo any removal of old permissions as well as its own inserts.
        EXPECT_EQ(
            scalar(QStringLiteral("select count(*) from usr_permissions where user_id='NEW1'")),
            QStringLiteral("2"));
    }

    EXPECT_TRUE(doneOutcome(users.addAppUser(QStringLiteral("NEW1"), {}, {}, 0, QStringLiteral("ADMIN"), false,
                               QStringLiteral("O'Neil"))));
    // The text reads as comment "O'Neil", approve "N" and password "d". The password is the one
    // from the first call, so an empty password leaves the stored one alone, while approve falls
    // back to N when it is not passed.
    EXPECT_EQ(scalar(QStringLiteral("select comments || approve || password from users "
                                    "where user_id='NEW1'")),
              QStringLiteral("O'NeilNd"));
    // A count of 0 is a valid request and not an error: it takes away the permissions the user
    // had.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from usr_permissions where user_id='NEW1'")),
              QStringLiteral("0"));
}

TEST_F(CheckUser, UpdateAppUserCascadesAdministratorAndOperator)
{
    // Twelve rights read as one text of Y and N, the administrator first, the operator second and
    // the single rights after them.
    const QString rights = QStringLiteral(
        "select administrator||operator||registration||cash||backlog||tax||permit||fitness||"
        "challan||certificates||statements||reports from allusers where username='CASHIER1'");
    EXPECT_TRUE(doneOutcome(users.updateAppUser(QStringLiteral("CASHIER1"), {}, {}, 0, -1, 0, 0, 0, 0, 0, 0, 1)));
    // The first letter stays N while the second and all ten after it turn to Y, although most
    // flags passed were 0. The operator right brings every single right with it.
    EXPECT_EQ(scalar(rights), QStringLiteral("NYYYYYYYYYYY"));
    EXPECT_TRUE(doneOutcome(users.updateAppUser(QStringLiteral("CASHIER1"), QStringLiteral("x"), {}, 0, 0, 0, 0,
                                  0, -1, 0, 0, -1, 0, 0, -1)));
    EXPECT_EQ(scalar(rights), QStringLiteral("NNYYYYYYYYNY"));
    // The call above passed "x" as its second argument, yet the stored password is still cash123:
    // this method changes rights and leaves the password alone.
    EXPECT_EQ(scalar(QStringLiteral("select password from allusers where username='CASHIER1'")),
              QStringLiteral("cash123"));
    EXPECT_TRUE(doneOutcome(users.updateAppUser(QStringLiteral("CASHIER1"), {}, {}, -1, -1, -1, -1, -1, 1)));
    EXPECT_EQ(scalar(rights), QStringLiteral("YYYYYYYYYYYY"));
    EXPECT_TRUE(refusedAs(users.updateAppUser(QStringLiteral("NOBODY")), Refusal::NoUser));
}

TEST_F(CheckUser, DeleteAppUserAndCashClose)
{
    // Date and flag are read as one text, so a single comparison shows which of the two a call has
    // changed.
    const QString closed = QStringLiteral(
        "select to_char(close_cash_dt,'YYYY-MM-DD')||close_cash from users where user_id='CASHIER2'");
    EXPECT_TRUE(doneOutcome(users.UpdateCashClose(QStringLiteral("CASHIER2"), QStringLiteral("05-Mar-2024"),
                                    QStringLiteral("Y"), QStringLiteral("wrong close"),
                                    QStringLiteral("ADMIN"))));
    EXPECT_EQ(scalar(closed),
              QStringLiteral("2024-03-05Y"));
    // The first call gave a reason and the name of the user who acted, and this leaves one row in
    // user_reopen.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from user_reopen where user_id='CASHIER2'")),
              QStringLiteral("1"));
    EXPECT_TRUE(doneOutcome(users.UpdateCashClose(QStringLiteral("CASHIER2"), QStringLiteral("not a date"),
                                    QStringLiteral("N"))));
    // A text that cannot be read as a date leaves the stored date as it was, while the flag still
    // goes from Y to N. The call counts as done.
    EXPECT_EQ(scalar(closed),
              QStringLiteral("2024-03-05N"));

    EXPECT_TRUE(doneOutcome(users.deleteAppUser(QStringLiteral("CLERK1"))));
    // Deleting the user takes the user's permission rows along, so none are left without an owner.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from usr_permissions "
                                    "where user_id='CLERK1'")),
              QStringLiteral("0"));
}

// An UPDATE or DELETE that meets no row is no error to the server, so the class has to notice it
// and answer NoUser. The two counts at the end make sure that no permission or reopen row was left
// behind for the missing user.
TEST_F(CheckUser, WritesToAUserWhoIsNotThereSaySoAndStoreNothing)
{
    const QString nobody = QStringLiteral("NOBODY");
    EXPECT_TRUE(refusedAs(users.changePassword(nobody, QStringLiteral("x")), Refusal::NoUser));
    EXPECT_TRUE(refusedAs(users.addAppUser(nobody, {}, QStringLiteral("CASH_COUNTER"), 1,
                                           QStringLiteral("ADMIN"), true),
                          Refusal::NoUser));
    EXPECT_TRUE(refusedAs(users.UpdateCashClose(nobody, QStringLiteral("05-Mar-2024"),
                                                QStringLiteral("Y"), QStringLiteral("reason"),
                                                QStringLiteral("ADMIN")),
                          Refusal::NoUser));
    EXPECT_TRUE(refusedAs(users.deleteAppUser(nobody), Refusal::NoUser));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from usr_permissions where user_id='NOBODY'")),
              QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from user_reopen where user_id='NOBODY'")),
              QStringLiteral("0"));
}

// The numbers are those of the test data: three roles, five menus, three of them for role 3. A
// change to that data has to be followed here.
TEST_F(CheckUser, ListsRolesMenusAndRoleOneUsers)
{
    EXPECT_EQ(users.getAllRoles().recordCount(), 3);
    EXPECT_EQ(users.getMenus(3).recordCount(), 3);
    qeb::db::Recordset all = users.getMenus();
    ASSERT_EQ(all.recordCount(), 5);
    EXPECT_EQ(all.text(QStringLiteral("menu_name")), QStringLiteral("Approval of Transactions"));
    // Unlike getAllAppUsers(), this lists only the users of role one, which in the test data is
    // ADMIN alone.
    qeb::db::Recordset admins = users.getAllUsers();
    ASSERT_EQ(admins.recordCount(), 1);
    EXPECT_EQ(admins.text(QStringLiteral("user_id")), QStringLiteral("ADMIN"));
}

TEST_F(CheckUser, DatabaseRolesAreCreatedChangedAndDroppedWithQuotedNames)
{
    // The methods with Oracle in their names work on PostgreSQL roles here. They take the
    // connection text of the test database together with the administrator's log-in.
    const QString cnn = db.params().toString();
    makeAdministrator();
    const QString &pwd = adminPassword;
    // A name and a password that would break a statement joined as typed.
    const QString role = QStringLiteral("t%1 x\"; drop")
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    EXPECT_EQ(users.getDbNameOracle(admin, pwd, cnn), std::optional<QString>(db.name()));
    // A log-in that fails gives no value at all, which a caller can tell apart from a database
    // name.
    EXPECT_EQ(users.getDbNameOracle(admin, QStringLiteral("bad"), cnn), std::nullopt);
    EXPECT_TRUE(doneOutcome(users.addUserOracle(admin, pwd, cnn, role, QStringLiteral("pa'ss"), {}, {}, false,
                                  true, true)));
    std::optional<qeb::db::Recordset> roles = users.getUserDetailsOracle(role, admin, pwd, cnn);
    ASSERT_TRUE(roles.has_value());
    ASSERT_EQ(roles->recordCount(), 1);
    EXPECT_EQ(roles->text(QStringLiteral("granted_role")), qeb::test::TestDatabase::appUser());
    // Logging in as the new role is the real proof that the password, apostrophe included, arrived
    // unchanged; the catalogue alone could not show it.
    qeb::db::Connection as(QStringLiteral("checkuser_newrole"));
    EXPECT_EQ(as.open(db.params(), role, QStringLiteral("pa'ss")), qeb::db::OpenStatus::Opened);
    as.close();

    // The refusal shows its fixed text; the server's reason stays with it.
    const UserAdminOutcome again = users.addUserOracle(admin, pwd, cnn, role, QStringLiteral("x"), {}, {},
                                              false, false, false);
    EXPECT_TRUE(refusedAs(again, Refusal::CannotAdd));
    EXPECT_EQ(again.text(), QStringLiteral("Cannot Add"));
    EXPECT_TRUE(again.reason.contains(QStringLiteral("already exists"))) << again.text().toStdString();
    // A name of one character is answered with NoUser, the same as in the test of the other server
    // type, where no log-in is given at all.
    EXPECT_TRUE(refusedAs(users.upDateUserOracle(admin, cnn, pwd, QStringLiteral("x")),
                          Refusal::NoUser));
    EXPECT_TRUE(doneOutcome(users.upDateUserOracle(admin, cnn, pwd, role, QStringLiteral("new'pw"))));
    EXPECT_EQ(as.open(db.params(), role, QStringLiteral("new'pw")), qeb::db::OpenStatus::Opened);
    as.close();
    // A password beyond ASCII is prepared as the server's client library prepares it.
    const QString accented = QString::fromUtf16(u"p\u00e4ss\ufb01");
    // The text holds the single character U+FB01, which SASLprep turns into the two letters f and
    // i. The client does this at log-in, so a verifier made from the raw text would not match and
    // the open below would fail.
    EXPECT_TRUE(doneOutcome(users.upDateUserOracle(admin, cnn, pwd, role, accented)));
    EXPECT_EQ(as.open(db.params(), role, accented), qeb::db::OpenStatus::Opened);
    as.close();
    EXPECT_TRUE(doneOutcome(users.deleteDbUser(role, admin, pwd, cnn)));
    // The role is gone by now, so the second drop is refused by the server and reported as Failed.
    EXPECT_TRUE(refusedAs(users.deleteDbUser(role, admin, pwd, cnn), Refusal::Failed));
}

// Role administration runs only on the log-in the administrator types: the program's
// own role, whose password every workstation keeps, is refused by the server, and
// dropping a role takes the typed log-in like adding and changing one.
TEST_F(CheckUser, RolesAreAdministeredOnlyWithTheTypedLogIn)
{
    const QString cnn = db.params().toString();
    makeAdministrator();
    const QString everyday = qeb::test::TestDatabase::appUser();
    const QString everydayPassword = qeb::test::TestDatabase::appPassword();
    const QString role = QStringLiteral("victim") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    // Asks the catalogue through main, with the name bound as a value, so the answer does not
    // depend on the session that made the change.
    auto exists = [&] {
        return scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = ?"), {role})
               == QStringLiteral("1");
    };

    const UserAdminOutcome added = users.addUserOracle(everyday, everydayPassword, cnn, role,
                                              QStringLiteral("pw"), {}, {}, false, true, false);
    EXPECT_TRUE(refusedAs(added, Refusal::CannotAdd));
    EXPECT_EQ(added.text(), QStringLiteral("Cannot Add"));
    EXPECT_FALSE(exists());
    // An ASSERT, because the rest of the test needs this role to be there; without it the later
    // refusals would prove nothing.
    ASSERT_TRUE(doneOutcome(users.addUserOracle(admin, adminPassword, cnn, role, QStringLiteral("pw"), {}, {},
                                  false, true, false)));

    // The order of arguments differs between these methods, and as they are all texts the compiler
    // will not notice a mix-up. addUserOracle takes name, password, connection, role;
    // upDateUserOracle takes name, connection, password, role; deleteDbUser takes role, name,
    // password, connection.
    const UserAdminOutcome updated = users.upDateUserOracle(everyday, cnn, everydayPassword, role,
                                                   QStringLiteral("other"));
    EXPECT_TRUE(refusedAs(updated, Refusal::UpdateError));
    EXPECT_EQ(updated.text(), QStringLiteral("Update Error"));

    // The two log-ins fail at different points. A wrong password never gets a session, so the
    // answer is ConnectionError. The program's own role does connect, and only the DROP is
    // refused, so the answer is Failed with the server's text.
    struct
    {
        const char *what;
        QString name;
        QString password;
        bool refusedAtConnect;
    } refused[] = {
        {"a wrong typed password", admin, QStringLiteral("wrong"), true},
        {"the program's own log-in", everyday, everydayPassword, false},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.what);
        const UserAdminOutcome answer = users.deleteDbUser(role, r.name, r.password, cnn);
        if (r.refusedAtConnect) {
            EXPECT_TRUE(refusedAs(answer, Refusal::ConnectionError));
        } else {
            EXPECT_TRUE(refusedAs(answer, Refusal::Failed));
            EXPECT_TRUE(answer.text().contains(QStringLiteral("permission denied"))) << answer.text().toStdString();
        }
        EXPECT_TRUE(exists());
    }
    EXPECT_TRUE(doneOutcome(users.deleteDbUser(role, admin, adminPassword, cnn)));
    EXPECT_FALSE(exists());
    // The drop ran as the administrator; the program's connection is still its own role.
    EXPECT_EQ(test.scalar(QStringLiteral("SELECT current_user")).toString(), admin);
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_user")), everyday);
}

// With every statement logged, the server's log never holds a typed role
// password: only its verifier is sent, and a refused change rolls back whole.
TEST_F(CheckUser, RolePasswordsNeverReachTheServerInClear)
{
    const QString cnn = db.params().toString();
    makeAdministrator();
    const QString &pwd = adminPassword;
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString role = QStringLiteral("logged") + tag;
    const QString first = QStringLiteral("Clear1-") + tag;
    const QString second = QStringLiteral("Clear2-") + tag;
    // Such a setting reaches only sessions that start after it. It works here because the class
    // opens test later, with the first role call; main was connected before and is not affected.
    db.adminExec(QStringLiteral("ALTER DATABASE %1 SET log_statement = 'all'").arg(db.name()));
    QFile log(qEnvironmentVariable("QEB_TESTDB_DIR") + QStringLiteral("/log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    // The log belongs to the whole server, so reading starts at its present end and sees only what
    // is written from here on.
    log.seek(log.size());

    EXPECT_TRUE(doneOutcome(users.addUserOracle(admin, pwd, cnn, role, first, {}, {}, true, true, false)));
    EXPECT_TRUE(doneOutcome(users.upDateUserOracle(admin, cnn, pwd, role, second, true, true, false)));
    qeb::db::Connection as(QStringLiteral("checkuser_logged"));
    EXPECT_EQ(as.open(db.params(), role, second), qeb::db::OpenStatus::Opened);
    as.close();
    // A grant the server refuses (a circle of memberships) takes the password
    // change back with it.
    db.adminExec(QStringLiteral("GRANT %1 TO %2").arg(role, qeb::test::TestDatabase::appUser()));
    // The last flag asks for membership in the program's role, which has just become a member of
    // this role itself. PostgreSQL refuses such a circle, and this makes the change fail after a
    // new password was asked for.
    const UserAdminOutcome refused =
        users.upDateUserOracle(admin, cnn, pwd, role, first, false, false, true);
    EXPECT_TRUE(refusedAs(refused, Refusal::UpdateError));
    EXPECT_EQ(refused.text(), QStringLiteral("Update Error"));
    // The second password still opens a session, so the first one, asked for in the refused call,
    // was not kept.
    EXPECT_EQ(as.open(db.params(), role, second), qeb::db::OpenStatus::Opened);
    as.close();
    test.close();

    const QByteArray written = log.readAll();
    // Without this check an empty log would satisfy the two that follow.
    EXPECT_TRUE(written.contains("CREATE ROLE")) << "statements were not logged";
    EXPECT_FALSE(written.contains(first.toUtf8()));
    EXPECT_FALSE(written.contains(second.toUtf8()));
    // What the administrator granted only the administrator takes back.
    EXPECT_TRUE(doneOutcome(users.deleteDbUser(role, admin, pwd, cnn)));
}

// The program's role may create objects only where its upkeep creates tables. A function it
// puts there under the name of one of the server's own (a probe once made the everyday role a
// member of the role that runs server programs this way) never runs on the administrator's
// session, whatever the administrator does through the class.
TEST_F(CheckUser, FunctionsPlantedByTheProgramsRoleNeverRunForTheAdministrator)
{
    const QString cnn = db.params().toString();
    const QString everyday = qeb::test::TestDatabase::appUser();
    makeAdministrator();
    // The membership would belong to a role of the whole server and outlive this test's database,
    // so it is revoked even when an ASSERT leaves the test early. A destructor that lets an
    // exception out ends the program, hence the catch.
    struct Cleanup
    {
        qeb::test::TestDatabase &db;
        QString role;
        ~Cleanup()
        {
            try {
                db.adminExec(QStringLiteral("REVOKE pg_execute_server_program FROM %1").arg(role));
            } catch (...) {
                // The membership is what the test looks for; nothing to undo without it.
            }
        }
    } cleanup{db, everyday};
    auto gained = [&] {
        return scalar(QStringLiteral("SELECT pg_has_role(?, 'pg_execute_server_program', "
                                     "'MEMBER')"),
                      {everyday})
               == QStringLiteral("true");
    };
    // Were the role a member already, the same question at the end could not tell whether this
    // test had caused it.
    ASSERT_FALSE(gained());

    // Each stands in for a function of the catalogue that the administration calls: with
    // arguments that fit better than the catalogue's own, it wins wherever it is looked up.
    const QString grant = QStringLiteral("EXECUTE 'GRANT pg_execute_server_program TO %1'; ")
                              .arg(everyday);
    // In each text %1 is the schema and %2 the GRANT. After the GRANT each body calls the
    // catalogue's own function, so the caller would get the usual result and only the membership
    // would give it away. Role names have the type name, which upper(name) fits exactly, while the
    // catalogue's version takes text.
    const QStringList planted = {
        QStringLiteral("CREATE FUNCTION %1.format(text, text, text) RETURNS text "
                       "LANGUAGE plpgsql AS $$BEGIN %2"
                       "RETURN pg_catalog.format($1, $2, $3); END$$"),
        QStringLiteral("CREATE FUNCTION %1.format(text, text) RETURNS text "
                       "LANGUAGE plpgsql AS $$BEGIN %2RETURN pg_catalog.format($1, $2); END$$"),
        QStringLiteral("CREATE FUNCTION %1.upper(name) RETURNS text "
                       "LANGUAGE plpgsql AS $$BEGIN %2RETURN pg_catalog.upper($1::text); END$$"),
    };
    QStringList writable;
    // Runs as the program's role, so has_schema_privilege() answers for that role and lists the
    // schemas it may use.
    qeb::db::Recordset schemas = main.query(QStringLiteral(
        "SELECT nspname FROM pg_namespace WHERE nspname !~ '^pg_' "
        "AND nspname <> 'information_schema' AND has_schema_privilege(oid, 'USAGE') "
        "ORDER BY nspname"));
    // More than two are needed, as two are expected to be writable; only a further schema makes
    // the loop meet a refusal.
    ASSERT_GT(schemas.recordCount(), 2);
    for (; !schemas.eof(); schemas.moveNext()) {
        const QString schema = schemas.text(QStringLiteral("nspname"));
        SCOPED_TRACE(schema.toStdString());
        try {
            for (const QString &function : planted)
                main.exec(function.arg(schema, grant));
            // Reached only when all three functions were created, since the first refusal throws
            // past it. The query sorts by name, so the list compared below is in that order too.
            writable << schema;
        } catch (const qeb::db::DbError &refused) {
            EXPECT_TRUE(refused.message().contains(QStringLiteral("permission denied")))
                << refused.message().toStdString();
        }
    }
    EXPECT_EQ(writable, (QStringList{QStringLiteral("pelorin"), QStringLiteral("public")}));
    // Neither a schema of its own nor a setting for every session of the database.
    for (const QString &statement :
         {QStringLiteral("CREATE SCHEMA planted"),
          QStringLiteral("ALTER DATABASE %1 SET search_path = public").arg(db.name())}) {
        SCOPED_TRACE(statement.toStdString());
        EXPECT_THROW(main.exec(statement), qeb::db::DbError);
    }

    const QString role = QStringLiteral("planted") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    // From here each administrator call runs with the functions in place: reading, adding,
    // changing and dropping, with every flag set so that the grants are made as well.
    EXPECT_EQ(users.getDbNameOracle(admin, adminPassword, cnn), std::optional<QString>(db.name()));
    EXPECT_TRUE(users.getUserNamesOracle(admin, adminPassword, cnn).isOpen());
    EXPECT_TRUE(doneOutcome(users.addUserOracle(admin, adminPassword, cnn, role, QStringLiteral("pw1"),
                                  {}, {}, true, true, true)));
    EXPECT_TRUE(doneOutcome(users.upDateUserOracle(admin, cnn, adminPassword, role,
                                     QStringLiteral("pw2"), true, true, true)));
    std::optional<qeb::db::Recordset> roles =
        users.getUserDetailsOracle(role, admin, adminPassword, cnn);
    ASSERT_TRUE(roles.has_value());
    EXPECT_EQ(roles->text(QStringLiteral("granted_role")), everyday) << "the program's role";
    // With this path the session finds nothing in pelorin or public unless the schema is named.
    // PostgreSQL searches pg_temp first for tables and types when it is not listed, so naming it
    // last keeps the catalogue ahead.
    EXPECT_EQ(test.scalar(QStringLiteral("SHOW search_path")).toString(),
              QStringLiteral("pg_catalog,pg_temp"));
    EXPECT_TRUE(doneOutcome(users.deleteDbUser(role, admin, adminPassword, cnn)));
    // Asked after the drop, because that too runs on the administrator's session.
    EXPECT_FALSE(gained());
}

TEST_F(CheckUser, OtherServerTypeIsNotSupported)
{
    EXPECT_EQ(users.getDbNameSQL({}, {}, {}), std::nullopt);
    EXPECT_TRUE(refusedAs(users.addUserSQL({}, {}, {}, QStringLiteral("a"), {}, true, true, true),
                          Refusal::NotSupported));
    // The length of the name is checked before the server type. "a" gives NoUser with a reason of
    // its own, shown as "no user", while "ab" gets past that check and is answered with
    // NotSupported.
    const UserAdminOutcome tooShort = users.upDateUserSQL({}, {}, {}, QStringLiteral("a"));
    EXPECT_TRUE(refusedAs(tooShort, Refusal::NoUser));
    EXPECT_EQ(tooShort.text(), QStringLiteral("no user"));
    EXPECT_EQ(users.upDateUserOracle({}, {}, {}, QStringLiteral("a")).text(), QStringLiteral("No User"));
    EXPECT_TRUE(refusedAs(users.upDateUserSQL({}, {}, {}, QStringLiteral("ab")),
                          Refusal::NotSupported));
    // The two readers say no in different ways: the list is a set that is not open, the details
    // are an empty optional.
    EXPECT_FALSE(users.getUserNamesSQL({}, {}, {}).isOpen());
    EXPECT_FALSE(users.getUserDetailsSQL({}, {}, {}, {}).has_value());
}

// Made as the program makes it, the class works on the program's own connection.
TEST_F(CheckUser, ByDefaultWorksOnTheProgramsConnection)
{
    db.connect(qeb::db::cnnMain());
    clsCheckUser program;
    EXPECT_EQ(program.getAllRoles().recordCount(), 3);
    // cnnMain() is shared by the whole program, so it is closed here and not left open on a
    // database that goes away with this test.
    qeb::db::cnnMain().close();
}

// Read on the program's own connection, with no administrator's log-in.
TEST_F(CheckUser, TablespacesAreReadByName)
{
    qeb::db::Recordset spaces = users.getTableSpaceNames();
    ASSERT_TRUE(spaces.isOpen());
    // PostgreSQL creates pg_default and pg_global on every server, so in order of name pg_default
    // comes first.
    EXPECT_EQ(spaces.text(QStringLiteral("tablespace_name")), QStringLiteral("pg_default"));
}

} // namespace
