#!/usr/bin/env bash
# build.sh <folder> [cmake options...]: configures once and builds with Ninja.
# Compiles go through ccache when it is there. Its base directory is the tree
# itself and the build folder stays out of the hash, so a fresh clone in
# another folder (as CI makes) reuses what an earlier clone compiled.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$root/$dir/build.ninja" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "${launcher[@]}" "$@"
fi
cmake --build "$root/$dir" -j "$(nproc)"
