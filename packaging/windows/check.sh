#!/usr/bin/env bash
# The whole Windows check, from Debian: builds Qt for MinGW once if the cache
# lacks it, cross-builds the programs and the test suites, runs the suites
# under Wine (lintaro-cli.exe against the Linux simulator through a mapped COM
# port among them), makes the installer and the zip, and checks a silent
# install "only for me" and "for everyone". The installer script itself is
# checked first over a stand-in of the programs, and SQLite and libpq for
# MinGW with a small program of their own, before Qt is needed.
# Ends with one line: "windows: <n> suites passed under Wine, installer <file>".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
start=$(date +%s)
"$here/install-deps.sh"
"$here/installer-stub-check.sh"
"$here/db-libs-check.sh"
"$here/build-qt.sh"

# The simulator is a Linux program: built on the host, in a folder of its own.
host="$root/build-windows-host"
cmake -S "$root" -B "$host" -G Ninja -DLINTARO_BUILD_TESTS=OFF -DLINTARO_BUILD_BENCH=ON >/dev/null
cmake --build "$host" --parallel "$(nproc)" --target inverter_sim_tool
sim="$host/tools/inverter_sim/inverter_sim"

dir="$root/build-windows"
"$here/build.sh" "$dir" -DLINTARO_HOST_SIM="$sim"

source "$here/wine-env.sh"
wine_up
log="$dir/ctest-wine.log"
ctest --test-dir "$dir" --output-on-failure --timeout 600 | tee "$log"
suites=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")

setup=$("$here/package.sh" "$dir")
"$here/install-check.sh" "$setup"
echo "Windows check took $(( $(date +%s) - start )) s"
echo "windows: ${suites:-0} suites passed under Wine, installer $setup"
