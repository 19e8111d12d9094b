#!/usr/bin/env bash
# The web check, on an x86-64 Debian 12 machine: installs Debian's
# emscripten and chromium, builds Qt 6 and GoogleTest for WebAssembly once
# into a cache outside the source tree (scripts/lib/web.sh), builds the
# program, its unit tests and the block tools for wasm into build-web/
# (warnings as errors), runs the unit tests under node, drives the real page
# in headless Chromium from a server on 127.0.0.1 (tests/web/page_test.mjs:
# typing and clicks against the x86-64 Linux blocks, the boxes, reload,
# download, delete, a full storage, de-DE and en-US, a first visit that
# fetches each file once, an update of the same release date offered from
# python's http.server and from Debian's nginx), tries the same with
# Debian's firefox-esr, ends the page in both right after a click
# (tests/web/keep_test.mjs: its block is kept, once), checks that the
# browsers left the user's ~/Downloads and GTK's recently-used.xbel as they
# were (their profiles, downloads and home lie in a temporary folder,
# removed at the end), and compares the
# result-log blocks of many starting triangles, written by the wasm and an
# x86-64 Linux build, block by block.
# Usage: web-check.sh [TRIANGLES]   (5000 unless given)
# The cache is TRISECANT_CACHE (by default ~/.cache/trisecant); the first
# run builds Qt there (on 2 cores about 5 min), later runs reuse it.
# The last line is "N passed, M failed"; the exit code is 0 only when M is 0.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"
source "$top/scripts/lib/web.sh"

read_triangles "$@"
build="$top/build-web"            # the wasm build; ctest runs there
native="$build/x86-64"            # the x86-64 Linux build of the block tools
work="$build/check"               # the blocks, triangles and differences of this check
# The jobs of every build here (Qt, GoogleTest, the program): TRISECANT_JOBS
# when set, else every CPU.
build_jobs=${TRISECANT_JOBS:-$build_jobs}
export TRISECANT_JOBS=$build_jobs

setup() {
  # g++, make, GoogleTest and Xlib: the x86-64 Linux build of the block tools;
  # nginx: a school's server for the update test, which runs it with its own
  # configuration on a port of 127.0.0.1 (the machine's nginx service is not
  # used).
  web_setup && ensure_packages chromium fonts-liberation g++ make libgtest-dev libx11-dev nginx && web_node_packages
}

native_tools() {
  configure_and_build "$native" "$native/build.log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -- --target make_triangles write_blocks compare_blocks
}

# The Linux blocks that the page's clicks must store: the window's defaults,
# and the defaults with 0.6 typed for x of P1.
page_blocks() {
  mkdir -p "$work/page" &&
    echo "0.5 0.3 1 1.1 0.9 1" | "$native/tests/blocks/write_blocks" "$work/page/default.txt" &&
    echo "0.6 0.3 1 1.1 0.9 1" | "$native/tests/blocks/write_blocks" "$work/page/typed.txt"
}

# page_test BROWSER [TEST]: the browser test (tests/web/TEST.mjs, by
# default page_test), each of its checks counted; its output is in
# build-web/check/page-BROWSER.log (TEST-BROWSER.log for another test). Its
# browsers keep their profiles, downloads and home in a folder that it makes
# in its TMPDIR, here a folder of this check's own (page_temp) that must be
# empty at the end.
page_test() {
  local test=${2:-page_test} log line
  log="$work/${test/#page_test/page}-$1.log"
  (cd "$top/tests/web" &&
     TMPDIR=$page_temp node "$test.mjs" --page "$build/page" --blocks "$work/page" --browser "$1") >"$log" 2>&1
  while IFS= read -r line; do
    case $line in
      "ok "*) passed ;;
      "FAIL "*) failed "$1: ${line#FAIL }" ;;
    esac
  done <"$log"
  grep -qE '^[0-9]+ passed, [0-9]+ failed$' "$log" || {
    tail -n 15 "$log" | sed 's/^/      /' >&2
    return 1
  }
}

# The blocks of every triangle on both builds; the first differing ones are
# shown with their triangles and kept in $work/differences.
compare_blocks() {
  local result status=0
  result=$("$native/tests/blocks/compare_blocks" --blocks "$triangles" --triangles "$work/triangles.txt" \
             --keep "$work/differences" "$work/blocks-x86-64.txt" "$work/blocks-wasm.txt") || status=$?
  [[ $result =~ ([0-9]+)\ equal,\ ([0-9]+)\ different$ ]] || { printf '%s\n' "$result" >&2; return 1; }
  passed "${BASH_REMATCH[1]}"
  if [ "${BASH_REMATCH[2]}" -gt 0 ]; then
    sed '$d' <<<"$result" | head -n 40 | sed 's/^/      /' >&2
    failed "blocks that differ from x86-64 (kept in build-web/check/differences)" "${BASH_REMATCH[2]}"
  fi
  [ "$status" -le 1 ]
}

# What the browsers must leave as they found it in the user's home: the
# download folder, every entry's name, size and time, and GTK's list of
# recently used files.
home_state() {
  local downloads="$HOME/Downloads" recent="$HOME/.local/share/recently-used.xbel"
  if [ -d "$downloads" ]; then
    find "$downloads" -mindepth 1 -printf '~/Downloads/%P %s %T@\n' | LC_ALL=C sort
  else
    echo "no ~/Downloads"
  fi
  if [ -f "$recent" ]; then
    echo "~/.local/share/recently-used.xbel $(stat -c '%s %Y' "$recent") $(sha256sum <"$recent" | cut -c1-16)"
  else
    echo "no ~/.local/share/recently-used.xbel"
  fi
}

# home_unchanged BEFORE: whether home_state is still BEFORE; what differs
# is shown (< before, > now).
home_unchanged() {
  local now
  now=$(home_state)
  [ "$now" = "$1" ] && return 0
  diff <(printf '%s\n' "$1") <(printf '%s\n' "$now") | grep '^[<>]' | head -n 20 | sed 's/^/      /' >&2
  return 1
}

# Whether the browser tests left their temporary folder empty; what they
# left is shown.
temp_left_empty() {
  local left
  left=$(find "$page_temp" -mindepth 1 -maxdepth 3 | head -n 20)
  [ -z "$left" ] && return 0
  sed "s|^$page_temp/|      |" <<<"$left" >&2
  return 1
}

wasm_blocks() {
  node --no-experimental-fetch "$build/tests/blocks/write_blocks.js" "$work/blocks-wasm.txt" <"$work/triangles.txt"
}

report_begin
rm -rf "$work" && mkdir -p "$work"

phase "web build" "Web: emscripten, Qt and GoogleTest for wasm, the wasm build, warnings as errors (build-web/)"
required "installing the packages and building Qt and GoogleTest for wasm" setup
required "the wasm build (log: build-web/build.log)" web_build
passed
phase_end

phase "web tests" "Web: the unit tests under node (build-web/)"
run_tests web "$build"
phase_end

phase "page" "Web: the page in headless Chromium from 127.0.0.1, against the x86-64 Linux blocks (build-web/check/)"
required "the x86-64 build of the block tools (log: build-web/x86-64/build.log)" native_tools
required "the Linux blocks of the page's clicks" page_blocks
page_temp=$(mktemp -d "${TMPDIR:-/tmp}/trisecant-page-temp.XXXXXX") || exit 1
home_before=$(home_state)
page_test chromium || failed "the browser test in Chromium did not run to its end (log: build-web/check/page-chromium.log)"
phase_end

# Headless, firefox-esr has no WebGL here: it runs in a window on Xvfb.
# Chromium's own protocol sets where downloads go and the storage's quota,
# so those two checks are Chromium's only.
firefox_test() {
  local status=0
  source "$top/tests/e2e/xvfb_session.sh"
  start_xvfb || return 1
  page_test firefox || status=$?
  stop_xvfb
  unset DISPLAY
  return "$status"
}

phase "firefox" "Web: the same page test in Debian's firefox-esr (on Xvfb), through the same driver"
if ! ensure_packages firefox-esr xvfb; then
  failed "installing firefox-esr"
elif ! firefox_test; then
  failed "the browser test in firefox-esr did not run to its end (log: build-web/check/page-firefox.log)"
fi
phase_end

# A reload, a closed tab, a closed browser and (Chromium) a crashed tab
# right after a click, with an empty file and with 2000 blocks: the block is
# kept, once. Each case runs once here; node keep_test.mjs --repeats N runs
# it more often.
kept_in_firefox() {
  local status=0
  source "$top/tests/e2e/xvfb_session.sh"
  start_xvfb || return 1
  page_test firefox keep_test || status=$?
  stop_xvfb
  unset DISPLAY
  return "$status"
}

phase "kept" "Web: a reload, a closed tab or browser, a crashed tab right after a click keeps its block (build-web/check/)"
page_test chromium keep_test ||
  failed "the keep test in Chromium did not run to its end (log: build-web/check/keep_test-chromium.log)"
kept_in_firefox ||
  failed "the keep test in firefox-esr did not run to its end (log: build-web/check/keep_test-firefox.log)"

phase "home" "Web: the browsers left ~/Downloads, recently-used.xbel and their temporary folder as they were"
if home_unchanged "$home_before"; then
  passed
else
  failed "the browser tests changed the user's ~/Downloads or recently-used.xbel"
fi
if temp_left_empty; then passed; else failed "the browser tests left files in their temporary folder"; fi
rm -rf "$page_temp"
phase_end

phase "blocks" "Web against x86-64: the blocks of $triangles triangles (build-web/check/)"
required "making the triangles" sh -c '"$1" "$2" >"$3"' - "$native/tests/blocks/make_triangles" "$triangles" \
  "$work/triangles.txt"
required "the x86-64 blocks" "$native/tests/blocks/write_blocks" "$work/blocks-x86-64.txt" <"$work/triangles.txt"
required "the wasm blocks (under node)" wasm_blocks
required "comparing the blocks" compare_blocks
phase_end
report_end
