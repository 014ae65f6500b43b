#!/usr/bin/env bash
# Installs the given setup.exe silently under Wine into a folder of its own,
# checks that the programs and the catalogue are in place and that the
# installed lintaro-cli.exe runs, then uninstalls it again.
# usage: install-check.sh Lintaro-<version>-setup.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
wine_up
setup=$1
target='C:\lintaro-install-check'
unix_target="$WINEPREFIX/drive_c/lintaro-install-check"
rm -rf "$unix_target"

fail() { echo "install check: $*" >&2; exit 1; }
# /D must come last and unquoted.
wine "$setup" /S "/D=$target" </dev/null >/dev/null 2>&1 || fail "the silent install failed"
for f in lintaro.exe lintaro-cli.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll \
         libstdc++-6.dll assets/json/country_codes_1.json Uninstall.exe; do
  [ -f "$unix_target/$f" ] || fail "$f is missing after the install"
done
shortcut=$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -name 'Lintaro.lnk' 2>/dev/null | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu entry"
help=$(wine "$target\\lintaro-cli.exe" --help 2>&1 </dev/null) || fail "the installed lintaro-cli.exe --help failed"
grep -q 'lintaro-cli' <<<"$help" || fail "the installed lintaro-cli.exe printed no help"
# _?= runs the uninstaller in place, so that it ends before we look.
wine "$unix_target/Uninstall.exe" /S "_?=$target" </dev/null >/dev/null 2>&1 || fail "the uninstall failed"
[ ! -f "$unix_target/lintaro.exe" ] || fail "lintaro.exe is still there after the uninstall"
rm -rf "$unix_target"
echo "install check: installed, ran lintaro-cli.exe --help, uninstalled"
