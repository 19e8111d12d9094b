#!/usr/bin/env bash
# The Windows check, on an x86-64 Debian 12 machine: installs mingw-w64 and
# Wine, builds Qt 6 and GoogleTest for Windows once into a cache outside the
# source tree (scripts/lib/windows.sh), cross-builds the program and every
# test into build-windows/ (preset windows, warnings as errors) with the
# block tools built for x86-64 Linux beside them, runs every test under Wine
# (the window tests on Qt's offscreen platform, the real program in Xvfb),
# then the tests labelled blocks: one click of the real program under Wine
# with a German locale, whose result.txt must be the block of the x86-64
# Linux build, CR LF apart, and the result-log blocks of many starting
# triangles, written by the Windows and the x86-64 Linux build of the same
# sources, compared block by block.
# Usage: windows-check.sh [TRIANGLES]   (5000 unless given)
# The cache is TRISECANT_CACHE (by default ~/.cache/trisecant); the first
# run builds Qt there (on 2 cores about 9 min), later runs reuse it.
# The last line is "N passed, M failed"; the exit code is 0 only when M is 0.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"
source "$top/scripts/lib/windows.sh"

read_triangles "$@"
build="$top/build-windows"
export TRISECANT_JOBS=$build_jobs # the Qt and GoogleTest builds' jobs

# The headless test programs' prefix gets a session of its own, which
# outlasts the check by a minute (windows_wine_session); the real
# program's gets a session for each of its displays.
setup() {
  "$top/scripts/install-dependencies.sh" test && windows_setup && windows_environment &&
    windows_wine_session "$WINDOWS_WINEPREFIX"
}

# The build runs each test program under Wine to list its tests. Once in a
# while the first Wine start of a new session fails at once and says nothing
# (seen in 1 of 4 fresh runs); the build is then run once more, which redoes
# only what failed, and a second failure is reported as usual.
windows_build() {
  cache_forget_other_qt "$build" "$WINDOWS_QT_PREFIX"
  build_preset windows "$@" 2>/dev/null && return 0
  echo "   the build stopped at a Wine start; building once more"
  build_preset windows "$@"
}

report_begin

phase "windows build" "Windows: the packages, Qt and GoogleTest for Windows, the cross build, warnings as errors (build-windows/)"
required "installing the packages and building Qt and GoogleTest for Windows" setup
required "the Windows build (log: build-windows/build.log)" windows_build "$build/build.log" \
  -DTRISECANT_BLOCK_TRIANGLES="$triangles"
passed
phase_end

# A test whose Wine start fails gets one more run (the test presets); the
# ctest log names it.
phase "windows tests" "Windows: every test under Wine (build-windows/)"
run_tests windows "$build"
phase_end

phase "against Linux" "Windows against x86-64 Linux: the real program's click under Wine in Xvfb, the blocks of $triangles triangles (build-windows/)"
run_tests windows-blocks "$build"
phase_end
report_end
