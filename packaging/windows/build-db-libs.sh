#!/usr/bin/env bash
# The history's two libraries for MinGW, built once into the cache from
# Debian's source packages: SQLite (sqlite3.dll) and PostgreSQL's client
# library (libpq.dll, with the parts of src/common and src/port it takes),
# each with a pkg-config file, so that the cross build finds them as Linux
# finds Debian's. About 15 minutes on two cores; later calls return at once.
#
# libpq is built without TLS: Debian has no OpenSSL for MinGW. The program
# sees that (PQsslAttribute) and then reaches only a server on this computer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cache-dir.sh"

db="$LINTARO_CACHE/mingw-db"
if [ -f "$db/.ready" ]; then exit 0; fi
work="$LINTARO_CACHE/mingw-db-work"
rm -rf "$db" "$work"
mkdir -p "$db/bin" "$db/lib/pkgconfig" "$db/include" "$work"
host=x86_64-w64-mingw32
jobs=$(nproc)

(cd "$work" && apt-get source -q sqlite3 postgresql-15 >/dev/null)
sqlite_src=$(ls -d "$work"/sqlite3-*/)
pg_src=$(ls -d "$work"/postgresql-15-*/)

# SQLite: the one-file source, made by the host's tools, then compiled as one
# DLL with the options Debian's libsqlite3 uses that matter here.
mkdir -p "$work/sqlite-build"
(cd "$work/sqlite-build" && "$sqlite_src/configure" --disable-tcl >/dev/null && make sqlite3.c sqlite3.h >/dev/null)
sqlite_version=$(cat "$sqlite_src/VERSION")
"$host-gcc-posix" -O2 -shared -o "$db/bin/sqlite3.dll" "$work/sqlite-build/sqlite3.c" \
  -DSQLITE_THREADSAFE=1 -DSQLITE_SECURE_DELETE -DSQLITE_USE_URI=1 -DSQLITE_ENABLE_COLUMN_METADATA \
  -DSQLITE_ENABLE_JSON1 -DSQLITE_API='__declspec(dllexport)' \
  -Wl,--out-implib,"$db/lib/libsqlite3.dll.a"
cp "$work/sqlite-build/sqlite3.h" "$work/sqlite-build/sqlite3ext.h" "$db/include/"
cat >"$db/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$db
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine (MinGW build of Debian's source)
Version: $sqlite_version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC

# libpq: PostgreSQL's own cross build; only the client library is made.
mkdir -p "$work/pg-build"
(cd "$work/pg-build" &&
  "$pg_src/configure" --host="$host" CC="$host-gcc-posix" --prefix="$db" \
    --without-readline --without-icu --without-zlib --without-openssl --without-gssapi --without-ldap >/dev/null &&
  make -C src/interfaces/libpq -j"$jobs" >/dev/null &&
  make -C src/interfaces/libpq install >/dev/null)
# The two headers libpq-fe.h includes, which the client library does not install.
cp "$work/pg-build/src/include/pg_config_ext.h" "$pg_src/src/include/postgres_ext.h" "$db/include/"
# PostgreSQL's .pc names the libraries it was linked with privately, ws2_32 and
# secur32; the import library brings them, so the plain one is enough.
sed -i 's/^Libs.private:.*$//' "$db/lib/pkgconfig/libpq.pc"
# The install puts the DLL in lib too; bin is where programs find it.
rm -f "$db/lib/libpq.dll"

rm -rf "$work"
printf 'sqlite %s\npostgresql %s\n' "$sqlite_version" "$(basename "$pg_src")" >"$db/.ready"
echo "SQLite and libpq for MinGW are ready in $db"
