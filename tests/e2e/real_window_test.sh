#!/usr/bin/env bash
# The real program in a real X window: type a triangle into the six fields,
# click the button, open the convergence chart with Ctrl+K from a field and
# click again, close the window as a window manager would; the program
# must exit with 0 and leave its blocks in result.txt, every line ending in
# the program's line end: lf, or crlf for a Windows program.
# Usage: real_window_test.sh PROGRAM SEND_WM_DELETE [LINE_END]
set -euo pipefail
program=$1
send_wm_delete=$2
line_end=${3:-lf}
source "$(dirname "$0")/xvfb_session.sh"

work=$(mktemp -d)
# Under set -e a failing kill would end the trap before Xvfb goes.
cleanup() { if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; fi; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/output.txt" >&2
  [ -f "$work/result.txt" ] && cat "$work/result.txt" >&2
  exit 1
}

start_xvfb
cd "$work"
# Its output goes to a file: under Wine the helper processes that the
# program starts keep what it has open, and the test would wait for them.
env -u LC_ALL -u LC_NUMERIC -u LC_MESSAGES LANG=de_DE.UTF-8 "$program" >"$work/output.txt" 2>&1 &
app=$!
window=$(wait_for_window Form1)
xdotool windowfocus --sync "$window"

# (0, 0), (50, 0), (25, 1): on the flatness boundary, so the first row is
# followed by a rotation. Typed in the comma notation of the German locale.
type_into "$window" 120 10 "0,0"
type_into "$window" 300 10 "0"
type_into "$window" 120 42 "50"
type_into "$window" 300 42 "0"
type_into "$window" 120 74 "25,0"
type_into "$window" 300 74 "1"
click_at "$window" 550 92

for _ in $(seq 100); do
  [ "$(grep -c '             ' result.txt 2>/dev/null || true)" -ge 21 ] && break
  sleep 0.1
done

# Ctrl+K in a field opens the convergence chart's window and leaves the
# field alone (some desktops' key schemes make it delete to the end of the
# line): pressed at the start of Edit5's text, which a second click then
# finds whole, for a second block equal to the first.
click_at "$window" 120 74
xdotool key Home ctrl+k
wait_for_window "Konvergenz.*trisecant" >/dev/null || fail "Ctrl+K opened no convergence window"
xdotool windowfocus --sync "$window"
click_at "$window" 550 92
for _ in $(seq 100); do
  [ "$(grep -c '             ' result.txt 2>/dev/null || true)" -ge 42 ] && break
  sleep 0.1
done

"$send_wm_delete" "$window"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit code $status"

[ -f result.txt ] || fail "no result.txt"
crs=$(tr -cd '\r' <result.txt | wc -c)
lines=$(wc -l <result.txt)
if [ "$line_end" = crlf ]; then
  [ "$crs" -eq "$lines" ] && ! grep -qv $'\r$' result.txt || fail "not every line ends in CR LF"
  tr -d '\r' <result.txt >lines.txt && mv lines.txt result.txt
else
  [ "$crs" -eq 0 ] || fail "a CR in the file"
fi
header='      x                        y                 SquareTriangle               Square             error'
[ "$(sed -n 1p result.txt)" = "$header" ] || fail "header"
[ -z "$(sed -n 2p result.txt)" ] || fail "empty line after the header"
gap='             '
first=$(sed -n 3p result.txt)
case "$first" in
  *"${gap}25.0000000000${gap}2500.0000000000${gap}0.0000000000") ;;
  *) fail "first row: $first" ;;
esac
[ "$(sed -n 4p result.txt)" = povorot ] || fail "no rotation after the first row"
rows=$(grep -c -v -e '^povorot$' -e '^$' -e 'SquareTriangle' result.txt)
[ "$rows" -eq 40 ] || fail "$rows rows in two blocks"
half=$(($(wc -l <result.txt) / 2))
[ "$(head -n "$half" result.txt)" = "$(tail -n "$half" result.txt)" ] || fail "the two blocks differ"
grep -q , result.txt && fail "a comma in the file"
echo "real window: two equal blocks of 20 rows, Ctrl+K opened the chart, exit code 0"
