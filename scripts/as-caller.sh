#!/usr/bin/env bash
# Runs a command of the checkout as the user who called sudo, never as root.
#   scripts/as-caller.sh USER CHECKOUT COMMAND [ARGS...]   (run by root)
# An earlier run as root left root's (and the postgres account's) files in the checkout's
# build/ and var/, and may have left the demo server running as postgres: the server is
# stopped and those files go to USER, so that USER builds there and starts the server as its
# own; a build/ or var/ that is a link, or becomes one or another folder while it is entered,
# is left as it is, and said (so is such a var/pg/, and no server is then stopped), and so is
# a file in them that has more than one link (it may be one of root's from elsewhere), or that
# is neither the postgres account's nor root's and open to USER to read. A display key file
# that only root may read (sudo xvfb-run) is handed over as a copy that USER makes.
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
# folder looked at, and a folder changes hands from inside it. A file changes hands by its
# name only while its folder is root's alone (owner root, mode 0700): nobody else can then
# rename it or put another file under its name between the look at it and its chown. And only
# what a run as root leaves changes hands: the server account's, and root's that the caller
# may already read; he may have moved any other file there from a folder of his.

# Enters the folder NAME of the current one (or the path NAME from /). Fails with 1 when
# there is no folder there, 2 when it is a link, 3 when it was replaced between the look and
# the entering (then the current folder is undefined: use in a subshell that gives up). The
# caller may swap the name at any moment, so whatever is there when a look fails is told.
enter() {
    local seen from=$PWD
    if [[ -L $1 || ! -d $1 ]]; then
        if [[ -L $1 ]]; then return 2; fi
        if [[ -d $1 ]]; then return 3; fi
        return 1
    fi
    seen=$(stat -c %d:%i -- "$1") || return 3
    cd -P -- "$1" || return 3
    [[ $(stat -c %d:%i .) == "$seen" ]] && return 0
    # Where the name now leads, it was looked at before: a link put there meanwhile, or
    # another folder.
    [[ $1 == /* ]] || set -- "$from/$1"
    if [[ -L $1 ]]; then return 2; fi
    return 3
}

# Says why enter, which failed with STATUS, left the folder NAME as it is, and what that
# leaves undone: nothing when there was no folder.
skipped() {
    case $1 in
    2) printf '%q is a link: left as it is, %s.\n' "$2" "$3" >&2 ;;
    3) printf '%q changed while it was entered: left as it is, %s.\n' "$2" "$3" >&2 ;;
    esac
}

uid=$(id -u "$user")
server_uid=$(id -u postgres 2>/dev/null || echo -1)

# Walks the current folder and every folder in it on its file system, in one process however
# many folders there are. Arguments: the caller's user id, group id and groups (by commas),
# the server account's user id. Writes, each closed by a NUL, "links", "closed" or "owner" and
# the path (from the folder, ".") of what it left as it is, and "partial" when not all could
# be handed.
read -r -d '' walker <<'PERL' || true
use strict;
use warnings;
no warnings 'recursion';
use Fcntl qw(O_RDONLY O_DIRECTORY O_NOFOLLOW O_NONBLOCK);
use POSIX ();

my ($uid, $gid, $groups, $server) = @ARGV;
my %mine = map { $_ => 1 } split /,/, $groups;
my @path = ('.');
my $partial = 0;

sub said { print "$_[0]\0", join('/', @path, @_[1 .. $#_]), "\0"; }

# Whether what has this owner, group and mode may change hands, a file (4: the caller may
# read it) or a folder (5: read and enter it): the server account's; root's, when its mode
# already lets the caller do that. Why not, as "closed" or "owner"; empty when it may.
sub refused {
    my ($owner, $group, $mode, $need) = @_;
    return '' if $owner == $server;
    return 'owner' if $owner != 0;
    my $bits = $mine{$group} ? ($mode >> 3) & 7 : $mode & 7;
    return ($bits & $need) == $need ? '' : 'closed';
}

sub names {
    opendir(my $dh, '.') or return ();
    my @names = grep { $_ ne '.' && $_ ne '..' } readdir $dh;
    closedir $dh;
    return @names;
}

# The current folder, entered as the one looked at.
sub walk {
    my ($dev, $ino, $mode, $owner, $group) = (lstat '.')[0, 1, 2, 4, 5];
    defined $ino or return $partial = 1;
    if ($owner != $uid) {
        my $why = refused($owner, $group, $mode, 5);
        return said($why) if $why;
    }
    # What is seen here now tells only whether to look closer: it may change meanwhile.
    my ($foreign, @dirs) = (0);
    for my $name (names()) {
        my @st = lstat $name or next;
        next if $st[0] != $dev;
        if (-d _) { push @dirs, [$name, $st[1]] }
        elsif ($st[4] != $uid) { $foreign = 1 }
    }
    if ($foreign) {
        # Root's alone while its files change hands, then back to the caller as it was.
        if (chown(0, 0, '.') && chmod(0700, '.')) {
            for my $name (names()) {
                my @st = lstat $name or next;
                next if $st[0] != $dev || -d _ || $st[4] == $uid;
                if ($st[3] != 1) { said('links', $name) }
                elsif (my $why = refused($st[4], $st[5], $st[2], 4)) { said($why, $name) }
                elsif (!POSIX::lchown($uid, $gid, $name)) { $partial = 1 }
            }
        } else {
            $partial = 1;
        }
        chown($uid, $owner == $uid ? $group : $gid, '.') && chmod($mode & 07777, '.')
            or $partial = 1;
    } elsif ($owner != $uid) {
        chown($uid, $gid, '.') or $partial = 1;
    }
    for (@dirs) {
        my ($name, $id) = @$_;
        # The very folder looked at, never through a link.
        sysopen(my $fh, $name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK) or next;
        my @st = stat $fh;
        my $in = @st && $st[0] == $dev && $st[1] == $id && chdir $fh;
        close $fh;
        next unless $in;
        push @path, $name;
        walk();
        pop @path;
        # Back where it came from; when the folder was moved meanwhile, nowhere.
        my @up = chdir('..') ? lstat '.' : ();
        die "moved\n" unless @up && $up[0] == $dev && $up[1] == $ino;
    }
}

eval { walk(); 1 } or $partial = 1;
print "partial\0.\0" if $partial;
PERL

# Gives the folder PATH (a name in the current folder, or a path from /) and what is in it
# on its file system to the caller, when it is still a folder, no link, and OWNER's where
# OWNER is given; NAME names it in a complaint. A link there, or one put there or another
# folder swapped in while it is entered, is said.
hand_folder() (
    enter "$1" || {
        skipped $? "$2" "nothing in it is handed to $user"
        exit 0
    }
    [[ -z ${3:-} || $(stat -c %U .) == "$3" ]] || exit 0
    groups=$(id -G "$user")
    while IFS= read -r -d '' why && IFS= read -r -d '' path; do
        path=$2${path#.}
        case $why in
        links)
            printf '%q has more than one link: left as it is, not handed to %s.\n' \
                "$path" "$user" >&2 ;;
        closed)
            printf '%q is root'\''s and closed to %s: left as it is, not handed to %s.\n' \
                "$path" "$user" "$user" >&2 ;;
        owner)
            printf '%q is neither root'\''s nor the postgres account'\''s: left as it is, not'\
' handed to %s.\n' "$path" "$user" >&2 ;;
        partial)
            echo "Not all of $2 could be handed to $user." >&2 ;;
        esac
    done < <(perl -e "$walker" "$uid" "$(id -g "$user")" "${groups// /,}" "$server_uid")
)

# A demo server an earlier run as root started runs as the postgres account: it is stopped,
# and its socket folder, outside the checkout, goes to the caller. Where var or var/pg is a
# link or changes while it is entered, no server is stopped, and that is said.
stop_server() (
    local folder at=$checkout
    for folder in var pg; do
        at=$at/$folder
        enter "$folder" || {
            skipped $? "$at" "no server there is stopped"
            exit 0
        }
    done
    [[ -e data/PG_VERSION ]] || exit 0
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
        hand_folder "$folder" "$checkout/$folder"
    done
)
hand_over

# Only the key xvfb-run made for this run: root's, in the folder of root's alone that xvfb-run
# made for it, where nobody else can put another file under its name; never another file the
# variable could name.
if [[ -n ${XAUTHORITY:-} && $XAUTHORITY =~ ^/tmp/xvfb-run\.[A-Za-z0-9]+/Xauthority$ ]] \
    && ! runuser -u "$user" -- test -r "$XAUTHORITY"; then
    copy=$(
        enter "${XAUTHORITY%/Xauthority}" || exit 0
        folder=$(stat -c '%u %a' .)
        [[ ${folder%% *} == 0 ]] && (( (8#${folder#* } & 8#022) == 0 )) || exit 0
        [[ -f Xauthority && ! -L Xauthority && $(stat -c %u Xauthority) == 0 ]] || exit 0
        copy=$(runuser -u "$user" -- mktemp)
        # Root reads, the user writes: root never writes where the user could point it.
        runuser -u "$user" -- sh -c 'cat > "$1"' sh "$copy" < Xauthority && echo "$copy"
    ) || true
    if [[ -n $copy ]]; then export XAUTHORITY=$copy; fi
fi
exec runuser -u "$user" -- "$@"
