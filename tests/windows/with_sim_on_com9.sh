#!/usr/bin/env bash
# Runs a command with the Linux simulator on COM9 of the Wine prefix: its
# pseudo-terminal is linked as dosdevices/com9, so the Windows program's
# bytes go through Wine's serial layer. LINTARO_TEST_PORT names the port for
# the command, LINTARO_TEST_PTY the pseudo-terminal (for a Linux program).
# usage: with_sim_on_com9.sh INVERTER_SIM [SIMULATOR OPTIONS...] -- COMMAND [ARGS...]
set -uo pipefail
sim=$1
shift
sim_options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do sim_options+=("$1"); shift; done
shift
source "$(dirname "$0")/../../packaging/windows/wine-env.sh"
wine_up

work=$(mktemp -d)
"$sim" "${sim_options[@]}" >"$work/sim.out" 2>&1 &
sim_pid=$!
com="$WINEPREFIX/dosdevices/com9"
cleanup() {
  kill "$sim_pid" 2>/dev/null
  wait "$sim_pid" 2>/dev/null
  wine reg delete 'HKLM\Software\Wine\Ports' /v COM9 /f >/dev/null 2>&1
  rm -f "$com"
  rm -rf "$work"
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
pty=$(head -n 1 "$work/sim.out")
case "$pty" in
  /dev/*) ;;
  *) echo "The simulator did not start: $(cat "$work/sim.out")"; exit 1 ;;
esac
ln -sfn "$pty" "$com"
# Wine lists a port in SERIALCOMM, where the program finds it, only when it
# is also named here, and reads this key when its server starts.
wine reg add 'HKLM\Software\Wine\Ports' /v COM9 /d "$pty" /f >/dev/null 2>&1
wineserver -k >/dev/null 2>&1
wine_up
export LINTARO_TEST_PORT=COM9 LINTARO_TEST_PTY="$pty"
"$@"
