# Shared by the scripts that run a build's tests. Source it after report.sh
# and build.sh, then call run_workflow or run_tests. Both count from the JUnit
# file that every test preset writes (junit_counts.py): a test that passed,
# one that failed, with the end of its output (the first few), and one that
# was skipped, with its reason.

# run_workflow PRESET DIR [WHAT]: the workflow preset PRESET (configure,
# build and test presets of the same name) for the build in DIR, with its
# output in DIR/workflow.log. The build counts once: when it fails, its first
# error is shown; once the tests start, a line says how long it took, with
# WHAT after "built".
run_workflow() {
  local preset=$1 dir=$2 what=${3:-} log=$2/workflow.log line tested= output
  mkdir -p "$dir" && rm -f "$dir/junit.xml" && exec {output}>"$log" || return 1
  # The presets are read from the current directory; the jobs are those of
  # the build and of ctest, which a workflow cannot be given otherwise.
  # A line a minute says that it goes on: how long, and how many tests are done.
  local status last_tick=$SECONDS done_tests= partial= doing
  while :; do
    IFS= read -r -t 5 line && status=0 || status=$?
    line=$partial$line partial=
    if [ $((SECONDS - last_tick)) -ge 60 ]; then
      last_tick=$SECONDS
      if [ -n "$tested" ]; then doing="running the tests"; else doing=building; fi
      step "still $doing ($(duration $((SECONDS - phase_started)))${done_tests:+; $done_tests tests done})"
    fi
    if [ "$status" -gt 128 ]; then
      partial=$line  # a timeout keeps what it read of the line
      continue
    fi
    [ "$status" -eq 0 ] || [ -n "$line" ] || break
    printf '%s\n' "$line" >&"$output"
    [[ $line =~ ^\ *([0-9]+/[0-9]+)\ Test\  ]] && done_tests=${BASH_REMATCH[1]}
    if [[ $line == "Executing workflow step "*": test preset "* ]] && [ -z "$tested" ]; then
      tested=1 last_tick=$SECONDS
      passed
      step "built${what:+ $what} ($(duration $((SECONDS - phase_started)))); running the tests"
    fi
    [ "$status" -eq 0 ] || break
  done < <(cd "$trisecant_top" &&
             CMAKE_BUILD_PARALLEL_LEVEL=$build_jobs CTEST_PARALLEL_LEVEL=$build_jobs \
               cmake --workflow --preset "$preset" 2>&1)
  exec {output}>&-
  if [ -z "$tested" ]; then
    show_build_failure "$log"
    failed "the $preset build (log: ${log#"$trisecant_top"/})"
    return
  fi
  count_tests "$dir" "$log"
}

# run_tests PRESET DIR [CTEST ARGUMENTS...]: runs the test preset PRESET of
# the build in DIR in parallel, with ctest's output in DIR/ctest-PRESET.log.
run_tests() {
  local preset=$1 dir=$2 log=$2/ctest-$1.log
  shift 2
  local arguments=("$@")
  rm -f "$dir/junit.xml"
  with_ticker "running the tests" eval \
    '(cd "$trisecant_top" && ctest --preset "$preset" --parallel "$build_jobs" "${arguments[@]}") >"$log" 2>&1'
  count_tests "$dir" "$log"
}

# count_tests DIR LOG: the counts of DIR/junit.xml, which ctest wrote with
# its output in LOG.
count_tests() {
  local dir=$1 log=$2 kind first second failures=0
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
