#!/usr/bin/env bash
# Without a display the window system cannot start: the program says why and
# still ends with exit code 0, writing nothing.
# Usage: no_display_test.sh PROGRAM
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" 2>stderr.txt || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status" >&2; cat stderr.txt >&2; exit 1; }
grep -q "could not connect to display" stderr.txt || { echo "FAIL: no reason given" >&2; cat stderr.txt >&2; exit 1; }
[ ! -e result.txt ] || { echo "FAIL: result.txt written" >&2; exit 1; }
echo "no display: reason shown, exit code 0"
