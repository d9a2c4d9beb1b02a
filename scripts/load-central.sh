#!/usr/bin/env bash
# Loads the central schema (and, unless --no-demo, the demo data; with --speed, the
# speed an office may add) into a new database owned by the server's superuser, whose
# tables the application role owns (db/central/grants.sql says who may do what).
#   scripts/load-central.sh DIR DBNAME [--no-demo] [--speed]
# DIR is a cluster made by scripts/pg.sh. The application role and its
# password come from QEB_DB_USER / QEB_DB_PASSWORD (default qeb / qeb); the
# licence system's log-in, whose name is the licence schema, from
# QEB_DL_USER / QEB_DL_PASSWORD (default pelorin / pelorin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
dir=$1; db=$2; shift 2
demo=yes; speed=no
for option; do
    case $option in
    --no-demo) demo=no ;;
    --speed) speed=yes ;;
    *) echo "$0: unknown option $option" >&2; exit 2 ;;
    esac
done
# A server folder that pg.sh refuses stops the loading here.
server_env=$("$here/pg.sh" env "$dir")
eval "$server_env"
# The files create what another may have made already ("... already exists, skipping"):
# such notices are no failure, and only warnings and errors are shown.
export PGOPTIONS="${PGOPTIONS:+$PGOPTIONS }-c client_min_messages=warning"
user=${QEB_DB_USER:-qeb}
pass=${QEB_DB_PASSWORD:-qeb}
dl_user=${QEB_DL_USER:-pelorin}
dl_pass=${QEB_DL_PASSWORD:-pelorin}
# The superuser's own statements look names up in the server's catalogue alone: nothing the
# application role may have put in a schema stands in for a function or operator of theirs.
admin_options="$PGOPTIONS -c search_path=pg_catalog,pg_temp"
psql_admin() {
    PGOPTIONS=$admin_options psql -X -q -v ON_ERROR_STOP=1 "$@"
}
# Creates the log-in ROLE with PASSWORD unless it exists. The password reaches the server only
# as the verifier psql computes from it (\password), so no statement that the server may write
# into its log holds it. psql reads it, twice, from its standard input (an argument would show
# in ps): in a session of its own (setsid) it has no terminal to ask at. Its questions are not
# shown.
create_role() {
    local sql
    sql=$(cat <<'SQL'
SELECT NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'r') AS missing \gset
\if :missing
SELECT format('CREATE ROLE %I LOGIN', :'r') \gexec
\password :"r"
\endif
SQL
)
    printf '%s\n%s\n' "$2" "$2" \
        | PGOPTIONS=$admin_options setsid -w psql -X -q -v ON_ERROR_STOP=1 -d postgres \
              -v r="$1" -f <(printf '%s\n' "$sql") \
              2> >(grep -v -e '^Enter new password for user ' -e '^Enter it again: $' >&2)
}

create_role "$user" "$pass"
create_role "$dl_user" "$dl_pass"
# The everyday role administers no roles: on this server version a role that may
# create roles can grant itself the server's own roles and run commands there.
psql_admin -d postgres -v u="$user" <<'SQL'
SELECT format('ALTER ROLE %I NOCREATEROLE', :'u') \gexec
SQL
# The files load in a superuser's session under SET ROLE, where what another session of the
# role had put in the database would run and could take the superuser's role back: until the
# grants are in place nobody but the superuser connects to the new database.
psql_admin -d postgres -v db="$db" -v u="$user" <<'SQL'
SELECT format('DROP DATABASE IF EXISTS %I WITH (FORCE)', :'db') \gexec
SELECT format('CREATE DATABASE %I ALLOW_CONNECTIONS false', :'db') \gexec
SELECT format('REVOKE CONNECT ON DATABASE %I FROM PUBLIC', :'db') \gexec
SELECT format('ALTER DATABASE %I ALLOW_CONNECTIONS true', :'db') \gexec
-- While the files load, the role makes the schemas and tables it works with; grants.sql
-- takes the schemas and this right back.
SELECT format('GRANT CREATE ON DATABASE %I TO %I', :'db', :'u') \gexec
SQL
psql_admin -d "$db" -v u="$user" <<'SQL'
SELECT format('GRANT CREATE ON SCHEMA public TO %I', :'u') \gexec
SQL

shopt -s nullglob
files=("$root"/db/central/schema/*.sql)
if [[ $demo == yes ]]; then
    files+=("$root"/db/central/demo/*.sql)
fi
if [[ $speed == yes ]]; then
    files+=("$root"/db/central/speed/*.sql)
fi
args=(-c "SET ROLE \"$user\"")
for f in "${files[@]}"; do [[ -f $f ]] && args+=(-f "$f"); done
psql -X -q -v ON_ERROR_STOP=1 -d "$db" "${args[@]}" >/dev/null
psql_admin -d "$db" -v u="$user" -v du="$dl_user" -f "$root/db/central/grants.sql" >/dev/null
psql_admin -d postgres -v db="$db" <<'SQL'
SELECT format('GRANT CONNECT ON DATABASE %I TO PUBLIC', :'db') \gexec
SQL
