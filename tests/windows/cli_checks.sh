# Sourced by the Wine scripts: check runs lintaro-cli.exe ($cli) once and
# compares its exit status and a text in its output; finish prints the tally
# and fails when any check did.
passed=0
failed=0
# check NAME EXPECTED-STATUS TEXT-IN-OUTPUT -- lintaro-cli arguments
check() {
  local name=$1 status=$2 text=$3
  shift 4
  local out rc
  out=$(wine "$cli" "$@" 2>&1 </dev/null)
  rc=$?
  out=${out//$'\r'/}
  if [ "$rc" -eq "$status" ] && grep -qF -- "$text" <<<"$out"; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name: status $rc (expected $status), looked for \"$text\" in:"
    sed 's/^/     /' <<<"$out"
  fi
}

# A test of its own, outside lintaro-cli.exe: check_that NAME COMMAND...
check_that() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
  fi
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
