# Shared by the check scripts: a script runs as phases, each with a heading
# and one result line with its counts and time, and the outermost script
# ends with the line "N passed, M failed" over all it ran, the scripts it
# started included. Every check counts: a test (ctest.sh), a build, a
# check of the page. Source it, call report_begin first and report_end last.
#
# The counts go to a file named by TRISECANT_REPORT, one line per entry
# (kind, count, phase, text, separated by tabs); a script started by another
# inherits the variable and adds to its file.

report_begin() {
  report_started=$SECONDS
  report_failures=0
  phase_name=
  if [ -z "${TRISECANT_REPORT:-}" ]; then
    TRISECANT_REPORT=$(mktemp "${TMPDIR:-/tmp}/trisecant-report.XXXXXX") || exit 1
    export TRISECANT_REPORT
    report_outermost=1
    trap 'rm -f "$TRISECANT_REPORT"' EXIT
  else
    report_outermost=
  fi
}

# phase NAME HEADING: starts a phase; NAME leads its result line.
phase() {
  phase_name=$1
  phase_started=$SECONDS
  phase_passed=0 phase_failed=0 phase_skipped=0
  echo "== $2"
}

# step TEXT: a line under the heading, for what a long step did or is doing.
step() { echo "   $*"; }

report_entry() {
  printf '%s\t%s\t%s\t%s\n' "$1" "$2" "${phase_name:-$(basename "$0")}" "${3//$'\t'/ }" >>"$TRISECANT_REPORT"
}

# passed [N]
passed() {
  local n=${1:-1}
  phase_passed=$((phase_passed + n))
  report_entry passed "$n" ""
}

# failed WHAT [N]: N checks (one unless given) failed, described by WHAT.
failed() {
  local n=${2:-1}
  phase_failed=$((phase_failed + n))
  report_failures=$((report_failures + n))
  echo "   FAILED: $1" >&2
  report_entry failed "$n" "$1"
}

# skipped WHAT REASON: a check that did not run, and why; it is not counted
# as passed or failed.
skipped() {
  phase_skipped=$((phase_skipped + 1))
  report_entry skipped 1 "$1: $2"
}

# counts PASSED FAILED SKIPPED: the words of a result line.
counts() {
  local text="$1 passed, $2 failed"
  [ "$3" -gt 0 ] && text+=", $3 skipped"
  printf '%s' "$text"
}

duration() {
  if [ "$1" -lt 120 ]; then printf '%d s' "$1"; else printf '%d min %d s' $(($1 / 60)) $(($1 % 60)); fi
}

phase_end() {
  step "$phase_name: $(counts "$phase_passed" "$phase_failed" "$phase_skipped") ($(duration $((SECONDS - phase_started))))"
}

# required WHAT COMMAND...: a step that the rest of the script needs; when it
# fails, it counts as a failure and the script ends here.
required() {
  local what=$1
  shift
  "$@" && return 0
  failed "$what"
  [ -n "$phase_name" ] && phase_end
  report_end
}

# run_script SCRIPT [ARGUMENTS...]: runs another check script, which adds its
# own counts; one that ends badly without counting a failure gets one.
run_script() {
  local before after status=0
  before=$(failures_in_report)
  "$@" || status=$?
  after=$(failures_in_report)
  report_failures=$((report_failures + after - before))
  if [ "$status" -ne 0 ] && [ "$after" -eq "$before" ]; then
    phase_name=$(basename "$1")
    failed "$phase_name ended with exit code $status"
  fi
}

# listed KIND: the first 20 entries of that kind, one a line.
listed() {
  awk -F'\t' -v kind="$1" '$1 == kind && ++n <= 20 { print "   " kind ": " $3 ": " $4 }
                            END { if (n > 20) print "   (and " n - 20 " more " kind ")" }' "$TRISECANT_REPORT"
}

failures_in_report() { awk -F'\t' '$1 == "failed" { n += $2 } END { print n + 0 }' "$TRISECANT_REPORT"; }

# report_end: ends the script, with exit code 0 only when nothing failed.
# The outermost script first lists the skipped and failed checks and prints
# the line "N passed, M failed" (", K skipped" when some did not run).
report_end() {
  if [ -n "$report_outermost" ]; then
    local totals
    echo "== $(basename "$0"): $(duration $((SECONDS - report_started))) in all"
    listed skipped
    listed failed
    totals=$(awk -F'\t' '{ n[$1] += $2 } END { print n["passed"] + 0, n["failed"] + 0, n["skipped"] + 0 }' \
               "$TRISECANT_REPORT")
    # shellcheck disable=SC2086
    counts $totals
    echo
    report_failures=${totals#* }
    report_failures=${report_failures% *}
  fi
  [ "$report_failures" -eq 0 ]
  exit
}
