#!/usr/bin/env bash
# The throwaway server of a test run.
#   scripts/testdb.sh start DIR   fresh cluster in DIR and the template database
#   scripts/testdb.sh stop DIR    stop the cluster and remove it
# Tests make their own database from the template "qeb_template".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmd=$1; dir=$2
case $cmd in
start)
    "$here/pg.sh" stop "$dir" || true
    sock=$(cat "$dir/socket-dir" 2>/dev/null || true)
    if [[ $sock == /tmp/qeb-pg.* ]]; then rm -rf "$sock"; fi
    rm -rf "$dir"
    "$here/pg.sh" start "$dir" >/dev/null
    "$here/load-central.sh" "$dir" qeb_template
    echo "test database server ready in $dir"
    ;;
stop)
    "$here/pg.sh" stop "$dir"
    sock=$(cat "$dir/socket-dir" 2>/dev/null || true)
    if [[ $sock == /tmp/qeb-pg.* ]]; then rm -rf "$sock"; fi
    rm -rf "$dir"
    ;;
esac
