#!/usr/bin/env bash
# Sets up, builds and starts the application.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh" build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/release/velmo"
