#!/usr/bin/env bash
# Builds the suites that run threads of ours with ThreadSanitizer (in
# build-tsan, or the directory given; tests on, benchmarks off) and runs
# them: the link and its worker, the updater, the update window, the main
# window and the pickers. Exits non-zero on any report that scripts/tsan.supp
# does not cover, and on any failing test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build-tsan"}
suites=(link_tests firmware_tests fwwindow_tests gui_tests pickers_tests)

cmake -S "$root" -B "$dir" -G Ninja -DLINTARO_TSAN=ON -DLINTARO_BUILD_TESTS=ON -DLINTARO_BUILD_BENCH=OFF
cmake --build "$dir" --parallel "${LINTARO_JOBS:-$(nproc)}" --target "${suites[@]}"

export QT_QPA_PLATFORM=offscreen
# halt_on_error: the first report that no suppression covers ends the suite
# with a failure; exitcode makes any report fail it even when halting is off.
export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp halt_on_error=1 exitcode=66 second_deadlock_stack=1"

logs="$dir/tsan-logs"
mkdir -p "$logs"
failed=()
for suite in "${suites[@]}"; do
    binary=$(find "$dir/tests" -type f -name "$suite" -perm -u+x | head -n 1)
    if [[ -z "$binary" ]]; then
        echo "tsan: $suite was not built" >&2
        failed+=("$suite")
        continue
    fi
    echo "tsan: running $suite"
    status=0
    (cd "$(dirname "$binary")" && "$binary") >"$logs/$suite.log" 2>&1 || status=$?
    # Reports of a death test's child reach the log through the parent.
    if [[ $status -ne 0 ]] || grep -q "WARNING: ThreadSanitizer" "$logs/$suite.log"; then
        echo "tsan: $suite FAILED (status $status); see $logs/$suite.log" >&2
        grep -A30 "WARNING: ThreadSanitizer" "$logs/$suite.log" | head -n 60 >&2 || true
        failed+=("$suite")
    fi
done

if [[ ${#failed[@]} -ne 0 ]]; then
    echo "tsan: failed: ${failed[*]}" >&2
    exit 1
fi
echo "tsan: every suite clean"
