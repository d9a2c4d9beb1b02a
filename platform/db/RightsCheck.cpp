// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/RightsCheck.h"

#include <QString>

namespace qeb::db {

namespace {

/// The text of @p sql with every comparison written `==` or `<>` naming the catalogue's own
/// operator, so that no look-alike operator another log-in created takes part in it.
QString catalogueOperators(const char *sql)
{
    return QString::fromLatin1(sql)
        .replace(QLatin1String(" == "), QLatin1String(" OPERATOR(pg_catalog.=) "))
        .replace(QLatin1String(" <> "), QLatin1String(" OPERATOR(pg_catalog.<>) "));
}

} // namespace

/// Whether the log-in may do more than the program's own, asked about the session's user (a
/// setting of the role or the database may start the session as a weaker role, which the
/// session can leave again), and about every role it may become (inheriting or not: planted
/// code may SET ROLE, and rights of several such roles combine, as a schema's use is weighed
/// when a statement is read and a function's when it runs).
///
/// Refused: a log-in that may become a role with an attribute beyond logging in, or one of
/// the server's predefined roles (named pg_...). Refused too: a log-in that may do something
/// that one possible planter may not. A possible planter is another log-in that may become a
/// role that owns an object in the database (a session's temporary objects aside, as they are
/// seen by no other session; a user mapping or default rights are no object one can plant
/// with), or may create in the database or one of its schemas, or put a trigger on a table
/// there; what it planted would run with the log-in's rights. One that may become a superuser
/// gains nothing and is left aside. Each planter is weighed on its own: it holds every right on
/// what it may become the owner of, what the rights of those objects give the roles it may
/// become or everybody, and nothing else.
///
/// Compared are: owning (the log-in may become the owner of an object here, or of a database
/// or tablespace, that the planter may not); the rights, grant options included, on every
/// object that carries rights: the database (but connecting, which no statement uses; of
/// another database only what may be passed on), schemas (creating there and passing on its
/// use; its use counts by what it holds), relations and their columns, functions, types,
/// languages, foreign-data wrappers and servers, tablespaces, large objects and parameters;
/// the row security policies of a table that applies them (one that lets a role it names see
/// rows, one that keeps rows from the roles it names); the user mapping one would use on a
/// foreign server (its own, else the public one).
///
/// An object in a schema that some planter may not use counts only for whoever reaches it: by
/// the schema's use, by owning it, or through what names it and one may use (a view's or
/// rule's query, a column's default, a check, a trigger, a policy, an index, the operator
/// families of the operator classes of a table's indexes, of its partition key and of those of
/// the tables it is a partition of, a domain's check, a cast, an operator, a function's body, a
/// table's partitions and inheritance children), and through what names that, and so on; a
/// sequence, and what a domain's check calls, counts for everybody, as a statement may name a
/// sequence or a domain by its number. A right everybody holds counts there only. A user
/// mapping counts for whoever may use the server, or holds a right, in a schema it may use, on
/// one of its foreign tables or on a table that one is a partition or inheritance child of.
///
/// The statement names only the server's catalogue, its functions and operators by their
/// schema, so nothing another log-in could create takes part in it. It goes in one trip
/// between turning the server's plan compiling off and putting the session's own setting
/// back: its cost is estimated from the catalogue's size, and on a database holding the
/// central systems' tables the server would otherwise compile it, half a second or more, for
/// its one run at every logon.
const Statement &rightsCheck()
{
    static const Statement check(catalogueOperators(
        "SET jit TO off; WITH RECURSIVE"
        " k AS (SELECT 'pg_catalog.pg_class'::pg_catalog.regclass::pg_catalog.oid AS rel,"
        " 'pg_catalog.pg_proc'::pg_catalog.regclass::pg_catalog.oid AS fun,"
        " 'pg_catalog.pg_type'::pg_catalog.regclass::pg_catalog.oid AS typ,"
        " 'pg_catalog.pg_operator'::pg_catalog.regclass::pg_catalog.oid AS opr,"
        " 'pg_catalog.pg_namespace'::pg_catalog.regclass::pg_catalog.oid AS nsp,"
        " 'pg_catalog.pg_authid'::pg_catalog.regclass::pg_catalog.oid AS aut,"
        " 'pg_catalog.pg_cast'::pg_catalog.regclass::pg_catalog.oid AS cst,"
        " 'pg_catalog.pg_database'::pg_catalog.regclass::pg_catalog.oid AS db, d.oid AS here,"
        " d.datdba AS dba FROM pg_catalog.pg_database d WHERE d.datname =="
        " pg_catalog.current_database()),"
        // Every role, with whether it may do more than log in (an attribute, or one of the server's
        // predefined roles).
        " roles AS MATERIALIZED (SELECT r.oid, r.rolname, r.rolcanlogin OR r.rolname =="
        " session_user AS login, r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR r.rolreplication"
        " OR r.rolbypassrls OR pg_catalog.starts_with(r.rolname::pg_catalog.text, 'pg_') AS strong,"
        " r.rolsuper FROM pg_catalog.pg_roles r),"
        // Every log-in, and the session's user, with each role it may become, itself too (the
        // database's owner may become pg_database_owner as well).
        " become(who, role) AS (SELECT r.oid, r.oid FROM roles r WHERE r.login"
        " UNION SELECT b.who, m.roleid FROM become b, pg_catalog.pg_auth_members m WHERE m.member"
        " == b.role),"
        " may AS MATERIALIZED (SELECT b.who, pg_catalog.array_cat(pg_catalog.array_agg(b.role),"
        " CASE WHEN pg_catalog.bool_or(b.role == k.dba) THEN (SELECT pg_catalog.array_agg(r.oid)"
        " FROM roles r WHERE r.rolname == 'pg_database_owner') END) AS roles,"
        " pg_catalog.bool_or(r.rolsuper) AS super, pg_catalog.bool_or(r.strong OR b.role == k.dba)"
        " AS strong FROM become b, roles r, k WHERE r.oid == b.role GROUP BY b.who, k.dba),"
        " me AS (SELECT m.* FROM may m, roles r WHERE r.oid == m.who AND r.rolname =="
        " session_user),"
        // The roles that own an object here or one the databases share (but a session's temporary
        // objects, seen by no other session, and user mappings and default rights, which run
        // nothing).
        " owners AS MATERIALIZED (SELECT r.oid AS role, o.here FROM roles r, k, LATERAL (SELECT"
        " EXISTS (SELECT FROM pg_catalog.pg_shdepend s WHERE s.refclassid == k.aut AND s.refobjid"
        " == r.oid AND s.dbid == k.here AND s.deptype == 'o' AND s.classid <>"
        " 'pg_catalog.pg_user_mapping'::pg_catalog.regclass AND s.classid <>"
        " 'pg_catalog.pg_default_acl'::pg_catalog.regclass AND NOT EXISTS (SELECT FROM"
        " pg_catalog.pg_class c WHERE s.classid == k.rel AND c.oid == s.objid AND"
        " pg_catalog.pg_is_other_temp_schema(c.relnamespace)) AND NOT EXISTS (SELECT FROM"
        " pg_catalog.pg_proc f WHERE s.classid == k.fun AND f.oid == s.objid AND"
        " pg_catalog.pg_is_other_temp_schema(f.pronamespace)) AND NOT EXISTS (SELECT FROM"
        " pg_catalog.pg_type t WHERE s.classid == k.typ AND t.oid == s.objid AND"
        " pg_catalog.pg_is_other_temp_schema(t.typnamespace))) AS here) o WHERE o.here OR EXISTS"
        " (SELECT FROM pg_catalog.pg_shdepend s WHERE s.refclassid == k.aut AND s.refobjid == r.oid"
        " AND s.dbid == 0::pg_catalog.oid AND s.deptype == 'o')),"
        // The roles that own an object here, or may create here or in a schema here, or put a
        // trigger on a table here (0: everybody).
        " planting AS MATERIALIZED (SELECT pg_catalog.array_agg(x.role) AS roles FROM ( SELECT"
        " o.role FROM owners o WHERE o.here"
        " UNION ALL SELECT k.dba FROM k"
        " UNION ALL SELECT a.grantee FROM k, pg_catalog.pg_database d,"
        " pg_catalog.aclexplode(COALESCE(d.datacl, pg_catalog.acldefault('d', d.datdba))) a WHERE"
        " d.oid == k.here AND a.privilege_type == 'CREATE'"
        " UNION ALL SELECT a.grantee FROM pg_catalog.pg_namespace n,"
        " pg_catalog.aclexplode(n.nspacl) a WHERE NOT pg_catalog.pg_is_other_temp_schema(n.oid) AND"
        " a.privilege_type == 'CREATE'"
        " UNION ALL SELECT a.grantee FROM pg_catalog.pg_class c, pg_catalog.aclexplode(c.relacl) a"
        " WHERE NOT pg_catalog.pg_is_other_temp_schema(c.relnamespace) AND a.privilege_type =="
        " 'TRIGGER') x),"
        // The other log-ins that may become one of those, but those that may become a superuser and
        // gain nothing; each is weighed on its own.
        " planters AS MATERIALIZED (SELECT m.who, m.roles FROM may m, planting p, me WHERE NOT"
        " m.super AND m.who <> me.who AND (m.roles OPERATOR(pg_catalog.&&) p.roles OR"
        " 0::pg_catalog.oid == ANY (p.roles))),"
        " principals AS MATERIALIZED (SELECT p.who, p.roles FROM planters p"
        " UNION ALL SELECT me.who, me.roles FROM me),"
        // The schemas each of those and the log-in may use, and those a planter may not.
        " uses AS MATERIALIZED (SELECT w.who, pg_catalog.array_agg(n.oid) AS nsps FROM principals"
        " w, pg_catalog.pg_namespace n WHERE n.nspowner == ANY (w.roles) OR EXISTS (SELECT FROM"
        " pg_catalog.aclexplode(n.nspacl) a WHERE a.privilege_type == 'USAGE' AND (a.grantee =="
        " 0::pg_catalog.oid OR a.grantee == ANY (w.roles))) GROUP BY w.who),"
        " hidden AS MATERIALIZED (SELECT COALESCE(pg_catalog.array_agg(n.oid), '{}') AS nsps FROM"
        " pg_catalog.pg_namespace n WHERE NOT pg_catalog.pg_is_other_temp_schema(n.oid) AND EXISTS"
        " (SELECT FROM planters p WHERE NOT EXISTS (SELECT FROM uses u WHERE u.who == p.who AND"
        " n.oid == ANY (u.nsps)))),"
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
        // bounds), loose members too, which name theirs only automatically), a table its
        // partitions and inheritance children; then what leads to that, and so on (a row from an
        // object to itself marks where the ways end).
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
        " c.opcfamily == f.fam) x(cls, obj) WHERE d.refclassid == e.cls AND d.refobjid == e.obj"
        " AND (d.deptype == 'n' OR d.deptype == 'a' AND (d.classid =="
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
        // those ways; and what it reaches of the schemas a planter may not use, with what it may
        // use there and every sequence there (used by its number as well).
        " holding AS MATERIALIZED (SELECT w.who, s.cls, s.obj FROM starts s, principals w, k WHERE"
        " EXISTS (SELECT FROM uses u WHERE u.who == w.who AND s.nsp == ANY (u.nsps)) AND (s.owner"
        " IS NULL OR s.owner == ANY (w.roles)"
        " OR EXISTS (SELECT FROM pg_catalog.aclexplode(s.acl) a WHERE a.grantee =="
        " 0::pg_catalog.oid OR a.grantee == ANY (w.roles)) OR s.cls == k.rel AND EXISTS (SELECT"
        " FROM pg_catalog.pg_attribute c, pg_catalog.aclexplode(c.attacl) a WHERE c.attrelid =="
        " s.obj AND c.attacl IS NOT NULL AND (a.grantee == 0::pg_catalog.oid OR a.grantee == ANY"
        " (w.roles))))"
        " UNION SELECT w.who, x.refclassid, x.refobjid FROM principals w, k, pg_catalog.pg_constraint"
        " c, pg_catalog.pg_depend x WHERE c.contypid <> 0::pg_catalog.oid AND x.classid =="
        " 'pg_catalog.pg_constraint'::pg_catalog.regclass AND x.objid == c.oid AND (x.refclassid =="
        " k.fun OR x.refclassid == k.opr)),"
        " reached(who, cls, obj) AS (SELECT h.who, h.cls, h.obj FROM holding h"
        " UNION SELECT r.who, e.tcls, e.tobj FROM reached r, edges e WHERE e.cls == r.cls AND e.obj"
        " == r.obj),"
        " seen AS MATERIALIZED (SELECT r.who, r.cls, r.obj FROM reached r"
        " UNION SELECT u.who, i.cls, i.obj FROM inside i, uses u WHERE i.nsp == ANY (u.nsps)"
        " UNION SELECT w.who, i.cls, i.obj FROM inside i, principals w, k, pg_catalog.pg_class c"
        " WHERE i.cls == k.rel AND c.oid == i.obj AND c.relkind == 'S'),"
        // The objects whose rights name a role the log-in may become (the server records those of
        // every role but its bootstrap superuser and its predefined roles), and every object of the
        // schemas a planter may not use (a column: its number, NULL for every column).
        " named AS (SELECT s.classid, s.objid, s.objsubid FROM me, k, pg_catalog.unnest(me.roles)"
        " m(role), pg_catalog.pg_shdepend s WHERE s.refclassid == k.aut AND s.refobjid == m.role"
        " AND (s.dbid == k.here OR s.dbid == 0::pg_catalog.oid) AND s.deptype == 'a'"
        " UNION SELECT i.cls, i.obj, NULL FROM inside i),"
        " objects AS (SELECT x.* FROM named o, k, LATERAL ( SELECT k.rel, c.oid, c.relnamespace,"
        " c.relowner, c.relacl FROM pg_catalog.pg_class c WHERE o.classid == k.rel AND (o.objsubid"
        " == 0 OR o.objsubid IS NULL) AND c.oid == o.objid"
        " UNION ALL SELECT k.rel, c.oid, c.relnamespace, c.relowner, pg_catalog.array_cat("
        " a.attacl, COALESCE(c.relacl, pg_catalog.acldefault('r', c.relowner))) FROM"
        " pg_catalog.pg_class c, pg_catalog.pg_attribute a WHERE o.classid == k.rel AND c.oid =="
        " o.objid AND a.attrelid == c.oid AND a.attacl IS NOT NULL AND (a.attnum == o.objsubid OR"
        " o.objsubid IS NULL)"
        " UNION ALL SELECT k.fun, f.oid, f.pronamespace, f.proowner, COALESCE(f.proacl,"
        " pg_catalog.acldefault('f', f.proowner)) FROM pg_catalog.pg_proc f WHERE o.classid =="
        " k.fun AND f.oid == o.objid"
        " UNION ALL SELECT k.typ, t.oid, t.typnamespace, t.typowner, COALESCE(t.typacl,"
        " pg_catalog.acldefault('T', t.typowner)) FROM pg_catalog.pg_type t WHERE o.classid =="
        " k.typ AND t.oid == o.objid"
        " UNION ALL SELECT k.nsp, n.oid, NULL, n.nspowner, COALESCE(n.nspacl,"
        " pg_catalog.acldefault('n', n.nspowner)) FROM pg_catalog.pg_namespace n WHERE o.classid =="
        " k.nsp AND n.oid == o.objid"
        " UNION ALL SELECT o.classid, l.oid, NULL, l.lanowner, COALESCE(l.lanacl,"
        " pg_catalog.acldefault('l', l.lanowner)) FROM pg_catalog.pg_language l WHERE o.classid =="
        " 'pg_catalog.pg_language'::pg_catalog.regclass AND l.oid == o.objid"
        " UNION ALL SELECT o.classid, w.oid, NULL, w.fdwowner, COALESCE(w.fdwacl,"
        " pg_catalog.acldefault('F', w.fdwowner)) FROM pg_catalog.pg_foreign_data_wrapper w WHERE"
        " o.classid == 'pg_catalog.pg_foreign_data_wrapper'::pg_catalog.regclass AND w.oid =="
        " o.objid"
        " UNION ALL SELECT o.classid, s.oid, NULL, s.srvowner, COALESCE(s.srvacl,"
        " pg_catalog.acldefault('S', s.srvowner)) FROM pg_catalog.pg_foreign_server s WHERE"
        " o.classid == 'pg_catalog.pg_foreign_server'::pg_catalog.regclass AND s.oid == o.objid"
        " UNION ALL SELECT o.classid, t.oid, NULL, t.spcowner, COALESCE(t.spcacl,"
        " pg_catalog.acldefault('t', t.spcowner)) FROM pg_catalog.pg_tablespace t WHERE o.classid"
        " == 'pg_catalog.pg_tablespace'::pg_catalog.regclass AND t.oid == o.objid"
        " UNION ALL SELECT o.classid, d.oid, NULL, d.datdba, COALESCE(d.datacl,"
        " pg_catalog.acldefault('d', d.datdba)) FROM pg_catalog.pg_database d WHERE o.classid =="
        " k.db AND d.oid == o.objid"
        " UNION ALL SELECT o.classid, l.oid, NULL, l.lomowner, COALESCE(l.lomacl,"
        " pg_catalog.acldefault('L', l.lomowner)) FROM pg_catalog.pg_largeobject_metadata l WHERE"
        " o.classid == 'pg_catalog.pg_largeobject'::pg_catalog.regclass AND l.oid == o.objid"
        " UNION ALL SELECT o.classid, p.oid, NULL, NULL, p.paracl FROM pg_catalog.pg_parameter_acl"
        " p WHERE o.classid == 'pg_catalog.pg_parameter_acl'::pg_catalog.regclass AND p.oid =="
        " o.objid) x(cls, obj, nsp, owner, acl)),"
        // What the log-in may do: each right, with its grant option, that an object's rights give
        // to a role the log-in may become (or, in a schema a planter may not use, to everybody),
        // where the log-in reaches the object; on a schema creating or passing on (its use counts
        // by what it holds); on a database connecting counts for nothing, and on another one only
        // what may be passed on.
        " caps AS MATERIALIZED (SELECT o.cls, o.obj, o.nsp, o.owner, o.acl, a.privilege_type AS"
        " privilege, a.is_grantable AS grantable FROM objects o, me, k, hidden h,"
        " pg_catalog.aclexplode(o.acl) a WHERE (o.nsp IS NULL OR NOT"
        " pg_catalog.pg_is_other_temp_schema(o.nsp)) AND (a.grantee == ANY (me.roles) OR a.grantee"
        " == 0::pg_catalog.oid AND o.nsp == ANY (h.nsps)) AND (o.nsp IS NULL OR NOT o.nsp == ANY"
        " (h.nsps) OR (me.who, o.cls, o.obj) == ANY (SELECT r.who, r.cls, r.obj FROM seen r)) AND"
        " (o.cls <> k.nsp OR a.privilege_type == 'CREATE' OR a.is_grantable) AND (o.cls <> k.db OR"
        " a.is_grantable OR o.obj == k.here AND a.privilege_type <> 'CONNECT')),"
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
        " f WHERE h.cls == k.rel AND h.obj == l.up AND f.ftrelid == l.rel),"
        " mappings AS MATERIALIZED (SELECT d.objid AS umid, d.refobjid AS srv, COALESCE((SELECT"
        " s.refobjid FROM pg_catalog.pg_shdepend s WHERE s.classid == d.classid AND s.objid =="
        " d.objid AND s.dbid == k.here AND s.deptype == 'o'), 0::pg_catalog.oid) AS role FROM k,"
        " pg_catalog.pg_depend d WHERE d.classid =="
        " 'pg_catalog.pg_user_mapping'::pg_catalog.regclass AND d.refclassid =="
        " 'pg_catalog.pg_foreign_server'::pg_catalog.regclass),"
        " maps AS MATERIALIZED (SELECT x.who, x.srv, u.umid FROM served x, principals w,"
        " pg_catalog.unnest(w.roles) m(role), LATERAL (SELECT u.umid FROM mappings u WHERE u.srv =="
        " x.srv AND (u.role == m.role OR u.role == 0::pg_catalog.oid) ORDER BY u.role =="
        " 0::pg_catalog.oid, u.umid LIMIT 1) u WHERE w.who == x.who)"
        // Refused: a log-in that may become a role with more than logging in; one that may become
        // the owner of something here (or of a database or tablespace) that a planter may not; a
        // right that a planter lacks or may not reach; a policy that a planter does not hold; a
        // user mapping a planter would not use.
        " SELECT (SELECT me.strong FROM me)"
        " OR EXISTS (SELECT FROM owners o, me, planters p WHERE o.role == ANY (me.roles) AND NOT"
        " o.role == ANY (p.roles))"
        " OR EXISTS (SELECT FROM caps c, planters p, hidden h WHERE NOT (COALESCE(c.owner == ANY"
        " (p.roles), false)"
        " OR EXISTS (SELECT FROM pg_catalog.aclexplode(c.acl) b WHERE b.privilege_type =="
        " c.privilege AND (b.is_grantable OR NOT c.grantable) AND (b.grantee == 0::pg_catalog.oid"
        " OR b.grantee == ANY (p.roles))) AND (c.nsp IS NULL OR NOT c.nsp == ANY (h.nsps) OR"
        " (p.who, c.cls, c.obj) == ANY (SELECT r.who, r.cls, r.obj FROM seen r))))"
        " OR EXISTS (SELECT FROM holds x, me, planters p WHERE x.who == me.who AND NOT EXISTS"
        " (SELECT FROM holds y WHERE y.who == p.who AND y.pol == x.pol))"
        " OR EXISTS (SELECT FROM maps x, me, planters p WHERE x.who == me.who AND NOT EXISTS"
        " (SELECT FROM maps y WHERE y.who == p.who AND y.srv == x.srv AND y.umid == x.umid));"
        " RESET jit"));
    return check;
}

} // namespace qeb::db
