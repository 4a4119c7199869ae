#!/usr/bin/env bash
# Builds and runs the Google Benchmark cases (optimised build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh" build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/release/bench/velmo_bench" "$@"
