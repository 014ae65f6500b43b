#!/usr/bin/env bash
# Installs the given setup.exe silently under Wine, "only for me" and then
# "for everyone"; each time checks that every file of the dist folder is in
# place, that the uninstall entry sits in HKCU or HKLM (and not in the other)
# with its Start-menu entry, and that the installed lintaro-cli.exe --help
# runs; then uninstalls it and checks that files, entry and shortcut are gone.
# usage: install-check.sh Lintaro-<version>-setup.exe [dist folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
wine_up
setup=$1
dist=${2:-"$(dirname "$setup")/dist"}
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Lintaro'

fail() { echo "install check: $*" >&2; exit 1; }
# A Windows folder as the Linux side sees it.
unix_folder() { winepath -u "$(wine cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r')" 2>/dev/null; }
has_key() { wine reg query "$1\\$key" /v UninstallString </dev/null >/dev/null 2>&1; }

# mode: CURRENTUSER or ALLUSERS; folder: where it must land; hive: where its entry must be.
check_mode() {
  local mode=$1 folder=$2 hive=$3 other=$4 menu=$5
  rm -rf "$folder"
  wine reg delete "$hive\\$key" /f </dev/null >/dev/null 2>&1 || true
  wine "$setup" /S "/$mode" </dev/null >/dev/null 2>&1 || fail "/S /$mode: the silent install failed"
  (cd "$dist" && find . -type f) | while read -r f; do
    [ -f "$folder/$f" ] || fail "/$mode: $f is missing after the install"
  done
  [ -f "$folder/Uninstall.exe" ] || fail "/$mode: no Uninstall.exe"
  has_key "$hive" || fail "/$mode: no uninstall entry in $hive"
  ! has_key "$other" || fail "/$mode: an uninstall entry in $other too"
  [ -f "$menu/Lintaro/Lintaro.lnk" ] || fail "/$mode: no Start-menu entry in $menu"
  local help
  help=$(wine "$folder/lintaro-cli.exe" --help 2>&1 </dev/null) || fail "/$mode: the installed lintaro-cli.exe --help failed"
  grep -q 'lintaro-cli' <<<"$help" || fail "/$mode: the installed lintaro-cli.exe printed no help"
  # The uninstaller copies itself away and returns at once; the copy removes the folder.
  wine "$folder/Uninstall.exe" /S "/$mode" </dev/null >/dev/null 2>&1 || fail "/$mode: the uninstall failed"
  local waited=0
  while [ -e "$folder" ] && [ $waited -lt 120 ]; do sleep 0.5; waited=$((waited + 1)); done
  [ ! -e "$folder" ] || fail "/$mode: $folder is still there after the uninstall"
  ! has_key "$hive" || fail "/$mode: the uninstall entry in $hive is still there"
  [ ! -e "$menu/Lintaro" ] || fail "/$mode: the Start-menu folder is still there"
  echo "install check: /S /$mode installed into $folder, ran lintaro-cli.exe --help, uninstalled"
}

local_appdata=$(unix_folder LOCALAPPDATA)
[ -n "$local_appdata" ] || fail "Wine names no LOCALAPPDATA folder"
check_mode CURRENTUSER "$local_appdata/Programs/Lintaro" HKCU HKLM "$(unix_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"
check_mode ALLUSERS "$(unix_folder ProgramW6432)/Lintaro" HKLM HKCU "$(unix_folder ProgramData)/Microsoft/Windows/Start Menu/Programs"
