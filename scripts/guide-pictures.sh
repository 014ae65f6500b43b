#!/usr/bin/env bash
# Pictures of the windows for the guide (docs/guide/images), in each
# language, connected to the simulated inverter on a virtual display.
# Needs a build with tests (scaling_snapshots), xvfb-run.
#   scripts/guide-pictures.sh [build dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target scaling_snapshots -j2
out="$root/docs/guide/images"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for lang in en de fr it es; do
  QT_SCALE_FACTOR=1 xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/tests/gui/scaling/scaling_snapshots" "$work" "$lang" -platform xcb
  for window in main_window update plant; do
    cp "$work/${window}_${lang}.png" "$out/"
  done
done
echo "pictures in $out; rebuild lintaro_gui to embed them"
