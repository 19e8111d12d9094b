#!/usr/bin/env bash
# Makes the README's pictures: the program under Xvfb in a German locale,
# after one click with the default triangle. Writes docs/window.png (the
# window at its designed size), docs/window-enlarged.png (the window enlarged
# to show the whole plot), docs/plot-detail.png (the plot near the root,
# magnified eight times) and docs/convergence.png (the convergence chart's
# window).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-dependencies.sh" test
source "$top/scripts/lib/packages.sh"
ensure_packages imagemagick
"$top/scripts/build.sh" program >/dev/null
source "$top/tests/e2e/xvfb_session.sh"

work=$(mktemp -d)
cleanup() { if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; fi; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb 1400x1400
cd "$work"
env -u LC_ALL -u LC_NUMERIC LANG=de_DE.UTF-8 "$top/build/app/trisecant" &
app=$!
window=$(wait_for_window Form1)
xdotool windowmove "$window" 0 0
click_at "$window" 550 92
sleep 1
mkdir -p "$top/docs"

# keep_or_replace NAME: docs/NAME takes the new picture only when its pixels
# differ, so an unchanged window leaves the work tree clean. No time chunks.
keep_or_replace() {
  local new="$work/$1" old="$top/docs/$1"
  convert "$new" -define png:exclude-chunks=date,time +set date:create +set date:modify "$new"
  if [ -f "$old" ] && [ "$(compare -metric AE "$old" "$new" null: 2>&1 || true)" = "0" ]; then
    echo "docs/$1: unchanged"
  else
    cp "$new" "$old"
    echo "docs/$1: renewed"
  fi
}

import -window "$window" "$work/window.png"
xdotool windowsize "$window" 1060 1284
sleep 1
import -window "$window" "$work/window-enlarged.png"
# Image pixel (X, Y) is at (40 + X, 264 + Y) in the client area.
convert "$work/window-enlarged.png" -crop 100x100+520+744 +repage -filter point -resize 800% \
  "$work/plot-detail.png"
# The convergence chart of that click, which Ctrl+K opens.
xdotool windowfocus --sync "$window"
xdotool key ctrl+k
chart=$(wait_for_window "Konvergenz.*trisecant")
sleep 1
import -window "$chart" "$work/convergence.png"
for picture in window.png window-enlarged.png plot-detail.png convergence.png; do keep_or_replace "$picture"; done
