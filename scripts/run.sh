#!/usr/bin/env bash
# Sets up, builds and starts the application.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh" release
exec "$root/build/release/velmo"
