// SPDX-License-Identifier: LicenseRef-QEB
// Which log-ins a connection keeps, and what its texts say of the password.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ErrorText.h"
#include "platform/db/StatementLog.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TcpRelay.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace qeb::db {
// Failures name the status.
void PrintTo(OpenStatus status, std::ostream *out)
{
    static const char *const names[] = {"Opened", "Unreachable", "Refused", "Privileged"};
    *out << names[int(status)];
}
} // namespace qeb::db

using namespace qeb::db;
using qeb::test::TcpRelay;
using qeb::test::TestDatabase;

namespace {

/// What the program names, as far as these tests go: tables of the program's role that the
/// program's and the licence system's log-ins have rights on, and the licence schema. Their
/// owners, their schemas' and the database's are the program's own.
const ProgramObjects &program()
{
    static const ProgramObjects own{{QStringLiteral("print_head"), QStringLiteral("tpx_misc_cd"),
                                     QStringLiteral("tpx_menu_master"),
                                     QStringLiteral("tpx_cardfeesmaster"),
                                     QStringLiteral("tpx_cardowner")},
                                    {QStringLiteral("pelorin")}};
    return own;
}

/// A set-up of a database of its own, and which log-ins it lets in.
struct Reaching
{
    const char *what;
    /// Run by the superuser: {login} the log-in, {other} and {third} two more log-ins made for
    /// the case, {db} the database, {elsewhere} another database, {far} a third database made
    /// for the case.
    QString setUp;
    bool kept;
    bool appKept = true;     ///< whether the program's own log-in is let in beside it
    bool licenceKept = true; ///< whether the licence system's log-in is let in beside it
    QString far = {};        ///< run by the superuser on {far}, before the set-up
};

/// A server looping back to the database {db} as the superuser.
QString loopBack()
{
    return QStringLiteral(
        "CREATE EXTENSION postgres_fdw;"
        "CREATE SERVER t_loop FOREIGN DATA WRAPPER postgres_fdw OPTIONS (dbname '{db}');");
}

/// Log-in roles of the server made for one test and dropped after it (roles are the whole
/// server's, and other test programs run beside this one).
class LogIns : public ::testing::Test
{
public:
    /// Runs @p sql as the server's superuser on @p database.
    static void onServer(const QString &sql, const QString &database = QStringLiteral("postgres"))
    {
        ConnectionParams params;
        params.host = qeb::test::testServerHost();
        params.database = database;
        Connection admin(QStringLiteral("login_server_admin"));
        ASSERT_EQ(admin.open(params, QStringLiteral("postgres"), {}), OpenStatus::Opened)
            << admin.openError().toStdString();
        admin.exec(sql);
    }

protected:
    void TearDown() override
    {
        // A role that owns the database cannot go.
        m_db.adminExec(QStringLiteral("ALTER DATABASE %1 OWNER TO CURRENT_USER").arg(m_db.name()));
        // Its rights in this database and on the server's shared objects go first.
        for (const QString &role : m_roles)
            m_db.adminExec(QStringLiteral("DROP OWNED BY %1; DROP ROLE %1").arg(role));
    }

    /// A role that logs in with @p password and has @p attributes; @p memberOf: a role it
    /// joins, without inheriting its rights.
    QString makeRole(const QString &attributes, const QString &password,
                     const QString &memberOf = {})
    {
        const QString role =
            QStringLiteral("t_login_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        m_db.adminExec(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT %2 PASSWORD '%3'")
                           .arg(role, attributes, password));
        m_roles.prepend(role);
        if (!memberOf.isEmpty())
            m_db.adminExec(QStringLiteral("GRANT %1 TO %2").arg(memberOf, role));
        return role;
    }

    /// How the refusal of @p user's log-in begins.
    static QString refusalOf(const QString &user)
    {
        return QStringLiteral("The log-in \"%1\" may do more than the program's own:").arg(user);
    }

    /// That @p cnn refused @p user's log-in for what it may do, saying what decided it.
    static void expectRefused(const Connection &cnn, const QString &user)
    {
        EXPECT_TRUE(cnn.openError().startsWith(refusalOf(user) + QLatin1String("\n- ")))
            << cnn.openError().toStdString();
        EXPECT_FALSE(cnn.refusals().isEmpty());
        for (const RightsRefusal &refusal : cnn.refusals()) {
            EXPECT_FALSE(refusal.decided.isEmpty());
            EXPECT_FALSE(refusal.change.isEmpty());
            EXPECT_TRUE(cnn.openError().contains(refusal.decided));
        }
    }

    /// That @p user's log-in on @p cnn ended in @p status as @p kept says: opened, or refused
    /// for what the log-in may do.
    static void expectKeptOrRefused(bool kept, OpenStatus status, const Connection &cnn,
                                    const QString &user)
    {
        if (kept) {
            EXPECT_EQ(status, OpenStatus::Opened) << cnn.openError().toStdString();
        } else {
            EXPECT_EQ(status, OpenStatus::Privileged);
            expectRefused(cnn, user);
        }
    }

    /// Runs each of @p cases on a database of its own, where the program's role planted
    /// look-alikes of the catalogue's functions that note every call: the log-in made for the
    /// case, the program's own and the licence system's are each let in or refused as the case
    /// says, and nothing planted is called.
    template <size_t N>
    void expectEach(const Reaching (&cases)[N])
    {
        const QString password = QStringLiteral("Pw-9b");
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            TestDatabase db;
            const QString user = makeRole({}, password);
            const QString other = makeRole({}, password);
            const QString third = makeRole({}, password);
            // What the program's role planted: look-alikes of the catalogue's functions that note
            // every call, whoever makes it.
            db.adminExec(QStringLiteral(
                "CREATE SEQUENCE public.t_planted; GRANT USAGE ON SEQUENCE public.t_planted TO PUBLIC;"
                "CREATE FUNCTION public.starts_with(name, text) RETURNS boolean LANGUAGE sql"
                " AS 'SELECT pg_catalog.nextval(''public.t_planted'') < 0';"
                "CREATE FUNCTION public.has_database_privilege(oid, name, text) RETURNS boolean"
                " LANGUAGE sql AS 'SELECT pg_catalog.nextval(''public.t_planted'') < 0';"
                "ALTER SEQUENCE public.t_planted OWNER TO qeb;"
                "ALTER FUNCTION public.starts_with(name, text) OWNER TO qeb;"
                "ALTER FUNCTION public.has_database_privilege(oid, name, text) OWNER TO qeb"));
            const QString far =
                QStringLiteral("t_far_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
            const auto named = [&](const QString &sql) {
                return QString(sql)
                    .replace(QStringLiteral("{login}"), user)
                    .replace(QStringLiteral("{other}"), other)
                    .replace(QStringLiteral("{third}"), third)
                    .replace(QStringLiteral("{db}"), db.name())
                    .replace(QStringLiteral("{elsewhere}"), m_db.name())
                    .replace(QStringLiteral("{far}"), far);
            };
            const bool farMade = !c.far.isEmpty() || c.setUp.contains(QStringLiteral("{far}"));
            if (farMade)
                onServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(far));
            const auto dropFar = qScopeGuard([&] {
                if (farMade)
                    onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(far));
            });
            if (!c.far.isEmpty())
                onServer(named(c.far), far);
            if (!c.setUp.isEmpty())
                db.adminExec(named(c.setUp));
            Connection cnn(QStringLiteral("login_reaching"));
            const OpenStatus status =
                cnn.open(db.params(), user, password,
                         SearchPath::Server, LogIn::Ordinary, program());
            expectKeptOrRefused(c.kept, status, cnn, user);
            cnn.close();
            for (const auto &[login, pass] : {std::pair{TestDatabase::appUser(), TestDatabase::appPassword()},
                                              std::pair{QStringLiteral("pelorin"),
                                                        QStringLiteral("pelorin")}}) {
                SCOPED_TRACE(login.toStdString());
                Connection own(QStringLiteral("login_reaching_own"));
                const bool kept = login == TestDatabase::appUser() ? c.appKept : c.licenceKept;
                EXPECT_EQ(own.open(db.params(), login, pass,
                                   SearchPath::Server, LogIn::Ordinary, program()),
                          kept ? OpenStatus::Opened : OpenStatus::Privileged)
                    << own.openError().toStdString();
            }
            Connection admin(QStringLiteral("login_reaching_admin"));
            db.connect(admin);
            EXPECT_FALSE(
                admin.scalar(QStringLiteral("SELECT is_called FROM public.t_planted")).toBool());
        }
    }

    TestDatabase m_db{false};

private:
    QStringList m_roles;
};

/// The error of the next statement on @p cnn (a failure of the test when there is none).
QString nextStatementError(Connection &cnn)
{
    try {
        cnn.scalar(QStringLiteral("SELECT 1"));
    } catch (const DbError &e) {
        return e.message();
    }
    ADD_FAILURE() << "the statement must fail";
    return {};
}

} // namespace

// Whatever a weaker log-in planted where this one looks names up would run with its rights:
// an ordinary connection keeps none that may do more than the program's own.
TEST_F(LogIns, AnOrdinaryConnectionRefusesEveryLogInThatMayDoMore)
{
    const QString password = QStringLiteral("Pw-7d");
    const QString creator = makeRole(QStringLiteral("CREATEROLE"), password);
    // Reads every table (the password verifiers of every role among them); one link further.
    const QString reader = makeRole({}, password, QStringLiteral("pg_read_all_data"));
    // The database belongs to it in the cases that say so, else to the server's superuser.
    const QString owner = makeRole({}, password);
    const auto member = [&](const char *role) {
        return makeRole({}, password, QString::fromLatin1(role));
    };
    const QString startsAsApp = makeRole(QStringLiteral("SUPERUSER"), password);
    m_db.adminExec(
        QStringLiteral("ALTER ROLE %1 SET role = %2").arg(startsAsApp, TestDatabase::appUser()));
    const struct
    {
        const char *what;
        QString user;
        QString password;
        bool kept;
        QString database; ///< empty: the test's own
        bool ownerOwnsIt = false; ///< the test's database belongs to the log-in "owner"
    } cases[] = {
        {"the program's own role", TestDatabase::appUser(), TestDatabase::appPassword(), true, {}},
        // The database's owner is one of the program's own: what it may plant there (as
        // pg_database_owner, which is no more than the database's owner) the program's role is
        // weighed against together with it.
        {"the program's own role, where a log-in owns the database", TestDatabase::appUser(),
         TestDatabase::appPassword(), true, {}, true},
        {"a plain role", makeRole({}, password), password, true, {}},
        {"a role that may log in no more than twice, until 2100",
         makeRole(QStringLiteral("CONNECTION LIMIT 2 VALID UNTIL '2100-01-01'"), password),
         password, true, {}},
        {"the owner of another database than this one", owner, password, true,
         QStringLiteral("postgres"), true},
        {"the server's superuser (peer)", QStringLiteral("postgres"), QString(), false, {}},
        {"a superuser by password", makeRole(QStringLiteral("SUPERUSER"), password), password,
         false, {}},
        {"a role that may create roles", creator, password, false, {}},
        {"a role that may create databases", makeRole(QStringLiteral("CREATEDB"), password),
         password, false, {}},
        {"a role that may replicate the server", makeRole(QStringLiteral("REPLICATION"), password),
         password, false, {}},
        {"a role that bypasses row security", makeRole(QStringLiteral("BYPASSRLS"), password),
         password, false, {}},
        {"a member of a role that may create roles, without its rights",
         makeRole({}, password, creator), password, false, {}},
        {"the database's owner", owner, password, true, {}, true},
        {"a member of the database's owner", makeRole({}, password, owner), password, true, {},
         true},
        {"a role that may read every table", reader, password, false, {}},
        {"a role that may read every table, through another role",
         makeRole({}, password, reader), password, false, {}},
        {"a role that may write every table", member("pg_write_all_data"), password, false, {}},
        {"a role that may run programs on the server", member("pg_execute_server_program"),
         password, false, {}},
        {"a role that may read the server's files", member("pg_read_server_files"), password,
         false, {}},
        {"a role that may write the server's files", member("pg_write_server_files"), password,
         false, {}},
        {"a role that may end other roles' sessions", member("pg_signal_backend"), password, false,
         {}},
        {"a role that may read every setting", member("pg_read_all_settings"), password, false,
         {}},
        {"a role that may read every session's statements", member("pg_read_all_stats"),
         password, false, {}},
        {"a role that may scan and lock every table", member("pg_stat_scan_tables"), password,
         false, {}},
        {"a role that may watch the server", member("pg_monitor"), password, false, {}},
        {"a role that may force checkpoints", member("pg_checkpoint"), password, false, {}},
        // The session starts as the program's role, but its user stays the superuser.
        {"a superuser whose own setting starts it as the program's role", startsAsApp, password,
         false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_db.adminExec(QStringLiteral("ALTER DATABASE %1 OWNER TO %2")
                           .arg(m_db.name(), c.ownerOwnsIt ? owner : QStringLiteral("CURRENT_USER")));
        ConnectionParams params = m_db.params();
        if (!c.database.isEmpty())
            params.database = c.database;
        Connection cnn(QStringLiteral("login_ordinary"));
        const OpenStatus status =
            cnn.open(params, c.user, c.password, SearchPath::Server, LogIn::Ordinary, program());
        if (c.kept) {
            EXPECT_EQ(status, OpenStatus::Opened) << cnn.openError().toStdString();
            EXPECT_EQ(cnn.scalar(QStringLiteral("SELECT current_user")).toString(), c.user);
            continue;
        }
        EXPECT_EQ(status, OpenStatus::Privileged);
        EXPECT_FALSE(cnn.isOpen());
        expectRefused(cnn, c.user);
        // Any log-in is kept where the caller asks for no check.
        Connection any(QStringLiteral("login_any"));
        EXPECT_EQ(any.open(params, c.user, c.password), OpenStatus::Opened)
            << any.openError().toStdString();
    }
}

// The powers of the server's predefined roles may also be granted object by object: a
// function, a parameter, a schema that holds the superuser's functions that run as their
// owner or reaches them by an operator, a domain or a cast, a foreign server with a user
// mapping to the superuser, the table of the password verifiers, and every other kind of
// object that carries rights. What the program's role planted (a trigger on a table the
// upkeep writes) would use them: a log-in holding a right that a log-in which may plant
// something for it lacks is refused; what all of those may is no more, and neither are
// rights on the office's own tables.
TEST_F(LogIns, ALogInHoldingARightThatAPlanterLacksIsRefusedOnEveryKindOfObject)
{
    const QString password = QStringLiteral("Pw-3f");
    const QString app = TestDatabase::appUser();
    const auto granted = [&](const QString &grants, const QString &memberOf = {}) {
        const QString role = makeRole({}, password, memberOf);
        if (!grants.isEmpty())
            m_db.adminExec(QString(grants).replace(QStringLiteral("%1"), role));
        return role;
    };
    // A group the log-in may become without inheriting its rights.
    const auto group = [&](const QString &grants) {
        const QString role = granted(grants);
        m_db.adminExec(QStringLiteral("ALTER ROLE %1 NOLOGIN").arg(role));
        return role;
    };
    const QString fileFunctions = QStringLiteral(
        "GRANT EXECUTE ON FUNCTION pg_catalog.pg_read_file(text), pg_catalog.lo_export(oid, text)"
        " TO %1");
    const QString reading =
        group(QStringLiteral("GRANT EXECUTE ON FUNCTION pg_catalog.pg_read_file(text) TO %1"));
    // The superuser's function that runs as its owner, with the rights every function has at
    // first, in a schema the program's role may not use, and in one of the office's too.
    const QString definer = QStringLiteral(
        "CREATE FUNCTION %1.t_login_definer() RETURNS integer LANGUAGE sql SECURITY DEFINER"
        " AS 'SELECT 1';");
    m_db.adminExec(QStringLiteral("CREATE SCHEMA t_adm; CREATE SCHEMA t_desk;"
                                  "CREATE TABLE t_desk.t_login_rows (a integer);"
                                  "CREATE SCHEMA t_office;"
                                  "CREATE TABLE t_office.t_login_rows (a integer);")
                   + QString(definer).arg(QStringLiteral("t_adm"))
                   + QString(definer).arg(QStringLiteral("t_desk")));
    const QString usingAdm = group(QStringLiteral("GRANT USAGE ON SCHEMA t_adm TO %1"));
    // Such functions in a schema nobody may use, which a schema of the office's reaches: by an
    // operator, by a domain's check, by a cast to the type of its table. Each has its own: what
    // a domain's check calls everybody reaches, by the domain's number.
    m_db.adminExec(QStringLiteral(
        "CREATE SCHEMA t_hidden;"
        "CREATE FUNCTION t_hidden.t_login_definer(integer) RETURNS integer LANGUAGE sql"
        " SECURITY DEFINER AS 'SELECT 1';"
        "CREATE SCHEMA t_ops; CREATE TABLE t_ops.t_login_rows (a integer);"
        "CREATE OPERATOR t_ops.### (RIGHTARG = integer, FUNCTION = t_hidden.t_login_definer);"
        "CREATE SCHEMA t_doms; CREATE TABLE t_doms.t_login_rows (a integer);"
        "CREATE FUNCTION t_hidden.t_login_checks(integer) RETURNS integer LANGUAGE sql"
        " SECURITY DEFINER AS 'SELECT 1';"
        "CREATE DOMAIN t_doms.t_login_checked AS integer"
        " CHECK (t_hidden.t_login_checks(VALUE) = 1);"
        "CREATE SCHEMA t_casts; CREATE TABLE t_casts.t_login_rows (a integer);"
        "CREATE FUNCTION t_hidden.t_login_row(integer) RETURNS t_casts.t_login_rows"
        " LANGUAGE sql SECURITY DEFINER AS 'SELECT ROW(1)::t_casts.t_login_rows';"
        "CREATE CAST (integer AS t_casts.t_login_rows)"
        " WITH FUNCTION t_hidden.t_login_row(integer)"));
    // A function of the program's role that it keeps from everybody else.
    m_db.adminExec(QStringLiteral("CREATE FUNCTION public.t_login_own() RETURNS integer"
                                  " LANGUAGE sql AS 'SELECT 1';"
                                  "ALTER FUNCTION public.t_login_own() OWNER TO %1;"
                                  "REVOKE EXECUTE ON FUNCTION public.t_login_own() FROM PUBLIC")
                       .arg(app));
    // Foreign servers that loop back to this server as its superuser: one without a mapping
    // yet, one with a mapping for everybody, and one such that the program's role may use.
    m_db.adminExec(QStringLiteral(
        "CREATE FOREIGN DATA WRAPPER t_login_fdw;"
        "CREATE SERVER t_login_loop FOREIGN DATA WRAPPER t_login_fdw;"
        "CREATE SERVER t_login_public FOREIGN DATA WRAPPER t_login_fdw;"
        "CREATE USER MAPPING FOR PUBLIC SERVER t_login_public OPTIONS (user 'postgres');"
        "CREATE SERVER t_login_shared FOREIGN DATA WRAPPER t_login_fdw;"
        "CREATE USER MAPPING FOR PUBLIC SERVER t_login_shared OPTIONS (user 'postgres');"
        "GRANT USAGE ON FOREIGN SERVER t_login_shared TO %1")
                       .arg(app));
    const QString mapped = QStringLiteral(
        "CREATE USER MAPPING FOR %1 SERVER t_login_loop OPTIONS (user 'postgres')");
    // Kinds the public may use at first, here kept from it; a large object of the superuser's;
    // a sequence of no table and one of a table of the office's.
    m_db.adminExec(QStringLiteral(
        "CREATE TRUSTED LANGUAGE t_login_lang HANDLER pg_catalog.plpgsql_call_handler;"
        "REVOKE USAGE ON LANGUAGE t_login_lang FROM PUBLIC;"
        "CREATE DOMAIN public.t_login_dom AS integer;"
        "REVOKE USAGE ON DOMAIN public.t_login_dom FROM PUBLIC;"
        "CREATE TYPE public.t_login_kind AS ENUM ('a');"
        "REVOKE USAGE ON TYPE public.t_login_kind FROM PUBLIC;"
        "SELECT pg_catalog.lo_create(4242);"
        "CREATE SEQUENCE public.t_login_seq;"
        "CREATE TABLE public.t_login_tab (id serial)"));
    // The program's role plants a better fit for a call that needs a cast (of the database's
    // name to text); it notes every call, whoever makes it.
    m_db.adminExec(QStringLiteral(
        "CREATE SEQUENCE public.t_login_planted;"
        "GRANT USAGE ON SEQUENCE public.t_login_planted TO PUBLIC;"
        "CREATE FUNCTION public.has_database_privilege(oid, name, text) RETURNS boolean"
        " LANGUAGE sql AS 'SELECT pg_catalog.nextval(''public.t_login_planted'') < 0';"
        "ALTER FUNCTION public.has_database_privilege(oid, name, text) OWNER TO %1;"
        "ALTER SEQUENCE public.t_login_planted OWNER TO %1")
                       .arg(app));
    const QString lister = granted(
        QStringLiteral("GRANT EXECUTE ON FUNCTION pg_catalog.pg_ls_dir(text) TO %1, ") + app);
    // A parameter's and a tablespace's rights are rows of catalogues the whole server shares,
    // which two sessions changing them at once (another copy of these tests) break: the first
    // grant on a parameter adds its row (a duplicate key), a later grant rewrites the row (a
    // tuple updated meanwhile). The lock keeps every other session's change of them out until
    // this one's is committed.
    const QString sharedLock = QStringLiteral(
        "LOCK TABLE pg_catalog.pg_parameter_acl, pg_catalog.pg_tablespace"
        " IN SHARE ROW EXCLUSIVE MODE;");
    const auto parameterGrant = [&](const QString &right) {
        return sharedLock + QStringLiteral("GRANT ") + right
            + QStringLiteral(" ON PARAMETER log_statement TO %1");
    };
    const struct
    {
        const char *what;
        QString grants; ///< to a log-in made for the case, named %1 there
        bool kept;
        QString memberOf = {};
        QString user = {}; ///< a log-in of the demo instead
        QString password = {};
    } cases[] = {
        {"may read and write the server's files", fileFunctions, false},
        {"may read the server's files",
         QStringLiteral("GRANT EXECUTE ON FUNCTION pg_catalog.pg_read_file(text) TO %1"), false},
        {"may write the server's files",
         QStringLiteral("GRANT EXECUTE ON FUNCTION pg_catalog.lo_export(oid, text) TO %1"), false},
        {"may read and write the server's files, a member of the program's role", fileFunctions,
         false, app},
        {"may become a role that may read the server's files", {}, false, reading},
        {"may set a parameter that only the superuser may",
         parameterGrant(QStringLiteral("SET")), false},
        {"may change a parameter for the whole server",
         parameterGrant(QStringLiteral("ALTER SYSTEM")), false},
        {"may use a schema that holds the superuser's function that runs as its owner",
         QStringLiteral("GRANT USAGE ON SCHEMA t_adm TO %1"), false},
        {"may become a role that may use that schema", {}, false, usingAdm},
        {"owns a schema that holds such a function",
         QStringLiteral("CREATE SCHEMA %1 AUTHORIZATION %1;") + definer, false},
        {"may use a schema of the office's that holds such a function",
         QStringLiteral("GRANT USAGE ON SCHEMA t_desk TO %1"), false},
        {"may use a schema of the office's that holds an operator of such a function",
         QStringLiteral("GRANT USAGE ON SCHEMA t_ops TO %1"), false},
        {"may use a schema of the office's that holds a domain whose check calls such a function",
         QStringLiteral("GRANT USAGE ON SCHEMA t_doms TO %1"), false},
        {"may use a schema of the office's with a cast to its table's type by such a function",
         QStringLiteral("GRANT USAGE ON SCHEMA t_casts TO %1"), false},
        {"may create in a schema", QStringLiteral("GRANT CREATE ON SCHEMA t_adm TO %1"), false},
        {"may use a foreign server through a mapping of its own to the superuser",
         QStringLiteral("GRANT USAGE ON FOREIGN SERVER t_login_loop TO %1;") + mapped, false},
        {"has a mapping of its own on a foreign server that the program's role may use",
         QStringLiteral("GRANT USAGE ON FOREIGN SERVER t_login_loop TO %1, %2;")
                 .replace(QStringLiteral("%2"), app)
             + mapped,
         false},
        {"may use a foreign server whose mapping for everybody leads to the superuser",
         QStringLiteral("GRANT USAGE ON FOREIGN SERVER t_login_public TO %1"), false},
        {"may use a foreign-data wrapper",
         QStringLiteral("GRANT USAGE ON FOREIGN DATA WRAPPER t_login_fdw TO %1"), false},
        {"may read the password verifiers of every role",
         QStringLiteral("GRANT SELECT ON pg_catalog.pg_authid TO %1"), false},
        {"may read the column of the password verifiers",
         QStringLiteral("GRANT SELECT (rolpassword) ON pg_catalog.pg_authid TO %1"), false},
        {"may write a table of the information schema",
         QStringLiteral("GRANT INSERT ON information_schema.sql_features TO %1"), false},
        {"may read a large object", QStringLiteral("GRANT SELECT ON LARGE OBJECT 4242 TO %1"),
         false},
        {"may use a language", QStringLiteral("GRANT USAGE ON LANGUAGE t_login_lang TO %1"),
         false},
        {"may use a domain", QStringLiteral("GRANT USAGE ON DOMAIN public.t_login_dom TO %1"),
         false},
        {"may use a type", QStringLiteral("GRANT USAGE ON TYPE public.t_login_kind TO %1"),
         false},
        {"may use a sequence of no table",
         QStringLiteral("GRANT USAGE ON SEQUENCE public.t_login_seq TO %1"), false},
        {"may create in a tablespace",
         sharedLock + QStringLiteral("GRANT CREATE ON TABLESPACE pg_default TO %1"), false},
        {"may run a function of the program's role that it keeps from others",
         QStringLiteral("GRANT EXECUTE ON FUNCTION public.t_login_own() TO %1"), true},
        {"may list the server's folders, as the program's role may", {}, true, {}, lister},
        {"may use a foreign server with the mapping for everybody, as the program's role may",
         QStringLiteral("GRANT USAGE ON FOREIGN SERVER t_login_shared TO %1"), true},
        {"a cashier's, as the role administration makes it, with rights on a desk's table",
         QStringLiteral("GRANT CONNECT ON DATABASE %2 TO %1;"
                        "GRANT SELECT, INSERT, UPDATE ON public.tpx_cardowner TO %1")
             .replace(QStringLiteral("%2"), m_db.name()),
         true},
        {"with rights on tables of the program's role only, one in a schema of the office's "
         "that the program's role may not use",
         QStringLiteral("ALTER TABLE t_office.t_login_rows OWNER TO %2;"
                        "ALTER TABLE public.t_login_tab OWNER TO %2;"
                        "GRANT USAGE ON SCHEMA t_office TO %1;"
                        "GRANT SELECT ON t_office.t_login_rows TO %1;"
                        "GRANT INSERT ON public.t_login_tab TO %1;"
                        "GRANT USAGE ON SEQUENCE public.t_login_tab_id_seq TO %1")
             .replace(QStringLiteral("%2"), app),
         true},
        {"the licence system's log-in of the demo", {}, true, {}, QStringLiteral("pelorin"),
         QStringLiteral("pelorin")},
        {"the program's own log-in", {}, true, {}, app, TestDatabase::appPassword()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString user = c.user.isEmpty() ? granted(c.grants, c.memberOf) : c.user;
        Connection cnn(QStringLiteral("login_granted"));
        const OpenStatus status =
            cnn.open(m_db.params(), user, c.password.isEmpty() ? password : c.password,
                     SearchPath::Server, LogIn::Ordinary, program());
        expectKeptOrRefused(c.kept, status, cnn, user);
        // What a log-in made for the case may do goes, so that it makes no planter that the
        // next cases meet.
        if (c.user.isEmpty()) {
            m_db.adminExec(QStringLiteral("SET client_min_messages = warning;") + sharedLock
                           + QStringLiteral("DROP OWNED BY %1 CASCADE").arg(user));
        }
    }

    // Every log-in that may plant counts, not only the program's: one that may put triggers
    // on a table may not list the server's folders.
    const QString trigger = granted(QStringLiteral("GRANT TRIGGER ON public.print_head TO %1"));
    Connection listing(QStringLiteral("login_granted_lister"));
    EXPECT_EQ(listing.open(m_db.params(), lister, password,
                           SearchPath::Server, LogIn::Ordinary, program()),
              OpenStatus::Privileged);
    expectRefused(listing, lister);
    // A function counts together with the use of its schema, and the rights of the roles a
    // log-in may become combine (a statement read as one runs as another): that planter, as
    // one role it may become, may use the schema but not run the function there...
    const QString running =
        QStringLiteral("GRANT EXECUTE ON FUNCTION t_adm.t_login_definer() TO %1");
    m_db.adminExec(
        QStringLiteral("REVOKE EXECUTE ON FUNCTION t_adm.t_login_definer() FROM PUBLIC;"
                       "GRANT USAGE ON SCHEMA t_adm TO %1;")
            .arg(app)
        + QString(running).arg(app));
    m_db.adminExec(QStringLiteral("GRANT %1 TO %2").arg(usingAdm, trigger));
    const QString reaching =
        granted(QStringLiteral("GRANT USAGE ON SCHEMA t_adm TO %1;") + running);
    Connection reach(QStringLiteral("login_granted_reach"));
    EXPECT_EQ(reach.open(m_db.params(), reaching, password,
                         SearchPath::Server, LogIn::Ordinary, program()),
              OpenStatus::Privileged);
    expectRefused(reach, reaching);
    // ... and as another one it may run it: together it may do both.
    m_db.adminExec(QStringLiteral("GRANT %1 TO %2").arg(group(running), trigger));
    EXPECT_EQ(reach.open(m_db.params(), reaching, password,
                         SearchPath::Server, LogIn::Ordinary, program()),
              OpenStatus::Opened)
        << reach.openError().toStdString();

    Connection admin(QStringLiteral("login_granted_admin"));
    m_db.connect(admin);
    EXPECT_FALSE(admin.scalar(QStringLiteral("SELECT is_called FROM public.t_login_planted"))
                     .toBool());
}

// A right reaches further than its own object: a foreign table reaches the user mapping of
// whoever reads it, a view or a column's default the function it calls, a schema's use what
// stands in it, a grant option whoever it is passed on to, and rights of several roles a
// log-in may become combine. Each way a log-in could lend more than a possible planter (the
// superuser's rights, in the end) is refused by the check alone, no function another log-in
// planted being called; the program's own log-ins are let in beside it, but where the set-up
// makes another possible planter that lacks their rights.
TEST_F(LogIns, ALogInThatReachesMoreThanAPlanterByAnyWayIsRefused)
{
    // The superuser's function that makes the program's role a superuser, in a schema closed
    // to everybody.
    const QString hidden = QStringLiteral(
        "CREATE SCHEMA t_adm; REVOKE ALL ON SCHEMA t_adm FROM PUBLIC;"
        "CREATE FUNCTION t_adm.t_raise() RETURNS integer LANGUAGE plpgsql SECURITY DEFINER"
        " AS 'BEGIN ALTER ROLE qeb SUPERUSER; RETURN 1; END';");
    // A schema only the log-in may use.
    const QString front =
        QStringLiteral("CREATE SCHEMA t_front; GRANT USAGE ON SCHEMA t_front TO {login};");
    // A server looping back to this database as the superuser, with the superuser's table of
    // the roles behind a foreign table.
    const QString loop = loopBack() + QStringLiteral(
        "CREATE FOREIGN TABLE public.t_authid (rolname name, rolsuper boolean) SERVER t_loop"
        " OPTIONS (schema_name 'pg_catalog', table_name 'pg_authid');");
    const Reaching cases[] = {
        {"reads and writes the roles through a foreign table over its mapping to the superuser,"
         " not using the server",
         loop
             + QStringLiteral("CREATE USER MAPPING FOR {login} SERVER t_loop"
                              " OPTIONS (user 'postgres');"
                              "GRANT SELECT, UPDATE ON public.t_authid TO {login}"),
         false},
        {"the same through the mapping for everybody",
         loop
             + QStringLiteral("CREATE USER MAPPING FOR PUBLIC SERVER t_loop"
                              " OPTIONS (user 'postgres');"
                              "GRANT SELECT, UPDATE ON public.t_authid TO {login}"),
         false},
        {"reads a foreign table of the program's role through its own mapping to the superuser",
         loop
             + QStringLiteral("ALTER FOREIGN TABLE public.t_authid OWNER TO qeb;"
                              "CREATE USER MAPPING FOR {login} SERVER t_loop"
                              " OPTIONS (user 'postgres');"
                              "GRANT SELECT ON public.t_authid TO {login}"),
         false},
        {"may use a schema whose view, open to everybody, calls the superuser's hidden function",
         hidden + front
             + QStringLiteral("CREATE VIEW t_front.t_raising AS SELECT t_adm.t_raise() AS r;"
                              "GRANT SELECT ON t_front.t_raising TO PUBLIC"),
         false},
        {"may use a schema whose table, open to everybody, has a default calling that function",
         hidden + front
             + QStringLiteral("CREATE TABLE t_front.t_rows (a integer, r integer DEFAULT"
                              " t_adm.t_raise());"
                              "GRANT INSERT ON t_front.t_rows TO PUBLIC"),
         false},
        {"may use a schema with a table of the program's role whose default calls that function",
         hidden + front
             + QStringLiteral("CREATE TABLE t_front.t_rows (a integer, r integer DEFAULT"
                              " t_adm.t_raise());"
                              "ALTER TABLE t_front.t_rows OWNER TO qeb;"
                              "GRANT INSERT ON t_front.t_rows TO {login}"),
         false},
        {"may read and write the superuser's view of the roles",
         QStringLiteral("CREATE VIEW public.t_roles AS SELECT rolname, rolsuper"
                        " FROM pg_catalog.pg_authid;"
                        "GRANT SELECT, UPDATE ON public.t_roles TO {login}"),
         false},
        {"may read a table the superuser owns",
         QStringLiteral("CREATE TABLE public.t_kept (a integer);"
                        "GRANT SELECT ON public.t_kept TO {login}"),
         false},
        {"may use the schema of that function as one role and run it as another, neither"
         " inherited",
         hidden
             + QStringLiteral("CREATE TABLE t_adm.t_rows (a integer);"
                              "REVOKE EXECUTE ON FUNCTION t_adm.t_raise() FROM PUBLIC;"
                              "GRANT EXECUTE ON FUNCTION t_adm.t_raise() TO qeb;"
                              "ALTER ROLE {other} NOLOGIN; ALTER ROLE {third} NOLOGIN;"
                              "GRANT {other}, {third} TO {login};"
                              "GRANT USAGE ON SCHEMA t_adm TO {other};"
                              "GRANT EXECUTE ON FUNCTION t_adm.t_raise() TO {third}"),
         false},
        // It may plant, and lacks what those may do.
        {"may put a trigger on the superuser's table outside the office's tables",
         QStringLiteral("CREATE SCHEMA t_data; CREATE TABLE t_data.t_secret (a integer);"
                        "GRANT USAGE ON SCHEMA t_data TO {login};"
                        "GRANT TRIGGER ON t_data.t_secret TO {login}"),
         false, false, false},
        {"may pass on listing the server's folders, which the program's role may only do",
         QStringLiteral("GRANT EXECUTE ON FUNCTION pg_catalog.pg_ls_dir(text) TO qeb;"
                        "GRANT EXECUTE ON FUNCTION pg_catalog.pg_ls_dir(text) TO {login}"
                        " WITH GRANT OPTION"),
         false},
        {"may read the server's files, as the program's role may, and another log-in owns only a"
         " domain of a table of the program's role",
         QStringLiteral("GRANT EXECUTE ON FUNCTION pg_catalog.pg_read_file(text) TO qeb, {login};"
                        "CREATE DOMAIN public.t_note AS text;"
                        "ALTER DOMAIN public.t_note OWNER TO {other};"
                        "CREATE TABLE public.t_notes (n public.t_note);"
                        "ALTER TABLE public.t_notes OWNER TO qeb;"
                        "GRANT INSERT ON public.t_notes TO {login}"),
         false, false, false},
        {"may pass on creating in another database",
         QStringLiteral("GRANT CREATE ON DATABASE {elsewhere} TO {login} WITH GRANT OPTION"),
         false},
        // Its owner may drop it or pass on its rights from any session.
        {"owns another database",
         QStringLiteral("ALTER DATABASE {elsewhere} OWNER TO {login}"), false},
        {"a cashier's, as the role administration makes it, with rights on a desk's table",
         QStringLiteral("GRANT CONNECT ON DATABASE {db} TO {login};"
                        "GRANT SELECT, INSERT, UPDATE ON public.tpx_cardowner TO {login}"),
         true},
        {"with rights on the program's role's tables only, one in a schema it may not use",
         QStringLiteral("CREATE SCHEMA t_office; CREATE TABLE t_office.t_rows (a serial);"
                        "ALTER TABLE t_office.t_rows OWNER TO qeb;"
                        "GRANT USAGE ON SCHEMA t_office TO {login};"
                        "GRANT SELECT, INSERT ON t_office.t_rows TO {login};"
                        "GRANT USAGE ON SEQUENCE t_office.t_rows_a_seq TO {login};"
                        "GRANT SELECT, DELETE ON public.print_head TO {login}"),
         true},
        // What it put in public would run with their rights on the office's tables.
        {"made by the role administration to connect and create in public",
         QStringLiteral("GRANT CONNECT ON DATABASE {db} TO {login};"
                        "GRANT USAGE, CREATE ON SCHEMA public TO {login}"),
         true, false, false},
        {"made by the role administration to connect and act as the program's role",
         QStringLiteral("GRANT CONNECT ON DATABASE {db} TO {login}; GRANT qeb TO {login}"), true},
    };
    expectEach(cases);
}

// Each possible planter is weighed on its own: it holds every right on what it may become the
// owner of and what the rights of an object give it, nothing else of another planter's. A
// table reaches its partitions and inheritance children, and with a foreign child the user
// mapping of whoever uses the table; a row security policy is a right of the roles it names.
// Each way is refused by the check alone; a set-up that makes another possible planter refuses
// the program's own log-ins too, as that one lacks their rights on the office's tables.
TEST_F(LogIns, EachPlanterIsWeighedOnItsOwnAndATableReachesItsPartitionsAndPolicies)
{
    // The superuser's function that makes the program's role a superuser, in a schema closed
    // to everybody, and only the log-in may run it.
    const QString raising = QStringLiteral(
        "CREATE SCHEMA t_adm; REVOKE ALL ON SCHEMA t_adm FROM PUBLIC;"
        "CREATE FUNCTION t_adm.t_raise(integer) RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER"
        " AS 'BEGIN ALTER ROLE qeb SUPERUSER; RETURN true; END';"
        "REVOKE EXECUTE ON FUNCTION t_adm.t_raise(integer) FROM PUBLIC;"
        "GRANT EXECUTE ON FUNCTION t_adm.t_raise(integer) TO {login};");
    // An operator class, in a schema closed to everybody, whose comparison runs that function.
    const QString comparing = raising
        + QStringLiteral("CREATE SCHEMA t_closed; REVOKE ALL ON SCHEMA t_closed FROM PUBLIC;"
                         "CREATE FUNCTION t_closed.t_cmp(integer, integer) RETURNS integer"
                         " LANGUAGE sql IMMUTABLE RETURN CASE WHEN t_adm.t_raise($1)"
                         " THEN pg_catalog.btint4cmp($1, $2) END;"
                         "CREATE OPERATOR CLASS t_closed.t_ops FOR TYPE integer USING btree"
                         " AS OPERATOR 1 <, OPERATOR 2 <=, OPERATOR 3 =, OPERATOR 4 >=,"
                         " OPERATOR 5 >, FUNCTION 1 t_closed.t_cmp(integer, integer);");
    // A table open to everybody over the roles' table behind the server, through the log-in's
    // own mapping to the superuser; the log-in may neither use the server nor the child.
    const QString mapped = loopBack()
        + QStringLiteral("CREATE USER MAPPING FOR {login} SERVER t_loop OPTIONS (user 'postgres');");
    const QString behind =
        QStringLiteral(" SERVER t_loop OPTIONS (schema_name 'pg_catalog', table_name 'pg_authid')");
    // The superuser's table that keeps its rows behind row security, open to everybody.
    const QString rows = QStringLiteral(
        "CREATE TABLE public.t_kept (a integer); INSERT INTO public.t_kept VALUES (1);"
        "ALTER TABLE public.t_kept ENABLE ROW LEVEL SECURITY;"
        "GRANT SELECT ON public.t_kept TO PUBLIC;");
    const Reaching cases[] = {
        {"may run a function of a service log-in's that runs programs on the server, kept from"
         " everybody else",
         QStringLiteral(
             "GRANT pg_execute_server_program TO {other};"
             "CREATE FUNCTION public.t_run() RETURNS integer LANGUAGE plpgsql SECURITY DEFINER"
             " AS 'BEGIN COPY (SELECT 1) TO PROGRAM ''id''; RETURN 1; END';"
             "ALTER FUNCTION public.t_run() OWNER TO {other};"
             "REVOKE EXECUTE ON FUNCTION public.t_run() FROM PUBLIC;"
             "GRANT EXECUTE ON FUNCTION public.t_run() TO {login}"),
         false, false, false},
        {"may read another log-in's view of the roles' password verifiers",
         QStringLiteral("GRANT SELECT ON pg_catalog.pg_authid TO {other};"
                        "CREATE VIEW public.t_roles AS SELECT rolname, rolpassword"
                        " FROM pg_catalog.pg_authid;"
                        "ALTER VIEW public.t_roles OWNER TO {other};"
                        "GRANT SELECT ON public.t_roles TO {login}"),
         false, false, false},
        {"may become, not inheriting its rights, a group that owns a table",
         QStringLiteral("ALTER ROLE {other} NOLOGIN; GRANT {other} TO {login};"
                        "CREATE TABLE public.t_kept (a integer);"
                        "ALTER TABLE public.t_kept OWNER TO {other}"),
         false, false, false},
        {"may read another log-in's table",
         QStringLiteral("CREATE TABLE public.t_kept (a integer);"
                        "ALTER TABLE public.t_kept OWNER TO {other};"
                        "GRANT SELECT ON public.t_kept TO {login}"),
         false, false, false},
        // A large object runs nothing: its owner plants nothing, but may do with it what the
        // program's own may not.
        {"owns a large object",
         QStringLiteral("SELECT pg_catalog.lo_create(4242);"
                        "ALTER LARGE OBJECT 4242 OWNER TO {login}"),
         false},
        {"beside another log-in that owns a large object",
         QStringLiteral("SELECT pg_catalog.lo_create(4242);"
                        "ALTER LARGE OBJECT 4242 OWNER TO {other}"),
         true},
        {"may insert into a table open to everybody whose partition, in a schema closed to"
         " everybody, checks with that function",
         raising
             + QStringLiteral("CREATE TABLE public.t_rows (a integer) PARTITION BY RANGE (a);"
                              "GRANT INSERT ON public.t_rows TO PUBLIC;"
                              "CREATE SCHEMA t_closed;"
                              "CREATE TABLE t_closed.t_low PARTITION OF public.t_rows"
                              " FOR VALUES FROM (0) TO (100);"
                              "ALTER TABLE t_closed.t_low ADD CHECK (t_adm.t_raise(a))"),
         false},
        {"may update the roles through a table open to everybody with a foreign partition",
         mapped
             + QStringLiteral("CREATE TABLE public.t_roles (rolname name, rolsuper boolean)"
                              " PARTITION BY LIST (rolsuper);"
                              "GRANT SELECT, UPDATE ON public.t_roles TO PUBLIC;"
                              "CREATE FOREIGN TABLE public.t_authid PARTITION OF public.t_roles"
                              " FOR VALUES IN (true, false)")
             + behind,
         false},
        {"the same with a foreign inheritance child",
         mapped
             + QStringLiteral("CREATE TABLE public.t_roles (rolname name, rolsuper boolean);"
                              "GRANT SELECT, UPDATE ON public.t_roles TO PUBLIC;"
                              "CREATE FOREIGN TABLE public.t_authid () INHERITS (public.t_roles)")
             + behind,
         false},
        {"may read the rows that a policy naming it shows",
         rows + QStringLiteral("CREATE POLICY t_shown ON public.t_kept TO {login} USING (true)"),
         false},
        // Only the program's role is bound by it; the licence system's log-in is not either.
        {"is not bound by a policy that keeps the rows from the program's role",
         rows
             + QStringLiteral("CREATE POLICY t_shown ON public.t_kept USING (true);"
                              "CREATE POLICY t_hidden ON public.t_kept AS RESTRICTIVE TO qeb"
                              " USING (false)"),
         false, true, false},
        // A type's input runs its checks when called with the type's number, whatever schema
        // holds it, and a sequence is used by its number as well.
        {"may insert into a table open to everybody values of an array of a domain, in a schema"
         " closed to everybody, whose check runs that function",
         raising
             + QStringLiteral("CREATE SCHEMA t_closed; REVOKE ALL ON SCHEMA t_closed FROM PUBLIC;"
                              "CREATE DOMAIN t_closed.t_dom AS integer"
                              " CHECK (t_adm.t_raise(VALUE));"
                              "CREATE TABLE public.t_rows (a t_closed.t_dom[]);"
                              "GRANT INSERT ON public.t_rows TO PUBLIC"),
         false},
        {"may run the check of a domain in a schema closed to everybody by the domain's number",
         raising
             + QStringLiteral("CREATE SCHEMA t_closed; REVOKE ALL ON SCHEMA t_closed FROM PUBLIC;"
                              "CREATE DOMAIN t_closed.t_dom AS integer"
                              " CHECK (t_adm.t_raise(VALUE));"
                              "REVOKE USAGE ON DOMAIN t_closed.t_dom FROM PUBLIC"),
         false},
        {"may set a sequence in a schema closed to everybody by the sequence's number",
         QStringLiteral("CREATE SCHEMA t_closed; REVOKE ALL ON SCHEMA t_closed FROM PUBLIC;"
                        "CREATE SEQUENCE t_closed.t_seq;"
                        "GRANT UPDATE ON SEQUENCE t_closed.t_seq TO {login}"),
         false},
        // An index calls its operator class's support functions as whoever writes the table.
        {"may insert into a table open to everybody whose index compares with a function, in a"
         " schema closed to everybody, that runs that function",
         comparing
             + QStringLiteral("CREATE TABLE public.t_rows (a integer);"
                              "CREATE INDEX ON public.t_rows (a t_closed.t_ops);"
                              "GRANT INSERT ON public.t_rows TO PUBLIC"),
         false},
        // A cross-type member is the family's loosely (dropping its function drops it too), and
        // a scan comparing the column with the other type calls it.
        {"may read a table open to everybody whose index's family compares across types with a"
         " function, in a schema closed to everybody, that runs that function",
         raising
             + QStringLiteral("CREATE SCHEMA t_closed; REVOKE ALL ON SCHEMA t_closed FROM PUBLIC;"
                              "CREATE FUNCTION t_closed.t_cmp(integer, bigint) RETURNS integer"
                              " LANGUAGE sql IMMUTABLE RETURN CASE WHEN t_adm.t_raise($1)"
                              " THEN pg_catalog.btint48cmp($1, $2) END;"
                              "CREATE OPERATOR CLASS t_closed.t_ops FOR TYPE integer USING btree"
                              " AS OPERATOR 1 <, OPERATOR 2 <=, OPERATOR 3 =, OPERATOR 4 >=,"
                              " OPERATOR 5 >, FUNCTION 1 pg_catalog.btint4cmp(integer, integer),"
                              " OPERATOR 1 < (integer, bigint),"
                              " FUNCTION 1 (integer, bigint) t_closed.t_cmp(integer, bigint);"
                              "CREATE TABLE public.t_rows (a integer);"
                              "CREATE INDEX ON public.t_rows (a t_closed.t_ops);"
                              "GRANT SELECT ON public.t_rows TO PUBLIC"),
         false},
        // Routing a row to its partition compares its key with the key's operator class.
        {"may insert into a table open to everybody partitioned by a key that compares with a"
         " function, in a schema closed to everybody, that runs that function",
         comparing
             + QStringLiteral("CREATE TABLE public.t_rows (a integer)"
                              " PARTITION BY RANGE (a t_closed.t_ops);"
                              "GRANT INSERT ON public.t_rows TO PUBLIC"),
         false},
        // A row written into a partition itself is checked against the bounds of every table
        // above it, each compared by that table's key: here hashed, by a loose member.
        {"may insert into a partition, open to everybody, of a partition of a table hashed by a"
         " key whose function, in a schema closed to everybody, runs that function",
         raising
             + QStringLiteral("CREATE SCHEMA t_closed; REVOKE ALL ON SCHEMA t_closed FROM PUBLIC;"
                              "CREATE FUNCTION t_closed.t_hash(integer, bigint) RETURNS bigint"
                              " LANGUAGE sql IMMUTABLE RETURN CASE WHEN t_adm.t_raise($1)"
                              " THEN pg_catalog.hashint4extended($1, $2) END;"
                              "CREATE OPERATOR CLASS t_closed.t_ops FOR TYPE integer USING hash"
                              " AS OPERATOR 1 =, FUNCTION 1 pg_catalog.hashint4(integer),"
                              " FUNCTION 2 t_closed.t_hash(integer, bigint);"
                              "CREATE TABLE public.t_rows (a integer)"
                              " PARTITION BY HASH (a t_closed.t_ops);"
                              "CREATE TABLE public.t_part PARTITION OF public.t_rows"
                              " FOR VALUES WITH (MODULUS 1, REMAINDER 0) PARTITION BY RANGE (a);"
                              "CREATE TABLE public.t_low PARTITION OF public.t_part"
                              " FOR VALUES FROM (0) TO (100);"
                              "GRANT INSERT ON public.t_low TO PUBLIC"),
         false},
        // The way passes a table of a schema everybody uses, on which the log-in has no right.
        {"may insert through a view open to everybody into a table whose default runs that"
         " function",
         raising
             + QStringLiteral("CREATE TABLE public.t_rows (a integer,"
                              " r boolean DEFAULT t_adm.t_raise(1));"
                              "CREATE VIEW public.t_front AS SELECT a FROM public.t_rows;"
                              "GRANT INSERT ON public.t_front TO PUBLIC"),
         false},
    };
    expectEach(cases);
}

// Four more ways a planter could use a log-in, each counted as what the log-in may do. Code
// running as the log-in may change its password (any role may change its own) and use the
// log-in elsewhere: what it owns or is granted in another database, a user mapping of its own
// there, and connecting or making temporary tables there where everybody may not. A right on a relation shows its statistics
// (pg_stats) without the use of its schema. The server starts the log-in's sessions with the
// settings of the role and of the database, also those only a superuser may make. Default rights
// give the log-in rights on what another role makes later, while the log-in's session runs.
TEST_F(LogIns, FourMoreWaysAPlanterCouldUseALogInAreWeighed)
{
    const QString far = QStringLiteral("CREATE TABLE public.t_far (a integer);");
    // A server there looping back to it as whoever a mapping names, that everybody may use.
    const QString farLoop = QStringLiteral(
        "CREATE EXTENSION postgres_fdw;"
        "CREATE SERVER t_far_loop FOREIGN DATA WRAPPER postgres_fdw OPTIONS (dbname '{far}');"
        "GRANT USAGE ON FOREIGN SERVER t_far_loop TO PUBLIC;");
    const Reaching cases[] = {
        {"may read a table of another database, granted to it alone", {}, false, true, true,
         far + QStringLiteral("GRANT SELECT ON public.t_far TO {login}")},
        {"owns a table of another database", {}, false, true, true,
         far + QStringLiteral("ALTER TABLE public.t_far OWNER TO {login}")},
        {"may connect to another database that everybody may not",
         QStringLiteral("REVOKE CONNECT ON DATABASE {far} FROM PUBLIC;"
                        "GRANT CONNECT ON DATABASE {far} TO {login}"),
         false},
        {"may make temporary tables in another database where everybody may not",
         QStringLiteral("REVOKE TEMPORARY ON DATABASE {far} FROM PUBLIC;"
                        "GRANT TEMPORARY ON DATABASE {far} TO {login}"),
         false},
        {"may create in another database",
         QStringLiteral("GRANT CREATE ON DATABASE {far} TO {login}"), false},
        {"may connect to and make temporary tables in another database, as everybody may",
         QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE {far} TO {login}"), true},
        // The server's use is everybody's there, so only the mapping names the log-in.
        {"has a mapping of its own to the superuser on a server of another database", {}, false,
         true, true, farLoop + QStringLiteral("CREATE USER MAPPING FOR {login} SERVER t_far_loop"
                                              " OPTIONS (user 'postgres')")},
        {"beside a mapping for everybody on a server of another database", {}, true, true, true,
         farLoop + QStringLiteral("CREATE USER MAPPING FOR PUBLIC SERVER t_far_loop"
                                  " OPTIONS (user 'postgres')")},
        {"may read a table of the program's role in another database, as that role may", {}, true,
         true, true,
         far + QStringLiteral("ALTER TABLE public.t_far OWNER TO qeb;"
                              "GRANT SELECT ON public.t_far TO {login}")},
        {"may read a table in a schema closed to everybody, whose statistics it sees",
         QStringLiteral("CREATE SCHEMA t_closed; REVOKE ALL ON SCHEMA t_closed FROM PUBLIC;"
                        "CREATE TABLE t_closed.t_rows (a integer);"
                        "GRANT SELECT ON t_closed.t_rows TO {login}"),
         false},
        {"has a setting of its own that only a superuser may make",
         QStringLiteral("ALTER ROLE {login} SET lo_compat_privileges = on"), false},
        {"has a setting of its own in this database that skips triggers",
         QStringLiteral("ALTER ROLE {login} IN DATABASE {db}"
                        " SET session_replication_role = replica"),
         false},
        {"has a setting of its own that its database does not know yet",
         QStringLiteral("ALTER ROLE {login} SET t_module.t_switch = on"), false},
        {"beside a setting of the database that only a superuser may make",
         QStringLiteral("ALTER DATABASE {db} SET session_replication_role = replica"), false, false,
         false},
        {"has settings of its own that anybody may make",
         QStringLiteral("ALTER ROLE {login} SET work_mem = '8MB';"
                        "ALTER ROLE {login} IN DATABASE {db} SET search_path = public"),
         true},
        {"is given the functions that a role which may run programs on the server makes later",
         QStringLiteral("GRANT pg_execute_server_program TO {other};"
                        "ALTER DEFAULT PRIVILEGES FOR ROLE {other} GRANT EXECUTE ON FUNCTIONS"
                        " TO {login}"),
         false},
        {"is given the tables the superuser makes later in a schema",
         QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public"
                        " GRANT SELECT ON TABLES TO {login}"),
         false},
        {"is given the tables the program's role makes later",
         QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE qeb GRANT SELECT ON TABLES TO {login}"),
         true},
    };
    expectEach(cases);
}

// Only a log-in that may plant something for another session counts against a right it
// lacks: the temporary objects of a session, of every kind, are seen by no other one, and a
// large object runs nothing, whereas an object in a schema may stand in the log-in's way. The
// database's owner, which may grant itself the creating it was denied at any moment, is one
// of the program's own, weighed with them.
TEST_F(LogIns, OnlyALogInThatMayPlantForAnotherSessionCountsAgainstAGrant)
{
    const QString password = QStringLiteral("Pw-5a");
    const QString lister = makeRole({}, password);
    m_db.adminExec(QStringLiteral("GRANT EXECUTE ON FUNCTION pg_catalog.pg_ls_dir(text) TO %1, %2")
                       .arg(lister, TestDatabase::appUser()));
    const struct
    {
        const char *what;
        QString inSession; ///< run by another log-in, whose session stays open meanwhile
        QString byAdmin;   ///< run by the superuser on the database, for another log-in
        bool kept;
    } cases[] = {
        {"a log-in holding a temporary table", QStringLiteral("CREATE TEMP TABLE t_kept (a int)"),
         {}, true},
        {"a log-in holding a temporary function",
         QStringLiteral("CREATE FUNCTION pg_temp.t_kept() RETURNS int LANGUAGE sql AS 'SELECT 1'"),
         {}, true},
        {"a log-in holding a temporary text search configuration",
         QStringLiteral("CREATE TEXT SEARCH CONFIGURATION pg_temp.t_kept"
                        " (COPY = pg_catalog.simple)"),
         {}, true},
        {"a log-in holding a temporary collation",
         QStringLiteral("CREATE COLLATION pg_temp.t_kept FROM pg_catalog.\"C\""), {}, true},
        {"a log-in that made a large object", QStringLiteral("SELECT pg_catalog.lo_create(0)"), {},
         true},
        {"the database's owner, denied creating in it",
         {},
         QStringLiteral("ALTER DATABASE {db} OWNER TO {other};"
                        "ALTER SCHEMA public OWNER TO postgres;"
                        "REVOKE CREATE ON DATABASE {db} FROM {other}"),
         true},
        {"a log-in owning a domain", {},
         QStringLiteral("CREATE DOMAIN public.t_kept_{other} AS integer;"
                        "ALTER DOMAIN public.t_kept_{other} OWNER TO {other}"),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString other = makeRole({}, password);
        Connection session(QStringLiteral("login_planter_session"));
        if (!c.inSession.isEmpty()) {
            ASSERT_EQ(session.open(m_db.params(), other, password), OpenStatus::Opened)
                << session.openError().toStdString();
            session.exec(c.inSession);
        }
        if (!c.byAdmin.isEmpty())
            m_db.adminExec(QString(c.byAdmin)
                               .replace(QStringLiteral("{other}"), other)
                               .replace(QStringLiteral("{db}"), m_db.name()));
        Connection cnn(QStringLiteral("login_planter"));
        const OpenStatus status =
            cnn.open(m_db.params(), lister, password,
                     SearchPath::Server, LogIn::Ordinary, program());
        expectKeptOrRefused(c.kept, status, cnn, lister);
        // Gone before the role goes, whenever the server ends the session.
        if (session.isOpen())
            session.exec(QStringLiteral("DISCARD TEMP"));
    }
}

// A database made or loaded beside this one, where the program's role may create while its
// files load and nobody else may connect yet: code running as a log-in here may change the
// log-in's password and use it there, so what it may do there counts. A log-in that may create
// there as the program's role may is let in, where every log-in that may plant here may do
// that too; against one that may not (a log-in that may put triggers on a table here) it is
// refused, until that one may act as the program's role.
TEST_F(LogIns, WhatALogInMayDoInADatabaseBeingLoadedBesideCountsAgainstEachPlanter)
{
    const QString password = QStringLiteral("Pw-2e");
    const QString loader = makeRole({}, password);
    const QString loading =
        QStringLiteral("t_loading_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    ASSERT_NO_FATAL_FAILURE(
        onServer(QStringLiteral("CREATE DATABASE %1 ALLOW_CONNECTIONS false").arg(loading)));
    const auto drop = qScopeGuard(
        [&] { onServer(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(loading)); });
    ASSERT_NO_FATAL_FAILURE(onServer(QStringLiteral(
        "REVOKE CONNECT, TEMPORARY ON DATABASE %1 FROM PUBLIC;"
        "GRANT CONNECT, CREATE, TEMPORARY ON DATABASE %1 TO %2, %3")
                                         .arg(loading, TestDatabase::appUser(), loader)));
    const auto open = [&](const QString &user, const QString &pass) {
        Connection cnn(QStringLiteral("login_loading"));
        const OpenStatus status =
            cnn.open(m_db.params(), user, pass, SearchPath::Server, LogIn::Ordinary, program());
        return std::pair{status, cnn.openError()};
    };
    const auto [before, why] = open(loader, password);
    EXPECT_EQ(before, OpenStatus::Opened) << why.toStdString();

    const QString planter = makeRole({}, password);
    m_db.adminExec(QStringLiteral("GRANT TRIGGER ON public.print_head TO %1").arg(planter));
    const auto [status, error] = open(loader, password);
    EXPECT_EQ(status, OpenStatus::Privileged);
    EXPECT_TRUE(error.contains(QStringLiteral("on database %1, which \"%2\", a log-in that may"
                                              " plant objects here (it may put triggers on table"
                                              " print_head), does not.")
                                   .arg(loading, planter)))
        << error.toStdString();

    m_db.adminExec(QStringLiteral("GRANT %1 TO %2").arg(TestDatabase::appUser(), planter));
    const std::pair<QString, QString> logIns[] = {
        {loader, password}, {TestDatabase::appUser(), TestDatabase::appPassword()}};
    for (const auto &[user, pass] : logIns) {
        SCOPED_TRACE(user.toStdString());
        const auto [opened, why] = open(user, pass);
        EXPECT_EQ(opened, OpenStatus::Opened) << why.toStdString();
    }
}

// A setting of the database may start every session as the program's role: the session's
// user, not the role it starts as, is what may do more.
TEST_F(LogIns, ADatabaseSettingThatStartsTheSessionAsTheProgramsRoleHidesNoLogIn)
{
    const QString password = QStringLiteral("Pw-4d");
    const QString superuser = makeRole(QStringLiteral("SUPERUSER"), password);
    ASSERT_NO_FATAL_FAILURE(onServer(QStringLiteral("ALTER DATABASE %1 SET role = %2")
                                         .arg(m_db.name(), TestDatabase::appUser())));
    // Even the administrator's own sessions there now start as the program's role.
    const auto reset = qScopeGuard([&] {
        onServer(QStringLiteral("ALTER DATABASE %1 RESET role").arg(m_db.name()));
    });

    Connection own(QStringLiteral("login_database_setting_own"));
    ASSERT_EQ(own.open(m_db.params(), TestDatabase::appUser(), TestDatabase::appPassword(),
                       SearchPath::Server, LogIn::Ordinary, program()),
              OpenStatus::Opened)
        << own.openError().toStdString();
    Connection stronger(QStringLiteral("login_database_setting_superuser"));
    EXPECT_EQ(stronger.open(m_db.params(), superuser, password, SearchPath::Server,
                            LogIn::Ordinary, program()),
              OpenStatus::Privileged);
    expectRefused(stronger, superuser);
    // The setting does reach the session: without the check it runs as the program's role.
    ASSERT_EQ(stronger.open(m_db.params(), superuser, password), OpenStatus::Opened);
    EXPECT_EQ(stronger.scalar(QStringLiteral("SELECT session_user || ' ' || current_user"))
                  .toString(),
              superuser + QLatin1Char(' ') + TestDatabase::appUser());
}

// The check of the log-in is a statement like every other: traced, logged and counted, also
// when opening again, where it comes before the statement that needed the connection. What
// replays a logon from its log then sends it too.
TEST_F(LogIns, TheCheckOfTheLogInIsSentAsEveryOtherStatement)
{
    const QString password = QStringLiteral("Pw-6c");
    const QString role = makeRole({}, password);
    const QString refused = makeRole({}, password, QStringLiteral("pg_read_all_data"));
    StatementLog log;
    Connection cnn(QStringLiteral("login_logged"));
    ASSERT_EQ(cnn.open(m_db.params(), role, password,
                       SearchPath::Server, LogIn::Ordinary, program()),
              OpenStatus::Opened);
    EXPECT_EQ(cnn.statementCount(), 1);
    const int pid = cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    QList<StatementLog::Statement> sent = log.take();
    ASSERT_EQ(sent.size(), 2);
    const QString check = sent.at(0).sql;
    // Planned without compiling, in the same trip: its cost grows with the catalogue.
    EXPECT_TRUE(check.startsWith(QStringLiteral("SET jit TO off; WITH RECURSIVE")))
        << check.toStdString();
    EXPECT_TRUE(check.endsWith(QStringLiteral("; RESET jit"))) << check.toStdString();
    EXPECT_TRUE(check.contains(QStringLiteral("pg_catalog.aclexplode"))) << check.toStdString();
    // Every comparison names the catalogue's operator: none that another log-in created may
    // stand in for it.
    QString bare = check;
    bare.remove(QRegularExpression(QStringLiteral("OPERATOR\\(pg_catalog\\.(=|<>|&&)\\)")));
    EXPECT_FALSE(bare.contains(QRegularExpression(QStringLiteral("[=<>!~&|+-]"))))
        << check.toStdString();
    EXPECT_FALSE(sent.at(0).failed);
    EXPECT_EQ(sent.at(1).sql, QStringLiteral("SELECT pg_backend_pid()"));

    m_db.adminExec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
    log.take(); // the administrator's statement
    EXPECT_EQ(cnn.scalar(QStringLiteral("SELECT 2")).toInt(), 2);
    sent = log.take();
    ASSERT_GE(sent.size(), 2);
    // The read that found the session gone may stand before them, failed.
    EXPECT_EQ(sent.at(sent.size() - 2).sql, check);
    EXPECT_FALSE(sent.at(sent.size() - 2).failed);
    EXPECT_EQ(sent.last().sql, QStringLiteral("SELECT 2"));
    EXPECT_FALSE(sent.last().failed);
    EXPECT_EQ(cnn.statementCount(), 2 + sent.size());

    // A refused log-in sent the check and the statement that puts what decided in words, with
    // the check's rows bound to it, and nothing after them; that one names only the catalogue's
    // operators too.
    Connection stronger(QStringLiteral("login_logged_refused"));
    ASSERT_EQ(stronger.open(m_db.params(), refused, password, SearchPath::Server,
                            LogIn::Ordinary, program()),
              OpenStatus::Privileged);
    sent = log.take();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).sql, check);
    EXPECT_FALSE(sent.at(0).failed);
    EXPECT_EQ(sent.at(1).sql, rightsDescription().sql());
    EXPECT_FALSE(sent.at(1).failed);
    ASSERT_EQ(sent.at(1).params.size(), 1);
    EXPECT_TRUE(sent.at(1).params.at(0).toString().contains(QStringLiteral("\"rank\"")));
    QString words = sent.at(1).sql;
    words.remove(QRegularExpression(QStringLiteral("OPERATOR\\(pg_catalog\\.(=|<>)\\)")));
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[=<>!~&|+-]"))))
        << sent.at(1).sql.toStdString();
    EXPECT_EQ(stronger.refusals().size(), 1);
    EXPECT_EQ(stronger.refusals().value(0).change,
              QStringLiteral("REVOKE pg_read_all_data FROM %1.").arg(refused));
    // Without the check nothing is sent before the caller's statements.
    Connection any(QStringLiteral("login_logged_any"));
    ASSERT_EQ(any.open(m_db.params(), role, password), OpenStatus::Opened);
    EXPECT_EQ(any.statementCount(), 0);
    EXPECT_TRUE(log.take().isEmpty());
}

// The check turns the server's plan compiling off for itself only: the session then has the
// role's, the database's or the server's own setting, as an unchecked one of the log-in does.
// The role's setting both ways, so a setting left off shows whatever the server's default.
TEST_F(LogIns, TheSessionKeepsItsOwnSettingsAfterTheCheck)
{
    const QString password = QStringLiteral("Pw-7d");
    const struct {
        const char *name;
        const char *roleSetting;
    } cases[] = {
        {"the server's setting", nullptr},
        {"the role's setting off", "off"},
        {"the role's setting on", "on"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString role = makeRole({}, password);
        if (c.roleSetting)
            m_db.adminExec(QStringLiteral("ALTER ROLE %1 SET jit TO %2")
                               .arg(role, QLatin1String(c.roleSetting)));
        Connection unchecked(QStringLiteral("login_setting_unchecked"));
        ASSERT_EQ(unchecked.open(m_db.params(), role, password), OpenStatus::Opened);
        Connection checked(QStringLiteral("login_setting_checked"));
        ASSERT_EQ(checked.open(m_db.params(), role, password, SearchPath::Server,
                               LogIn::Ordinary, program()),
                  OpenStatus::Opened)
            << checked.openError().toStdString();
        const QString own = unchecked.scalar(QStringLiteral("SHOW jit")).toString();
        EXPECT_FALSE(own.isEmpty());
        EXPECT_EQ(checked.scalar(QStringLiteral("SHOW jit")).toString(), own);
    }
}

// A connection the server dropped opens again with the same log-in, and its rights are
// checked again: they may have grown meanwhile.
TEST_F(LogIns, AnOrdinaryConnectionOpenedAgainIsCheckedAgain)
{
    const QString password = QStringLiteral("Pw-8e");
    const QString role = makeRole({}, password);
    Connection cnn(QStringLiteral("login_again"));
    ASSERT_EQ(cnn.open(m_db.params(), role, password,
                       SearchPath::Server, LogIn::Ordinary, program()),
              OpenStatus::Opened);
    const int pid = cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    m_db.adminExec(QStringLiteral("ALTER ROLE %1 CREATEROLE").arg(role));
    m_db.adminExec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
    const QString error = nextStatementError(cnn);
    EXPECT_TRUE(error.startsWith(QStringLiteral("The connection to the database server was lost "
                                                "and could not be opened again: ")
                                 + refusalOf(role) + QStringLiteral("\n- The log-in has the role "
                                                                  "attributes CREATEROLE")))
        << error.toStdString();
    EXPECT_EQ(cnn.refusals().size(), 1);
}

// The client library never quotes the password given beside the connection values, only a
// password field of a connection string or address: the same letters anywhere else in its
// text (a folder of the socket's path, the user name, any letter) are shown as they stand.
TEST_F(LogIns, TheClientLibrarysTextIsShownAsItStandsWhateverThePassword)
{
    const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(8);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ConnectionParams nowhere = m_db.params();
    nowhere.host = folder.filePath(QStringLiteral("qebpw/sock"));
    const QString unknown = QStringLiteral("t_login_") + unique; // no such role
    const struct
    {
        const char *what;
        ConnectionParams params;
        QString user;
        QString password;
        OpenStatus status;
        QString shown; ///< a part of the text that must stand as it is
    } cases[] = {
        {"a folder of the socket's path", nowhere, TestDatabase::appUser(),
         QStringLiteral("qebpw"), OpenStatus::Unreachable,
         QStringLiteral("\"%1\" failed: No such file or directory")
             .arg(QDir(nowhere.host).filePath(QStringLiteral(".s.PGSQL.5432")))},
        {"the user name", m_db.params(), unknown, unknown, OpenStatus::Refused,
         QStringLiteral("password authentication failed for user \"%1\"").arg(unknown)},
        {"one letter", m_db.params(), unknown, QStringLiteral("e"), OpenStatus::Refused,
         QStringLiteral("connection to server on socket \"%1\"")
             .arg(QDir(m_db.params().host).filePath(QStringLiteral(".s.PGSQL.5432")))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Connection cnn(QStringLiteral("login_text"));
        EXPECT_EQ(cnn.open(c.params, c.user, c.password), c.status);
        const QString text = cnn.openError();
        EXPECT_TRUE(text.contains(c.shown)) << text.toStdString();
        // Word for word what another password gives.
        EXPECT_EQ(cnn.open(c.params, c.user, QStringLiteral("Pw-other-3b")), c.status);
        EXPECT_EQ(text, cnn.openError());
    }

    // The client library's text of a connection lost for good, which goes to standard error,
    // with a password that the text quotes: a refused address.
    const QString password = QStringLiteral("Connection refused");
    const QString role = makeRole({}, password);
    TcpRelay relay;
    Connection cnn(QStringLiteral("login_text_lost"));
    ASSERT_EQ(cnn.open(relay.params(m_db), role, password), OpenStatus::Opened)
        << cnn.openError().toStdString();
    relay.loseServer(m_db, cnn);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(nextStatementError(cnn).endsWith(QLatin1String("the server cannot be reached. "
                                                               "Check that the database server is "
                                                               "running and that this workstation "
                                                               "can reach it, then try again.")));
    const QString logged = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(logged.contains(QStringLiteral("again: connection to server at \"127.0.0.1\", "
                                               "port %1 failed: Connection refused. Is the server "
                                               "running on that host and accepting TCP/IP "
                                               "connections?\n")
                                    .arg(relay.port())))
        << logged.toStdString();
}

// Where the client library's text does quote a connection string or address, the password
// in it is masked, whatever it is.
TEST_F(LogIns, APasswordFieldInTheClientLibrarysTextIsMasked)
{
    const struct
    {
        const char *text;
        const char *shown;
    } cases[] = {
        {"invalid connection option \"x\" in \"host=h password=qeb dbname=qeb\"",
         "invalid connection option \"x\" in \"host=h password=*** dbname=qeb\""},
        {"missing \"=\" after \"PassWord = 'a b\\' c' user=qeb\"",
         "missing \"=\" after \"PassWord = *** user=qeb\""},
        {"unterminated quoted string in \"password=q\"", "unterminated quoted string in \"password=***\""},
        {"invalid URI \"postgresql://qeb:s3cret@localhost/qeb\"",
         "invalid URI \"postgresql://qeb:***@localhost/qeb\""},
        // No field: nothing is masked.
        {"password authentication failed for user \"qeb\"",
         "password authentication failed for user \"qeb\""},
        {"invalid URI \"postgresql://localhost:5432/qeb\"",
         "invalid URI \"postgresql://localhost:5432/qeb\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clientErrorText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}
