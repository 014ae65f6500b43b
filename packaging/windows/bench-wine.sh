#!/usr/bin/env bash
# bench/update_run natively and under Wine, one after the other, against the
# same simulator (generation 4, wire time) on a pseudo-terminal that Wine sees
# as COM9: the figures side by side show what Wine's serial layer costs.
# Needs check.sh's builds. usage: bench-wine.sh [update_run options...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
native="$root/build-windows-host/bench/update_run/update_run"
windows="$root/build-windows/bench/update_run/update_run.exe"
cmake -S "$root" -B "$root/build-windows-host" -G Ninja -DLINTARO_BUILD_TESTS=OFF -DLINTARO_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build-windows-host" --parallel "$(nproc)" --target inverter_sim_tool update_run >/dev/null
sim="$root/build-windows-host/tools/inverter_sim/inverter_sim"
run() {
  bash "$root/tests/windows/with_sim_on_com9.sh" "$sim" --generation 4 --wire-time -- bash -c "$1"
}
echo "== native (Linux, the simulator's pseudo-terminal)"
run "\"$native\" --port \"\$LINTARO_TEST_PTY\" $*"
echo "== Windows build under Wine (COM9)"
run "wine \"$windows\" --port COM9 $*"
