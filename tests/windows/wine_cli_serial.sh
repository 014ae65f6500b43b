#!/usr/bin/env bash
# lintaro-cli.exe reads, writes, scans and updates (standard and fast) a
# simulated inverter under Wine. The simulator runs on Linux; its
# pseudo-terminal is mapped as COM9 of the Wine prefix, so every byte goes
# through Wine's serial layer and Asio's Windows serial port.
# usage: wine_cli_serial.sh LINTARO-CLI.EXE INVERTER_SIM
set -uo pipefail
cli=$1
sim=$2
source "$(dirname "$0")/../../packaging/windows/wine-env.sh"
wine_up

work=$(mktemp -d)
"$sim" --slave 3 >"$work/sim.out" 2>&1 &
sim_pid=$!
com="$WINEPREFIX/dosdevices/com9"
cleanup() { kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null; rm -f "$com"; rm -rf "$work"; }
trap cleanup EXIT

for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
pty=$(head -n 1 "$work/sim.out")
case "$pty" in /dev/*) ;; *) echo "The simulator did not start: $pty"; exit 1 ;; esac
ln -sfn "$pty" "$com"

head -c 5000 /dev/urandom >"$work/fw.vexa"
image=$(winepath -w "$work/fw.vexa" 2>/dev/null)

passed=0
failed=0
# check NAME EXPECTED-STATUS TEXT-IN-OUTPUT -- lintaro-cli arguments
check() {
  local name=$1 status=$2 text=$3
  shift 4
  local out rc
  out=$(wine "$cli" "$@" 2>&1 </dev/null)
  rc=$?
  out=${out//$'\r'/}
  if [ "$rc" -eq "$status" ] && grep -qF -- "$text" <<<"$out"; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name: status $rc (expected $status), looked for \"$text\" in:"
    sed 's/^/     /' <<<"$out"
  fi
}

check "read"              0 "Active power export limit" -- read --port COM9 --slave 3
check "write"             0 "55.5"                      -- write --port COM9 --slave 3 "Active power export limit=55.5"
check "read back"         0 "55.5"                      -- read --port COM9 --slave 3
check "silent slave"      1 "No answer from slave 9"    -- read --port COM9 --slave 9
check "scan"              0 "slave 3"                   -- scan --port COM9 --bauds 115200 --slaves 1-4
check "update"            0 "Firmware update complete!"           -- update --port COM9 --slave 3 "$image"
check "update, fast"      0 "Firmware update complete!"           -- update --fast --port COM9 --slave 3 "$image"
check "port missing"      1 "COM8"                      -- read --port COM8 --slave 3

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
