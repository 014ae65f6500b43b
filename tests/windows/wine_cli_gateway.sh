#!/usr/bin/env bash
# lintaro-cli.exe under Wine reaches the simulated inverter through a network
# gateway: ser2net on loopback in front of the simulator's pseudo-terminal,
# one raw TCP accepter and one telnet(rfc2217), as on Linux.
# usage: with_sim_on_com9.sh INVERTER_SIM -- wine_cli_gateway.sh LINTARO-CLI.EXE
set -uo pipefail
cli=$1
pty=$LINTARO_TEST_PTY
work=$(mktemp -d)
ser2net_pid=
cleanup() {
  [ -n "$ser2net_pid" ] && kill "$ser2net_pid" 2>/dev/null && wait "$ser2net_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
LINTARO_HISTORY=$(winepath -w "$work/history.sqlite" 2>/dev/null)
export LINTARO_HISTORY
source "$(dirname "$0")/cli_checks.sh"

ser2net=$(PATH="$PATH:/usr/sbin:/sbin" command -v ser2net) || { echo "ser2net is not installed: run packaging/windows/install-deps.sh"; exit 1; }
# Loopback ports that nothing answers on now.
answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
free_port() {
  local p
  while :; do p=$((20000 + RANDOM % 40000)); answers "$p" || { echo "$p"; return; }; done
}
raw=$(free_port) rfc2217=$(free_port) ready=$(free_port) nobody=$(free_port)
line="serialdev,$pty,115200n81,local"
# The last accepter opens no device: asking it leaves the pseudo-terminal free.
cat >"$work/ser2net.yaml" <<YAML
connection: &raw
  accepter: tcp,127.0.0.1,$raw
  connector: $line
connection: &rfc2217
  accepter: telnet(rfc2217),tcp,127.0.0.1,$rfc2217
  connector: $line
connection: &ready
  accepter: tcp,127.0.0.1,$ready
  connector: echo
YAML
"$ser2net" -n -d -c "$work/ser2net.yaml" >"$work/ser2net.log" 2>&1 &
ser2net_pid=$!
for _ in $(seq 200); do answers "$ready" && break; sleep 0.1; done
answers "$ready" || { echo "ser2net did not start:"; cat "$work/ser2net.log"; exit 1; }

check "read via tcp"        0 "Active power export limit" -- read --port "tcp://127.0.0.1:$raw" --slave 3
check "read via rfc2217"    0 "Active power export limit" -- read --port "rfc2217://127.0.0.1:$rfc2217" --slave 3
check "write via rfc2217"   0 "wrote 1 row"               -- write --port "rfc2217://127.0.0.1:$rfc2217" --slave 3 "Active power export limit=42.5"
check "read back via tcp"   0 "42.5"                      -- read --port "tcp://127.0.0.1:$raw" --slave 3
check "nobody listening"    1 "Cannot reach the gateway at" -- read --port "tcp://127.0.0.1:$nobody" --slave 3

finish
