#!/usr/bin/env bash
# Runs a command of the checkout as the user who called sudo, never as root.
#   scripts/as-caller.sh USER CHECKOUT COMMAND [ARGS...]   (run by root)
# An earlier run as root left root's (and the postgres account's) files in the checkout's
# build/ and var/, and may have left the demo server running as postgres: the server is
# stopped and those files go to USER, so that USER builds there and starts the server as its
# own; a build/ or var/ that is a link is left as it is, and said, and so is a file in them
# that has more than one link (it may be one of root's from elsewhere). A display key file that
# only root may read (sudo xvfb-run) is handed over as a copy that USER makes.
set -euo pipefail
user=$1; checkout=$2; shift 2
group=$(id -gn "$user")
if ! runuser -u "$user" -- test -w "$checkout"; then
    echo "$checkout is not writable by $user: give $user the checkout, or run as root" \
         "without sudo." >&2
    exit 1
fi

# The checkout is the caller's: while this runs he may rename or replace anything in it. So
# what an earlier run as root left there is handed over from inside the checkout as it was found
# once (cd), each folder is entered only when it is no link and is still the folder looked at,
# and each file changes hands by its own name from inside its folder (find -execdir, and -h for
# a link itself): no name is looked up again through a path he could have changed meanwhile.

# Enters the folder NAME of the current one; false when it is a link or no folder, or was
# replaced between the look and the entering (then the current folder is undefined: use in a
# subshell that gives up).
enter() {
    local seen
    [[ -d $1 && ! -L $1 ]] || return 1
    seen=$(stat -c %d:%i -- "$1") || return 1
    cd -P -- "$1" || return 1
    [[ $(stat -c %d:%i .) == "$seen" ]]
}

# Gives the folder PATH and what is in it on its file system to the caller; NAME names it in a
# complaint. A file with another name besides may be one of root's from elsewhere that the
# caller linked in: it is left as it is, and said.
hand_folder() {
    local name=${2//%/%%}
    name=${name//\\/\\\\}
    find "$1" -xdev ! -user "$user" \( -type d -o -links 1 \) \
        -execdir chown -h "$user:$group" {} + || echo "Not all of $2 could be handed to $user." >&2
    find "$1" -xdev ! -user "$user" ! -type d -links +1 \
        -printf "$name/%P has more than one link: left as it is, not handed to $user.\n" >&2
}

# A demo server an earlier run as root started runs as the postgres account: it is stopped,
# and its socket folder, outside the checkout, goes to the caller.
stop_server() (
    enter var && enter pg && [[ -e data/PG_VERSION ]] || exit 0
    if [[ -L data || -L socket-dir ]] || ! enter data; then
        echo "$checkout/var/pg holds a link: the server there is left as it is." >&2
        exit 0
    fi
    owner=$(stat -c %U .)
    [[ $owner != "$user" ]] || exit 0
    pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
    runuser -u "$owner" -- "$pgbin/pg_ctl" -D . -m fast -w stop >/dev/null 2>&1 || true
    # Only the server's own socket folder, named as the server names it, in a file of the
    # server's account.
    [[ $(stat -c %U ../socket-dir 2>/dev/null) == "$owner" ]] || exit 0
    sock=$(cat ../socket-dir)
    if [[ $sock =~ ^/tmp/qeb-pg\.[A-Za-z0-9]+$ && -d $sock && ! -L $sock
          && $(stat -c %U "$sock") == "$owner" ]]; then
        hand_folder "$sock" "$sock"
    fi
)

hand_over() (
    cd -P -- "$checkout"
    # A name that now leads elsewhere than to the caller's own folder.
    if [[ $(stat -c %u .) != "$(id -u "$user")" ]]; then
        echo "$checkout is not $user's own: what a run as root left there stays as it is." >&2
        exit 0
    fi
    stop_server
    for folder in var build; do
        if [[ -L $folder ]]; then
            echo "$checkout/$folder is a link: left as it is, nothing in it is handed to $user." >&2
        elif [[ -d $folder ]]; then
            hand_folder "./$folder" "$checkout/$folder"
        fi
    done
)
hand_over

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
