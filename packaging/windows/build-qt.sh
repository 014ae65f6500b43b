#!/usr/bin/env bash
# Builds Qt 6 (qtbase: Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins) for 64-bit Windows from Debian's own qt6-base source, once,
# into a cache folder outside the checkout. About 25 minutes on two cores.
# Later calls find it there and return at once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh"
source "$here/cache-dir.sh"

if [ -f "$QT_MINGW_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "Qt $QT_VERSION for MinGW is ready in $QT_MINGW_PREFIX"
  exit 0
fi

# The host's Qt tools (moc, rcc, uic) build the cross Qt, so the source must
# be the same version as the host's qt6-base-dev.
work="$LINTARO_CACHE/qt6-mingw-work"
mkdir -p "$work/src"
srcdir="$work/src/qt6-base-$QT_VERSION_DEB"
srcdir=${srcdir%-*}
if [ ! -f "$srcdir/CMakeLists.txt" ]; then
  (cd "$work/src" && apt-get source -q "qt6-base=$QT_VERSION_DEB")
  srcdir=$(ls -d "$work/src"/qt6-base-*/ | head -n 1)
fi

start=$(date +%s)
partial="$QT_MINGW_PREFIX.partial"
rm -rf "$partial"
# A build that was stopped half-way goes on where it stopped.
# tabletevent and androiddeployqt do not build from Debian's source for
# MinGW; the modules the program does not use are left out to save time.
cmake -S "$srcdir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$partial" \
  -DQT_HOST_PATH=/usr \
  -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DBUILD_SHARED_LIBS=ON \
  -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
mv "$partial" "$QT_MINGW_PREFIX"
rm -rf "$work/build"
echo "Qt $QT_VERSION for MinGW built in $(( $(date +%s) - start )) s into $QT_MINGW_PREFIX"
