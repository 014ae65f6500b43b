#!/usr/bin/env bash
# lintaro-cli.exe under Wine keeps its history in SQLite and shares it through
# the Linux PostgreSQL server on loopback: Anna's laptop reads the simulated
# inverter and syncs, Ben's syncs and then lists her visit. A server on
# another computer is refused, since libpq for Windows has no TLS. Without
# LINTARO_HISTORY the store is %APPDATA%\lintaro\history.sqlite.
# usage: with_sim_on_com9.sh INVERTER_SIM --slave 3 -- with_pg_server.sh wine_cli_history.sh LINTARO-CLI.EXE
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/cli_checks.sh"
laptop() {
  LINTARO_HISTORY=$(winepath -w "$work/$1.sqlite" 2>/dev/null)
  export LINTARO_HISTORY
}
server=$LINTARO_TEST_PG_URL
elsewhere=postgresql://anna@db.example.com/lintaro

laptop anna
check "anna reads"             0 "Active power export limit"  -- read --port "$LINTARO_TEST_PORT" --slave 3
check "anna syncs"             0 "0 event(s) fetched, 2 sent" -- history sync --server "$server"
# Ben's store in a folder named beyond ASCII, as a user's folder often is.
laptop "benoît"
check "ben syncs"              0 "2 event(s) fetched, 0 sent" -- history sync --server "$server"
check_that "his store is where he named it" test -s "$work/benoît.sqlite"
check "ben lists her visit"    0 "SN20240307001  VX-5000TL"   -- history
check "again, nothing new"     0 "0 event(s) fetched, 0 sent" -- history sync --server "$server"
check "no TLS: elsewhere"      2 "cannot encrypt"             -- history sync --server "$elsewhere"
check "no TLS: even unchecked" 2 "cannot encrypt"             -- history sync --no-verify-tls --server "$elsewhere"

# The usual place, in this Wine prefix's user folder.
unset LINTARO_HISTORY
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% </dev/null 2>/dev/null | tr -d '\r')" 2>/dev/null)
store="$appdata/lintaro/history.sqlite"
had_store=0
[ -e "$store" ] && had_store=1
check "the usual store"        0 ""                           -- history
check_that "it is %APPDATA%\\lintaro\\history.sqlite" test -s "$store"
[ "$had_store" -eq 1 ] || rm -rf "$appdata/lintaro"

finish
