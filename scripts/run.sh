#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DLINTARO_BUILD_TESTS=OFF -DLINTARO_BUILD_BENCH=OFF
exec "$root/build/src/lintaro"
