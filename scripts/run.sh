#!/usr/bin/env bash
# Sets up, builds and starts the application.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh" build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x "$root/build/release/velmo" ]; then
  exec "$root/build/release/velmo" "$@"
fi
echo "Built everything; the main window is not part of the program yet."
