#!/usr/bin/env bash
# Builds and runs the Google Benchmark cases (optimised build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh" release
"$root/build/release/bench/velmo_bench" "$@"
QT_QPA_PLATFORM=offscreen "$root/build/release/bench/velmo_bench_ui" "$@"
