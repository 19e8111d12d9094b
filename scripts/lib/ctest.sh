# Shared by the scripts that run a build's tests. Source it after report.sh
# and build.sh, then call run_ctest.

# run_ctest DIR [CTEST ARGUMENTS...]: runs the tests of the build in DIR in
# parallel, with ctest's output in DIR/ctest.log, and counts each test. A
# failed test is shown with its output (the first few), a skipped one is
# listed with its reason.
run_ctest() {
  local dir=$1 log=$1/ctest.log summary total entry name state shown=0 skips=0
  local failures=() not_run=()
  shift
  ctest --test-dir "$dir" --output-on-failure --parallel "$build_jobs" "$@" >"$log" 2>&1
  summary=$(grep -m1 -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$' "$log")
  if [ -z "$summary" ]; then
    tail -n 20 "$log" >&2
    failed "ctest ran no tests in $dir (log: $log)"
    return
  fi
  total=${summary##* out of }
  mapfile -t failures < <(listed_tests 'The following tests FAILED:' "$log")
  mapfile -t not_run < <(listed_tests 'The following tests did not run:' "$log")
  for entry in "${not_run[@]}"; do
    name=${entry%$'\t'*} state=${entry##*$'\t'}
    # A disabled test is not in the total; a skipped one is.
    if [ "$state" = Skipped ]; then
      skips=$((skips + 1))
      skipped "$name" "$(test_output "$dir" "$name" | skip_reason)"
    else
      skipped "$name" "${state,,}"
    fi
  done
  passed $((total - ${#failures[@]} - skips))
  for entry in "${failures[@]}"; do
    name=${entry%$'\t'*} state=${entry##*$'\t'}
    failed "$name ($state)"
    if [ $((shown += 1)) -le 5 ]; then
      { test_output "$dir" "$name" | without_gtest_frame | grep . || echo "(no output)"; } |
        head -n 40 | sed -E 's/^(.{200}).+/\1 .../; s/^/      /' >&2
    fi
  done
  if [ ${#failures[@]} -gt 0 ]; then
    echo "   (ctest's output: ${log#"$trisecant_top"/}; every test's:" \
         "${dir#"$trisecant_top"/}/Testing/Temporary/LastTest.log)" >&2
  fi
}

# listed_tests TITLE LOG: "NAME<TAB>STATE" for each test of the list that
# ctest prints under TITLE, e.g. "   4 - Shell.Test (Failed)".
listed_tests() {
  awk -v title="$1" '
    $0 == title { listing = 1; next }
    listing && !/^[ \t]/ { listing = 0 }
    listing && match($0, / \([^()]*\)$/) {
      name = substr($0, 1, RSTART - 1)
      sub(/^[ \t]+[0-9]+ - /, "", name)
      print name "\t" substr($0, RSTART + 2, RLENGTH - 3)
    }' "$2"
}

# test_output DIR NAME: what the test NAME printed in its last run, as
# ctest keeps it in DIR/Testing/Temporary/LastTest.log.
test_output() {
  awk -v name="$2" '
    /^[0-9]+\/[0-9]+ Test: / { t = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", t); mine = t == name; output = 0; next }
    mine && $0 == "Output:" { getline; output = 1; next }
    mine && output && $0 == "<end of output>" { exit }
    mine && output { print }' "$1/Testing/Temporary/LastTest.log"
}

# The reason of a skipped test: GoogleTest's message after "Skipped", else
# the test's last line.
skip_reason() {
  awk '/: Skipped$/ { message = 1; next }
       message && /^\[  SKIPPED \]/ { message = 0 }
       message { reason = reason (reason == "" ? "" : " ") $0 }
       NF { last = $0 }
       END { print reason != "" ? reason : last != "" ? last : "(no reason printed)" }'
}

# A GoogleTest program's output without the lines it prints around every run.
without_gtest_frame() {
  grep -v -E '^(Running main\(\) from |Note: Google Test filter = |\[==========\]|\[----------\]|\[  PASSED  \] 0 tests|\[  FAILED  \] [0-9]+ tests?, listed below| *[0-9]+ FAILED TESTS?$|$)'
}
