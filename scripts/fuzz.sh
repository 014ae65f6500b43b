#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each (or
# only the named ones) for the given number of seconds (60 unless given),
# starting from the seed inputs in fuzz/corpus/ and the inputs earlier runs
# kept in build-fuzz/corpus/.
# Prints "<target>: <n> runs in <s> s" per target. Fails when any target finds
# a crash, a sanitizer report, a broken invariant, a timeout or a leak; the
# input that did it is kept in build-fuzz/findings/ and the log in
# build-fuzz/logs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "Usage: $0 [seconds per target] [target...]  (whole seconds, 60 unless given)" >&2
  exit 2
fi
"$root/scripts/install-deps.sh"

dir="$root/build-fuzz"
targets=(fuzz_extract_frames fuzz_update_replies fuzz_device_info fuzz_rtu_response fuzz_conversions fuzz_edit_rules fuzz_settings_file)
shift || true
if [ $# -gt 0 ]; then
  for target in "$@"; do
    if [[ " ${targets[*]} " != *" $target "* ]]; then
      echo "Unknown fuzz target '$target'. The targets are: ${targets[*]}" >&2
      exit 2
    fi
  done
  targets=("$@")
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja \
  -DLINTARO_FUZZ=ON -DLINTARO_BUILD_TESTS=OFF -DLINTARO_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target fuzz_targets

mkdir -p "$dir/findings" "$dir/logs"
failed=()
for target in "${targets[@]}"; do
  corpus="$dir/corpus/$target"
  log="$dir/logs/$target.log"
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
  # A single input that takes more than 60 s counts as a finding (a hang);
  # the bound is wide because a shared, loaded machine slows every run.
  status=0
  "$dir/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=60 \
    -artifact_prefix="$dir/findings/$target-" -print_final_stats=1 >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
  echo "$target: ${runs:-0} runs in ${took:-$seconds} s"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "$target found a fault (exit $status). Its log: $log" >&2
    grep -E "invariant broken|runtime error|ERROR:|SUMMARY|Test unit written" "$log" | head -n 20 >&2 || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}. Reproduce with: $dir/fuzz/<target> <input from $dir/findings/>" >&2
  exit 1
fi
