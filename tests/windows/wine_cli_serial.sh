#!/usr/bin/env bash
# lintaro-cli.exe reads, writes, scans and updates (standard and fast) the
# simulated inverter under Wine, on the port that with_sim_on_com9.sh maps.
# usage: with_sim_on_com9.sh INVERTER_SIM wine_cli_serial.sh LINTARO-CLI.EXE
set -uo pipefail
cli=$1
port=$LINTARO_TEST_PORT
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 5000 /dev/urandom >"$work/fw.vexa"
image=$(winepath -w "$work/fw.vexa" 2>/dev/null)
# What the runs record goes to a history of their own, not the prefix's user's.
LINTARO_HISTORY=$(winepath -w "$work/history.sqlite" 2>/dev/null)
export LINTARO_HISTORY

source "$(dirname "$0")/cli_checks.sh"

check "ports"             0 "$port"                   -- ports
check "read"              0 "Active power export limit" -- read --port "$port" --slave 3
check "write"             0 "wrote 1 row"                    -- write --port "$port" --slave 3 "Active power export limit=55.5"
check "read back"         0 "55.5"                      -- read --port "$port" --slave 3
check "silent slave"      1 "No answer from slave 9"    -- read --port "$port" --slave 9
check "scan"              0 "slave 3"                   -- scan --port "$port" --bauds 115200 --slaves 1-4
check "update"            0 "Firmware update complete!"           -- update --port "$port" --slave 3 "$image"
check "update, fast"      0 "Firmware update complete!"           -- update --fast --port "$port" --slave 3 "$image"
check "port missing"      1 "COM8"                      -- read --port COM8 --slave 3

finish
