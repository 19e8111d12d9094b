#!/usr/bin/env bash
# Makes the README's pictures: the program under Xvfb in a German locale,
# after one click with the default triangle. Writes docs/window.png (the
# window at its designed size), docs/window-enlarged.png (the window enlarged
# to show the whole plot) and docs/plot-detail.png (the plot near the root,
# magnified eight times).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-dependencies.sh"
if ! command -v import >/dev/null || ! command -v convert >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq imagemagick; else sudo apt-get install -y -qq imagemagick; fi
fi
"$top/scripts/build.sh" >/dev/null
source "$top/tests/e2e/xvfb_session.sh"

work=$(mktemp -d)
cleanup() { [ -n "${app:-}" ] && kill "$app" 2>/dev/null; stop_xvfb; rm -rf "$work"; }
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
import -window "$window" "$top/docs/window.png"

xdotool windowsize "$window" 1060 1284
sleep 1
import -window "$window" "$top/docs/window-enlarged.png"
# Image pixel (X, Y) is at (40 + X, 264 + Y) in the client area.
convert "$top/docs/window-enlarged.png" -crop 100x100+520+744 +repage -filter point -resize 800% \
  "$top/docs/plot-detail.png"
echo "wrote docs/window.png, docs/window-enlarged.png and docs/plot-detail.png"
