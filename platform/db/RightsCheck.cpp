// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/RightsCheck.h"

#include "platform/db/SchemaName.h"

#include <QString>

#include <algorithm>

namespace qeb::db {

namespace {

/// The text of @p sql with every comparison written `==` or `<>` naming the catalogue's own
/// operator, so that no look-alike operator another log-in created takes part in it.
QString catalogueOperators(const QString &sql)
{
    return QString(sql)
        .replace(QLatin1String(" == "), QLatin1String(" OPERATOR(pg_catalog.=) "))
        .replace(QLatin1String(" <> "), QLatin1String(" OPERATOR(pg_catalog.<>) "));
}

/// The catalogues the check and its description name, as the first columns of their first
/// row (each ends with a comma).
constexpr const char kCatalogues[] =
    " 'pg_catalog.pg_class'::pg_catalog.regclass::pg_catalog.oid AS rel,"
    " 'pg_catalog.pg_proc'::pg_catalog.regclass::pg_catalog.oid AS fun,"
    " 'pg_catalog.pg_type'::pg_catalog.regclass::pg_catalog.oid AS typ,"
    " 'pg_catalog.pg_operator'::pg_catalog.regclass::pg_catalog.oid AS opr,"
    " 'pg_catalog.pg_namespace'::pg_catalog.regclass::pg_catalog.oid AS nsp,"
    " 'pg_catalog.pg_authid'::pg_catalog.regclass::pg_catalog.oid AS aut,"
    " 'pg_catalog.pg_cast'::pg_catalog.regclass::pg_catalog.oid AS cst,"
    " 'pg_catalog.pg_database'::pg_catalog.regclass::pg_catalog.oid AS db,"
    " 'pg_catalog.pg_largeobject'::pg_catalog.regclass::pg_catalog.oid AS lob,"
    " 'pg_catalog.pg_default_acl'::pg_catalog.regclass::pg_catalog.oid AS dfl,";

/// @p names as an array constant of @p type, each as unquoted SQL folds it (to lower case); a
/// name that is no plain identifier, or two joined by a point where @p qualified allows, is
/// left out. The check goes in one text with the plan compiling turned off around it, which
/// takes no bound values; a plain name cannot change what the text does.
QString arrayOf(const QStringList &names, bool qualified, const char *type)
{
    QStringList kept;
    for (const QString &name : names) {
        const QStringList parts = name.trimmed().split(QLatin1Char('.'));
        if (parts.size() > (qualified ? 2 : 1))
            continue;
        if (std::all_of(parts.cbegin(), parts.cend(), isValidSchemaName))
            kept << QLatin1Char('"') + parts.join(QLatin1Char('.')).toLower() + QLatin1Char('"');
    }
    kept.removeDuplicates();
    return QStringLiteral("'{%1}'::pg_catalog.%2")
        .arg(kept.join(QLatin1Char(',')), QLatin1String(type));
}

} // namespace

/// Whether the log-in may do more than the program's own, asked about the session's user (a
/// setting of the role or the database may start the session as a weaker role, which the
/// session can leave again), and about every role it may become (inheriting or not: planted
/// code may SET ROLE, and rights of several such roles combine, as a schema's use is weighed
/// when a statement is read and a function's when it runs).
///
/// Refused always: a log-in that may become a role with an attribute beyond logging in, or one
/// of the server's predefined roles (named pg_..., but pg_database_owner, which is only the
/// database's owner); one the server gives a setting only a superuser may make (of its own, or
/// of the database for every role). Then the log-in is weighed: against the program's own
/// together (the owners of the relations and schemas the program names, of the schemas those
/// relations stand in, and of the database; the program reads and writes their tables, so it
/// runs their triggers and defaults whatever this check says), and against every other
/// possible planter on its own. A possible planter is another log-in that may become a role,
/// not one of the program's own, that owns an object in the database (a session's temporary
/// objects aside, as they are seen by no other session; a large object, a user mapping or
/// default rights run nothing), or may create in the database or one of its schemas, or put a
/// trigger on a table there; what it planted would run with the log-in's rights. Where
/// everybody may plant, the log-in is weighed against a log-in that may do only what
/// everybody may. Whoever may become a superuser gains nothing and is left aside. What it is
/// weighed against holds every right on what it may become the owner of, what the rights of
/// those objects give the roles it may become or everybody, and nothing else.
///
/// Compared are: owning (the log-in may become the owner of an object here, of a database or
/// tablespace, or of an object in another database as the shared catalogue tells); the rights,
/// grant options included, on every object that carries rights: the database (but connecting
/// to this one, which no statement uses), other databases, schemas (creating there and passing
/// on its use; its use counts by what it holds), relations and their columns, functions,
/// types, languages, foreign-data wrappers and servers, tablespaces, large objects and
/// parameters; the rights default rights give the log-in on what another role makes later;
/// a right on an object of another database, which the shared catalogue names without saying
/// which (held by whoever may become its owner or the role it names), and a user mapping of
/// the log-in's there (held by whoever may become its role); the row security
/// policies of a table that applies them (one that lets a role it names see rows, one that
/// keeps rows from the roles it names); the user mapping one would use on a foreign server
/// (its own, else the public one). Code running as the log-in may change the log-in's
/// password and use it elsewhere: so its rights elsewhere count.
///
/// An object in a schema that one the log-in is weighed against may not use counts only for
/// whoever reaches it: by the schema's use, by owning it, or through what names it and one may
/// use (a view's or rule's query, a column's default, a check, a trigger, a policy, an index,
/// the operator families of the operator classes of a table's indexes, of its partition key and
/// of those of the tables it is a partition of, a domain's check, a cast, an operator, a
/// function's body, a table's partitions and inheritance children), and through what names
/// that, and so on; a relation (a sequence is used by its number, a table's statistics show
/// for a right on it), and what a domain's check calls, counts for everybody, as a statement
/// may name a domain by its number. A right everybody holds counts there only. A user mapping
/// counts for whoever may use the server, or holds a right, in a schema it may use, on one of
/// its foreign tables or on a table that one is a partition or inheritance child of.
///
/// The answer names, for each of the first few things that decide, the role of the log-in's,
/// the object as the server describes it, the right, whom the log-in is weighed against and a
/// statement that would change it; rightsRefusal() puts that in words.
///
/// The statement names only the server's catalogue, its functions and operators by their
/// schema, so nothing another log-in could create takes part in it. It goes in one trip
/// between turning the server's plan compiling off and putting the session's own setting
/// back: its cost is estimated from the catalogue's size, and on a database holding the
/// central systems' tables the server would otherwise compile it, half a second or more, for
/// its one run at every logon.
Statement rightsCheck(const ProgramObjects &own)
{
    static const QString check = catalogueOperators(
        QString::fromLatin1("SET jit TO off; WITH RECURSIVE k AS (SELECT") + QLatin1String(kCatalogues)
        + QLatin1String(
        " 'pg_database_owner'::pg_catalog.regrole::pg_catalog.oid AS pdo, d.oid AS here, d.datdba"
        " AS dba FROM pg_catalog.pg_database d WHERE d.datname == pg_catalog.current_database()),"
        // Every role, with whether it has a power beyond the database: an attribute, or one of the
        // server's predefined roles (but the database's owner's).
        " roles AS MATERIALIZED (SELECT r.oid, r.rolname, r.rolcanlogin OR r.rolname =="
        " session_user AS login, r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR r.rolreplication"
        " OR r.rolbypassrls OR pg_catalog.starts_with(r.rolname::pg_catalog.text, 'pg_') AND"
        " r.rolname <> 'pg_database_owner' AS strong, r.rolsuper FROM pg_catalog.pg_roles r),"
        // The relations the program names, as its statements find them (a name without a schema as
        // the session's search path finds it).
        " given AS MATERIALIZED (SELECT n.name, CASE WHEN pg_catalog.strpos(n.name, '.') <> 0 THEN"
        " pg_catalog.split_part(n.name, '.', 1) END AS nsp, pg_catalog.split_part(n.name, '.', CASE"
        " WHEN pg_catalog.strpos(n.name, '.') <> 0 THEN 2 ELSE 1 END) AS rel FROM"
        " pg_catalog.unnest($relations) n(name)), named AS MATERIALIZED (SELECT DISTINCT ON"
        " (g.name) c.oid, c.relowner, c.relnamespace FROM given g, pg_catalog.pg_class c,"
        " pg_catalog.pg_namespace s WHERE c.relname == g.rel AND s.oid == c.relnamespace AND"
        " (s.nspname == g.nsp OR g.nsp IS NULL AND s.nspname == ANY"
        " (pg_catalog.current_schemas(false))) ORDER BY g.name,"
        " pg_catalog.array_position(pg_catalog.current_schemas(false), s.nspname)),"
        // The program's own: the owners of those relations, of their schemas, of the schemas it
        // names and of the database (pg_database_owner stands for the database's owner).
        " own AS MATERIALIZED (SELECT pg_catalog.array_agg(DISTINCT CASE WHEN x.role == k.pdo THEN"
        " k.dba ELSE x.role END) AS roles FROM k, (SELECT n.relowner FROM named n"
        " UNION ALL SELECT s.nspowner FROM named n, pg_catalog.pg_namespace s WHERE s.oid =="
        " n.relnamespace"
        " UNION ALL SELECT s.nspowner FROM pg_catalog.pg_namespace s WHERE s.nspname == ANY"
        " ($schemas)"
        " UNION ALL SELECT k.dba FROM k) x(role)),"
        // Every log-in, the session's user and each of the program's own, with each role it may
        // become, itself too (the database's owner may become pg_database_owner as well).
        " become(who, role) AS (SELECT r.oid, r.oid FROM roles r, own o WHERE r.login OR r.oid =="
        " ANY (o.roles)"
        " UNION SELECT b.who, m.roleid FROM become b, pg_catalog.pg_auth_members m WHERE m.member"
        " == b.role), may AS MATERIALIZED (SELECT b.who,"
        " pg_catalog.array_cat(pg_catalog.array_agg(b.role), CASE WHEN pg_catalog.bool_or(b.role =="
        " k.dba) THEN ARRAY[k.pdo] END) AS roles, pg_catalog.bool_or(r.rolsuper) AS super,"
        " pg_catalog.bool_or(r.strong) AS strong FROM become b, roles r, k WHERE r.oid == b.role"
        " GROUP BY b.who, k.dba, k.pdo), me AS (SELECT m.* FROM may m, roles r WHERE r.oid == m.who"
        " AND r.rolname == session_user),"
        // What the roles own (a session's temporary objects aside, which no other session sees, and
        // user mappings and default rights, which run nothing): here, the databases' shared
        // objects, and in other databases as the shared catalogue tells; and the roles that may
        // plant by owning something here (a large object runs nothing either). Each is asked about
        // a role at a time (OFFSET 0 keeps the server from reading every role's at once).
        " owned AS NOT MATERIALIZED (SELECT s.refobjid AS role, s.dbid, s.classid, s.objid FROM k,"
        " pg_catalog.pg_shdepend s WHERE s.refclassid == k.aut AND s.deptype == 'o' AND s.classid"
        " <> 'pg_catalog.pg_user_mapping'::pg_catalog.regclass AND s.classid <> k.dfl AND NOT"
        " (s.dbid == k.here AND EXISTS (SELECT FROM pg_catalog.pg_depend d WHERE d.classid =="
        " s.classid AND d.objid == s.objid AND d.refclassid == k.nsp AND"
        " pg_catalog.pg_is_other_temp_schema(d.refobjid)))), owners AS MATERIALIZED (SELECT r.oid"
        " AS role FROM roles r, k WHERE EXISTS (SELECT FROM owned s WHERE s.role == r.oid AND"
        " s.dbid == k.here AND s.classid <> k.lob OFFSET 0)),"
        // The grants that let a role plant: creating in the database or one of its schemas, putting
        // a trigger on a table (0: everybody).
        " plantable AS MATERIALIZED (SELECT k.db AS cls, d.oid AS obj, a.grantee, a.privilege_type"
        " AS privilege FROM k, pg_catalog.pg_database d, pg_catalog.aclexplode(COALESCE(d.datacl,"
        " pg_catalog.acldefault('d', d.datdba))) a WHERE d.oid == k.here AND a.privilege_type =="
        " 'CREATE'"
        " UNION ALL SELECT k.nsp, n.oid, a.grantee, a.privilege_type FROM k,"
        " pg_catalog.pg_namespace n, pg_catalog.aclexplode(n.nspacl) a WHERE NOT"
        " pg_catalog.pg_is_other_temp_schema(n.oid) AND a.privilege_type == 'CREATE'"
        " UNION ALL SELECT k.rel, c.oid, a.grantee, a.privilege_type FROM k, pg_catalog.pg_class c,"
        " pg_catalog.aclexplode(c.relacl) a WHERE c.relacl IS NOT NULL AND NOT"
        " pg_catalog.pg_is_other_temp_schema(c.relnamespace) AND a.privilege_type == 'TRIGGER'),"
        // The roles that own an object here, or may create here or in a schema here, or put a
        // trigger on a table here (0: everybody).
        " planting AS MATERIALIZED (SELECT pg_catalog.array_agg(x.role) AS roles FROM (SELECT"
        " o.role FROM owners o"
        " UNION ALL SELECT k.dba FROM k"
        " UNION ALL SELECT p.grantee FROM plantable p) x),"
        // Whom the log-in is weighed against: each other log-in that may plant as a role that is
        // not one of the program's own nor pg_database_owner (but those that may become a superuser
        // and gain nothing), on its own; the program's own together, those that may become a
        // superuser aside (0); and where everybody may plant, a log-in that may do only what
        // everybody may (1).
        " weighers AS MATERIALIZED (SELECT m.who, m.roles FROM may m, planting p, me, own o, k"
        " WHERE NOT m.super AND m.who <> me.who AND NOT m.who == ANY (o.roles) AND EXISTS (SELECT"
        " FROM pg_catalog.unnest(m.roles) r(role) WHERE r.role == ANY (p.roles) AND NOT r.role =="
        " ANY (o.roles) AND r.role <> k.pdo)"
        " UNION ALL SELECT 0::pg_catalog.oid, pg_catalog.array_agg(DISTINCT r.role) FROM may m, own"
        " o, pg_catalog.unnest(m.roles) r(role) WHERE m.who == ANY (o.roles) AND NOT m.super HAVING"
        " pg_catalog.bool_or(true)"
        " UNION ALL SELECT 1::pg_catalog.oid, '{}'::pg_catalog.oid[] FROM planting p WHERE"
        " 0::pg_catalog.oid == ANY (p.roles)), principals AS MATERIALIZED (SELECT w.who, w.roles"
        " FROM weighers w"
        " UNION ALL SELECT me.who, me.roles FROM me),"
        // The schemas each of those and the log-in may use, and those one it is weighed against may
        // not.
        " uses AS MATERIALIZED (SELECT w.who, pg_catalog.array_agg(n.oid) AS nsps FROM principals"
        " w, pg_catalog.pg_namespace n WHERE n.nspowner == ANY (w.roles) OR EXISTS (SELECT FROM"
        " pg_catalog.aclexplode(n.nspacl) a WHERE a.privilege_type == 'USAGE' AND (a.grantee =="
        " 0::pg_catalog.oid OR a.grantee == ANY (w.roles))) GROUP BY w.who), hidden AS MATERIALIZED"
        " (SELECT COALESCE(pg_catalog.array_agg(n.oid), '{}') AS nsps FROM pg_catalog.pg_namespace"
        " n WHERE NOT pg_catalog.pg_is_other_temp_schema(n.oid) AND EXISTS (SELECT FROM weighers p"
        " WHERE NOT EXISTS (SELECT FROM uses u WHERE u.who == p.who AND n.oid == ANY (u.nsps)))),"
        // The relations, functions, types and operators of those schemas.
        " inside AS MATERIALIZED (SELECT o.classid AS cls, o.objid AS obj, n.oid AS nsp FROM hidden"
        " h, k, pg_catalog.unnest(h.nsps) n(oid), pg_catalog.pg_depend o WHERE o.refclassid =="
        " k.nsp AND o.refobjid == n.oid AND (o.classid == k.rel OR o.classid == k.fun OR o.classid"
        " == k.typ OR o.classid == k.opr)),"
        // Each partitioned table with itself and its partitions, theirs too, and so on.
        " keyed(up, rel) AS (SELECT t.partrelid, t.partrelid FROM pg_catalog.pg_partitioned_table t"
        " UNION SELECT y.up, i.inhrelid FROM keyed y, pg_catalog.pg_inherits i WHERE i.inhparent =="
        " y.rel),"
        // What leads to those: what names each (a relation by its view's or rule's query, a
        // default, a check, a trigger, a policy or an index; a domain by its check; a cast's type;
        // a function, a type or an operator; a table by the operator families of its indexes, of
        // its partition key and of those of the tables it is a partition of, whose functions and
        // operators run as whoever writes or scans it (routing a row, checking a partition's
        // bounds), loose members too, which name theirs only automatically), a table its partitions
        // and inheritance children; then what leads to that, and so on (a row from an object to
        // itself marks where the ways end).
        " edges(cls, obj, tcls, tobj) AS (SELECT i.cls, i.obj, i.cls, i.obj FROM inside i"
        " UNION SELECT s.cls, s.obj, e.cls, e.obj FROM edges e, k, LATERAL (SELECT x.cls, x.obj"
        " FROM pg_catalog.pg_depend d, LATERAL (SELECT d.classid, d.objid WHERE d.classid == k.rel"
        " OR d.classid == k.fun OR d.classid == k.typ OR d.classid == k.opr"
        " UNION ALL SELECT f.refclassid, f.refobjid FROM pg_catalog.pg_depend f WHERE f.classid =="
        " d.classid AND f.objid == d.objid AND (f.refclassid == k.rel OR f.refclassid == k.typ) AND"
        " (f.deptype == 'a' OR f.deptype == 'i' OR d.classid == k.cst AND f.deptype == 'n')"
        " UNION ALL SELECT k.rel, y.rel FROM (SELECT p.amprocfamily FROM pg_catalog.pg_amproc p"
        " WHERE d.classid == 'pg_catalog.pg_amproc'::pg_catalog.regclass AND p.oid == d.objid"
        " UNION ALL SELECT p.amopfamily FROM pg_catalog.pg_amop p WHERE d.classid =="
        " 'pg_catalog.pg_amop'::pg_catalog.regclass AND p.oid == d.objid) f(fam),"
        " pg_catalog.pg_opclass c, LATERAL (SELECT i.indrelid FROM pg_catalog.pg_index i WHERE"
        " c.oid == ANY (i.indclass) UNION ALL SELECT b.rel FROM pg_catalog.pg_partitioned_table t,"
        " keyed b WHERE c.oid == ANY (t.partclass) AND b.up == t.partrelid) y(rel) WHERE"
        " c.opcfamily == f.fam) x(cls, obj) WHERE d.refclassid == e.cls AND d.refobjid == e.obj AND"
        " (d.deptype == 'n' OR d.deptype == 'a' AND (d.classid =="
        " 'pg_catalog.pg_amproc'::pg_catalog.regclass OR d.classid =="
        " 'pg_catalog.pg_amop'::pg_catalog.regclass))"
        " UNION ALL SELECT k.rel, i.inhparent FROM pg_catalog.pg_inherits i WHERE e.cls == k.rel"
        " AND i.inhrelid == e.obj) s(cls, obj) WHERE NOT (s.cls == e.cls AND s.obj == e.obj)),"
        // The foreign tables, and the tables each is a partition or inheritance child of.
        " lineage(rel, up) AS (SELECT f.ftrelid, f.ftrelid FROM pg_catalog.pg_foreign_table f"
        " UNION SELECT l.rel, i.inhparent FROM lineage l, pg_catalog.pg_inherits i WHERE i.inhrelid"
        " == l.up),"
        // Where each way starts, with what one needs to pass there (a right on the relation or one
        // of its columns, running the function; owning it).
        " starts AS MATERIALIZED (SELECT DISTINCT x.* FROM ( SELECT e.cls, e.obj, c.relnamespace,"
        " c.relowner, c.relacl FROM edges e, k, pg_catalog.pg_class c WHERE e.cls == k.rel AND"
        " c.oid == e.obj AND (e.cls <> e.tcls OR e.obj <> e.tobj)"
        " UNION ALL SELECT k.rel, c.oid, c.relnamespace, c.relowner, c.relacl FROM lineage l, k,"
        " pg_catalog.pg_class c WHERE c.oid == l.up"
        " UNION ALL SELECT e.cls, e.obj, f.pronamespace, f.proowner, COALESCE(f.proacl,"
        " pg_catalog.acldefault('f', f.proowner)) FROM edges e, k, pg_catalog.pg_proc f WHERE e.cls"
        " == k.fun AND f.oid == e.obj AND (e.cls <> e.tcls OR e.obj <> e.tobj)"
        " UNION ALL SELECT e.cls, e.obj, t.typnamespace, NULL, NULL FROM edges e, k,"
        " pg_catalog.pg_type t WHERE e.cls == k.typ AND t.oid == e.obj AND (e.cls <> e.tcls OR"
        " e.obj <> e.tobj)"
        " UNION ALL SELECT e.cls, e.obj, n.refobjid, NULL, NULL FROM edges e, k,"
        " pg_catalog.pg_depend n WHERE e.cls == k.opr AND n.classid == e.cls AND n.objid == e.obj"
        " AND n.refclassid == k.nsp AND (e.cls <> e.tcls OR e.obj <> e.tobj)) x(cls, obj, nsp,"
        " owner, acl)),"
        // Of those, what each owns or holds a right on in a schema it may use, and for everybody
        // the functions and operators of every domain's checks (a type's input runs them when
        // called with the domain's number, whatever its schema); what it reaches from there by
        // those ways; and what it reaches of the schemas one it is weighed against may not use,
        // with what it may use there and every relation there (a sequence is used by its number,
        // and a table's statistics show for a right on it).
        " holding AS MATERIALIZED (SELECT w.who, s.cls, s.obj FROM starts s, principals w, k WHERE"
        " EXISTS (SELECT FROM uses u WHERE u.who == w.who AND s.nsp == ANY (u.nsps)) AND (s.owner"
        " IS NULL OR s.owner == ANY (w.roles) OR EXISTS (SELECT FROM pg_catalog.aclexplode(s.acl) a"
        " WHERE a.grantee == 0::pg_catalog.oid OR a.grantee == ANY (w.roles)) OR s.cls == k.rel AND"
        " EXISTS (SELECT FROM pg_catalog.pg_attribute c, pg_catalog.aclexplode(c.attacl) a WHERE"
        " c.attrelid == s.obj AND c.attacl IS NOT NULL AND (a.grantee == 0::pg_catalog.oid OR"
        " a.grantee == ANY (w.roles))))"
        " UNION SELECT w.who, x.refclassid, x.refobjid FROM principals w, k,"
        " pg_catalog.pg_constraint c, pg_catalog.pg_depend x WHERE c.contypid <> 0::pg_catalog.oid"
        " AND x.classid == 'pg_catalog.pg_constraint'::pg_catalog.regclass AND x.objid == c.oid AND"
        " (x.refclassid == k.fun OR x.refclassid == k.opr)), reached(who, cls, obj) AS (SELECT"
        " h.who, h.cls, h.obj FROM holding h"
        " UNION SELECT r.who, e.tcls, e.tobj FROM reached r, edges e WHERE e.cls == r.cls AND e.obj"
        " == r.obj), seen AS MATERIALIZED (SELECT r.who, r.cls, r.obj FROM reached r"
        " UNION SELECT u.who, i.cls, i.obj FROM inside i, uses u WHERE i.nsp == ANY (u.nsps)"
        " UNION SELECT w.who, i.cls, i.obj FROM inside i, principals w, k WHERE i.cls == k.rel),"
        // The objects whose rights name a role the log-in may become (the server records those of
        // every role but its bootstrap superuser and its predefined roles), and every object of the
        // schemas one it is weighed against may not use (a column: its number, NULL for every
        // column).
        " named_ AS (SELECT s.classid, s.objid, s.objsubid FROM me, k, pg_catalog.unnest(me.roles)"
        " m(role), pg_catalog.pg_shdepend s WHERE s.refclassid == k.aut AND s.refobjid == m.role"
        " AND (s.dbid == k.here OR s.dbid == 0::pg_catalog.oid) AND s.deptype == 'a'"
        " UNION SELECT i.cls, i.obj, NULL FROM inside i), objects AS (SELECT x.* FROM named_ o, k,"
        " LATERAL ( SELECT k.rel, c.oid, 0, c.relnamespace, c.relowner, c.relacl FROM"
        " pg_catalog.pg_class c WHERE o.classid == k.rel AND (o.objsubid == 0 OR o.objsubid IS"
        " NULL) AND c.oid == o.objid"
        " UNION ALL SELECT k.rel, c.oid, a.attnum, c.relnamespace, c.relowner,"
        " pg_catalog.array_cat( a.attacl, COALESCE(c.relacl, pg_catalog.acldefault('r',"
        " c.relowner))) FROM pg_catalog.pg_class c, pg_catalog.pg_attribute a WHERE o.classid =="
        // A grant on the whole relation (0) names no column: its columns are not read for it.
        " k.rel AND (o.objsubid <> 0 OR o.objsubid IS NULL) AND c.oid == o.objid AND a.attrelid =="
        " c.oid AND a.attacl IS NOT NULL AND (a.attnum == o.objsubid OR o.objsubid IS NULL)"
        " UNION ALL SELECT k.fun, f.oid, 0, f.pronamespace, f.proowner, COALESCE(f.proacl,"
        " pg_catalog.acldefault('f', f.proowner)) FROM pg_catalog.pg_proc f WHERE o.classid =="
        " k.fun AND f.oid == o.objid"
        " UNION ALL SELECT k.typ, t.oid, 0, t.typnamespace, t.typowner, COALESCE(t.typacl,"
        " pg_catalog.acldefault('T', t.typowner)) FROM pg_catalog.pg_type t WHERE o.classid =="
        " k.typ AND t.oid == o.objid"
        " UNION ALL SELECT k.nsp, n.oid, 0, NULL, n.nspowner, COALESCE(n.nspacl,"
        " pg_catalog.acldefault('n', n.nspowner)) FROM pg_catalog.pg_namespace n WHERE o.classid =="
        " k.nsp AND n.oid == o.objid"
        " UNION ALL SELECT o.classid, l.oid, 0, NULL, l.lanowner, COALESCE(l.lanacl,"
        " pg_catalog.acldefault('l', l.lanowner)) FROM pg_catalog.pg_language l WHERE o.classid =="
        " 'pg_catalog.pg_language'::pg_catalog.regclass AND l.oid == o.objid"
        " UNION ALL SELECT o.classid, w.oid, 0, NULL, w.fdwowner, COALESCE(w.fdwacl,"
        " pg_catalog.acldefault('F', w.fdwowner)) FROM pg_catalog.pg_foreign_data_wrapper w WHERE"
        " o.classid == 'pg_catalog.pg_foreign_data_wrapper'::pg_catalog.regclass AND w.oid =="
        " o.objid"
        " UNION ALL SELECT o.classid, s.oid, 0, NULL, s.srvowner, COALESCE(s.srvacl,"
        " pg_catalog.acldefault('S', s.srvowner)) FROM pg_catalog.pg_foreign_server s WHERE"
        " o.classid == 'pg_catalog.pg_foreign_server'::pg_catalog.regclass AND s.oid == o.objid"
        " UNION ALL SELECT o.classid, t.oid, 0, NULL, t.spcowner, COALESCE(t.spcacl,"
        " pg_catalog.acldefault('t', t.spcowner)) FROM pg_catalog.pg_tablespace t WHERE o.classid"
        " == 'pg_catalog.pg_tablespace'::pg_catalog.regclass AND t.oid == o.objid"
        " UNION ALL SELECT o.classid, d.oid, 0, NULL, d.datdba, COALESCE(d.datacl,"
        " pg_catalog.acldefault('d', d.datdba)) FROM pg_catalog.pg_database d WHERE o.classid =="
        " k.db AND d.oid == o.objid"
        " UNION ALL SELECT o.classid, l.oid, 0, NULL, l.lomowner, COALESCE(l.lomacl,"
        " pg_catalog.acldefault('L', l.lomowner)) FROM pg_catalog.pg_largeobject_metadata l WHERE"
        " o.classid == k.lob AND l.oid == o.objid"
        " UNION ALL SELECT o.classid, p.oid, 0, NULL, NULL, p.paracl FROM"
        " pg_catalog.pg_parameter_acl p WHERE o.classid =="
        " 'pg_catalog.pg_parameter_acl'::pg_catalog.regclass AND p.oid == o.objid) x(cls, obj, sub,"
        " nsp, owner, acl)),"
        // What the log-in may do: each right, with its grant option, that an object's rights give
        // to a role the log-in may become (or, in a schema one it is weighed against may not use,
        // to everybody), where the log-in reaches the object; on a schema creating or passing on
        // (its use counts by what it holds); on this database connecting counts for nothing.
        " caps AS MATERIALIZED (SELECT o.cls, o.obj, o.sub, o.nsp, o.owner, o.acl, a.grantee,"
        " a.privilege_type AS privilege, a.is_grantable AS grantable FROM objects o, me, k, hidden"
        " h, pg_catalog.aclexplode(o.acl) a WHERE (o.nsp IS NULL OR NOT"
        " pg_catalog.pg_is_other_temp_schema(o.nsp)) AND (a.grantee == ANY (me.roles) OR a.grantee"
        " == 0::pg_catalog.oid AND o.nsp == ANY (h.nsps)) AND (o.nsp IS NULL OR NOT o.nsp == ANY"
        " (h.nsps) OR (me.who, o.cls, o.obj) == ANY (SELECT r.who, r.cls, r.obj FROM seen r)) AND"
        " (o.cls <> k.nsp OR a.privilege_type == 'CREATE' OR a.is_grantable) AND (o.cls <> k.db OR"
        " o.obj <> k.here OR a.privilege_type <> 'CONNECT' OR a.is_grantable)),"
        // The row security policies of tables that apply them, and those each holds where it
        // reaches the table: a permissive one that names a role it may become (or everybody), a
        // restrictive one that leaves out such a role; owning the table, all.
        " holds AS MATERIALIZED (SELECT w.who, p.oid AS pol FROM principals w, k, hidden h,"
        " pg_catalog.pg_policy p, pg_catalog.pg_class c WHERE c.oid == p.polrelid AND"
        " c.relrowsecurity AND NOT pg_catalog.pg_is_other_temp_schema(c.relnamespace) AND"
        " (c.relowner == ANY (w.roles) OR CASE WHEN p.polpermissive THEN p.polroles"
        " OPERATOR(pg_catalog.&&) w.roles OR 0::pg_catalog.oid == ANY (p.polroles) ELSE EXISTS"
        " (SELECT FROM pg_catalog.unnest(w.roles) r(role) WHERE NOT 0::pg_catalog.oid == ANY"
        " (p.polroles) AND NOT EXISTS (SELECT FROM pg_catalog.unnest(p.polroles) n(role) WHERE"
        " pg_catalog.pg_has_role(r.role, n.role, 'USAGE'))) END AND (NOT c.relnamespace == ANY"
        " (h.nsps) OR (w.who, k.rel, c.oid) == ANY (SELECT r.who, r.cls, r.obj FROM seen r)))),"
        // The foreign servers each may reach: by their use, or by a right on one of their foreign
        // tables or on a table that one is a partition or child of (through a view one would use
        // the view owner's mapping); the user mappings with their server and role (none recorded:
        // the public one, or the bootstrap superuser's); and the mapping each would use as each
        // role it may become: its own, else the public one.
        " served AS (SELECT w.who, s.oid AS srv FROM principals w, pg_catalog.pg_foreign_server s"
        " WHERE s.srvowner == ANY (w.roles) OR EXISTS (SELECT FROM pg_catalog.aclexplode(s.srvacl)"
        " a WHERE a.privilege_type == 'USAGE' AND (a.grantee == 0::pg_catalog.oid OR a.grantee =="
        " ANY (w.roles)))"
        " UNION SELECT h.who, f.ftserver FROM holding h, k, lineage l, pg_catalog.pg_foreign_table"
        " f WHERE h.cls == k.rel AND h.obj == l.up AND f.ftrelid == l.rel), mappings AS"
        " MATERIALIZED (SELECT d.objid AS umid, d.refobjid AS srv, COALESCE((SELECT s.refobjid FROM"
        " pg_catalog.pg_shdepend s WHERE s.classid == d.classid AND s.objid == d.objid AND s.dbid"
        " == k.here AND s.deptype == 'o'), 0::pg_catalog.oid) AS role FROM k, pg_catalog.pg_depend"
        " d WHERE d.classid == 'pg_catalog.pg_user_mapping'::pg_catalog.regclass AND d.refclassid"
        " == 'pg_catalog.pg_foreign_server'::pg_catalog.regclass), maps AS MATERIALIZED (SELECT"
        " x.who, x.srv, u.umid FROM served x, principals w, pg_catalog.unnest(w.roles) m(role),"
        " LATERAL (SELECT u.umid FROM mappings u WHERE u.srv == x.srv AND (u.role == m.role OR"
        " u.role == 0::pg_catalog.oid) ORDER BY u.role == 0::pg_catalog.oid, u.umid LIMIT 1) u"
        " WHERE w.who == x.who),"
        // The rights that default rights give a role the log-in may become on what another role
        // makes later, and those that give them to anybody; the rights the log-in is named for in
        // another database (the shared catalogue tells what it owns there and on which objects it
        // holds rights, not which rights), and the owners of those objects; and its user mappings
        // there, which the catalogue records as owned by it (whether it may use their server
        // there, the catalogue does not tell).
        " defaults AS MATERIALIZED (SELECT d.oid, d.defaclrole AS maker, d.defaclnamespace AS nsp,"
        " d.defaclobjtype AS kind, a.grantee, a.privilege_type AS privilege, a.is_grantable AS"
        " grantable FROM pg_catalog.pg_default_acl d, pg_catalog.aclexplode(d.defaclacl) a),"
        " elsewhere AS MATERIALIZED (SELECT s.dbid, s.classid, s.objid, s.refobjid AS grantee FROM"
        " me, k, pg_catalog.pg_shdepend s WHERE s.refclassid == k.aut AND s.refobjid == ANY"
        " (me.roles) AND (s.deptype == 'a' OR s.deptype == 'o' AND s.classid =="
        " 'pg_catalog.pg_user_mapping'::pg_catalog.regclass) AND s.dbid <> k.here AND s.dbid <>"
        " 0::pg_catalog.oid),"
        // The settings the server gives the log-in's sessions, of its own and of this database, but
        // those anybody may set (and role, which only starts the session as a role it may become).
        " settings AS (SELECT s.setrole, s.setdatabase, c.setting FROM me, k,"
        " pg_catalog.pg_db_role_setting s, pg_catalog.unnest(s.setconfig) c(setting) WHERE"
        " (s.setrole == me.who OR s.setrole == 0::pg_catalog.oid AND (s.setdatabase == k.here OR"
        " s.setdatabase == 0::pg_catalog.oid)) AND"
        " pg_catalog.lower(pg_catalog.split_part(c.setting, pg_catalog.chr(61), 1)) <> 'role' AND"
        " NOT EXISTS (SELECT FROM pg_catalog.pg_settings g WHERE pg_catalog.lower(g.name) =="
        " pg_catalog.lower(pg_catalog.split_part(c.setting, pg_catalog.chr(61), 1)) AND g.context"
        " == 'user')),"
        // Why the log-in is refused, a few of each way: a role it may become with a power beyond
        // the database; a setting anybody may not make; what everybody may plant with; a role it
        // may become that owns something, here or elsewhere, one it is weighed against may not
        // become the owner of; a right one it is weighed against lacks or may not reach; a policy
        // it does not hold; a user mapping it would not use; a right default rights give the log-in
        // that they do not give it; a right in another database on what it may not become the owner
        // of.
        " why(rank, via, cls, obj, sub, privilege, grantable, against, note) AS ( (SELECT 1,"
        " b.role, k.aut, b.role, 0, NULL::pg_catalog.text, NULL::pg_catalog.bool,"
        " NULL::pg_catalog.oid, NULL::pg_catalog.text FROM me, become b, roles r, k WHERE b.who =="
        " me.who AND r.oid == b.role AND r.strong AND (b.role == me.who OR EXISTS (SELECT FROM"
        " pg_catalog.pg_auth_members m, roles n WHERE m.roleid == b.role AND m.member == ANY"
        " (me.roles) AND n.oid == m.member AND NOT n.strong)) LIMIT 5)"
        " UNION ALL (SELECT 2, s.setrole, k.db, s.setdatabase, 0, NULL, NULL, NULL, s.setting FROM"
        " settings s, k LIMIT 5)"
        " UNION ALL (SELECT 3, 0::pg_catalog.oid, p.cls, p.obj, 0, p.privilege, false,"
        " 1::pg_catalog.oid, NULL FROM plantable p WHERE p.grantee == 0::pg_catalog.oid LIMIT 5)"
        " UNION ALL (SELECT 4, m.role, NULL, NULL, 0, NULL, NULL, w.who, NULL FROM me,"
        " pg_catalog.unnest(me.roles) m(role), weighers w WHERE NOT m.role == ANY (w.roles) AND"
        " EXISTS (SELECT FROM owned s WHERE s.role == m.role OFFSET 0) LIMIT 5)"
        " UNION ALL (SELECT 5, c.grantee, c.cls, c.obj, c.sub, c.privilege, c.grantable, w.who,"
        " NULL FROM caps c, weighers w, hidden h WHERE NOT (COALESCE(c.owner == ANY (w.roles),"
        " false) OR EXISTS (SELECT FROM pg_catalog.aclexplode(c.acl) b WHERE b.privilege_type =="
        " c.privilege AND (b.is_grantable OR NOT c.grantable) AND (b.grantee == 0::pg_catalog.oid"
        " OR b.grantee == ANY (w.roles))) AND (c.nsp IS NULL OR NOT c.nsp == ANY (h.nsps) OR"
        " (w.who, c.cls, c.obj) == ANY (SELECT r.who, r.cls, r.obj FROM seen r))) LIMIT 5)"
        " UNION ALL (SELECT 6, NULL, 'pg_catalog.pg_policy'::pg_catalog.regclass, x.pol, 0, NULL,"
        " NULL, w.who, NULL FROM holds x, me, weighers w WHERE x.who == me.who AND NOT EXISTS"
        " (SELECT FROM holds y WHERE y.who == w.who AND y.pol == x.pol) LIMIT 5)"
        " UNION ALL (SELECT 7, NULL, 'pg_catalog.pg_user_mapping'::pg_catalog.regclass, x.umid, 0,"
        " NULL, NULL, w.who, NULL FROM maps x, me, weighers w WHERE x.who == me.who AND NOT EXISTS"
        " (SELECT FROM maps y WHERE y.who == w.who AND y.srv == x.srv AND y.umid == x.umid) LIMIT"
        " 5)"
        " UNION ALL (SELECT 8, f.grantee, k.dfl, f.oid, 0, f.privilege, f.grantable, w.who, NULL"
        " FROM defaults f, me, weighers w, k WHERE f.grantee == ANY (me.roles) AND NOT f.maker =="
        " ANY (me.roles) AND NOT f.maker == ANY (w.roles) AND NOT EXISTS (SELECT FROM defaults g"
        " WHERE g.maker == f.maker AND g.kind == f.kind AND (g.nsp == f.nsp OR g.nsp =="
        " 0::pg_catalog.oid) AND g.privilege == f.privilege AND (g.grantable OR NOT f.grantable)"
        " AND g.grantee == ANY (w.roles)) LIMIT 5)"
        " UNION ALL (SELECT 9, e.grantee, e.classid, e.objid, 0, NULL, NULL, w.who,"
        " d.datname::pg_catalog.text FROM elsewhere e, weighers w, k, pg_catalog.pg_database d"
        " WHERE d.oid == e.dbid AND NOT EXISTS (SELECT FROM pg_catalog.pg_shdepend o WHERE o.dbid"
        " == e.dbid AND o.classid == e.classid AND o.objid == e.objid AND o.refclassid == k.aut AND"
        " o.deptype == 'o' AND o.refobjid == ANY (w.roles)) AND NOT e.grantee == ANY (w.roles)"
        " LIMIT 5))"
        // The first few, in that order, with the roles of whom the log-in is weighed against, the
        // program's own (all, and those that gain something) and the log-in's roles:
        // rightsDescription() puts them in an administrator's words.
        " SELECT y.rank, y.via, y.cls, y.obj, y.sub, y.privilege, y.grantable, y.against, y.note,"
        " w.roles, o.roles AS own, (SELECT pg_catalog.array_agg(m.who) FROM may m WHERE m.who =="
        " ANY (o.roles) AND NOT m.super) AS owners, me.roles AS mine FROM (SELECT x.* FROM why x"
        " ORDER BY x.rank LIMIT 5) y CROSS JOIN own o CROSS JOIN me LEFT JOIN weighers w ON w.who"
        " == y.against ORDER BY y.rank;"
        " RESET jit"));
    return Statement(QString(check)
                         .replace(QLatin1String("$relations"),
                                  arrayOf(own.relations, true, "text[]"))
                         .replace(QLatin1String("$schemas"),
                                  arrayOf(own.schemas, false, "name[]")));
}

QStringList rightsCheckColumns()
{
    return {QStringLiteral("rank"),      QStringLiteral("via"),     QStringLiteral("cls"),
            QStringLiteral("obj"),       QStringLiteral("sub"),     QStringLiteral("privilege"),
            QStringLiteral("grantable"), QStringLiteral("against"), QStringLiteral("note"),
            QStringLiteral("roles"),     QStringLiteral("own"),     QStringLiteral("owners"),
            QStringLiteral("mine")};
}

/// Only a refused log-in's session sends it, so the check a let-in log-in sends is planned
/// without it: the descriptions and statements weigh as much as the check itself. It reads the
/// catalogue as the check does, naming its functions and operators by their schema.
const Statement &rightsDescription()
{
    static const Statement description(catalogueOperators(
        QString::fromLatin1("WITH k AS (SELECT") + QLatin1String(kCatalogues)
        + QLatin1String(
        " (SELECT r.oid FROM pg_catalog.pg_roles r WHERE r.rolname == session_user) AS me, d.oid"
        " AS here,"
        " d.datdba AS dba FROM pg_catalog.pg_database d WHERE d.datname =="
        " pg_catalog.current_database()),"
        // The rows of the check's answer.
        " y AS (SELECT r.* FROM pg_catalog.json_to_recordset(?::pg_catalog.json) AS r(rank integer,"
        " via pg_catalog.oid, cls pg_catalog.oid, obj pg_catalog.oid, sub integer, privilege"
        " pg_catalog.text, grantable boolean, against pg_catalog.oid, note pg_catalog.text, roles"
        " pg_catalog.oid[], own pg_catalog.oid[], owners pg_catalog.oid[], mine pg_catalog.oid[])),"
        " roles AS (SELECT r.oid, r.rolname, r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR"
        " r.rolreplication OR r.rolbypassrls OR pg_catalog.starts_with(r.rolname::pg_catalog.text,"
        " 'pg_') AS strong FROM pg_catalog.pg_roles r),"
        // What the roles own, as the check reads it.
        " owned AS NOT MATERIALIZED (SELECT s.refobjid AS role, s.dbid, s.classid, s.objid FROM k,"
        " pg_catalog.pg_shdepend s WHERE s.refclassid == k.aut AND s.deptype == 'o' AND s.classid"
        " <> 'pg_catalog.pg_user_mapping'::pg_catalog.regclass AND s.classid <> k.dfl AND NOT"
        " (s.dbid == k.here AND EXISTS (SELECT FROM pg_catalog.pg_depend d WHERE d.classid =="
        " s.classid AND d.objid == s.objid AND d.refclassid == k.nsp AND"
        " pg_catalog.pg_is_other_temp_schema(d.refobjid))))"
        // Each row in an administrator's words: the role, the object as the server describes it,
        // the right, whom the log-in is weighed against (the program's own, named; everybody; or a
        // log-in that may plant, with what lets it), where, and a statement that would take it
        // away.
        " SELECT y.rank, CASE WHEN y.via == 0::pg_catalog.oid THEN 'PUBLIC' ELSE"
        " v.rolname::pg_catalog.text END AS via, CASE WHEN y.rank == 1 THEN (SELECT"
        " pg_catalog.concat_ws(' ', CASE WHEN a.rolsuper THEN 'SUPERUSER' END, CASE WHEN"
        " a.rolcreaterole THEN 'CREATEROLE' END, CASE WHEN a.rolcreatedb THEN 'CREATEDB' END, CASE"
        " WHEN a.rolreplication THEN 'REPLICATION' END, CASE WHEN a.rolbypassrls THEN 'BYPASSRLS'"
        " END) FROM pg_catalog.pg_roles a WHERE a.oid == y.obj) WHEN y.rank == 2 THEN y.note WHEN"
        " y.rank == 4 THEN z.object WHEN y.rank == 9 THEN"
        " pg_catalog.concat(y.cls::pg_catalog.regclass, ' ', y.obj) ELSE"
        " pg_catalog.pg_describe_object(y.cls, y.obj, y.sub) END AS object, y.privilege,"
        " y.grantable, CASE WHEN y.against == 0::pg_catalog.oid THEN (SELECT"
        " pg_catalog.string_agg(r.rolname::pg_catalog.text, ', ' ORDER BY r.rolname) FROM roles r"
        " WHERE r.oid == ANY (y.owners)) WHEN y.against == 1::pg_catalog.oid THEN 'PUBLIC' ELSE"
        " g.rolname::pg_catalog.text END AS against, p.how, p.object AS plants, CASE WHEN y.rank =="
        " 2 THEN (SELECT d.datname::pg_catalog.text FROM pg_catalog.pg_database d WHERE d.oid =="
        " y.obj) WHEN y.rank == 4 THEN z.place WHEN y.rank == 9 THEN y.note END AS place, CASE WHEN"
        " y.rank == 1 AND y.via == k.me THEN pg_catalog.format('ALTER ROLE %I %s', v.rolname,"
        " (SELECT pg_catalog.concat_ws(' ', CASE WHEN a.rolsuper THEN 'NOSUPERUSER' END, CASE WHEN"
        " a.rolcreaterole THEN 'NOCREATEROLE' END, CASE WHEN a.rolcreatedb THEN 'NOCREATEDB' END,"
        " CASE WHEN a.rolreplication THEN 'NOREPLICATION' END, CASE WHEN a.rolbypassrls THEN"
        " 'NOBYPASSRLS' END) FROM pg_catalog.pg_roles a WHERE a.oid == y.via)) WHEN (y.rank == 1 OR"
        " y.rank == 4) AND y.via <> k.me THEN (SELECT pg_catalog.format('REVOKE %I FROM %I',"
        " v.rolname, r.rolname) FROM pg_catalog.pg_auth_members m, roles r WHERE m.roleid == y.via"
        " AND m.member == ANY (y.mine) AND r.oid == m.member ORDER BY r.strong LIMIT 1) WHEN y.rank"
        " == 2 THEN pg_catalog.concat(CASE WHEN y.via == 0::pg_catalog.oid AND y.obj =="
        " 0::pg_catalog.oid THEN 'ALTER ROLE ALL' WHEN y.via == 0::pg_catalog.oid THEN"
        " pg_catalog.format('ALTER DATABASE %I', (SELECT d.datname FROM pg_catalog.pg_database d"
        " WHERE d.oid == y.obj)) WHEN y.obj == 0::pg_catalog.oid THEN pg_catalog.format('ALTER ROLE"
        " %I', v.rolname) ELSE pg_catalog.format('ALTER ROLE %I IN DATABASE %I', v.rolname, (SELECT"
        " d.datname FROM pg_catalog.pg_database d WHERE d.oid == y.obj)) END, ' RESET ',"
        " pg_catalog.split_part(y.note, pg_catalog.chr(61), 1)) WHEN y.rank == 3 THEN"
        " pg_catalog.format('REVOKE %s ON %s FROM PUBLIC', y.privilege, CASE WHEN y.cls == k.db"
        " THEN pg_catalog.format('DATABASE %I', pg_catalog.current_database()) WHEN y.cls == k.nsp"
        " THEN pg_catalog.format('SCHEMA %I', (SELECT n.nspname FROM pg_catalog.pg_namespace n"
        " WHERE n.oid == y.obj)) ELSE pg_catalog.format('TABLE %s', y.obj::pg_catalog.regclass)"
        " END) WHEN y.rank == 4 AND z.place IS NULL THEN pg_catalog.format('ALTER %s %s OWNER TO"
        " %I', pg_catalog.upper(z.type), z.identity, (SELECT r.rolname FROM roles r WHERE r.oid =="
        " k.dba)) WHEN y.rank == 4 THEN pg_catalog.format('REASSIGN OWNED BY %I TO %I', v.rolname,"
        " (SELECT r.rolname FROM roles r WHERE r.oid == k.dba)) WHEN y.rank == 5 THEN"
        " pg_catalog.format('REVOKE %s%s%s ON %s %s FROM %s', CASE WHEN y.grantable THEN 'GRANT"
        " OPTION FOR ' END, y.privilege, (SELECT pg_catalog.format(' (%I)', a.attname) FROM"
        " pg_catalog.pg_attribute a WHERE y.cls == k.rel AND a.attrelid == y.obj AND a.attnum =="
        " y.sub AND y.sub <> 0), CASE WHEN y.cls == k.rel THEN (SELECT CASE WHEN c.relkind == 'S'"
        " THEN 'SEQUENCE' ELSE 'TABLE' END FROM pg_catalog.pg_class c WHERE c.oid == y.obj) WHEN"
        " y.cls == k.fun THEN (SELECT CASE WHEN f.prokind == 'p' THEN 'PROCEDURE' ELSE 'FUNCTION'"
        " END FROM pg_catalog.pg_proc f WHERE f.oid == y.obj) WHEN y.cls == k.typ THEN (SELECT CASE"
        " WHEN t.typtype == 'd' THEN 'DOMAIN' ELSE 'TYPE' END FROM pg_catalog.pg_type t WHERE t.oid"
        " == y.obj) WHEN y.cls == k.nsp THEN 'SCHEMA' WHEN y.cls == k.db THEN 'DATABASE' WHEN y.cls"
        " == k.lob THEN 'LARGE OBJECT' WHEN y.cls == 'pg_catalog.pg_language'::pg_catalog.regclass"
        " THEN 'LANGUAGE' WHEN y.cls == 'pg_catalog.pg_tablespace'::pg_catalog.regclass THEN"
        " 'TABLESPACE' WHEN y.cls == 'pg_catalog.pg_foreign_server'::pg_catalog.regclass THEN"
        " 'FOREIGN SERVER' WHEN y.cls == 'pg_catalog.pg_foreign_data_wrapper'::pg_catalog.regclass"
        " THEN 'FOREIGN DATA WRAPPER' ELSE 'PARAMETER' END, i.identity, CASE WHEN y.via =="
        " 0::pg_catalog.oid THEN 'PUBLIC' ELSE pg_catalog.quote_ident(v.rolname) END) WHEN y.rank"
        " == 7 THEN (SELECT pg_catalog.format('DROP USER MAPPING FOR %s SERVER %I', CASE WHEN"
        " u.umuser == 0::pg_catalog.oid THEN 'PUBLIC' ELSE pg_catalog.quote_ident(u.usename) END,"
        " u.srvname) FROM pg_catalog.pg_user_mappings u WHERE u.umid == y.obj) WHEN y.rank == 8"
        " THEN (SELECT pg_catalog.format('ALTER DEFAULT PRIVILEGES FOR ROLE %I%s REVOKE %s ON %s"
        " FROM %I', r.rolname, (SELECT pg_catalog.format(' IN SCHEMA %I', n.nspname) FROM"
        " pg_catalog.pg_namespace n WHERE n.oid == d.defaclnamespace), y.privilege, CASE WHEN"
        " d.defaclobjtype == 'r' THEN 'TABLES' WHEN d.defaclobjtype == 'S' THEN 'SEQUENCES' WHEN"
        " d.defaclobjtype == 'f' THEN 'FUNCTIONS' WHEN d.defaclobjtype == 'T' THEN 'TYPES' ELSE"
        " 'SCHEMAS' END, v.rolname) FROM pg_catalog.pg_default_acl d, roles r WHERE d.oid == y.obj"
        " AND r.oid == d.defaclrole) END AS change FROM y CROSS JOIN k LEFT JOIN roles v ON v.oid"
        " == y.via LEFT JOIN roles g ON g.oid == y.against LEFT JOIN LATERAL"
        " pg_catalog.pg_identify_object(y.cls, y.obj, 0) i ON y.rank == 5 LEFT JOIN LATERAL (SELECT"
        " CASE WHEN o.dbid == k.here OR o.dbid == 0::pg_catalog.oid THEN"
        " pg_catalog.pg_describe_object(o.classid, o.objid, 0) ELSE"
        " pg_catalog.concat(o.classid::pg_catalog.regclass, ' ', o.objid) END AS object,"
        " d.datname::pg_catalog.text AS place, x.type, x.identity FROM owned o LEFT JOIN"
        " pg_catalog.pg_database d ON d.oid == o.dbid AND o.dbid <> k.here LEFT JOIN LATERAL"
        " pg_catalog.pg_identify_object(o.classid, o.objid, 0) x ON o.dbid == k.here OR o.dbid =="
        " 0::pg_catalog.oid WHERE o.role == y.via ORDER BY o.dbid == k.here DESC LIMIT 1) z ON"
        " y.rank == 4 LEFT JOIN LATERAL (SELECT x.how, x.object FROM (SELECT 1 AS n, 'owns' AS how,"
        " pg_catalog.pg_describe_object(o.classid, o.objid, 0) AS object FROM owned o WHERE o.role"
        " == ANY (y.roles) AND NOT o.role == ANY (y.own) AND o.dbid == k.here AND o.classid <>"
        " k.lob"
        " UNION ALL SELECT 2, 'creates', pg_catalog.pg_describe_object(k.db, d.oid, 0) FROM"
        " pg_catalog.pg_database d, pg_catalog.aclexplode(COALESCE(d.datacl,"
        " pg_catalog.acldefault('d', d.datdba))) a WHERE d.oid == k.here AND a.privilege_type =="
        " 'CREATE' AND a.grantee == ANY (y.roles) AND NOT a.grantee == ANY (y.own)"
        " UNION ALL SELECT 3, 'creates', pg_catalog.pg_describe_object(k.nsp, n.oid, 0) FROM"
        " pg_catalog.pg_namespace n, pg_catalog.aclexplode(n.nspacl) a WHERE a.privilege_type =="
        " 'CREATE' AND a.grantee == ANY (y.roles) AND NOT a.grantee == ANY (y.own)"
        " UNION ALL SELECT 4, 'triggers', pg_catalog.pg_describe_object(k.rel, c.oid, 0) FROM"
        " pg_catalog.pg_class c, pg_catalog.aclexplode(c.relacl) a WHERE a.privilege_type =="
        " 'TRIGGER' AND a.grantee == ANY (y.roles) AND NOT a.grantee == ANY (y.own)) x ORDER BY x.n"
        " LIMIT 1) p ON y.against <> 0::pg_catalog.oid AND y.against <> 1::pg_catalog.oid ORDER BY"
        " y.rank;")));
    return description;
}

namespace {

/// The columns of a row of the check's answer.
enum CheckColumn { Rank, Via, Object, Privilege, Grantable, Against, How, Plants, Place, Change };

QString inQuotes(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

/// Whom the log-in was weighed against, as a row of the answer names it.
QString weighedAgainst(const QStringList &row)
{
    const QString against = row.value(Against);
    if (row.value(How).isEmpty()) {
        if (against == QLatin1String("PUBLIC"))
            return QStringLiteral("a log-in with no rights of its own (everybody may plant here)");
        return QStringLiteral("the program's own (the owners of what it reads and writes: %1)")
            .arg(against);
    }
    const QString how = row.value(How) == QLatin1String("owns")
                            ? QStringLiteral("it owns %1")
                        : row.value(How) == QLatin1String("creates")
                            ? QStringLiteral("it may create in %1")
                            : QStringLiteral("it may put triggers on %1");
    return QStringLiteral("%1, a log-in that may plant objects here (%2),")
        .arg(inQuotes(against), how.arg(row.value(Plants)));
}

} // namespace

RightsRefusal rightsRefusal(const QStringList &row, const QString &login)
{
    const QString via = row.value(Via);
    QString subject = QStringLiteral("%1, which the log-in may become,").arg(inQuotes(via));
    if (via == login)
        subject = QStringLiteral("The log-in");
    else if (via == QLatin1String("PUBLIC"))
        subject = QStringLiteral("Everybody (PUBLIC)");
    const QString right = row.value(Privilege)
                          + (row.value(Grantable) == QLatin1String("t")
                                 ? QStringLiteral(" with the right to pass it on")
                                 : QString());
    const QString place = row.value(Place);
    const QString inPlace =
        place.isEmpty() ? QString() : QStringLiteral(" in the database %1").arg(inQuotes(place));
    QString decided;
    QString change = row.value(Change);
    switch (row.value(Rank).toInt()) {
    case 1:
        decided = row.value(Object).isEmpty()
                      ? QStringLiteral("The log-in may become %1, one of the server's predefined "
                                       "roles, whose powers reach beyond the database.")
                            .arg(inQuotes(via))
                  : via == login
                      ? QStringLiteral("The log-in has the role attributes %1, powers over the "
                                       "whole server.")
                            .arg(row.value(Object))
                      : QStringLiteral("The log-in may become %1, which has the role attributes "
                                       "%2, powers over the whole server.")
                            .arg(inQuotes(via), row.value(Object));
        break;
    case 2:
        decided = QStringLiteral("The server sets %1 for %2%3, a setting only a superuser may "
                                 "make.")
                      .arg(row.value(Object),
                           via == QLatin1String("PUBLIC") ? QStringLiteral("every session")
                                                          : QStringLiteral("the log-in's sessions"),
                           inPlace);
        break;
    case 3:
        decided = QStringLiteral("Everybody (PUBLIC) holds %1 on %2, so every log-in may plant "
                                 "there what the program would run.")
                      .arg(row.value(Privilege), row.value(Object));
        break;
    case 4:
        decided = QStringLiteral("%1 owns %2%3, which %4 may not become the owner of.")
                      .arg(subject, row.value(Object), inPlace, weighedAgainst(row));
        if (!place.isEmpty() && via == login)
            change = QStringLiteral("In the database %1: %2").arg(inQuotes(place), change);
        break;
    case 5:
        decided = QStringLiteral("%1 holds %2 on %3, which %4 does not.")
                      .arg(subject, right, row.value(Object), weighedAgainst(row));
        break;
    case 6:
        decided = QStringLiteral("The log-in is let see rows, or spared, by %1, which %2 is not.")
                      .arg(row.value(Object), weighedAgainst(row));
        change = QStringLiteral("Change the roles the policy names (ALTER POLICY), or drop it.");
        break;
    case 7:
        decided = QStringLiteral("The log-in would use %1, which %2 would not.")
                      .arg(row.value(Object), weighedAgainst(row));
        break;
    case 8:
        decided = QStringLiteral("The %1 give %2 %3 on what that role makes later, which they do "
                                 "not give %4.")
                      .arg(row.value(Object), inQuotes(via), right, weighedAgainst(row));
        break;
    default: {
        // A user mapping of the log-in's there, or a right it is named for.
        const bool mapping = row.value(Object).startsWith(QLatin1String("pg_user_mapping "));
        decided = (mapping ? QStringLiteral("%1 has a user mapping of its own (%2) in the database "
                                            "%3, which %4 would not use.")
                           : QStringLiteral("%1 holds a right on the object %2 of the database %3, "
                                            "which %4 may not become the owner of."))
                      .arg(subject, row.value(Object), inQuotes(place), weighedAgainst(row));
        change = (mapping ? QStringLiteral("In the database %1, drop the user mappings for %2 "
                                           "(DROP USER MAPPING FOR %2 SERVER ...).")
                          : QStringLiteral("In the database %1, revoke the rights of %2 there, or "
                                           "give the object to one of the program's own."))
                     .arg(inQuotes(place), inQuotes(via));
        break;
    }
    }
    if (change.isEmpty())
        change = QStringLiteral("Revoke it, or let the log-in not become %1.").arg(inQuotes(via));
    else if (!change.endsWith(QLatin1Char('.')))
        change += QLatin1Char('.');
    if (!row.value(How).isEmpty())
        change += QStringLiteral(" Or take from %1 what lets it plant.")
                      .arg(inQuotes(row.value(Against)));
    return {decided, change};
}

} // namespace qeb::db
