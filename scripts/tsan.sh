#!/usr/bin/env bash
# Builds every test suite with ThreadSanitizer (in build-tsan, or the
# directory given; tests on, benchmarks off) and runs them, with lintaro-cli
# and the simulator built the same way. Exits non-zero on any failing test
# and on any report that scripts/tsan-qt-filter.awk does not find to lie
# inside Qt alone.
set -euo pipefail
shopt -s nullglob
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build-tsan"}
suites=(serial_tests modbus_tests firmware_tests utils_tests settings_tests edits_tests history_tests procedure_tests session_tests
        scan_tests traffic_tests cli_tests inverter_sim_tests gui_main_window_tests gui_common_tests
        gui_monitor_tests gui_plant_tests gui_scan_tests gui_settings_files_tests gui_pickers_tests gui_update_tests
        gui_history_tests)

cmake -S "$root" -B "$dir" -G Ninja -DLINTARO_TSAN=ON -DLINTARO_BUILD_TESTS=ON -DLINTARO_BUILD_BENCH=OFF
cmake --build "$dir" --parallel "${LINTARO_JOBS:-$(nproc)}" --target "${suites[@]}"

export QT_QPA_PLATFORM=offscreen
# Every report is written and the suite goes on; the filter then judges the
# reports, so a report alone does not change the suite's exit status.
# die_after_fork=0: QProcess (the service report's pdftotext) starts its
# child in a way that leaves ThreadSanitizer believing the parent is a
# forked child, which would end the suite at its next new thread.
# log_path: the reports of every process go to files of their own, so those
# of lintaro-cli and of a death test's child are judged too.
logs="$dir/tsan-logs"
rm -rf "$logs"
mkdir -p "$logs"
tsan_options="halt_on_error=0 exitcode=0 die_after_fork=0 second_deadlock_stack=1"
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
    (cd "$(dirname "$binary")" &&
        TSAN_OPTIONS="$tsan_options log_path=$logs/$suite.reports" "$binary") >"$logs/$suite.log" 2>&1 || status=$?
    reports_ok=yes
    reports=("$logs/$suite.reports".*)
    verdict=$(awk -f "$root/scripts/tsan-qt-filter.awk" "${reports[@]}" </dev/null) || reports_ok=no
    echo "tsan: $suite: $(tail -n 1 <<<"$verdict")"
    # With exitcode=0 a suite that the sanitizer ends early still exits 0:
    # only GoogleTest's closing line shows that every test ran.
    ran_to_end=yes
    grep -q '^\[  PASSED  \] ' "$logs/$suite.log" || ran_to_end=no
    [[ $ran_to_end == yes ]] || echo "tsan: $suite did not run to its end" >&2
    if [[ $status -ne 0 || $reports_ok == no || $ran_to_end == no ]]; then
        echo "tsan: $suite FAILED (status $status); see $logs/$suite.log and its .reports files" >&2
        grep -v "inside Qt only" <<<"$verdict" >&2 || true
        grep -B3 -A3 "FAILED\|Failure" "$logs/$suite.log" | head -n 40 >&2 || true
        failed+=("$suite")
    fi
done

if [[ ${#failed[@]} -ne 0 ]]; then
    echo "tsan: failed: ${failed[*]}" >&2
    exit 1
fi
echo "tsan: every suite clean"
