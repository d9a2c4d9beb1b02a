#!/usr/bin/env bash
# A private PostgreSQL cluster that listens only on a Unix socket in a folder.
#   scripts/pg.sh start DIR    create (first time) and start; prints how to connect
#   scripts/pg.sh stop DIR     stop it
#   scripts/pg.sh remove DIR   stop it and remove it, with its socket folder
#   scripts/pg.sh env DIR      print the PGHOST/PGPORT/PGUSER lines to eval
# Layout of DIR: data/ (cluster), sock/ (socket), log. Under root the server
# runs as the postgres account. A socket path has a length limit, so when DIR
# is deep the socket goes to a short folder under /tmp instead; the file
# DIR/socket-dir always names the socket folder. DIR, the socket folder and the
# socket are private to the server's account; the superuser "postgres" is let in
# only for the user who runs this script (peer authentication, and root as well
# under root), never by a password; every other role must give its password.
#
# What lies in DIR is the server's account's, and a database superuser can rewrite it through
# the server: under root, whatever is done in DIR is done as that account, and a socket folder
# that socket-dir names is used only when it is one this script makes (DIR/sock, or a folder of
# its own under /tmp; no link; the server's account's). A DIR that is a link is refused: the
# server there is another one.
set -euo pipefail

cmd=${1:-}; dir=${2:-}
[[ -n $cmd && -n $dir ]] || { echo "usage: $0 start|stop|remove|env DIR" >&2; exit 2; }
while [[ $dir == */ && $dir != / ]]; do dir=${dir%/}; done
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[[ -x $pgbin/initdb ]] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }
port=5432
if [[ $(id -u) -eq 0 ]]; then account=postgres; else account=$(id -un); fi

as_owner() {
    if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# A log of the server's account on the error output, its control characters shown as ^X: they
# reach the terminal of whoever runs this.
shown() { cat -v >&2; }

# Enters DIR, when it is a folder and no link and is still the folder looked at once entered;
# DIR is then its physical path.
enter_dir() {
    local seen
    [[ -d $dir && ! -L $dir ]] || return 1
    seen=$(stat -c %d:%i -- "$dir") || return 1
    cd -P -- "$dir" || return 1
    [[ $(stat -c %d:%i .) == "$seen" ]] || return 1
    dir=$(pwd -P)
}

if [[ $cmd == start ]]; then mkdir -p -- "$dir"; fi
if [[ $cmd == stop || $cmd == remove ]] && [[ ! -e $dir && ! -L $dir ]]; then exit 0; fi
if ! enter_dir; then
    echo "$dir is a link or no folder: the server there is left as it is." >&2
    exit 1
fi

# The socket folder that DIR/socket-dir names (DIR/sock without that file), when it is one this
# script makes; otherwise nothing, and said (quoted: the name is the server's account's, and
# its bytes reach the terminal). The file is read as the server's account, never through a
# link, never waiting on a pipe, and no more than a name's length of it.
socket_dir() {
    local sock=$dir/sock
    if [[ -f socket-dir ]]; then
        sock=$(as_owner dd if="$dir/socket-dir" iflag=nofollow,nonblock bs=4096 count=1 \
                   status=none 2>/dev/null) || sock=
    fi
    if [[ ($sock =~ ^/tmp/qeb-pg\.[A-Za-z0-9]+$
           || ($sock == /* && $(realpath -m -- "$sock") == "$dir/sock"))
          && -d $sock && ! -L $sock && $(stat -c %U -- "$sock") == "$account" ]]; then
        echo "$sock"
    else
        printf '%s/socket-dir names %q, which is not a socket folder of this script'\''s for'\
' the %s account: it is left as it is.\n' "$dir" "$sock" "$account" >&2
        return 1
    fi
}

# A new cluster's socket folder, made by the server's account: DIR/sock, or a short one when
# that path is too long.
new_socket_dir() {
    local sock=$dir/sock
    if (( ${#sock} + 16 > 100 )); then
        as_owner mktemp -d /tmp/qeb-pg.XXXXXX
    else
        as_owner mkdir -p -- "$sock"
        echo "$sock"
    fi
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
    if ! as_owner grep -q '^unix_socket_permissions' "$dir/data/postgresql.conf"; then
        echo "unix_socket_permissions = 0700" | as_owner sh -c "cat >> '$dir/data/postgresql.conf'"
    fi
    chmod 700 .
    as_owner chmod 700 "$sock"
}

# Callers run these lines (eval): the folder's name, which the server's account may have
# written, is quoted so that none of it runs.
print_env() {
    printf 'export PGHOST=%q\n' "$1"
    echo "export PGPORT=$port"
    echo "export PGUSER=postgres"
}

stop_server() {
    if [[ -f data/PG_VERSION ]]; then
        as_owner "$pgbin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
}

case $cmd in
start)
    if [[ $(id -u) -eq 0 ]]; then chown postgres: .; fi
    chmod 700 .
    if [[ ! -f data/PG_VERSION ]]; then
        # A new cluster gets a socket folder of its own, whatever a file here may name.
        sock=$(new_socket_dir)
        as_owner chmod 700 "$sock"
        as_owner rm -f "$dir/socket-dir"
        as_owner sh -c "echo '$sock' > '$dir/socket-dir'"
        as_owner mkdir -p "$dir/data"
        as_owner sh -c 'log=$1; shift; exec "$@" >"$log" 2>&1' initdb "$dir/initdb.log" \
            "$pgbin/initdb" -D "$dir/data" -U postgres --auth-local=scram-sha-256 \
            --auth-host=reject -E UTF8 --locale=C.UTF-8 \
            || { as_owner cat "$dir/initdb.log" | shown; exit 1; }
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
    sock=$(socket_dir) || exit 1
    access_rules "$sock"
    if as_owner "$pgbin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
        as_owner "$pgbin/pg_ctl" -D "$dir/data" reload >/dev/null
    else
        as_owner "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/log" -w -t 60 start >/dev/null \
            || { as_owner tail -20 "$dir/log" | shown; exit 1; }
    fi
    print_env "$sock"
    ;;
stop)
    stop_server
    ;;
remove)
    stop_server
    # A socket folder under /tmp goes with the server; DIR/sock goes with DIR.
    if [[ -f socket-dir ]] && sock=$(socket_dir) && [[ $sock != "$dir/sock" ]]; then
        as_owner rm -rf -- "$sock"
    fi
    cd /
    rm -rf -- "$dir"
    ;;
env)
    sock=$(socket_dir) || exit 1
    print_env "$sock"
    ;;
*)
    echo "usage: $0 start|stop|remove|env DIR" >&2; exit 2 ;;
esac
