#!/usr/bin/env bash
# The Windows check, on an x86-64 Debian 12 machine: installs mingw-w64 and
# Wine, builds Qt 6 and GoogleTest for Windows once into a cache outside the
# source tree (scripts/lib/windows.sh), cross-builds the program and every
# test into build-windows/ (warnings as errors), runs every test under Wine
# (the window tests on Qt's offscreen platform, the real program in Xvfb),
# clicks the real program once under Wine with a German locale and compares
# result.txt with the block of the x86-64 Linux build, CR LF apart, and
# compares the result-log blocks of many starting triangles, written by a
# Windows and an x86-64 Linux build of the same sources, block by block.
# Usage: windows-check.sh [TRIANGLES]   (5000 unless given)
# The cache is TRISECANT_CACHE (by default ~/.cache/trisecant); the first
# run builds Qt there (on 2 cores about half an hour), later runs reuse it.
# The last line is "N passed, M failed"; the exit code is 0 only when M is 0.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/build.sh"
source "$top/scripts/lib/report.sh"
source "$top/scripts/lib/ctest.sh"
source "$top/scripts/lib/windows.sh"

triangles=${1:-5000}
[[ $triangles =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [TRIANGLES]" >&2; exit 2; }
build="$top/build-windows"        # the cross build; ctest runs there
native="$build/x86-64"            # the x86-64 Linux build of the block tools
work="$build/check"               # the click, triangles, blocks and differences of this check
export TRISECANT_JOBS=$build_jobs # the Qt and GoogleTest builds' jobs

# The headless test programs' prefix gets a session of its own for the
# whole check (windows_wine_session); the real program's gets a session for
# each of its displays.
setup() {
  "$top/scripts/install-dependencies.sh" test && windows_setup && windows_cmake_arguments &&
    windows_wine_session "$WINDOWS_WINEPREFIX"
}

# The x86-64 Linux tools: the triangles, their blocks and their comparison.
native_tools() {
  configure_and_build "$native" "$native/build.log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -- --target make_triangles write_blocks compare_blocks
}

make_triangles() { "$native/tests/blocks/make_triangles" "$triangles" >"$work/triangles.txt"; }

# One click with the default texts in the real Windows program under Wine in
# Xvfb, under a German locale, closed with WM_DELETE_WINDOW; result.txt must
# be the Linux block of the first triangle (the window's defaults), CR LF
# apart, and the program must exit with 0.
real_click() (
  source "$top/tests/e2e/xvfb_session.sh"
  local dir="$work/click" status
  mkdir -p "$dir" && cd "$dir" || exit 1
  trap 'if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; fi; stop_xvfb' EXIT
  head -n 1 "$work/triangles.txt" | "$native/tests/blocks/write_blocks" linux-block.txt || exit 1
  start_xvfb || exit 1
  env -u LC_ALL -u LC_NUMERIC -u LC_MESSAGES LANG=de_DE.UTF-8 "$build/tests/emulated/trisecant" >stdout.txt 2>stderr.txt &
  app=$!
  window=$(wait_for_window Form1) || { cat stderr.txt >&2; exit 1; }
  click_at "$window" 550 92
  for _ in $(seq 300); do
    [ -f result.txt ] && [ "$(wc -l <result.txt)" -ge "$(wc -l <linux-block.txt)" ] && break
    sleep 0.1
  done
  "$build/tests/host_tools/send_wm_delete" "$window"
  status=0
  wait "$app" || status=$?
  app=
  [ "$status" -eq 0 ] || { echo "the program exited with $status" >&2; cat stderr.txt >&2; exit 1; }
  # Every line ends in CR LF: as many CRs as lines, each just before its LF.
  [ "$(tr -cd '\r' <result.txt | wc -c)" -eq "$(wc -l <result.txt)" ] && ! grep -qv $'\r$' result.txt ||
    { echo "result.txt has a line without CR LF" >&2; exit 1; }
  "$native/tests/blocks/compare_blocks" --ignore-cr --blocks 1 linux-block.txt result.txt >comparison.txt ||
    { cat comparison.txt >&2; exit 1; }
  step "the real program's click wrote the Linux block with CR LF ($(wc -l <result.txt) lines)"
)

# The blocks of every triangle on both builds; the first differing ones are
# shown with their triangles and kept in $work/differences.
compare_blocks() {
  local result status=0
  result=$("$native/tests/blocks/compare_blocks" --ignore-cr --blocks "$triangles" --triangles "$work/triangles.txt" \
             --keep "$work/differences" "$work/blocks-x86-64.txt" "$work/blocks-windows.txt") || status=$?
  [[ $result =~ ([0-9]+)\ equal,\ ([0-9]+)\ different$ ]] || { printf '%s\n' "$result" >&2; return 1; }
  passed "${BASH_REMATCH[1]}"
  if [ "${BASH_REMATCH[2]}" -gt 0 ]; then
    sed '$d' <<<"$result" | head -n 40 | sed 's/^/      /' >&2
    failed "blocks that differ from x86-64 (kept in build-windows/check/differences)" "${BASH_REMATCH[2]}"
  fi
  [ "$status" -le 1 ]
}

# The build runs each test program under Wine to list its tests. Once in a
# while the first Wine start of a new session fails at once and says nothing
# (seen in 1 of 4 fresh runs); the build is then run once more, which redoes
# only what failed, and a second failure is reported as usual.
windows_build() {
  configure_and_build "$@" 2>/dev/null && return 0
  echo "   the build stopped at a Wine start; building once more"
  configure_and_build "$@"
}

report_begin
# The Wine session ends with the check, however it ends.
trap "windows_end_wine_sessions; $(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT\$/\1/")" EXIT
rm -rf "$work" && mkdir -p "$work"

phase "windows build" "Windows: the packages, Qt and GoogleTest for Windows, the cross build, warnings as errors (build-windows/)"
required "installing the packages and building Qt and GoogleTest for Windows" setup
required "the Windows build (log: build-windows/build.log)" windows_build "$build" "$build/build.log" \
  "${WINDOWS_CMAKE_ARGUMENTS[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
passed
phase_end

phase "windows tests" "Windows: every test under Wine (build-windows/)"
# A test whose Wine start fails gets one more run; the ctest log names it.
run_ctest "$build" --repeat until-pass:2
phase_end

phase "real program" "Windows against x86-64: one click of the real program under Wine in Xvfb (build-windows/check/click/)"
required "the x86-64 build of the block tools (log: build-windows/x86-64/build.log)" native_tools
required "making the triangles" make_triangles
if real_click; then passed; else failed "the real program's click under Wine"; fi
phase_end

phase "blocks" "Windows against x86-64: the blocks of $triangles triangles (build-windows/check/)"
required "the x86-64 blocks" "$native/tests/blocks/write_blocks" "$work/blocks-x86-64.txt" <"$work/triangles.txt"
required "the Windows blocks" "$build/tests/emulated/write_blocks" "$work/blocks-windows.txt" <"$work/triangles.txt"
required "comparing the blocks" compare_blocks
phase_end
report_end
