#!/usr/bin/env bash
# Cross-builds lintaro.exe, lintaro-cli.exe and the suites that need no
# pseudo-terminal into build-windows/ (or the folder given), then lays out
# the programs with every DLL they load in <folder>/dist: what the zip and
# the installer carry. Needs Qt from build-qt.sh and build-deps.sh's libraries
# (SQLite and libpq among them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/cache-dir.sh"
dir=${1:-"$root/build-windows"}
shift || true

if [ ! -f "$QT_MINGW_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "No Qt for MinGW in $QT_MINGW_PREFIX. Run packaging/windows/build-qt.sh once (about 25 minutes)." >&2
  exit 2
fi
"$here/build-deps.sh"
deps="$LINTARO_CACHE/mingw-deps"
db="$LINTARO_CACHE/mingw-db"
# pkg-config finds SQLite and libpq for MinGW, never the host's.
export PKG_CONFIG_LIBDIR="$db/lib/pkgconfig" PKG_CONFIG_PATH=

cmake -S "$root" -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$QT_MINGW_PREFIX;$deps;$db" \
  -DCMAKE_PREFIX_PATH="$QT_MINGW_PREFIX;$deps;$db" \
  -DQT_HOST_PATH=/usr \
  -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  -DLINTARO_BUILD_TESTS=ON -DLINTARO_BUILD_BENCH=ON "$@"
cmake --build "$dir" --parallel "$(nproc)"

# The programs and what they load, as they are installed.
dist="$dir/dist"
rm -rf "$dist"
mkdir -p "$dist/platforms"
cp "$dir/src/lintaro.exe" "$dir/src/cli/lintaro-cli.exe" "$dist/"
for lib in Qt6Core Qt6Gui Qt6Widgets; do cp "$QT_MINGW_PREFIX/bin/$lib.dll" "$dist/"; done
cp "$QT_MINGW_PREFIX/plugins/platforms/qwindows.dll" "$dist/platforms/"
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$gcc_dir/libstdc++-6.dll" "$gcc_dir/libgcc_s_seh-1.dll" \
   /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll /usr/x86_64-w64-mingw32/lib/zlib1.dll "$dist/"
# The history's libraries; they load nothing but Windows' own DLLs.
cp "$db/bin/sqlite3.dll" "$db/bin/libpq.dll" "$dist/"
cp -r "$root/assets" "$dist/"
# Qt's own texts (buttons, the file dialog) in the window's languages; qt.conf
# points Qt's translations path at this folder.
mkdir -p "$dist/translations"
for lang in de fr it es; do cp "/usr/share/qt6/translations/qtbase_$lang.qm" "$dist/translations/"; done
cp "$root/LICENSE" "$dist/" 2>/dev/null || true
printf '[Paths]\nPrefix = .\n' > "$dist/qt.conf"
echo "Windows programs in $dist"
