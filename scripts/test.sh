#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in a plain
# build, once built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
# A sanitizer report fails the run.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp"

# Each build states every setting it needs, so a folder configured otherwise
# before is put right, and ctest never runs a test program left from then.
"$root/scripts/build.sh" "$root/build" -DLINTARO_BUILD_TESTS=ON -DLINTARO_BUILD_BENCH=ON -DLINTARO_SANITIZE=OFF
# Two at a time: the suite must pass on a busy two-core machine anyway, and
# CI's hour is tight.
jobs=${LINTARO_TEST_JOBS:-2}
ctest --test-dir "$root/build" --output-on-failure --timeout 300 --parallel "$jobs"

"$root/scripts/build.sh" "$root/build-asan" -DLINTARO_BUILD_TESTS=ON -DLINTARO_SANITIZE=ON -DLINTARO_BUILD_BENCH=OFF
ctest --test-dir "$root/build-asan" --output-on-failure --timeout 600 --parallel "$jobs"
