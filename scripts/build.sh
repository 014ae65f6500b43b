#!/usr/bin/env bash
# Configures and builds into build/ (or the directory given), passing any
# further arguments to CMake. Needs the packages of install-deps.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$dir" -G Ninja "$@"
cmake --build "$dir" --parallel "$(nproc)"
