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

wine_up() {
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1 </dev/null
  wineboot >/dev/null 2>&1 </dev/null
}
