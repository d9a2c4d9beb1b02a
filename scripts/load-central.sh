#!/usr/bin/env bash
# Loads the central schema (and, unless --no-demo, the demo data) into a new
# database owned by the server's superuser, whose tables the application role owns
# (db/central/grants.sql says who may do what).
#   scripts/load-central.sh DIR DBNAME [--no-demo]
# DIR is a cluster made by scripts/pg.sh. The application role and its
# password come from QEB_DB_USER / QEB_DB_PASSWORD (default qeb / qeb); the
# licence system's log-in, whose name is the licence schema, from
# QEB_DL_USER / QEB_DL_PASSWORD (default pelorin / pelorin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
dir=$1; db=$2; demo=${3:-}
eval "$("$here/pg.sh" env "$dir")"
# The files create what another may have made already ("... already exists, skipping"):
# such notices are no failure, and only warnings and errors are shown.
export PGOPTIONS="${PGOPTIONS:+$PGOPTIONS }-c client_min_messages=warning"
user=${QEB_DB_USER:-qeb}
pass=${QEB_DB_PASSWORD:-qeb}
dl_user=${QEB_DL_USER:-pelorin}
dl_pass=${QEB_DL_PASSWORD:-pelorin}
psql_admin() { psql -X -q -v ON_ERROR_STOP=1 -d postgres "$@"; }
# A psql variable set from standard input: an argument would show in ps.
set_var() {
    local value=${2//\\/\\\\}
    printf "\\set %s '%s'\n" "$1" "${value//\'/\'\'}"
}

# The everyday role administers no roles: on this server version a role that may
# create roles can grant itself the server's own roles and run commands there.
{
    set_var p "$pass"
    set_var dp "$dl_pass"
    cat <<'SQL'
SELECT format('CREATE ROLE %I LOGIN PASSWORD %L', :'u', :'p')
WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'u') \gexec
SELECT format('ALTER ROLE %I NOCREATEROLE', :'u') \gexec
SELECT format('CREATE ROLE %I LOGIN PASSWORD %L', :'du', :'dp')
WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'du') \gexec
SQL
} | psql_admin -v u="$user" -v du="$dl_user"
psql_admin -v db="$db" -v u="$user" <<'SQL'
SELECT format('DROP DATABASE IF EXISTS %I WITH (FORCE)', :'db') \gexec
SELECT format('CREATE DATABASE %I', :'db') \gexec
-- While the files load, the role makes the schemas and tables it works with; grants.sql
-- takes the schemas and this right back.
SELECT format('GRANT CREATE ON DATABASE %I TO %I', :'db', :'u') \gexec
SQL
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -v u="$user" <<'SQL'
SELECT format('GRANT CREATE ON SCHEMA public TO %I', :'u') \gexec
SQL

files=("$root"/db/central/schema/*.sql)
if [[ $demo != --no-demo ]]; then
    shopt -s nullglob
    files+=("$root"/db/central/demo/*.sql)
fi
args=(-c "SET ROLE \"$user\"")
for f in "${files[@]}"; do [[ -f $f ]] && args+=(-f "$f"); done
psql -X -q -v ON_ERROR_STOP=1 -d "$db" "${args[@]}" >/dev/null
psql -X -q -d "$db" -v u="$user" -v du="$dl_user" -f "$root/db/central/grants.sql" >/dev/null
