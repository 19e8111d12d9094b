#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, then runs every
# check in four phases, each with a preset of CMakePresets.json and a build
# directory of its own:
#   1. the g++ build (-O2, warnings as errors) and its tests in build/
#      (preset check; labels unit, oracle (x86-64 only), window, real and
#      install: ctest --preset unit picks one kind);
#   2. the same with AddressSanitizer and UndefinedBehaviorSanitizer
#      (scripts/sanitize.sh, build-sanitize/);
#   3. a bounded fuzzing run of the number texts (scripts/fuzz.sh, build-fuzz/);
#   4. the unoptimised clang++ build and its tests (scripts/clang-check.sh,
#      build-clang/).
# Each phase prints a heading and a result line; the output of builds and
# tests goes to build.log and ctest-PRESET.log in the build directory and is
# shown when something fails. The last line is "N passed, M failed" over all
# phases; the exit code is 0 only when nothing failed.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/build.sh"
source "$top/scripts/lib/report.sh"
source "$top/scripts/lib/ctest.sh"

report_begin
required "installing the packages" "$top/scripts/install-dependencies.sh" test

phase "g++ -O2" "g++ -O2 build, warnings as errors, and its tests (build/)"
if build_preset check "$top/build/build.log"; then
  passed
  step "built ($(duration $((SECONDS - phase_started)))); running the tests"
  run_tests check "$top/build"
else
  failed "the g++ build (log: build/build.log)"
fi
phase_end

run_script "$top/scripts/sanitize.sh"
run_script "$top/scripts/fuzz.sh"
run_script "$top/scripts/clang-check.sh"
report_end
