#!/usr/bin/env bash
# The installer Lintaro-<version>-setup.exe and the zip of the same files,
# from what build.sh laid out in <build folder>/dist. Prints the installer's path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dir=${1:-"$root/build-windows"}
version=$(sed -n 's/^project(lintaro VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
dist="$dir/dist"
setup="$dir/Lintaro-$version-setup.exe"
zip="$dir/Lintaro-$version-windows-x64.zip"

makensis -V2 -DVERSION="$version" -DDIST="$dist" -DOUTFILE="$setup" "$here/installer.nsi" >&2
# The zip holds one folder, so that unpacking it does not scatter files.
stage=$(mktemp -d)
cp -r "$dist" "$stage/Lintaro-$version"
rm -f "$zip"
(cd "$stage" && zip -q -r "$zip" "Lintaro-$version")
rm -rf "$stage"
echo "$setup"
