#!/usr/bin/env bash
# What a fresh clone costs to build and test with the compiler cache off.
#   scripts/measure-build.sh [COMMIT] [CPUS]
# COMMIT (default HEAD) is cloned into a temporary folder; every phase runs pinned to the
# cores CPUS (default 0,1: a two-core machine). The phases follow each other in that clone:
#   program   what ./run builds (the program and what it links)
#   rest      every other target, as ./test builds them
#   tests     the whole suite through CTest, as ./test runs it
# CPU seconds are user+system of each phase's process tree; for the tests they include the
# throwaway PostgreSQL server, a daemon no one waits for, read from /proc before it stops.
# Run it on a quiet machine: other load inflates the wall-clock figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
cpus=${2:-0,1}
work=$(mktemp -d "${TMPDIR:-/tmp}/qeb-measure.XXXXXX")
# Under root the test server runs as the postgres account, which must reach its folder.
chmod 755 "$work"
src=$work/src
build=$src/build
testdb=$build/testdb

cleanup() {
    if [[ -f $testdb/data/postmaster.pid ]]; then
        "$src/scripts/testdb.sh" stop "$testdb" >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export CCACHE_DISABLE=1
unset QEB_BUILD_DIR QEB_SANITIZE
jobs=$(taskset -c "$cpus" nproc)
ticks=$(getconf CLK_TCK)
TIMEFORMAT='%R %U %S'

# phase NAME COMMAND...: runs the command pinned to the cores, its output to NAME.log,
# and appends "NAME wall cpu" to the results.
phase() {
    local name=$1 wall user sys
    shift
    echo "== $name: $*" >&2
    if ! { time taskset -c "$cpus" "$@" >"$work/$name.log" 2>&1; } 2>"$work/$name.time"; then
        failed+=("$name")
        tail -30 "$work/$name.log" >&2
    fi
    read -r wall user sys <"$work/$name.time"
    results+=("$name $wall $(sum "$user" "$sys")")
}

# CPU seconds of a running server: the postmaster with the backends it has reaped, and the
# processes it still runs.
server_cpu() {
    local pid=$1 total=0 stat fields p
    for p in /proc/[0-9]*; do
        stat=$(cat "$p/stat" 2>/dev/null) || continue
        fields=(${stat##*) })
        # fields[0] is the state (field 3 of stat), so field N is fields[N-3].
        if [[ ${p#/proc/} == "$pid" ]]; then
            total=$((total + fields[11] + fields[12] + fields[13] + fields[14]))
        elif [[ ${fields[1]} == "$pid" ]]; then
            total=$((total + fields[11] + fields[12] + fields[13] + fields[14]))
        fi
    done
    awk -v t="$total" -v hz="$ticks" 'BEGIN { printf "%.1f", t / hz }'
}

# sum NUMBER...: their sum, to a tenth.
sum() { awk 'BEGIN { s = 0; for (i = 1; i < ARGC; i++) s += ARGV[i]; printf "%.1f", s }' "$@"; }

results=()
failed=()
git clone --quiet --no-checkout "$root" "$src"
git -C "$src" checkout --quiet --detach "$commit"

phase program "$src/scripts/build.sh" qeb
phase rest "$src/scripts/build.sh"
compiles=$(awk '$4 ~ /\.(o|gch)$/ { n++ } END { print n + 0 }' "$build/.ninja_log")

# The suite as ./test runs it, but the server is left running so its CPU can be read: -FC only
# keeps CTest from adding the stopping test, which a run of every test selects itself.
phase tests bash -c "cd '$build' && ctest -j$jobs --output-on-failure --timeout 600 -FC qeb_db -E '^qeb_db_stop\$'"
server=0
if [[ -f $testdb/data/postmaster.pid ]]; then
    server=$(server_cpu "$(head -1 "$testdb/data/postmaster.pid")")
    "$src/scripts/testdb.sh" stop "$testdb"
else
    echo "the test server was not running at the end of the tests" >&2
    failed+=(server)
fi

declare -A wall cpu
for r in "${results[@]}"; do
    read -r name w c <<<"$r"
    wall[$name]=$w
    cpu[$name]=$c
done
cpu[tests]=$(sum "${cpu[tests]}" "$server")

row() { printf '%-34s %10s %10s   %s\n' "$@"; }
fmt() { printf '%.0f' "$1"; }
echo
echo "commit $commit, $(date -u '+%Y-%m-%d %H:%M UTC'), cores $cpus of $(nproc) ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)), compiler cache off"
row "phase" "wall (s)" "CPU (s)" "goal"
row "program (./run's build)" "$(fmt "${wall[program]}")" "$(fmt "${cpu[program]}")" "wall <= 600"
row "every other target" "$(fmt "${wall[rest]}")" "$(fmt "${cpu[rest]}")" ""
row "whole build" "$(fmt "$(sum "${wall[program]}" "${wall[rest]}")")" \
    "$(fmt "$(sum "${cpu[program]}" "${cpu[rest]}")")" "CPU <= 3600"
row "tests (server: $(fmt "$server") CPU-s)" "$(fmt "${wall[tests]}")" "$(fmt "${cpu[tests]}")" ""
row "./test from a fresh clone" \
    "$(fmt "$(sum "${wall[program]}" "${wall[rest]}" "${wall[tests]}")")" \
    "$(fmt "$(sum "${cpu[program]}" "${cpu[rest]}" "${cpu[tests]}")")" "wall <= 2700"
awk -v n="$compiles" -v c="$(sum "${cpu[program]}" "${cpu[rest]}")" \
    'BEGIN { printf "compiles: %d, CPU-s per compile (links included): %.1f\n", n, c / n }'
if [[ ${#failed[@]} -gt 0 ]]; then
    logs=$(mktemp -d "${TMPDIR:-/tmp}/qeb-measure-logs.XXXXXX")
    cp "$work"/*.log "$logs"/
    echo "failed: ${failed[*]}; the logs are in $logs" >&2
    exit 1
fi
