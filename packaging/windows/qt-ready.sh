#!/usr/bin/env bash
# Exits 0 when Qt for MinGW is in the cache, so the Windows check can run.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cache-dir.sh"
[ -n "$QT_VERSION" ] && [ -f "$QT_MINGW_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]
