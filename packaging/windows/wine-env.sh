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

# Starts the server, or finds it running (then it says so and fails: fine).
wine_up() {
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1 </dev/null || true
  wineboot >/dev/null 2>&1 </dev/null || true
}
