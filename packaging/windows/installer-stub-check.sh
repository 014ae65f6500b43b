#!/usr/bin/env bash
# Checks the installer script without Qt: makes a setup.exe with makensis
# over a small stand-in of the dist folder (a MinGW-built lintaro-cli.exe
# that only answers --help, stand-ins for the DLLs, the real catalogue) and
# runs install-check.sh on it: both install modes under Wine, entries and
# uninstall. check.sh runs it before the real installer's check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$here/install-deps.sh"
version=$(sed -n 's/^project(lintaro VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
work=$(mktemp -d /tmp/lintaro-installer-stub.XXXXXX)
trap 'rm -rf "$work"' EXIT
dist="$work/dist"
mkdir -p "$dist/platforms" "$dist/assets" "$dist/translations"

cat >"$work/stub.cpp" <<'CPP'
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: lintaro-cli COMMAND [OPTIONS] (installer check stand-in)");
        return 0;
    }
    return 2;
}
CPP
x86_64-w64-mingw32-g++-posix -O2 -static -o "$dist/lintaro-cli.exe" "$work/stub.cpp"
cp "$dist/lintaro-cli.exe" "$dist/lintaro.exe"
# Never loaded: they only show that the uninstaller removes what it installed.
for f in Qt6Core.dll libstdc++-6.dll platforms/qwindows.dll translations/qtbase_de.qm qt.conf; do echo stand-in >"$dist/$f"; done
cp -r "$root/assets/json" "$dist/assets/"

setup="$work/Lintaro-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DDIST="$dist" -DOUTFILE="$setup" "$here/installer.nsi" >&2
"$here/install-check.sh" "$setup" "$dist"
echo "installer stub check: passed"
