#!/usr/bin/env bash
# Configures and builds into build/ with Ninja and ccache (QEB_JOBS compiles at once,
# default one per core): every target, or only the
# targets named and what they link (./scripts/build.sh qeb builds the program alone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_BASEDIR=$root
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR=1
build=${QEB_BUILD_DIR:-$root/build}
# Configure every time: new area folders are found at configure time.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build" "${targets[@]}" -- -j"${QEB_JOBS:-$(nproc)}"
