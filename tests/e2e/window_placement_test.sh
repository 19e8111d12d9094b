#!/usr/bin/env bash
# The real program's window on screens of several sizes and scales, in Xvfb
# with no window manager: at its designed place (276, 300) and outer size
# 812 x 612 where that fits; moved onto the screen where it would run off;
# and, where it is larger than the screen, as large as the screen. Ctrl+K
# then opens the convergence chart's window beside it, as far as the screen
# has room. Places and sizes are in the screen's pixels. On Linux the X
# window is the whole window (no frame) and the scale is Qt's
# QT_SCALE_FACTOR. A Windows program under Wine (--wine) has the caption of
# its frame above the X window, and its scale is Windows's: LogPixels in a
# Wine prefix of the test's own, a copy of SOURCE-PREFIX, in which PROGRAM
# runs.
# Usage: window_placement_test.sh PROGRAM SEND_WM_DELETE [--wine SOURCE-PREFIX PREFIX]
set -euo pipefail
program=$1
send_wm_delete=$2
wine_prefix=
if [ "${3:-}" = --wine ]; then
  source_prefix=$4
  wine_prefix=$5
fi
source "$(dirname "$0")/xvfb_session.sh"

work=$(mktemp -d)
cleanup() {
  if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; fi
  stop_xvfb
  if [ -n "$wine_prefix" ]; then WINEPREFIX=$wine_prefix wineserver -k 2>/dev/null || true; rm -rf "$wine_prefix"; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
caption=0
if [ -n "$wine_prefix" ]; then
  rm -rf "$wine_prefix"
  cp -a "$source_prefix" "$wine_prefix"
  caption=64
fi

# scale_by SCALE: the scale the next start of the program has.
scale_by() {
  if [ -n "$wine_prefix" ]; then
    WINEPREFIX=$wine_prefix WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
      /d "$(awk "BEGIN { print int(96 * $1) }")" /f >/dev/null 2>&1
    # The next program starts a session of its own, which reads it.
    WINEPREFIX=$wine_prefix wineserver -w
  else
    export QT_SCALE_FACTOR=$1
  fi
}

# geometry_of WINDOW: its "x y width height" in the screen's pixels.
geometry_of() {
  xwininfo -id "$1" |
    sed -n -e 's/.*Absolute upper-left X: *//p' -e 's/.*Absolute upper-left Y: *//p' \
           -e 's/.*Width: *//p' -e 's/.*Height: *//p' | tr '\n' ' '
}

# lies_at GEOMETRY EXPECTED: left, right and bottom edge as expected, the
# top edge at most a caption lower.
lies_at() {
  local x y w h left top width height
  read -r x y w h <<<"$1"
  read -r left top width height <<<"$2"
  [ "$x" -eq "$left" ] && [ $((x + w)) -eq $((left + width)) ] && [ $((y + h)) -eq $((top + height)) ] &&
    [ "$y" -ge "$top" ] && [ "$y" -le $((top + caption)) ]
}

# place SCREEN SCALE EXPECTED CHART: EXPECTED is the form's outer "left top
# width height", CHART that of the convergence chart's window, which Ctrl+K
# opens beside it.
place() {
  local screen=$1 scale=$2 expected=$3 expected_chart=$4 window chart geometry chart_geometry=none status=0
  scale_by "$scale"
  start_xvfb "$screen"
  (cd "$work" && exec "$program" >"$work/output.txt" 2>&1) &
  app=$!
  window=$(wait_for_window Form1) || { cat "$work/output.txt" >&2; return 1; }
  geometry=$(geometry_of "$window")
  # The keys go through XTEST to the focused window, as type_into's do.
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+k
  if chart=$(wait_for_window '.*trisecant'); then
    chart_geometry=$(geometry_of "$chart")
  fi
  "$send_wm_delete" "$window"
  wait "$app" || status=$?
  app=
  stop_xvfb
  if lies_at "$geometry" "$expected" && lies_at "$chart_geometry" "$expected_chart" && [ "$status" -eq 0 ]; then
    echo "ok   $screen at scale $scale: $expected, the chart $expected_chart"
  else
    echo "FAIL $screen at scale $scale: window at ${geometry% }, expected $expected;" \
         "chart at ${chart_geometry% }, expected $expected_chart; exit code $status" >&2
    cat "$work/output.txt" >&2
    failures=$((failures + 1))
  fi
}

# Fits: the designed place, exactly; the chart (640 x 480) has room nowhere
# but above it, 300 pixels high.
place 1280x1024 1 "276 300 812 612" "276 0 640 300"
# Runs past the right and the bottom edge: moved in, its size kept. No side
# has room for the chart: right of the form, moved onto the screen, over it.
place 1024x768 1 "212 156 812 612" "384 156 640 480"
# At 200 % the window (1624 x 1224 pixels) is larger than the screen: the
# whole screen; the chart over its top.
place 1280x1024 2 "0 0 1280 1024" "0 0 1280 960"
# At 200 % on 1600 x 1400: as wide as the screen, moved up to show its bottom edge.
place 1600x1400 2 "0 176 1600 1224" "320 176 1280 960"
# At 150 % on 1920 x 1080 it would run 288 pixels past the bottom edge: moved up.
place 1920x1080 1.5 "414 162 1218 918" "960 162 960 720"
[ "$failures" -eq 0 ]
