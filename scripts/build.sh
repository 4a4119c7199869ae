#!/usr/bin/env bash
# build.sh <folder> [cmake options...]: configures with the options given and
# builds with Ninja. It configures on every run, so the options of the script
# that calls it hold, whichever script made the folder first.
# build.sh release: the optimised tree that run.sh, bench.sh and test.sh share,
# with the same flags from each, so that none rebuilds what another built.
# Line tables are all a failing test's trace needs; full debug information
# made a third of the program's compile time.
# Compiles go through ccache when it is there. Its base directory is the tree
# itself and the build folder stays out of the hash, so a fresh clone in
# another folder (as CI makes) reuses what an earlier clone compiled.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
if [ "$dir" = release ]; then
  dir=build/release
  set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "$@"
fi
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$root/$dir" -G Ninja "${launcher[@]}" "$@"
cmake --build "$root/$dir" -j "$(nproc)"
