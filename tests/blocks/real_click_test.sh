#!/usr/bin/env bash
# The real program in a real X window, under a locale with a decimal comma:
# one click on the default texts, then the window is closed as a window
# manager would. result.txt must hold, byte for byte, the block that
# write_blocks writes for the first triangle of make_triangles (the
# window's defaults), and the program must exit with 0. With crlf, the
# tools are another system's, whose lines end in LF: every line of
# result.txt must end in CR LF, and the file without those CRs must be the
# block.
# Usage: real_click_test.sh PROGRAM SEND_WM_DELETE MAKE_TRIANGLES WRITE_BLOCKS [lf|crlf]
set -euo pipefail
program=$1
send_wm_delete=$2
make_triangles=$3
write_blocks=$4
line_end=${5:-lf}
source "$(dirname "$0")/../e2e/xvfb_session.sh"

work=$(mktemp -d)
cleanup() { [ -n "${app:-}" ] && kill "$app" 2>/dev/null; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
cd "$work"

"$make_triangles" 1 | "$write_blocks" expected.txt
lines=$(wc -l <expected.txt)

start_xvfb
# Its output goes to files: under Wine the helper processes that the
# program starts keep what it has open, and the test would wait for them.
env -u LC_ALL -u LC_NUMERIC -u LC_MESSAGES LANG=de_DE.UTF-8 "$program" >stdout.txt 2>stderr.txt &
app=$!
window=$(wait_for_window Form1) || { cat stderr.txt >&2; exit 1; }
click_at "$window" 550 92
# Until the block is whole, or the file has stopped growing for 3 s (a
# wrong block may be shorter); under an emulator the click can take seconds.
written=0 still=0
for _ in $(seq 600); do
  now=0
  [ -f result.txt ] && now=$(wc -l <result.txt)
  [ "$now" -ge "$lines" ] && break
  if [ "$now" -gt 0 ] && [ "$now" -eq "$written" ]; then
    [ $((still += 1)) -ge 30 ] && break
  else
    still=0
  fi
  written=$now
  sleep 0.1
done

"$send_wm_delete" "$window"
status=0
wait "$app" || status=$?
app=
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program exited with $status" >&2
  cat stderr.txt >&2
  exit 1
fi
[ -f result.txt ] || { echo "FAIL: the click wrote no result.txt" >&2; exit 1; }
compared=result.txt
if [ "$line_end" = crlf ]; then
  # As many CRs as lines, each just before its LF.
  if [ "$(tr -cd '\r' <result.txt | wc -c)" -ne "$(wc -l <result.txt)" ] || grep -qv $'\r$' result.txt; then
    echo "FAIL: result.txt has a line that does not end in CR LF" >&2
    exit 1
  fi
  sed 's/\r$//' result.txt >result-lf.txt
  compared=result-lf.txt
fi
if ! cmp -s expected.txt "$compared"; then
  echo "FAIL: result.txt is not the block of write_blocks (diff expected $compared):" >&2
  diff expected.txt "$compared" | head -n 20 >&2 || true
  exit 1
fi
echo "real click: result.txt holds the block of write_blocks ($lines lines, $line_end)"
