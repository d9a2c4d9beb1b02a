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
caller_group=$(id -gn "$user")
if ! runuser -u "$user" -- test -w "$checkout"; then
    echo "$checkout is not writable by $user: give $user the checkout, or run as root" \
         "without sudo." >&2
    exit 1
fi

# The checkout is the caller's: while this runs he may rename or replace anything in a folder
# of his. So what an earlier run as root left there is handed over from inside the checkout as
# it was found once (cd), each folder is entered only when it is no link and is still the
# folder looked at, and a folder changes hands from inside it (chown .). A file changes hands
# by its name only while its folder is root's alone (owner root, mode 0700): nobody else can
# then rename it or put another file under its name between the look at it and its chown.

# Enters the folder NAME of the current one; false when it is a link or no folder, or was
# replaced between the look and the entering (then the current folder is undefined: use in a
# subshell that gives up). Sets here to the entered folder's "ID DEVICE OWNER GROUP MODE".
enter() {
    local seen
    [[ -d $1 && ! -L $1 ]] || return 1
    seen=$(stat -c %d:%i -- "$1") || return 1
    cd -P -- "$1" || return 1
    here=$(stat -c '%d:%i %d %u %g %a' .) || return 1
    [[ ${here%% *} == "$seen" ]]
}

uid=$(id -u "$user")

# The entries of the current folder, each as "TYPE DEVICE OWNER LINKS NAME" and a NUL.
entries() {
    find . -mindepth 1 -maxdepth 1 -printf '%y %D %U %n %P\0' 2>/dev/null || true
}

# Splits one of those into type, device, owned_by, links and entry.
split_entry() {
    local rest=$1
    type=${rest%% *}; rest=${rest#* }
    device=${rest%% *}; rest=${rest#* }
    owned_by=${rest%% *}; rest=${rest#* }
    links=${rest%% *}; entry=${rest#* }
}

# Gives the folder just entered and what is in it on its file system to the caller; NAME
# names it in a complaint. A file with another name besides may be one of root's from
# elsewhere that the caller linked in: it is left as it is, and said. False when something
# could not be handed.
hand_here() {
    local name=$1 id dev owner group mode record type device owned_by links entry foreign=0 ok=0
    local -a dirs=() files=()
    read -r id dev owner group mode <<<"$here"
    # What is seen here now tells only whether to look closer: it may change meanwhile.
    while IFS= read -r -d '' record; do
        split_entry "$record"
        if [[ $device != "$dev" ]]; then
            continue
        elif [[ $type == d ]]; then
            dirs+=("$entry")
        elif [[ $owned_by != "$uid" ]]; then
            foreign=1
        fi
    done < <(entries)
    if (( foreign )); then
        # Root's alone while its files change hands, then back to the caller as it was.
        chown 0:0 . && chmod 700 . || return 1
        while IFS= read -r -d '' record; do
            split_entry "$record"
            if [[ $device != "$dev" || $type == d || $owned_by == "$uid" ]]; then
                continue
            elif [[ $links == 1 ]]; then
                files+=("./$entry")
            else
                printf '%q has more than one link: left as it is, not handed to %s.\n' \
                    "$name/$entry" "$user" >&2
            fi
        done < <(entries)
        if (( ${#files[@]} )); then
            printf '%s\0' "${files[@]}" | xargs -0 chown -h "$user:$caller_group" || ok=1
        fi
        [[ $owner == "$uid" ]] || group=$caller_group
        chown "$uid:$group" . && chmod "$mode" . || ok=1
    elif [[ $owner != "$uid" ]]; then
        chown "$user:$caller_group" . || ok=1
    fi
    for entry in "${dirs[@]}"; do
        ( enter "$entry" || exit 0; hand_here "$name/$entry" ) || ok=1
    done
    return $ok
}

# Gives the folder PATH (a name in the current folder, or a path from /) and what is in it
# on its file system to the caller, when it is still a folder, no link, and OWNER's where
# OWNER is given; NAME names it in a complaint.
hand_folder() (
    enter "$1" || exit 0
    [[ -z ${3:-} || $(stat -c %U .) == "$3" ]] || exit 0
    [[ -n $(find . -xdev ! -user "$user" -print -quit 2>/dev/null) ]] || exit 0
    hand_here "$2" || echo "Not all of $2 could be handed to $user." >&2
)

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
    # Only the server's own socket folder, named as the server names it. The file is the
    # server's account's, which may have put a link, a pipe or anything there meanwhile: it
    # is read as that account, never through a link, never waiting for a writer, and no more
    # than a name's length of it.
    sock=$(runuser -u "$owner" -- dd if=../socket-dir iflag=nofollow,nonblock bs=4096 count=1 \
               status=none 2>/dev/null) || exit 0
    if [[ $sock =~ ^/tmp/qeb-pg\.[A-Za-z0-9]+$ ]]; then
        hand_folder "$sock" "$sock" "$owner"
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
            hand_folder "$folder" "$checkout/$folder"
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
