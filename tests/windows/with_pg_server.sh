#!/usr/bin/env bash
# Runs a command with a PostgreSQL server of its own: initdb into a temporary
# folder and pg_ctl on a free loopback port, as the postgres user when run as
# root (initdb refuses root), stopped and removed at the end. The command
# finds the server in LINTARO_TEST_PG_URL (the superuser on the database
# "lintaro") and LINTARO_TEST_PG_PORT. Windows programs under Wine reach it
# through 127.0.0.1 like any other.
# usage: with_pg_server.sh COMMAND [ARGS...]
set -uo pipefail
bin=/usr/lib/postgresql/15/bin
if [ ! -x "$bin/initdb" ]; then
  echo "No PostgreSQL server in $bin: run scripts/install-deps.sh" >&2
  exit 1
fi
work=$(mktemp -d /tmp/lintaro-pg.XXXXXX)
as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
if [ "$(id -u)" -eq 0 ]; then chown postgres: "$work"; fi
cleanup() {
  as_postgres "$bin/pg_ctl" -D "$work/data" -m immediate -w stop >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# A loopback port that nothing answers on now.
port=
for _ in $(seq 100); do
  candidate=$((20000 + RANDOM % 40000))
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port=$candidate; break; fi
done
[ -n "$port" ] || { echo "No free loopback port for PostgreSQL" >&2; exit 1; }

as_postgres "$bin/initdb" -D "$work/data" -A trust -U postgres -E UTF8 --no-sync >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log" >&2; exit 1; }
options="-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$work -c fsync=off"
as_postgres "$bin/pg_ctl" -D "$work/data" -l "$work/log" -w -t 60 -o "$options" start >/dev/null ||
  { echo "pg_ctl could not start the server:" >&2; cat "$work/log" >&2; exit 1; }
"$bin/psql" -q -h 127.0.0.1 -p "$port" -U postgres -d postgres -c 'CREATE DATABASE lintaro' >/dev/null ||
  { echo "The server does not take the database" >&2; exit 1; }

export LINTARO_TEST_PG_PORT=$port
export LINTARO_TEST_PG_URL="postgresql://postgres@127.0.0.1:$port/lintaro"
"$@"
