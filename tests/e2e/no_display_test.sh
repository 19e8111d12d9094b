#!/usr/bin/env bash
# Without a display the window system cannot start: the program says why in
# one line and still ends with exit code 0, writing nothing.
# Usage: no_display_test.sh PROGRAM
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# expect_one_line DESCRIPTION EXPECTED-LINE ENV-ARGS...
expect_one_line() {
  local description=$1 expected=$2 status=0
  shift 2
  env "$@" QT_QPA_PLATFORM=xcb "$program" 2>stderr.txt || status=$?
  if [ "$status" -ne 0 ] || [ "$(cat stderr.txt)" != "$expected" ] || [ -e result.txt ]; then
    echo "FAIL ($description): exit code $status, stderr:" >&2
    cat stderr.txt >&2
    failures=$((failures + 1))
  else
    echo "ok ($description): $expected"
  fi
}

program=$1
expect_one_line "no display named" \
  "trisecant: cannot open a window: no display is named (the DISPLAY variable is not set)" \
  -u DISPLAY -u WAYLAND_DISPLAY
expect_one_line "display unreachable" \
  'trisecant: cannot open a window: the display ":987" cannot be reached' \
  -u WAYLAND_DISPLAY DISPLAY=:987
[ "$failures" -eq 0 ]
