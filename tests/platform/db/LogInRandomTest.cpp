// SPDX-License-Identifier: LicenseRef-QEB
// The check of a log-in's rights set against an oracle of the server's own answers
// (has_*_privilege, pg_has_role, what a large object lets a role do) on random graphs of roles,
// memberships, owners, grants, partitions, row security policies, user mappings, the relations
// and schemas the program names, grants, owners and user mappings in another database,
// settings of roles and default rights, on a database of the test's own and another one beside
// it. A disagreement fails with the smallest graph found within two minutes, and the seed and
// trial that show it.
// QEB_LOGIN_SEED picks the seed (it is printed), QEB_LOGIN_TRIAL one trial of it, and
// QEB_LOGIN_SECONDS how long the trials may run (90 by default): a program of its own, so that
// its time, however loaded the machine, adds to no other test's under CTest's limit.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>

using namespace qeb::db;

namespace {

/// Choices that are the same for the same seed on every machine (the standard library's
/// distributions are not).
class Dice
{
public:
    explicit Dice(quint64 seed)
        : m_engine(seed)
    { }
    int below(int n) { return n <= 1 ? 0 : int(m_engine() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937_64 m_engine;
};

constexpr int kSuperuser = -1; ///< an owner: the server's superuser
constexpr int kEverybody = -1; ///< a grantee or a user mapping's role: PUBLIC
constexpr int kFirstLargeObject = 91000;

enum class Kind { Table, Parted, Partition, Child, Foreign, View, Function, Sequence, LargeObject };

struct Role
{
    bool login = true;
    bool inherit = true;
    bool alive = true;
};

struct Membership
{
    int member;
    int group;
    bool admin;
};

struct Schema
{
    int owner = kSuperuser;
    bool alive = true;
};

struct Object
{
    Kind kind;
    int schema = 0; ///< none for a large object
    int owner = kSuperuser;
    int parent = -1; ///< a partition's or child's table, a view's table
    bool rowSecurity = false;
    bool keptFromEverybody = false; ///< a function that everybody may not run
    bool ownerRevoked = false;      ///< its owner took its own rights away
    bool alive = true;
};

/// A column's default or a check that calls a function.
struct Call
{
    int table;
    int function;
    bool check;
};

struct Grant
{
    enum On { OnSchema, OnObject, OnColumn, OnServer, OnWrapper } on;
    int target = 0; ///< the schema or object
    QString privilege;
    QString column; ///< of a grant on a column
    int grantee = kEverybody;
    bool option = false;
};

struct Policy
{
    int table;
    bool permissive;
    QList<int> roles;  ///< none: everybody
    int function = -1; ///< what its USING calls, if anything
};

/// A table of the other database, with its owner and the roles granted a right on it.
struct FarTable
{
    int owner = kSuperuser;
    QList<int> grantees;
};

/// A right on the other database itself.
struct FarRight
{
    QString privilege; ///< CONNECT, TEMPORARY or CREATE
    int grantee;
    bool option = false;
};

/// A setting the server gives a role's sessions.
struct Setting
{
    int role;
    enum Where { Anywhere, Here, Far } where;
    bool superuserOnly;
};

/// Default rights: what a role gets on what another makes later.
struct Default
{
    int maker;
    int schema = -1; ///< -1: every schema
    enum Kind { Tables, Functions } kind;
    QString privilege;
    int grantee;
    bool option = false;
};

struct Graph
{
    QList<Role> roles;
    QList<Membership> members;
    QList<Schema> schemas;
    QList<Object> objects;
    bool server = false; ///< a foreign-data wrapper and a server on it
    QList<Call> calls;
    QList<Grant> grants;
    QList<Policy> policies;
    QList<int> mappings; ///< the roles with a user mapping on the server (kEverybody: PUBLIC)
    QList<int> named;        ///< the relations the program names
    QList<int> namedSchemas; ///< the schemas it names
    QList<FarTable> farTables;
    QList<FarRight> farRights;
    /// The roles with a user mapping of their own on a server of the other database that
    /// everybody may use there.
    QList<int> farMappings;
    bool farClosed = false;    ///< everybody may neither connect to the other database nor make
                               ///< temporary tables there
    int farOwner = kSuperuser; ///< the other database's owner
    QList<Setting> settings;
    bool databaseSetting = false; ///< this database gives every session a superuser's setting
    QList<Default> defaults;
};

/// Whether @p kind is a relation (what the program may name).
bool isRelation(Kind kind)
{
    return kind != Kind::Function && kind != Kind::LargeObject;
}

bool isTable(Kind kind)
{
    return kind == Kind::Table || kind == Kind::Parted || kind == Kind::Partition
        || kind == Kind::Child;
}

bool hasColumns(Kind kind)
{
    return isTable(kind) || kind == Kind::Foreign || kind == Kind::View;
}

/// The privileges an object of @p kind carries.
QStringList privilegesOf(Kind kind)
{
    switch (kind) {
    case Kind::Function:
        return {QStringLiteral("EXECUTE")};
    case Kind::Sequence:
        return {QStringLiteral("USAGE"), QStringLiteral("SELECT"), QStringLiteral("UPDATE")};
    case Kind::LargeObject:
        return {QStringLiteral("SELECT"), QStringLiteral("UPDATE")};
    default:
        return {QStringLiteral("SELECT"), QStringLiteral("INSERT"),   QStringLiteral("UPDATE"),
                QStringLiteral("DELETE"), QStringLiteral("TRUNCATE"), QStringLiteral("REFERENCES"),
                QStringLiteral("TRIGGER")};
    }
}

const QStringList &columnPrivileges()
{
    static const QStringList privileges{QStringLiteral("SELECT"), QStringLiteral("INSERT"),
                                        QStringLiteral("UPDATE"), QStringLiteral("REFERENCES")};
    return privileges;
}

const QStringList &columns()
{
    static const QStringList names{QStringLiteral("a"), QStringLiteral("b")};
    return names;
}

/// Drops what refers to something no longer in @p g: what stands in a schema gone, a child
/// of a table gone, a foreign table of the server gone, a grant to a role gone; what a role
/// gone owned goes to the superuser.
void tidy(Graph &g)
{
    const auto roleGone = [&](int r) { return r >= 0 && !g.roles[r].alive; };
    for (Schema &s : g.schemas) {
        if (roleGone(s.owner))
            s.owner = kSuperuser;
    }
    for (Object &o : g.objects) {
        if (roleGone(o.owner))
            o.owner = kSuperuser;
        if (o.kind != Kind::LargeObject && !g.schemas[o.schema].alive)
            o.alive = false;
        if ((o.parent >= 0 && !g.objects[o.parent].alive) || (o.kind == Kind::Foreign && !g.server))
            o.alive = false;
    }
    const auto objectGone = [&](int o) { return !g.objects[o].alive; };
    g.members.removeIf(
        [&](const Membership &m) { return roleGone(m.member) || roleGone(m.group); });
    g.calls.removeIf([&](const Call &c) { return objectGone(c.table) || objectGone(c.function); });
    g.grants.removeIf([&](const Grant &x) {
        if (roleGone(x.grantee))
            return true;
        switch (x.on) {
        case Grant::OnSchema:
            return !g.schemas[x.target].alive;
        case Grant::OnObject:
        case Grant::OnColumn:
            return objectGone(x.target);
        default:
            return !g.server;
        }
    });
    for (Policy &p : g.policies) {
        if (p.function >= 0 && objectGone(p.function))
            p.function = -1;
    }
    g.policies.removeIf([&](const Policy &p) {
        return objectGone(p.table) || !g.objects[p.table].rowSecurity
            || std::any_of(p.roles.cbegin(), p.roles.cend(), roleGone);
    });
    g.mappings.removeIf([&](int r) { return roleGone(r) || !g.server; });
    g.named.removeIf(objectGone);
    g.namedSchemas.removeIf([&](int sc) { return !g.schemas[sc].alive; });
    for (FarTable &t : g.farTables) {
        if (roleGone(t.owner))
            t.owner = kSuperuser;
        t.grantees.removeIf(roleGone);
    }
    g.farRights.removeIf([&](const FarRight &r) { return roleGone(r.grantee); });
    g.farMappings.removeIf(roleGone);
    if (roleGone(g.farOwner))
        g.farOwner = kSuperuser;
    g.settings.removeIf([&](const Setting &x) { return roleGone(x.role); });
    g.defaults.removeIf([&](const Default &d) {
        return roleGone(d.maker) || roleGone(d.grantee) || d.maker == kSuperuser
            || (d.schema >= 0 && !g.schemas[d.schema].alive);
    });
}

Graph randomGraph(Dice &dice)
{
    Graph g;
    const int roleCount = 2 + dice.below(4);
    for (int i = 0; i < roleCount; ++i)
        g.roles.append({dice.chance(70), dice.chance(50), true});
    // Two log-ins at least, so that one may be weighed against another.
    const auto logins = [&] {
        return std::count_if(g.roles.cbegin(), g.roles.cend(),
                             [](const Role &r) { return r.login; });
    };
    for (int i = 0; i < roleCount && logins() < 2; ++i)
        g.roles[i].login = true;
    // A role joins only groups made before it: no circle.
    for (int member = 1; member < roleCount; ++member) {
        for (int group = 0; group < member; ++group) {
            if (dice.chance(30))
                g.members.append({member, group, dice.chance(30)});
        }
    }
    // What a log-in may own it is weighed by first: owners are kept few, so that the other
    // ways are met too.
    const auto someOwner = [&] { return dice.chance(20) ? dice.below(roleCount) : kSuperuser; };
    const int schemaCount = 2 + dice.below(2);
    for (int i = 0; i < schemaCount; ++i)
        g.schemas.append({dice.chance(15) ? dice.below(roleCount) : kSuperuser, true});
    const auto add = [&](Kind kind, int parent = -1) {
        Object o{kind};
        // Tables stand mostly in the first schema, which everybody may often use, and what
        // they lead to (partitions, children, functions) mostly in the others: the ways a right
        // reaches further are met often.
        const bool front = kind == Kind::Table || kind == Kind::Parted || kind == Kind::View;
        o.schema = kind == Kind::LargeObject ? -1
            : dice.chance(60)                ? (front ? 0 : 1 + dice.below(schemaCount - 1))
                                             : dice.below(schemaCount);
        o.owner = someOwner();
        o.parent = parent;
        o.rowSecurity = isTable(kind) && dice.chance(30);
        o.keptFromEverybody = kind == Kind::Function && dice.chance(60);
        o.ownerRevoked = o.owner != kSuperuser && dice.chance(10);
        g.objects.append(o);
        return int(g.objects.size()) - 1;
    };
    const auto pick = [&](const std::function<bool(const Object &)> &fits) {
        QList<int> fitting;
        for (int i = 0; i < g.objects.size(); ++i) {
            if (fits(g.objects[i]))
                fitting.append(i);
        }
        return fitting.isEmpty() ? -1 : fitting[dice.below(int(fitting.size()))];
    };
    for (int i = 1 + dice.below(2); i > 0; --i)
        add(Kind::Function);
    for (int i = 1 + dice.below(2); i > 0; --i)
        add(dice.chance(40) ? Kind::Parted : Kind::Table);
    g.server = dice.chance(50);
    for (int i = dice.chance(80) ? 1 + dice.below(3) : 0; i > 0; --i) {
        const int parent = pick([](const Object &o) {
            return o.kind == Kind::Table || o.kind == Kind::Parted || o.kind == Kind::Child;
        });
        if (parent < 0)
            break;
        if (g.server && dice.chance(50))
            add(Kind::Foreign, parent);
        else
            add(g.objects[parent].kind == Kind::Parted ? Kind::Partition : Kind::Child, parent);
    }
    if (g.server && dice.chance(30))
        add(Kind::Foreign);
    if (dice.chance(40))
        add(Kind::View, pick([](const Object &o) { return hasColumns(o.kind); }));
    if (dice.chance(30))
        add(Kind::Sequence);
    for (int i = dice.below(3); i > 0; --i)
        add(Kind::LargeObject);

    // Defaults and checks on tables without children, which they would reach too.
    for (int t = 0; t < g.objects.size(); ++t) {
        const Kind kind = g.objects[t].kind;
        const bool parent = std::any_of(g.objects.cbegin(), g.objects.cend(),
                                        [&](const Object &o) { return o.parent == t; });
        if (!(kind == Kind::Table || kind == Kind::Partition || kind == Kind::Child) || parent)
            continue;
        for (int f = 0; f < g.objects.size(); ++f) {
            if (g.objects[f].kind == Kind::Function && dice.chance(40))
                g.calls.append({t, f, dice.chance(50)});
        }
    }
    if (dice.chance(70))
        g.grants.append({Grant::OnSchema, 0, QStringLiteral("USAGE"), {}, kEverybody, false});
    for (int i = 4 + dice.below(12); i > 0; --i) {
        Grant x;
        const int on = dice.below(100);
        if (on < 25 || g.objects.isEmpty()) {
            x.on = Grant::OnSchema;
            x.target = dice.below(schemaCount);
            x.privilege = dice.chance(75) ? QStringLiteral("USAGE") : QStringLiteral("CREATE");
        } else if (on < 85) {
            x.on = Grant::OnObject;
            x.target = dice.below(int(g.objects.size()));
            const QStringList privileges = privilegesOf(g.objects[x.target].kind);
            x.privilege = privileges[dice.below(int(privileges.size()))];
            if (hasColumns(g.objects[x.target].kind) && dice.chance(25)) {
                x.on = Grant::OnColumn;
                x.privilege = columnPrivileges()[dice.below(4)];
                x.column = columns()[dice.below(2)];
            }
        } else if (!g.server) {
            continue;
        } else {
            x.on = on < 93 ? Grant::OnServer : Grant::OnWrapper;
            x.privilege = QStringLiteral("USAGE");
        }
        // Everybody may not create or put triggers: every log-in of the server would plant.
        const bool planting =
            x.privilege == QLatin1String("CREATE") || x.privilege == QLatin1String("TRIGGER");
        x.grantee = !planting && dice.chance(20) ? kEverybody : dice.below(roleCount);
        x.option = x.grantee != kEverybody && dice.chance(30);
        g.grants.append(x);
    }
    for (int t = 0; t < g.objects.size(); ++t) {
        if (!g.objects[t].rowSecurity)
            continue;
        for (int i = dice.below(3); i > 0; --i) {
            Policy p{t, dice.chance(70), {}, -1};
            if (!dice.chance(25)) {
                for (int n = 1 + dice.below(2); n > 0; --n) {
                    const int r = dice.below(roleCount);
                    if (!p.roles.contains(r))
                        p.roles.append(r);
                }
            }
            if (dice.chance(30))
                p.function = pick([](const Object &o) { return o.kind == Kind::Function; });
            g.policies.append(p);
        }
    }
    if (g.server) {
        for (int r = kEverybody; r < roleCount; ++r) {
            if (dice.chance(40))
                g.mappings.append(r);
        }
    }
    // What the program names; their owners and their schemas' are its own.
    for (int o = 0; o < g.objects.size(); ++o) {
        if (isRelation(g.objects[o].kind) && dice.chance(25))
            g.named.append(o);
    }
    for (int sc = 0; sc < schemaCount; ++sc) {
        if (dice.chance(15))
            g.namedSchemas.append(sc);
    }
    // The other database: tables with their owners and grants, rights on the database itself.
    for (int i = dice.chance(50) ? 1 + dice.below(2) : 0; i > 0; --i) {
        FarTable t{someOwner(), {}};
        for (int r = 0; r < roleCount; ++r) {
            if (dice.chance(25))
                t.grantees.append(r);
        }
        g.farTables.append(t);
    }
    g.farClosed = dice.chance(40);
    if (dice.chance(10))
        g.farOwner = dice.below(roleCount);
    for (int i = dice.below(3); i > 0; --i) {
        static const char *const rights[] = {"CONNECT", "TEMPORARY", "CREATE"};
        g.farRights.append({QLatin1String(rights[dice.below(3)]), dice.below(roleCount),
                            dice.chance(25)});
    }
    // Settings of the roles' own, and seldom one of this database for every session.
    for (int i = dice.chance(30) ? 1 + dice.below(2) : 0; i > 0; --i)
        g.settings.append({dice.below(roleCount), Setting::Where(dice.below(3)), dice.chance(50)});
    g.databaseSetting = dice.chance(5);
    // Default rights of one role for another.
    for (int i = dice.chance(40) ? 1 + dice.below(2) : 0; i > 0; --i) {
        Default d;
        d.maker = dice.below(roleCount);
        d.schema = dice.chance(50) ? dice.below(schemaCount) : -1;
        d.kind = dice.chance(50) ? Default::Tables : Default::Functions;
        d.privilege = d.kind == Default::Functions ? QStringLiteral("EXECUTE")
                      : dice.chance(50)            ? QStringLiteral("SELECT")
                                                   : QStringLiteral("INSERT");
        d.grantee = dice.below(roleCount);
        d.option = dice.chance(25);
        g.defaults.append(d);
    }
    // User mappings in the other database.
    for (int r = 0; r < roleCount; ++r) {
        if (dice.chance(10))
            g.farMappings.append(r);
    }
    tidy(g);
    return g;
}

/// The names the graphs of one run are made with: the roles are the whole server's.
class Names
{
public:
    explicit Names(const QString &prefix)
        : m_prefix(prefix)
    { }
    QString prefix() const { return m_prefix; }
    QString role(int r) const
    {
        return r == kEverybody ? QStringLiteral("PUBLIC") : m_prefix + QStringLiteral("r%1").arg(r);
    }
    QString probe() const { return m_prefix + QStringLiteral("probe"); }
    /// The test's database, and the other one beside it.
    QString here() const { return m_prefix.chopped(1); }
    QString far() const { return m_prefix + QStringLiteral("far"); }
    static QString schema(int s) { return QStringLiteral("s%1").arg(s); }
    static QString object(const Graph &g, int o)
    {
        const Object &x = g.objects[o];
        if (x.kind == Kind::LargeObject)
            return QString::number(kFirstLargeObject + o);
        const QString name = schema(x.schema) + QStringLiteral(".o%1").arg(o);
        return x.kind == Kind::Function ? name + QStringLiteral("(integer)") : name;
    }
    /// What GRANT and ALTER ... OWNER call an object of @p kind.
    static QString noun(Kind kind)
    {
        switch (kind) {
        case Kind::Function:
            return QStringLiteral("FUNCTION");
        case Kind::Sequence:
            return QStringLiteral("SEQUENCE");
        case Kind::LargeObject:
            return QStringLiteral("LARGE OBJECT");
        default:
            return QStringLiteral("TABLE");
        }
    }

private:
    QString m_prefix;
};

/// The statements that make @p g, as the superuser.
QStringList statementsOf(const Graph &g, const Names &n)
{
    QStringList sql;
    for (int r = 0; r < g.roles.size(); ++r) {
        const Role &role = g.roles[r];
        if (role.alive)
            sql << QStringLiteral("CREATE ROLE %1 %2 %3 PASSWORD 'Pw-rnd-5'")
                       .arg(n.role(r),
                            role.login ? QStringLiteral("LOGIN") : QStringLiteral("NOLOGIN"),
                            role.inherit ? QStringLiteral("INHERIT") : QStringLiteral("NOINHERIT"));
    }
    for (const Membership &m : g.members)
        sql << QStringLiteral("GRANT %1 TO %2%3")
                   .arg(n.role(m.group), n.role(m.member),
                        m.admin ? QStringLiteral(" WITH ADMIN OPTION") : QString());
    for (int s = 0; s < g.schemas.size(); ++s) {
        if (!g.schemas[s].alive)
            continue;
        sql << QStringLiteral("CREATE SCHEMA %1").arg(Names::schema(s));
        if (g.schemas[s].owner != kSuperuser)
            sql << QStringLiteral("ALTER SCHEMA %1 OWNER TO %2")
                       .arg(Names::schema(s), n.role(g.schemas[s].owner));
    }
    if (g.server)
        sql << QStringLiteral("CREATE FOREIGN DATA WRAPPER t_rnd_fdw;"
                              "CREATE SERVER t_rnd_srv FOREIGN DATA WRAPPER t_rnd_fdw");
    for (int o = 0; o < g.objects.size(); ++o) {
        const Object &x = g.objects[o];
        if (!x.alive)
            continue;
        const QString name = Names::object(g, o);
        const QString parent = x.parent >= 0 ? Names::object(g, x.parent) : QString();
        const QString bound =
            QStringLiteral(" FOR VALUES FROM (%1) TO (%2)").arg(o * 10).arg(o * 10 + 10);
        const bool partition = x.parent >= 0 && g.objects[x.parent].kind == Kind::Parted;
        switch (x.kind) {
        case Kind::Table:
            sql << QStringLiteral("CREATE TABLE %1 (a integer, b integer)").arg(name);
            break;
        case Kind::Parted:
            sql << QStringLiteral("CREATE TABLE %1 (a integer, b integer) PARTITION BY RANGE (a)")
                       .arg(name);
            break;
        case Kind::Partition:
            sql << QStringLiteral("CREATE TABLE %1 PARTITION OF %2").arg(name, parent) + bound;
            break;
        case Kind::Child:
            sql << QStringLiteral("CREATE TABLE %1 () INHERITS (%2)").arg(name, parent);
            break;
        case Kind::Foreign:
            if (parent.isEmpty())
                sql << QStringLiteral("CREATE FOREIGN TABLE %1 (a integer, b integer)").arg(name)
                        + QStringLiteral(" SERVER t_rnd_srv");
            else if (partition)
                sql << QStringLiteral("CREATE FOREIGN TABLE %1 PARTITION OF %2").arg(name, parent)
                        + bound + QStringLiteral(" SERVER t_rnd_srv");
            else
                sql << QStringLiteral("CREATE FOREIGN TABLE %1 () INHERITS (%2) SERVER t_rnd_srv")
                           .arg(name, parent);
            break;
        case Kind::View:
            sql << QStringLiteral("CREATE VIEW %1 AS SELECT a, b FROM %2").arg(name, parent);
            break;
        case Kind::Function:
            sql << QStringLiteral("CREATE FUNCTION %1 RETURNS integer LANGUAGE sql AS 'SELECT 1'")
                       .arg(name);
            if (x.keptFromEverybody)
                sql << QStringLiteral("REVOKE EXECUTE ON FUNCTION %1 FROM PUBLIC").arg(name);
            break;
        case Kind::Sequence:
            sql << QStringLiteral("CREATE SEQUENCE %1").arg(name);
            break;
        case Kind::LargeObject:
            sql << QStringLiteral("SELECT pg_catalog.lo_create(%1)").arg(name);
            break;
        }
        if (x.owner != kSuperuser) {
            const QString noun = x.kind == Kind::Foreign ? QStringLiteral("FOREIGN TABLE")
                : x.kind == Kind::View                   ? QStringLiteral("VIEW")
                                                         : Names::noun(x.kind);
            sql << QStringLiteral("ALTER %1 %2 OWNER TO %3").arg(noun, name, n.role(x.owner));
        }
        if (x.ownerRevoked)
            sql << QStringLiteral("REVOKE ALL ON %1 %2 FROM %3")
                       .arg(Names::noun(x.kind), name, n.role(x.owner));
        if (x.rowSecurity)
            sql << QStringLiteral("ALTER TABLE %1 ENABLE ROW LEVEL SECURITY").arg(name);
    }
    for (const Call &c : g.calls) {
        const QString table = Names::object(g, c.table);
        const QString function = QStringLiteral("%1.o%2")
                                     .arg(Names::schema(g.objects[c.function].schema))
                                     .arg(c.function);
        sql << (c.check ? QStringLiteral("ALTER TABLE %1 ADD CHECK (%2(a) IS NOT NULL)")
                        : QStringLiteral("ALTER TABLE %1 ALTER COLUMN b SET DEFAULT %2(1)"))
                   .arg(table, function);
    }
    for (const Grant &x : g.grants) {
        QString on;
        switch (x.on) {
        case Grant::OnSchema:
            on = QStringLiteral("SCHEMA ") + Names::schema(x.target);
            break;
        case Grant::OnObject:
            on = Names::noun(g.objects[x.target].kind) + QLatin1Char(' ')
                + Names::object(g, x.target);
            break;
        case Grant::OnColumn:
            on = QStringLiteral("TABLE ") + Names::object(g, x.target);
            break;
        case Grant::OnServer:
            on = QStringLiteral("FOREIGN SERVER t_rnd_srv");
            break;
        case Grant::OnWrapper:
            on = QStringLiteral("FOREIGN DATA WRAPPER t_rnd_fdw");
            break;
        }
        const QString what = x.on == Grant::OnColumn
            ? QStringLiteral("%1 (%2)").arg(x.privilege, x.column)
            : x.privilege;
        sql << QStringLiteral("GRANT %1 ON %2 TO %3%4")
                   .arg(what, on, n.role(x.grantee),
                        x.option ? QStringLiteral(" WITH GRANT OPTION") : QString());
    }
    for (int p = 0; p < g.policies.size(); ++p) {
        const Policy &q = g.policies[p];
        QStringList to;
        for (int r : q.roles)
            to << n.role(r);
        const QString using_ = q.function < 0
            ? QStringLiteral("true")
            : QStringLiteral("%1.o%2(a) = 1")
                  .arg(Names::schema(g.objects[q.function].schema))
                  .arg(q.function);
        sql << QStringLiteral("CREATE POLICY p%1 ON %2 AS %3 TO %4 USING (%5)")
                   .arg(p)
                   .arg(Names::object(g, q.table),
                        q.permissive ? QStringLiteral("PERMISSIVE") : QStringLiteral("RESTRICTIVE"),
                        to.isEmpty() ? QStringLiteral("PUBLIC") : to.join(QStringLiteral(", ")),
                        using_);
    }
    for (int r : g.mappings)
        sql << QStringLiteral("CREATE USER MAPPING FOR %1 SERVER t_rnd_srv").arg(n.role(r));
    // The other database's rights and owner, the settings and the default rights.
    if (g.farClosed)
        sql << QStringLiteral("REVOKE CONNECT, TEMPORARY ON DATABASE %1 FROM PUBLIC").arg(n.far());
    if (g.farOwner != kSuperuser)
        sql << QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(n.far(), n.role(g.farOwner));
    for (const FarRight &r : g.farRights)
        sql << QStringLiteral("GRANT %1 ON DATABASE %2 TO %3%4")
                   .arg(r.privilege, n.far(), n.role(r.grantee),
                        r.option ? QStringLiteral(" WITH GRANT OPTION") : QString());
    for (const Setting &x : g.settings) {
        const QString in = x.where == Setting::Here  ? QStringLiteral(" IN DATABASE ") + n.here()
                           : x.where == Setting::Far ? QStringLiteral(" IN DATABASE ") + n.far()
                                                     : QString();
        sql << QStringLiteral("ALTER ROLE %1%2 SET %3")
                   .arg(n.role(x.role), in,
                        x.superuserOnly ? QStringLiteral("lo_compat_privileges = on")
                                        : QStringLiteral("work_mem = '8MB'"));
    }
    if (g.databaseSetting)
        sql << QStringLiteral("ALTER DATABASE %1 SET lo_compat_privileges = on").arg(n.here());
    for (const Default &d : g.defaults)
        sql << QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE %1%2 GRANT %3 ON %4 TO %5%6")
                   .arg(n.role(d.maker),
                        d.schema >= 0 ? QStringLiteral(" IN SCHEMA ") + Names::schema(d.schema)
                                      : QString(),
                        d.privilege,
                        d.kind == Default::Tables ? QStringLiteral("TABLES")
                                                  : QStringLiteral("FUNCTIONS"),
                        n.role(d.grantee),
                        d.option ? QStringLiteral(" WITH GRANT OPTION") : QString());
    return sql;
}

/// The statements that make @p g's tables in the other database, there, as the superuser.
QStringList farStatementsOf(const Graph &g, const Names &n)
{
    QStringList sql;
    for (int t = 0; t < g.farTables.size(); ++t) {
        const FarTable &x = g.farTables[t];
        sql << QStringLiteral("CREATE TABLE public.f%1 (a integer)").arg(t);
        if (x.owner != kSuperuser)
            sql << QStringLiteral("ALTER TABLE public.f%1 OWNER TO %2").arg(t).arg(n.role(x.owner));
        for (int r : x.grantees)
            sql << QStringLiteral("GRANT SELECT ON public.f%1 TO %2").arg(t).arg(n.role(r));
    }
    if (!g.farMappings.isEmpty())
        sql << QStringLiteral("CREATE FOREIGN DATA WRAPPER t_far_fdw")
            << QStringLiteral("CREATE SERVER t_far_srv FOREIGN DATA WRAPPER t_far_fdw")
            << QStringLiteral("GRANT USAGE ON FOREIGN SERVER t_far_srv TO PUBLIC");
    for (int r : g.farMappings)
        sql << QStringLiteral("CREATE USER MAPPING FOR %1 SERVER t_far_srv").arg(n.role(r));
    return sql;
}

/// What the program names of @p g, as the check takes it.
ProgramObjects programOf(const Graph &g)
{
    ProgramObjects own;
    for (int o : g.named)
        own.relations << Names::schema(g.objects[o].schema) + QStringLiteral(".o%1").arg(o);
    for (int sc : g.namedSchemas)
        own.schemas << Names::schema(sc);
    return own;
}

/// What the server answers about a graph that stands in the database.
struct Answers
{
    QSet<QPair<int, int>> member; ///< (a, b): a may become b
    QSet<QPair<int, int>> heir;   ///< (a, b): a has the rights of b (what a policy looks at)
    QSet<QString> has;            ///< "role|object|privilege|option" where the answer is yes
};

/// The keys of what the oracle asks about.
QString schemaKey(int s)
{
    return QStringLiteral("n%1").arg(s);
}
QString objectKey(int o)
{
    return QStringLiteral("o%1").arg(o);
}
QString columnKey(int o, const QString &column)
{
    return QStringLiteral("o%1.%2").arg(o).arg(column);
}

QString answerKey(int role, const QString &object, const QString &privilege, bool option)
{
    return QStringLiteral("%1|%2|%3|%4").arg(role).arg(object, privilege).arg(option ? 1 : 0);
}

/// Asks the server, as the superuser on @p admin, what each role of @p g may do with each of
/// its objects, and which roles each may become or has the rights of.
Answers ask(Connection &admin, const Graph &g, const Names &n)
{
    Answers a;
    QList<int> alive;
    for (int r = 0; r < g.roles.size(); ++r) {
        if (g.roles[r].alive)
            alive << r;
    }
    QStringList pairs;
    for (int r : alive) {
        for (int s : alive)
            pairs << QStringLiteral("(%1, %2)").arg(r).arg(s);
    }
    const Recordset roles = admin.query(
        QStringLiteral(
            "SELECT v.a, v.b, pg_catalog.pg_has_role((%1 || v.a)::name,"
            " (%1 || v.b)::name, 'MEMBER') AS m, pg_catalog.pg_has_role((%1 || v.a)::name,"
            " (%1 || v.b)::name, 'USAGE') AS u"
            " FROM (VALUES %2) v(a, b)")
            .arg(QStringLiteral("'%1r'").arg(n.prefix()), pairs.join(QStringLiteral(", "))));
    for (const Recordset::Row &row : roles.rows()) {
        const QPair<int, int> pair{row[0].toInt(), row[1].toInt()};
        if (row[2].toBool())
            a.member.insert(pair);
        if (row[3].toBool())
            a.heir.insert(pair);
    }

    // One question a row: (role, object key, function, object, column, privilege, option).
    QStringList questions;
    const auto question = [&](int r, const QString &key, char function, const QString &object,
                              const QString &column, const QString &privilege) {
        for (bool option : {false, true}) {
            questions << QStringLiteral("(%1, '%2', '%3', '%4', %5, '%6', %7)")
                             .arg(r)
                             .arg(key, QString(QLatin1Char(function)), object,
                                  column.isEmpty() ? QStringLiteral("NULL")
                                                   : QLatin1Char('\'') + column + QLatin1Char('\''),
                                  privilege,
                                  option ? QStringLiteral("true") : QStringLiteral("false"));
        }
    };
    for (int r : alive) {
        for (int s = 0; s < g.schemas.size(); ++s) {
            if (!g.schemas[s].alive)
                continue;
            for (const char *privilege : {"USAGE", "CREATE"})
                question(r, schemaKey(s), 'n', Names::schema(s), {}, QLatin1String(privilege));
        }
        for (int o = 0; o < g.objects.size(); ++o) {
            const Object &x = g.objects[o];
            if (!x.alive)
                continue;
            const char function = x.kind == Kind::Function ? 'f'
                : x.kind == Kind::Sequence                 ? 'q'
                : x.kind == Kind::LargeObject              ? 'l'
                                                           : 't';
            for (const QString &privilege : privilegesOf(x.kind))
                question(r, objectKey(o), function, Names::object(g, o), {}, privilege);
            if (!hasColumns(x.kind))
                continue;
            for (const QString &column : columns()) {
                for (const QString &privilege : columnPrivileges())
                    question(r, columnKey(o, column), 'c', Names::object(g, o), column, privilege);
            }
        }
        if (g.server) {
            question(r, QStringLiteral("srv"), 's', QStringLiteral("t_rnd_srv"), {},
                     QStringLiteral("USAGE"));
            question(r, QStringLiteral("fdw"), 'w', QStringLiteral("t_rnd_fdw"), {},
                     QStringLiteral("USAGE"));
        }
        for (const char *privilege : {"CONNECT", "TEMPORARY", "CREATE"})
            question(r, QStringLiteral("far"), 'd', n.far(), {}, QLatin1String(privilege));
    }
    if (questions.isEmpty())
        return a;
    // The role's name, and the privilege with its grant option, as the server's functions take
    // them.
    const QString asked =
        QStringLiteral("(%1 || v.r)::name, v.o,").arg(QStringLiteral("'%1r'").arg(n.prefix()));
    const QString right = QStringLiteral(" v.p || v.w)");
    const Recordset answers = admin.query(
        QStringLiteral("SELECT v.r, v.k, v.p, v.g, CASE v.f")
        + QStringLiteral(" WHEN 't' THEN pg_catalog.has_table_privilege(") + asked + right
        + QStringLiteral(" WHEN 'q' THEN pg_catalog.has_sequence_privilege(") + asked + right
        + QStringLiteral(" WHEN 'c' THEN pg_catalog.has_column_privilege(") + asked
        + QStringLiteral(" v.c,") + right
        + QStringLiteral(" WHEN 'f' THEN pg_catalog.has_function_privilege(") + asked + right
        + QStringLiteral(" WHEN 'n' THEN pg_catalog.has_schema_privilege(") + asked + right
        + QStringLiteral(" WHEN 's' THEN pg_catalog.has_server_privilege(") + asked + right
        + QStringLiteral(" WHEN 'w' THEN pg_catalog.has_foreign_data_wrapper_privilege(") + asked
        + right
        + QStringLiteral(" WHEN 'd' THEN pg_catalog.has_database_privilege(") + asked + right
        + QStringLiteral(" WHEN 'l' THEN pg_temp.t_lo_may((%1 || v.r)::name,"
                         " v.o::pg_catalog.oid, v.p, v.g, '%2')"
                         " END FROM (SELECT u.*, CASE WHEN u.g THEN ' WITH GRANT OPTION' ELSE ''"
                         " END AS w FROM (VALUES %3) u(r, k, f, o, c, p, g)) v")
              .arg(QStringLiteral("'%1r'").arg(n.prefix()), n.probe(),
                   questions.join(QStringLiteral(", "))));
    for (const Recordset::Row &row : answers.rows()) {
        if (row[4].toBool())
            a.has.insert(
                answerKey(row[0].toInt(), row[1].toString(), row[2].toString(), row[3].toBool()));
    }
    return a;
}

/// What the check ought to answer for each log-in of a graph: the model it is built on, with
/// every question of what a role may do answered by the server itself.
class Oracle
{
public:
    /// Those whose rights are weighed together: a log-in alone, or the program's own.
    using Who = QList<int>;

    Oracle(const Graph &g, const Answers &a)
        : m_g(g)
        , m_a(a)
    {
        for (int r = 0; r < g.roles.size(); ++r) {
            if (g.roles[r].alive)
                m_alive << r;
        }
        // The names a table, a view or what runs on a table's rows give: (from, to).
        for (int o = 0; o < g.objects.size(); ++o) {
            const Object &x = g.objects[o];
            if (!x.alive || x.parent < 0)
                continue;
            if (x.kind == Kind::View) {
                m_edges.append({o, x.parent});
                continue;
            }
            // A table reaches its partitions and children; a child names its table.
            m_edges.append({x.parent, o});
            if (g.objects[x.parent].kind != Kind::Parted)
                m_edges.append({o, x.parent});
        }
        for (const Call &c : g.calls)
            m_edges.append({c.table, c.function});
        for (const Policy &p : g.policies) {
            if (p.function >= 0)
                m_edges.append({p.table, p.function});
        }
    }

    /// Whether the check must refuse @p login, with why in @p why.
    bool refuses(int login, QString *why) const
    {
        // A setting only a superuser may make, of the log-in's own or of the database.
        for (const Setting &x : m_g.settings) {
            if (x.role == login && x.superuserOnly) {
                *why = QStringLiteral("r%1 has a superuser's setting").arg(login);
                return true;
            }
        }
        if (m_g.databaseSetting) {
            *why = QStringLiteral("the database gives every session a superuser's setting");
            return true;
        }
        // Whom it is weighed against: each log-in that may plant as a role not of the
        // program's own, on its own, and the program's own together.
        const QSet<int> own = ownRoles();
        const QSet<int> planting = plantingRoles();
        QList<Who> weighers;
        QStringList names;
        for (int p : m_alive) {
            if (p == login || !m_g.roles[p].login || own.contains(p))
                continue;
            if (std::any_of(planting.cbegin(), planting.cend(),
                            [&](int r) { return !own.contains(r) && becomes(Who{p}, r); })) {
                weighers << Who{p};
                names << QStringLiteral("the planter r%1").arg(p);
            }
        }
        if (!own.isEmpty()) {
            Who together(own.cbegin(), own.cend());
            std::sort(together.begin(), together.end());
            weighers << together;
            QStringList owners;
            for (int r : together)
                owners << QStringLiteral("r%1").arg(r);
            names << QStringLiteral("the program's own (%1)")
                         .arg(owners.join(QStringLiteral(", ")));
        }
        QSet<int> hidden;
        for (int s = 0; s < m_g.schemas.size(); ++s) {
            for (const Who &w : weighers) {
                if (m_g.schemas[s].alive && !uses(w, s))
                    hidden.insert(s);
            }
        }
        for (int w = 0; w < weighers.size(); ++w) {
            const QString reason = lacks(Who{login}, weighers[w], hidden);
            if (!reason.isEmpty()) {
                *why = QStringLiteral("r%1 may %2, which %3 may not")
                           .arg(login)
                           .arg(reason, names[w]);
                return true;
            }
        }
        *why = QStringLiteral("every one it is weighed against (%1) may do what r%2 may")
                   .arg(names.join(QStringLiteral(", ")))
                   .arg(login);
        return false;
    }

private:
    /// Whether one of @p who's roles may become @p role.
    bool becomes(const Who &who, int role) const
    {
        return role >= 0 && std::any_of(who.cbegin(), who.cend(), [&](int w) {
                   return m_a.member.contains({w, role});
               });
    }
    /// Whether @p who, as any role it may become, gets @p privilege on @p key from the server.
    bool holds(const Who &who, const QString &key, const QString &privilege, bool option) const
    {
        for (int r : m_alive) {
            if (becomes(who, r) && m_a.has.contains(answerKey(r, key, privilege, option)))
                return true;
        }
        return false;
    }
    bool owns(const Who &who, int object) const { return becomes(who, m_g.objects[object].owner); }
    bool uses(const Who &who, int schema) const
    {
        return becomes(who, m_g.schemas[schema].owner)
            || holds(who, schemaKey(schema), QStringLiteral("USAGE"), false);
    }
    /// The roles that own an object here but a large object, may create in a schema or put a
    /// trigger on a table, as the catalogue records them.
    QSet<int> plantingRoles() const
    {
        QSet<int> roles;
        for (const Schema &sc : m_g.schemas) {
            if (sc.alive && sc.owner != kSuperuser)
                roles.insert(sc.owner);
        }
        for (const Object &x : m_g.objects) {
            if (x.alive && x.owner != kSuperuser && x.kind != Kind::LargeObject)
                roles.insert(x.owner);
        }
        for (const Grant &x : m_g.grants) {
            if (x.grantee != kEverybody
                && ((x.on == Grant::OnSchema && x.privilege == QLatin1String("CREATE"))
                    || (x.on == Grant::OnObject && x.privilege == QLatin1String("TRIGGER"))))
                roles.insert(x.grantee);
        }
        return roles;
    }
    /// The program's own: the owners of the relations it names, of their schemas and of the
    /// schemas it names (the database's owner is the superuser, who gains nothing).
    QSet<int> ownRoles() const
    {
        QSet<int> own;
        for (int o : m_g.named) {
            own.insert(m_g.objects[o].owner);
            own.insert(m_g.schemas[m_g.objects[o].schema].owner);
        }
        for (int sc : m_g.namedSchemas)
            own.insert(m_g.schemas[sc].owner);
        own.remove(kSuperuser);
        return own;
    }
    /// Any right on @p object itself or on one of its columns.
    bool anyRight(const Who &who, int object) const
    {
        const Object &x = m_g.objects[object];
        if (owns(who, object))
            return true;
        for (const QString &privilege : privilegesOf(x.kind)) {
            if (holds(who, objectKey(object), privilege, false))
                return true;
        }
        if (!hasColumns(x.kind))
            return false;
        for (const QString &column : columns()) {
            for (const QString &privilege : columnPrivileges()) {
                if (holds(who, columnKey(object, column), privilege, false))
                    return true;
            }
        }
        return false;
    }
    /// What @p who reaches by what names an object, from what it owns or has a right on in a
    /// schema it may use.
    QSet<int> reached(const Who &who) const
    {
        QSet<int> seen;
        QList<int> next;
        for (int o = 0; o < m_g.objects.size(); ++o) {
            const Object &x = m_g.objects[o];
            if (x.alive && x.kind != Kind::LargeObject && uses(who, x.schema) && anyRight(who, o)) {
                seen.insert(o);
                next << o;
            }
        }
        while (!next.isEmpty()) {
            const int from = next.takeLast();
            for (const auto &[a, b] : m_edges) {
                if (a == from && !seen.contains(b)) {
                    seen.insert(b);
                    next << b;
                }
            }
        }
        return seen;
    }
    /// Whether @p who reaches @p object as the check counts it: a large object or a relation
    /// (a sequence is used by its number, a table's statistics show) and anything outside the
    /// schemas one it is weighed against may not use; in those, what it may use the schema of
    /// or reaches.
    bool sees(const Who &who, int object, const QSet<int> &hidden, const QSet<int> &reach) const
    {
        const Object &x = m_g.objects[object];
        return x.kind != Kind::Function || !hidden.contains(x.schema) || uses(who, x.schema)
            || reach.contains(object);
    }
    /// The user mappings @p who would use, as each role it may become.
    QSet<int> mappingsOf(const Who &who) const
    {
        QSet<int> used;
        for (int r : m_alive) {
            if (!becomes(who, r))
                continue;
            if (m_g.mappings.contains(r))
                used.insert(r);
            else if (m_g.mappings.contains(kEverybody))
                used.insert(kEverybody);
        }
        return used;
    }
    /// Whether @p who may use the server: by its use, or by a right on one of its foreign
    /// tables or on a table that one is a partition or child of, in a schema it may use.
    bool reachesServer(const Who &who) const
    {
        if (holds(who, QStringLiteral("srv"), QStringLiteral("USAGE"), false))
            return true;
        for (int o = 0; o < m_g.objects.size(); ++o) {
            if (!m_g.objects[o].alive || m_g.objects[o].kind != Kind::Foreign)
                continue;
            for (int up = o; up >= 0; up = m_g.objects[up].parent) {
                if (uses(who, m_g.objects[up].schema) && anyRight(who, up))
                    return true;
            }
        }
        return false;
    }
    /// Whether a policy lets @p who see rows, or spares it.
    bool heldPolicy(const Who &who, const Policy &q, const QSet<int> &hidden,
                    const QSet<int> &reach) const
    {
        if (owns(who, q.table))
            return true;
        if (!sees(who, q.table, hidden, reach))
            return false;
        if (q.permissive) {
            return q.roles.isEmpty() || std::any_of(q.roles.cbegin(), q.roles.cend(), [&](int n) {
                       return becomes(who, n);
                   });
        }
        if (q.roles.isEmpty())
            return false;
        for (int r : m_alive) {
            if (becomes(who, r) && std::none_of(q.roles.cbegin(), q.roles.cend(), [&](int n) {
                    return m_a.heir.contains({r, n});
                }))
                return true;
        }
        return false;
    }

    /// What @p login may do that @p planter may not, or nothing.
    QString lacks(const Who &login, const Who &planter, const QSet<int> &hidden) const
    {
        // Owning.
        for (int s = 0; s < m_g.schemas.size(); ++s) {
            const int owner = m_g.schemas[s].owner;
            if (m_g.schemas[s].alive && becomes(login, owner) && !becomes(planter, owner))
                return QStringLiteral("become the owner of schema s%1").arg(s);
        }
        for (int o = 0; o < m_g.objects.size(); ++o) {
            if (m_g.objects[o].alive && owns(login, o) && !owns(planter, o))
                return QStringLiteral("become the owner of o%1").arg(o);
        }
        const QSet<int> loginReach = reached(login);
        const QSet<int> planterReach = reached(planter);
        // Rights.
        for (int s = 0; s < m_g.schemas.size(); ++s) {
            if (!m_g.schemas[s].alive)
                continue;
            for (const auto &[privilege, option] : {std::pair{QStringLiteral("CREATE"), false},
                                                    {QStringLiteral("CREATE"), true},
                                                    {QStringLiteral("USAGE"), true}}) {
                if (holds(login, schemaKey(s), privilege, option)
                    && !becomes(planter, m_g.schemas[s].owner)
                    && !holds(planter, schemaKey(s), privilege, option))
                    return QStringLiteral("%1 on schema s%2%3")
                        .arg(privilege)
                        .arg(s)
                        .arg(option ? QStringLiteral(" and pass it on") : QString());
            }
        }
        for (int o = 0; o < m_g.objects.size(); ++o) {
            const Object &x = m_g.objects[o];
            if (!x.alive || !sees(login, o, hidden, loginReach))
                continue;
            const bool planterSees = sees(planter, o, hidden, planterReach);
            QList<QPair<QString, QString>> rights; // (key, privilege)
            for (const QString &privilege : privilegesOf(x.kind))
                rights.append({objectKey(o), privilege});
            if (hasColumns(x.kind)) {
                for (const QString &column : columns()) {
                    for (const QString &privilege : columnPrivileges())
                        rights.append({columnKey(o, column), privilege});
                }
            }
            for (const auto &[key, privilege] : rights) {
                for (bool option : {false, true}) {
                    if (holds(login, key, privilege, option) && !owns(planter, o)
                        && !(planterSees && holds(planter, key, privilege, option)))
                        return QStringLiteral("%1 on %2%3")
                            .arg(privilege, key,
                                 option ? QStringLiteral(" and pass it on") : QString());
                }
            }
        }
        if (m_g.server) {
            for (const QString &key : {QStringLiteral("srv"), QStringLiteral("fdw")}) {
                for (bool option : {false, true}) {
                    if (holds(login, key, QStringLiteral("USAGE"), option)
                        && !holds(planter, key, QStringLiteral("USAGE"), option))
                        return QStringLiteral("USAGE on %1%2")
                            .arg(key, option ? QStringLiteral(" and pass it on") : QString());
                }
            }
        }
        // Policies.
        for (int p = 0; p < m_g.policies.size(); ++p) {
            const Policy &q = m_g.policies[p];
            if (heldPolicy(login, q, hidden, loginReach)
                && !heldPolicy(planter, q, hidden, planterReach))
                return QStringLiteral("see what policy p%1 on o%2 shows or spares")
                    .arg(p)
                    .arg(q.table);
        }
        // User mappings.
        if (m_g.server && reachesServer(login)) {
            const QSet<int> theirs = reachesServer(planter) ? mappingsOf(planter) : QSet<int>();
            for (int m : mappingsOf(login)) {
                if (!theirs.contains(m))
                    return QStringLiteral("use the user mapping for %1")
                        .arg(m == kEverybody ? QStringLiteral("PUBLIC")
                                             : QStringLiteral("r%1").arg(m));
            }
        }
        // The other database, where the log-in's password lets one in: owning it or a table
        // there, its rights, and a right on a table there (which the shared catalogue names
        // without saying which): held by whoever may become the table's owner or that role.
        if (becomes(login, m_g.farOwner) && !becomes(planter, m_g.farOwner))
            return QStringLiteral("become the owner of the other database");
        for (const char *privilege : {"CONNECT", "TEMPORARY", "CREATE"}) {
            for (bool option : {false, true}) {
                if (holds(login, QStringLiteral("far"), QLatin1String(privilege), option)
                    && !holds(planter, QStringLiteral("far"), QLatin1String(privilege), option))
                    return QStringLiteral("%1 on the other database%2")
                        .arg(QLatin1String(privilege),
                             option ? QStringLiteral(" and pass it on") : QString());
            }
        }
        for (int t = 0; t < m_g.farTables.size(); ++t) {
            const FarTable &x = m_g.farTables[t];
            if (becomes(login, x.owner) && !becomes(planter, x.owner))
                return QStringLiteral("become the owner of f%1 of the other database").arg(t);
            for (int r : x.grantees) {
                if (becomes(login, r) && !becomes(planter, r) && !becomes(planter, x.owner))
                    return QStringLiteral("use r%1's right on f%2 of the other database")
                        .arg(r)
                        .arg(t);
            }
        }
        // A user mapping there: the catalogue tells whose it is, not what it leads to.
        for (int r : m_g.farMappings) {
            if (becomes(login, r) && !becomes(planter, r))
                return QStringLiteral("use r%1's user mapping in the other database").arg(r);
        }
        // Default rights, on what a role the log-in may not become makes later.
        for (const Default &d : m_g.defaults) {
            if (!becomes(login, d.grantee) || becomes(login, d.maker) || becomes(planter, d.maker))
                continue;
            const bool given = std::any_of(m_g.defaults.cbegin(), m_g.defaults.cend(),
                                           [&](const Default &e) {
                                               return e.maker == d.maker && e.kind == d.kind
                                                   && (e.schema == d.schema || e.schema < 0)
                                                   && e.privilege == d.privilege
                                                   && (e.option || !d.option)
                                                   && becomes(planter, e.grantee);
                                           });
            if (!given)
                return QStringLiteral("get %1 on what r%2 makes later")
                    .arg(d.privilege)
                    .arg(d.maker);
        }
        return {};
    }

    const Graph &m_g;
    const Answers &m_a;
    QList<int> m_alive;
    QList<QPair<int, int>> m_edges;
};

/// A database of the test's own with nothing in it but what each trial makes, another one
/// beside it, and the superuser's sessions on both.
class RandomLogIns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_database = QStringLiteral("t_rnd_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        m_names = Names(m_database + QLatin1Char('_'));
        onServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(m_database));
        onServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(m_names.far()));
        ConnectionParams params = this->params();
        ASSERT_EQ(m_admin.open(params, QStringLiteral("postgres"), {}), OpenStatus::Opened)
            << m_admin.openError().toStdString();
        params.database = m_names.far();
        ASSERT_EQ(m_far.open(params, QStringLiteral("postgres"), {}), OpenStatus::Opened)
            << m_far.openError().toStdString();
        m_far.exec(QStringLiteral("SET client_min_messages = error"));
        m_admin.exec(QStringLiteral("SET client_min_messages = error"));
        m_admin.exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(m_names.probe()));
        // The server has no question for what a role may do with a large object: it is
        // asked to read it or to pass a right on, and what it did is taken back. Writing
        // takes reading too, so the right to write is read from the object's rights.
        m_admin.exec(QStringLiteral(
            "CREATE FUNCTION pg_temp.t_lo_may(who name, lo oid, privilege text, passing boolean,"
            " probe name) RETURNS boolean LANGUAGE plpgsql AS $f$"
            " DECLARE answer boolean;"
            " BEGIN"
            " BEGIN"
            " EXECUTE pg_catalog.format('SET LOCAL ROLE %I', who);"
            " IF passing THEN"
            " EXECUTE pg_catalog.format('GRANT %s ON LARGE OBJECT %s TO %I', privilege, lo, probe);"
            " RESET ROLE;"
            " answer := EXISTS (SELECT FROM pg_catalog.pg_largeobject_metadata m,"
            " pg_catalog.aclexplode(m.lomacl) a WHERE m.oid = lo AND a.grantee = probe::regrole"
            " AND a.privilege_type = privilege);"
            " ELSIF privilege = 'SELECT' THEN PERFORM pg_catalog.lo_get(lo, 0, 0); answer := true;"
            " ELSE RESET ROLE; answer := EXISTS (SELECT FROM pg_catalog.pg_largeobject_metadata m,"
            " pg_catalog.aclexplode(COALESCE(m.lomacl, pg_catalog.acldefault('L', m.lomowner))) a"
            " WHERE m.oid = lo AND a.privilege_type = privilege"
            " AND (a.grantee = 0 OR a.grantee = who::regrole));"
            " END IF;"
            " RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = answer::text;"
            " EXCEPTION"
            " WHEN insufficient_privilege THEN RETURN false;"
            " WHEN raise_exception THEN RETURN SQLERRM::boolean;"
            " END;"
            " END $f$"));
    }

    void TearDown() override
    {
        try {
            clear();
            m_admin.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(m_names.probe()));
        } catch (const DbError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        m_admin.close();
        m_far.close();
        onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_database));
        onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_names.far()));
    }

    ConnectionParams params() const
    {
        ConnectionParams p;
        p.host = qeb::test::testServerHost();
        p.database = m_database;
        return p;
    }

    static void onServer(const QString &sql)
    {
        ConnectionParams params;
        params.host = qeb::test::testServerHost();
        params.database = QStringLiteral("postgres");
        Connection admin(QStringLiteral("login_random_server"));
        if (admin.open(params, QStringLiteral("postgres"), {}) != OpenStatus::Opened)
            throw DbError(admin.openError());
        admin.exec(sql);
    }

    /// Takes away whatever a trial made: its schemas, server, large objects, what it made in the
    /// other database and its roles.
    void clear()
    {
        const QString dropOwned = QStringLiteral(
            " FOR x IN SELECT r.rolname FROM pg_catalog.pg_roles r"
            " WHERE pg_catalog.starts_with(r.rolname, '%1r') LOOP"
            " EXECUTE pg_catalog.format('DROP OWNED BY %I CASCADE', x.rolname); END LOOP;")
                                      .arg(m_names.prefix());
        m_far.exec(QStringLiteral("DO $d$ DECLARE x record; BEGIN") + dropOwned
                   + QStringLiteral(" FOR x IN SELECT c.relname FROM pg_catalog.pg_class c"
                                    " WHERE c.relnamespace OPERATOR(pg_catalog.=) 2200"
                                    " AND c.relkind OPERATOR(pg_catalog.=) 'r' LOOP"
                                    " EXECUTE pg_catalog.format('DROP TABLE public.%I', x.relname);"
                                    " END LOOP; END $d$;"
                                    "DROP FOREIGN DATA WRAPPER IF EXISTS t_far_fdw CASCADE"));
        m_admin.exec(QStringLiteral("ALTER DATABASE %1 OWNER TO postgres;"
                                    "GRANT CONNECT, TEMPORARY ON DATABASE %1 TO PUBLIC;"
                                    "ALTER DATABASE %2 RESET ALL")
                         .arg(m_names.far(), m_names.here()));
        m_admin.exec(
            QStringLiteral(
                "DO $d$ DECLARE x record; BEGIN"
                " FOR x IN SELECT n.nspname FROM pg_catalog.pg_namespace n"
                " WHERE n.nspname ~ '^s[0-9]+$' LOOP"
                " EXECUTE pg_catalog.format('DROP SCHEMA %I CASCADE', x.nspname); END LOOP;"
                " DROP FOREIGN DATA WRAPPER IF EXISTS t_rnd_fdw CASCADE;"
                " PERFORM pg_catalog.lo_unlink(m.oid) FROM pg_catalog.pg_largeobject_metadata m;"
                " FOR x IN SELECT r.rolname FROM pg_catalog.pg_roles r"
                " WHERE pg_catalog.starts_with(r.rolname, '%1r') LOOP"
                " EXECUTE pg_catalog.format('DROP OWNED BY %I CASCADE', x.rolname);"
                " EXECUTE pg_catalog.format('DROP ROLE %I', x.rolname); END LOOP;"
                " END $d$")
                .arg(m_names.prefix()));
    }

    /// Makes @p g, asks the check and the oracle about each of its log-ins and takes @p g
    /// away again; what they disagree on, if anything, goes to @p report.
    bool disagrees(const Graph &g, QString *report)
    {
        struct Cleared
        {
            RandomLogIns *test;
            ~Cleared()
            {
                try {
                    test->clear();
                } catch (const DbError &e) {
                    ADD_FAILURE() << e.message().toStdString();
                }
            }
        } cleared{this};
        const QStringList sql = statementsOf(g, m_names);
        m_admin.exec(sql.join(QStringLiteral(";\n")));
        const QStringList far = farStatementsOf(g, m_names);
        if (!far.isEmpty())
            m_far.exec(far.join(QStringLiteral(";\n")));
        const Answers answers = ask(m_admin, g, m_names);
        const Oracle oracle(g, answers);
        bool disagreeing = false;
        QString lines;
        for (int r = 0; r < g.roles.size(); ++r) {
            if (!g.roles[r].alive || !g.roles[r].login)
                continue;
            QString why;
            const bool refuse = oracle.refuses(r, &why);
            Connection cnn(QStringLiteral("login_random"));
            const OpenStatus status =
                cnn.open(params(), m_names.role(r), QStringLiteral("Pw-rnd-5"), SearchPath::Server,
                         LogIn::Ordinary, programOf(g));
            cnn.close();
            const bool refused = status == OpenStatus::Privileged;
            if (status != OpenStatus::Opened && !refused)
                throw DbError(QStringLiteral("r%1 could not log in: ").arg(r) + cnn.openError());
            lines += QStringLiteral("  r%1: the check %2, the oracle %3 (%4)\n")
                         .arg(r)
                         .arg(refused ? QStringLiteral("refuses") : QStringLiteral("lets in"),
                              refuse ? QStringLiteral("refuses") : QStringLiteral("lets in"), why);
            disagreeing = disagreeing || refuse != refused;
        }
        if (report) {
            const ProgramObjects own = programOf(g);
            *report = QStringLiteral("%1;\n-- in the other database:\n%2;\n-- the program names: %3"
                                     " %4\n%5")
                          .arg(sql.join(QStringLiteral(";\n")), far.join(QStringLiteral(";\n")),
                               own.relations.join(QLatin1Char(' ')),
                               own.schemas.join(QLatin1Char(' ')), lines);
        }
        return disagreeing;
    }

    /// The smallest graph found by taking away one thing after another from @p g while the
    /// check and the oracle still disagree on it, within @p seconds.
    Graph shrink(Graph g, int seconds)
    {
        QElapsedTimer clock;
        clock.start();
        const auto steps = [](const Graph &from) {
            QList<std::function<void(Graph &)>> cuts;
            for (int i = 0; i < from.grants.size(); ++i)
                cuts << [i](Graph &x) { x.grants.removeAt(i); };
            for (int i = 0; i < from.policies.size(); ++i)
                cuts << [i](Graph &x) { x.policies.removeAt(i); };
            for (int i = 0; i < from.calls.size(); ++i)
                cuts << [i](Graph &x) { x.calls.removeAt(i); };
            for (int i = 0; i < from.mappings.size(); ++i)
                cuts << [i](Graph &x) { x.mappings.removeAt(i); };
            for (int i = 0; i < from.members.size(); ++i)
                cuts << [i](Graph &x) { x.members.removeAt(i); };
            for (int i = 0; i < from.objects.size(); ++i) {
                if (!from.objects[i].alive)
                    continue;
                cuts << [i](Graph &x) { x.objects[i].alive = false; };
                if (from.objects[i].owner != kSuperuser)
                    cuts << [i](Graph &x) {
                        x.objects[i].owner = kSuperuser;
                        x.objects[i].ownerRevoked = false;
                    };
                if (from.objects[i].rowSecurity)
                    cuts << [i](Graph &x) { x.objects[i].rowSecurity = false; };
                if (from.objects[i].keptFromEverybody)
                    cuts << [i](Graph &x) { x.objects[i].keptFromEverybody = false; };
                if (from.objects[i].ownerRevoked)
                    cuts << [i](Graph &x) { x.objects[i].ownerRevoked = false; };
            }
            for (int i = 0; i < from.schemas.size(); ++i) {
                if (!from.schemas[i].alive)
                    continue;
                cuts << [i](Graph &x) { x.schemas[i].alive = false; };
                if (from.schemas[i].owner != kSuperuser)
                    cuts << [i](Graph &x) { x.schemas[i].owner = kSuperuser; };
            }
            for (int i = 0; i < from.roles.size(); ++i) {
                if (from.roles[i].alive)
                    cuts << [i](Graph &x) { x.roles[i].alive = false; };
            }
            if (from.server)
                cuts << [](Graph &x) { x.server = false; };
            for (int i = 0; i < from.named.size(); ++i)
                cuts << [i](Graph &x) { x.named.removeAt(i); };
            for (int i = 0; i < from.namedSchemas.size(); ++i)
                cuts << [i](Graph &x) { x.namedSchemas.removeAt(i); };
            for (int i = 0; i < from.farTables.size(); ++i) {
                cuts << [i](Graph &x) { x.farTables.removeAt(i); };
                for (int j = 0; j < from.farTables[i].grantees.size(); ++j)
                    cuts << [i, j](Graph &x) { x.farTables[i].grantees.removeAt(j); };
                if (from.farTables[i].owner != kSuperuser)
                    cuts << [i](Graph &x) { x.farTables[i].owner = kSuperuser; };
            }
            for (int i = 0; i < from.farRights.size(); ++i)
                cuts << [i](Graph &x) { x.farRights.removeAt(i); };
            for (int i = 0; i < from.farMappings.size(); ++i)
                cuts << [i](Graph &x) { x.farMappings.removeAt(i); };
            if (from.farClosed)
                cuts << [](Graph &x) { x.farClosed = false; };
            if (from.farOwner != kSuperuser)
                cuts << [](Graph &x) { x.farOwner = kSuperuser; };
            for (int i = 0; i < from.settings.size(); ++i)
                cuts << [i](Graph &x) { x.settings.removeAt(i); };
            if (from.databaseSetting)
                cuts << [](Graph &x) { x.databaseSetting = false; };
            for (int i = 0; i < from.defaults.size(); ++i)
                cuts << [i](Graph &x) { x.defaults.removeAt(i); };
            return cuts;
        };
        for (bool shrunk = true; shrunk && clock.elapsed() < seconds * 1000;) {
            shrunk = false;
            for (const auto &cut : steps(g)) {
                if (clock.elapsed() >= seconds * 1000)
                    break;
                Graph smaller = g;
                cut(smaller);
                tidy(smaller);
                if (disagrees(smaller, nullptr)) {
                    g = smaller;
                    shrunk = true;
                    break;
                }
            }
        }
        return g;
    }

    QString m_database;
    Names m_names{QString()};
    Connection m_admin{QStringLiteral("login_random_admin")};
    Connection m_far{QStringLiteral("login_random_far")};
};

quint64 seedFromEnvironment()
{
    bool given = false;
    const quint64 seed = qEnvironmentVariable("QEB_LOGIN_SEED").toULongLong(&given);
    return given ? seed : QRandomGenerator::system()->generate64();
}

} // namespace

// Random graphs of roles (log-ins or groups, inheriting or not, members with and without the
// admin option), owners, schemas, tables with partitions and inheritance children (foreign
// ones too, with user mappings), views, functions called by defaults, checks and policies,
// sequences, large objects, grants with and without the grant option, what the program names,
// owners, grants, rights and user mappings of another database, the roles' settings and
// default rights: for each log-in the check answers as the model it stands for, with the
// server answering what each role may do.
TEST_F(RandomLogIns, TheCheckAnswersAsTheServersOwnAnswersSay)
{
    const quint64 seed = seedFromEnvironment();
    bool one = false;
    const int only = qEnvironmentVariable("QEB_LOGIN_TRIAL").toInt(&one);
    bool timed = false;
    const int seconds = qEnvironmentVariable("QEB_LOGIN_SECONDS").toInt(&timed);
    std::cout << "QEB_LOGIN_SEED=" << seed << std::endl;
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qint64(timed ? seconds : 90) * 1000;
    int trials = 0;
    for (int trial = one ? only : 0; one ? trial == only : clock.elapsed() < budget; ++trial) {
        Dice dice(seed ^ (quint64(trial) * 0x9E3779B97F4A7C15ULL));
        const Graph g = randomGraph(dice);
        ++trials;
        const std::string where =
            "QEB_LOGIN_SEED=" + std::to_string(seed) + " QEB_LOGIN_TRIAL=" + std::to_string(trial);
        try {
            if (!disagrees(g, nullptr))
                continue;
            QString report;
            disagrees(shrink(g, 120), &report);
            FAIL() << "The check and the oracle disagree (" << where
                   << "), on the smallest graph found:\n"
                   << report.toStdString();
        } catch (const DbError &e) {
            FAIL() << "The graph of " << where
                   << " could not be made or asked about: " << e.message().toStdString() << "\n"
                   << statementsOf(g, m_names).join(QStringLiteral(";\n")).toStdString();
        }
    }
    std::cout << trials << " graphs" << std::endl;
}
