# Sourced by the Windows scripts and tests: one Wine prefix in the cache,
# started once and kept running, so that each program pays no start-up and
# CTest is not held by the pipes of Wine's own services.
here_wine=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here_wine/cache-dir.sh"
export WINEPREFIX="$LINTARO_CACHE/wine"
export WINEARCH=win64
export WINEDEBUG=-all
# No prompts for Mono or Gecko: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Programs run from the build tree find Qt's, SQLite's, libpq's and MinGW's
# DLLs here (drive Z: is the Linux root); an installed program has them beside it.
windows_path() { local p=$1; printf 'Z:%s' "${p//\//\\}"; }
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name 2>/dev/null)")
export WINEPATH="$(windows_path "$QT_MINGW_PREFIX/bin");$(windows_path "$LINTARO_CACHE/mingw-db/bin");$(windows_path "$gcc_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"

# Starts the server, or finds it running (then it says so and fails: fine).
wine_up() {
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1 </dev/null || true
  wineboot >/dev/null 2>&1 </dev/null || true
}
