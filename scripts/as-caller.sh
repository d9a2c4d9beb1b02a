#!/usr/bin/env bash
# Runs a command of the checkout as the user who called sudo, never as root.
#   scripts/as-caller.sh USER CHECKOUT COMMAND [ARGS...]   (run by root)
# An earlier run as root left root's (and the postgres account's) files in the checkout's
# build/ and var/, and may have left the demo server running as postgres: the server is
# stopped and those files go to USER, so that USER builds there and starts the server as its
# own. A display key file that only root may read (sudo xvfb-run) is handed over as a copy
# that USER makes.
set -euo pipefail
user=$1; checkout=$2; shift 2
group=$(id -gn "$user")
if ! runuser -u "$user" -- test -w "$checkout"; then
    echo "$checkout is not writable by $user: give $user the checkout, or run as root" \
         "without sudo." >&2
    exit 1
fi

pgdir=$checkout/var/pg
if [[ -f $pgdir/data/PG_VERSION ]]; then
    owner=$(stat -c %U "$pgdir/data")
    if [[ $owner != "$user" ]]; then
        pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
        runuser -u "$owner" -- "$pgbin/pg_ctl" -D "$pgdir/data" -m fast -w stop \
            >/dev/null 2>&1 || true
        sock=$(cat "$pgdir/socket-dir" 2>/dev/null || true)
        # Only the server's own socket folder, named as the server names it.
        if [[ $sock =~ ^/tmp/qeb-pg\.[A-Za-z0-9]+$ && -d $sock && ! -L $sock ]]; then
            find "$sock" -xdev ! -user "$user" -exec chown -h "$user:$group" {} +
        fi
    fi
fi
# -h and no following of links: a link in these folders changes hands itself, never what it
# points to.
for folder in "$checkout/var" "$checkout/build"; do
    if [[ -e $folder ]]; then
        find "$folder" -xdev ! -user "$user" -exec chown -h "$user:$group" {} +
    fi
done

# Only the key xvfb-run made for this run (root's, in a folder of its own), never another file
# the variable could name.
if [[ -n ${XAUTHORITY:-} && $XAUTHORITY =~ ^/tmp/xvfb-run\.[A-Za-z0-9]+/Xauthority$ \
      && -f $XAUTHORITY && ! -L $XAUTHORITY && $(stat -c %u "$XAUTHORITY") == 0 ]] \
    && ! runuser -u "$user" -- test -r "$XAUTHORITY"; then
    copy=$(runuser -u "$user" -- mktemp)
    # Root reads, the user writes: root never writes where the user could point it.
    runuser -u "$user" -- sh -c 'cat > "$1"' sh "$copy" < "$XAUTHORITY"
    export XAUTHORITY=$copy
fi
exec runuser -u "$user" -- "$@"
