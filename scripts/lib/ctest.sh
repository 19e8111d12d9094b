# Shared by the scripts that run a build's tests. Source it after report.sh
# and build.sh, then call run_tests.

# run_tests PRESET DIR [CTEST ARGUMENTS...]: runs the test preset PRESET of
# the build in DIR in parallel, with ctest's output in DIR/ctest-PRESET.log,
# and counts each test from the JUnit file that the preset writes
# (junit_counts.py). A failed test is shown with its output (the first few),
# a skipped one is listed with its reason.
run_tests() {
  local preset=$1 dir=$2 kind first second failures=0
  local log=$2/ctest-$1.log
  shift 2
  rm -f "$dir/junit.xml"
  (cd "$trisecant_top" && ctest --preset "$preset" --parallel "$build_jobs" "$@") >"$log" 2>&1
  if [ ! -s "$dir/junit.xml" ]; then
    tail -n 20 "$log" >&2
    failed "ctest ran no tests in ${dir#"$trisecant_top"/} (log: ${log#"$trisecant_top"/})"
    return
  fi
  while IFS=$'\t' read -r kind first second; do
    case $kind in
      passed) passed "$first" ;;
      skipped) skipped "$first" "$second" ;;
      failed) failed "$first ($second)"; failures=$((failures + 1)) ;;
      shown) printf '      %s\n' "$first" >&2 ;;
    esac
  done < <(python3 "$trisecant_top/scripts/lib/junit_counts.py" "$dir/junit.xml")
  if [ "$failures" -gt 0 ]; then
    echo "   (ctest's output: ${log#"$trisecant_top"/}; every test's:" \
         "${dir#"$trisecant_top"/}/Testing/Temporary/LastTest.log)" >&2
  fi
}
