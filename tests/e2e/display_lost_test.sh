#!/usr/bin/env bash
# The display goes away under the real program: after a click on the default
# triangle, the X server (x11) or the Wayland compositor (wayland) ends. The
# program must end by itself, with an exit code that is not 0 and not a
# signal's, say so in one line, and leave the click's whole block in
# result.txt.
# Usage: display_lost_test.sh PROGRAM x11|wayland
set -euo pipefail
program=$(realpath "$1")
kind=$2
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/weston_session.sh"

work=$(mktemp -d)
# Under set -e a failing command here would end the trap before the servers go.
cleanup() {
  if [ -n "${app:-}" ]; then kill -KILL "$app" 2>/dev/null || true; fi
  stop_weston
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($kind): $*" >&2
  echo "--- stderr:" >&2
  cat "$work/stderr.txt" >&2 2>/dev/null || true
  echo "--- result.txt:" >&2
  cat "$work/result.txt" >&2 2>/dev/null || true
  exit 1
}

start_xvfb
# Qt wants a runtime directory of the user's; a private one keeps it quiet.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"
case "$kind" in
  x11)
    run=(env -u WAYLAND_DISPLAY -u LC_ALL -u LC_NUMERIC QT_QPA_PLATFORM=xcb)
    expected="trisecant: the display \"$DISPLAY\" went away; the window was closed"
    ;;
  wayland)
    start_weston
    # Without Qt's own frame the window's contents start at the screen's corner.
    run=(env -u DISPLAY -u LC_ALL -u LC_NUMERIC QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1)
    expected="trisecant: the Wayland display \"$WAYLAND_DISPLAY\" went away; the window was closed"
    ;;
  *) echo "usage: $0 PROGRAM x11|wayland" >&2; exit 2 ;;
esac
"${run[@]}" LANG=de_DE.UTF-8 "$program" 2>stderr.txt &
app=$!

gap='             '
rows() { awk -v gap="$gap" 'index($0, gap) && !/SquareTriangle/' result.txt 2>/dev/null | wc -l; }
# One click, once the window is there to take it: a block lands only at the
# end of its click, so a second click would add a second block.
if [ "$kind" = x11 ]; then
  window=$(wait_for_window Form1) || fail "no window"
  click_at "$window" 550 92
else
  wait_for_first_frame || fail "no window"
  click_at "$weston_window" 550 92
fi
for _ in $(seq 100); do
  [ "$(rows)" -ge 20 ] && break
  sleep 0.1
done
[ "$(rows)" -eq 20 ] || fail "the click wrote $(rows) rows"

# The display goes away; the program must end by itself, within a minute.
if [ "$kind" = x11 ]; then stop_xvfb; else stop_weston; fi
for _ in $(seq 600); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "still running a minute after the display went away"
status=0
wait "$app" || status=$?
app=
[ "$status" -ne 0 ] || fail "exit code 0"
[ "$status" -lt 128 ] || fail "ended by signal $((status - 128))"
[ "$(cat stderr.txt)" = "$expected" ] || fail "stderr is not the one line: $expected"

# The click's block, whole: the header, its empty line and 20 rows, the
# first of the default triangle, with a "povorot" line after some.
header='      x                        y                 SquareTriangle               Square             error'
[ "$(sed -n 1p result.txt)" = "$header" ] || fail "header"
[ -z "$(sed -n 2p result.txt)" ] || fail "no empty line after the header"
[ "$(sed -n 3p result.txt)" = "0.2877777778${gap}0.2877777778${gap}0.0150000000${gap}0.8900000000${gap}0.4069792363" ] ||
  fail "first row"
others=$(grep -c -v -e "$gap" -e '^povorot$' -e '^$' result.txt || true)
[ "$others" -eq 0 ] || fail "$others lines that are no row"
[ "$(tail -c 1 result.txt | od -An -c | tr -d ' ')" = '\n' ] || fail "the last line is not whole"
echo "display lost ($kind): exit code $status, one line, 20 rows kept"
