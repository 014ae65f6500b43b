#!/usr/bin/env bash
# The libraries besides Qt that the Windows build takes, set up once in the
# cache: GoogleTest built for MinGW from Debian's googletest source, and the
# header-only Asio and {fmt} from Debian's host packages, each in a folder of
# its own (the whole of /usr/include would bring the host's C library in);
# and the history's SQLite and libpq (build-db-libs.sh, a folder of their own).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cache-dir.sh"
"$here/build-db-libs.sh"

deps="$LINTARO_CACHE/mingw-deps"
if [ -f "$deps/.ready" ]; then exit 0; fi
rm -rf "$deps" "$deps.build"
mkdir -p "$deps/include" "$deps/lib/cmake/fmt"

ln -s /usr/include/asio.hpp "$deps/include/asio.hpp"
ln -s /usr/include/asio "$deps/include/asio"
ln -s /usr/include/fmt "$deps/include/fmt"
cat > "$deps/lib/cmake/fmt/fmt-config.cmake" <<'CMAKE'
# {fmt} header-only, from the host's headers.
if(NOT TARGET fmt::fmt)
  add_library(fmt::fmt INTERFACE IMPORTED)
  set_target_properties(fmt::fmt PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include"
    INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
endif()
set(fmt_FOUND TRUE)
CMAKE

cmake -S /usr/src/googletest -B "$deps.build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" \
  -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF >/dev/null
cmake --build "$deps.build" --parallel "$(nproc)" >/dev/null
cmake --install "$deps.build" >/dev/null
rm -rf "$deps.build"
touch "$deps/.ready"
echo "GoogleTest, Asio and {fmt} for MinGW are ready in $deps"
