#!/usr/bin/env bash
# The README's first command on a new Debian 12 machine: scripts/run.sh in a
# new root (scripts/fresh-machine.sh) with this machine's Xvfb display and
# nothing else installed. It must install what it needs, build, and show the
# window "Form1"; the default triangle typed in the C locale's notation and a
# click of Button1 must append its block to result.txt in the folder it was
# started from. The display then
# goes away, and the program must end as it does then: exit code 1, one line.
# Needs root rights (the root); installs Xvfb and xdotool here, outside the
# root, where they cannot stand in for anything the root lacks.
# Usage: first_command_test.sh [MINUTES]   the wait for the window (default 30)
set -uo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/cache.sh"
source "$top/tests/e2e/xvfb_session.sh"
minutes=${1:-30}

ensure_packages xvfb xdotool || exit 1
work=$(mktemp -d)
cleanup() {
  [ -z "${machine:-}" ] || { kill "$machine" 2>/dev/null; wait "$machine" 2>/dev/null; }
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "first command: FAIL: $*" >&2
  echo "--- the end of its output:" >&2
  tail -n 30 "$work/run.log" >&2
  exit 1
}

start_xvfb || exit 1
# The root lies with the others in the cache, not in /tmp, which may be small.
mkdir -p "$(cache_folder)/fresh-machine/roots"
root=$(mktemp -u "$(cache_folder)/fresh-machine/roots/first-command.XXXXXX")
result="$root/root/trisecant/result.txt"
echo "first command: scripts/run.sh in a new Debian 12 root (installs and builds; a line a minute)"
"$top/scripts/fresh-machine.sh" --display --root "$root" -- scripts/run.sh >"$work/run.log" 2>&1 &
machine=$!

# The window, once the installs and the build are done: a line a minute meanwhile.
started=$SECONDS last_tick=$SECONDS window=
while [ -z "$window" ]; do
  kill -0 "$machine" 2>/dev/null || fail "scripts/run.sh ended before a window appeared"
  [ $((SECONDS - started)) -lt $((minutes * 60)) ] || fail "no window Form1 within $minutes min"
  window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    sleep 1
    if [ $((SECONDS - last_tick)) -ge 60 ]; then
      last_tick=$SECONDS last=$(tail -n 1 "$work/run.log")
      echo "   $((SECONDS - started)) s: ${last:-waiting for the new root}"
    fi
  fi
done
echo "   the window Form1 after $((SECONDS - started)) s; typing the default triangle, clicking Button1"

# A new login has no LANG: the C locale, whose decimal point the fields then
# read, so the default texts (written with a comma) are typed anew with it.
xdotool windowfocus --sync "$window"
type_into "$window" 120 10 "0.5"
type_into "$window" 300 10 "0.3"
type_into "$window" 120 42 "1"
type_into "$window" 300 42 "1.1"
type_into "$window" 120 74 "0.9"
type_into "$window" 300 74 "1"
click_at "$window" 549 92
for _ in $(seq 600); do
  [ "$(grep -c "             " "$result" 2>/dev/null)" -ge 21 ] 2>/dev/null && break
  sleep 0.1
done
[ -f "$result" ] || fail "no result.txt after the click"

# The block of the default triangle: its header, an empty line, 20 rows of
# five columns, a povorot line after some; and its first row as the program
# has always written it.
awk '
  NR == 1 { if ($0 !~ /^ +x +y +SquareTriangle +Square +error$/) bad = "header: " $0; next }
  NR == 2 { if ($0 != "") bad = "line 2 is not empty"; next }
  /^povorot$/ { if (previous != "row") bad = "povorot without a row before it"; previous = "povorot"; next }
  NF == 5 { rows++; previous = "row"; if (rows == 1) first = $0; next }
  { bad = "line " NR ": " $0 }
  END {
    if (!bad && rows != 20) bad = rows " rows, not 20"
    if (!bad && first != "0.2877777778             0.2877777778             0.0150000000             0.8900000000             0.4069792363")
      bad = "first row: " first
    if (bad) { print bad; exit 1 }
  }' "$result" >"$work/shape.txt" || fail "result.txt is not the default block: $(cat "$work/shape.txt")"
echo "   result.txt holds the default triangle's block"

stop_xvfb
status=0
wait "$machine" || status=$?
machine=
[ "$status" -eq 1 ] || fail "exit code $status after the display went away, not 1"
grep -q '^trisecant: the display ".*" went away; the window was closed$' "$work/run.log" ||
  fail "the program did not say that the display went away"
echo "first command: passed in $((SECONDS - started)) s"
