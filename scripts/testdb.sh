#!/usr/bin/env bash
# The throwaway server of a test run.
#   scripts/testdb.sh start DIR   fresh cluster in DIR and the template database
#   scripts/testdb.sh stop DIR    stop the cluster and remove it
# Tests make their own database from the template "qeb_template".
# The run keeps one fixed-offset time zone, in which it starts an hour past
# midnight and so cannot cross into another day: the demo data's "today" is
# the template's, and a run that began before midnight would otherwise test
# yesterday's rows against today. DIR/timezone names it for the test programs.
# Either command refuses a DIR that is a link (scripts/pg.sh remove).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmd=$1; dir=$2
case $cmd in
start)
    "$here/pg.sh" remove "$dir"
    utc_hour=$((10#$(date -u +%H)))
    offset=$(( (1 - utc_hour + 24) % 24 ))
    if (( offset > 12 )); then offset=$((offset - 24)); fi
    # POSIX writes the offset west of Greenwich: QEB-2 is two hours east.
    if (( offset > 0 )); then tz="QEB-$offset"; else tz="QEB${offset#-}"; fi
    export TZ=$tz
    # Written while the folder is still the caller's alone, made here anew.
    mkdir -p -- "$(dirname -- "$dir")"
    mkdir -- "$dir"
    echo "$tz" > "$dir/timezone"
    "$here/pg.sh" start "$dir" >/dev/null
    "$here/load-central.sh" "$dir" qeb_template
    echo "test database server ready in $dir"
    ;;
stop)
    "$here/pg.sh" remove "$dir"
    ;;
esac
