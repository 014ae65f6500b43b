#!/usr/bin/env bash
# Checks the MinGW builds of SQLite and libpq without Qt: a small program
# linked against them, with only sqlite3.dll and libpq.dll beside it, runs
# under Wine, writes and reads an SQLite file and queries a PostgreSQL server
# that tests/windows/with_pg_server.sh starts on loopback. check.sh runs it
# before Qt is needed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$here/install-deps.sh"
"$here/build-db-libs.sh"
source "$here/wine-env.sh"
db="$LINTARO_CACHE/mingw-db"
work=$(mktemp -d /tmp/lintaro-db-libs.XXXXXX)
trap 'rm -rf "$work"' EXIT

x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -static-libgcc -static-libstdc++ -static \
  -I"$db/include" -o "$work/db_libs_check.exe" "$here/db_libs_check.cpp" \
  -L"$db/lib" -Wl,-Bdynamic -lpq -lsqlite3 -Wl,-Bstatic
cp "$db/bin/sqlite3.dll" "$db/bin/libpq.dll" "$work/"
wine_up
# Only the program's folder and Windows' own: no DLL may come from elsewhere.
export WINEPATH=
sqlite_file=$(winepath -w "$work/check.sqlite" 2>/dev/null)
bash "$root/tests/windows/with_pg_server.sh" bash -c \
  'wine "$0" "$1" "$LINTARO_TEST_PG_URL" </dev/null 2>&1 | tr -d "\r"' "$work/db_libs_check.exe" "$sqlite_file" |
  tee "$work/out"
grep -q 'wrote and read back a row' "$work/out" && grep -q 'it answered' "$work/out" ||
  { echo "db libs check: failed" >&2; exit 1; }
echo "db libs check: passed"
