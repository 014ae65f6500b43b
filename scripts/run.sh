#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# A folder of its own: the test command's build/ keeps its tests.
"$root/scripts/build.sh" "$root/build-app" -DLINTARO_BUILD_TESTS=OFF -DLINTARO_BUILD_BENCH=OFF
exec "$root/build-app/src/lintaro"
