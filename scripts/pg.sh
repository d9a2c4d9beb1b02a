#!/usr/bin/env bash
# A private PostgreSQL cluster that listens only on a Unix socket in a folder.
#   scripts/pg.sh start DIR   create (first time) and start; prints how to connect
#   scripts/pg.sh stop DIR    stop it
#   scripts/pg.sh env DIR     print the PGHOST/PGPORT/PGUSER lines to eval
# Layout of DIR: data/ (cluster), sock/ (socket), log. Under root the server
# runs as the postgres account. A socket path has a length limit, so when DIR
# is deep the socket goes to a short folder under /tmp instead; the file
# DIR/socket-dir always names the socket folder. DIR, the socket folder and the
# socket are private to the server's account; the superuser "postgres" is let in
# only for the user who runs this script (peer authentication, and root as well
# under root), never by a password; every other role must give its password.
set -euo pipefail

cmd=${1:-}; dir=${2:-}
[[ -n $cmd && -n $dir ]] || { echo "usage: $0 start|stop|env DIR" >&2; exit 2; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[[ -x $pgbin/initdb ]] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }
port=5432

# The socket folder: DIR/sock, or a short one when that path is too long.
socket_dir() {
    if [[ -f $dir/socket-dir ]]; then cat "$dir/socket-dir"; return; fi
    local sock=$dir/sock
    if (( ${#sock} + 16 > 100 )); then
        sock=$(mktemp -d /tmp/qeb-pg.XXXXXX)
    fi
    echo "$sock"
}

as_owner() {
    if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# Written at every start, so a cluster made by an older version is closed too.
access_rules() {
    local sock=$1 me
    me=$(id -un)
    as_owner sh -c "printf '%s\n' 'local all postgres peer map=owner' \
        'local all all scram-sha-256' > '$dir/data/pg_hba.conf'"
    {
        echo "owner $me postgres"
        if [[ $me == root ]]; then echo "owner postgres postgres"; fi
    } | as_owner sh -c "cat > '$dir/data/pg_ident.conf'"
    if ! grep -q '^unix_socket_permissions' "$dir/data/postgresql.conf"; then
        echo "unix_socket_permissions = 0700" | as_owner sh -c "cat >> '$dir/data/postgresql.conf'"
    fi
    chmod 700 "$dir" "$sock"
}

print_env() {
    echo "export PGHOST=$(cat "$dir/socket-dir" 2>/dev/null || echo "$dir/sock")"
    echo "export PGPORT=$port"
    echo "export PGUSER=postgres"
}

case $cmd in
start)
    if [[ $(id -u) -eq 0 ]]; then chown postgres: "$dir"; fi
    chmod 700 "$dir"
    if [[ ! -f $dir/data/PG_VERSION ]]; then
        sock=$(socket_dir)
        mkdir -p "$sock"
        chmod 700 "$sock"
        if [[ $(id -u) -eq 0 ]]; then chown postgres: "$sock"; fi
        as_owner sh -c "echo '$sock' > '$dir/socket-dir'"
        as_owner mkdir -p "$dir/data"
        as_owner "$pgbin/initdb" -D "$dir/data" -U postgres --auth-local=scram-sha-256 \
            --auth-host=reject -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
            || { cat "$dir/initdb.log" >&2; exit 1; }
        as_owner sh -c "cat >> '$dir/data/postgresql.conf'" <<CONF
listen_addresses = ''
unix_socket_directories = '$sock'
unix_socket_permissions = 0700
port = $port
max_connections = 200
fsync = off
synchronous_commit = off
full_page_writes = off
shared_buffers = 128MB
CONF
    fi
    access_rules "$(cat "$dir/socket-dir" 2>/dev/null || echo "$dir/sock")"
    if as_owner "$pgbin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
        as_owner "$pgbin/pg_ctl" -D "$dir/data" reload >/dev/null
    else
        as_owner "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/log" -w -t 60 start >/dev/null \
            || { tail -20 "$dir/log" >&2; exit 1; }
    fi
    print_env
    ;;
stop)
    if [[ -f $dir/data/PG_VERSION ]]; then
        as_owner "$pgbin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    ;;
env)
    print_env
    ;;
*)
    echo "usage: $0 start|stop|env DIR" >&2; exit 2 ;;
esac
