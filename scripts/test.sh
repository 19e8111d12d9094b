#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, then runs every
# check in four phases, each a workflow preset of CMakePresets.json (its
# configure, build and test presets) with a build directory of its own:
#   1. the g++ build (-O2, warnings as errors) and its tests in build/
#      (preset check; labels unit, oracle (x86-64 only), window, real,
#      reader (the screen reader, in this build only) and install:
#      ctest --preset unit picks one kind);
#   2. the same with AddressSanitizer and UndefinedBehaviorSanitizer
#      (scripts/sanitize.sh, build-sanitize/);
#   3. a timed fuzzing run of the number texts under three locales, a CTest
#      test each (scripts/fuzz.sh, build-fuzz/);
#   4. the unoptimised clang++ build and its tests (scripts/clang-check.sh,
#      build-clang/).
# Each phase prints a heading and a result line; the output of the workflow
# goes to workflow.log in the build directory, the first error of a failed
# build and the end of a failed test's output are shown. The counts come from
# the JUnit file that each test preset writes. The last line is
# "N passed, M failed" over all phases; the exit code is 0 only when nothing
# failed.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"

report_begin
required "installing the packages" "$top/scripts/install-dependencies.sh" test

phase "g++ -O2" "g++ -O2 build, warnings as errors, and its tests (build/)"
run_workflow check "$top/build"
phase_end

run_script "$top/scripts/sanitize.sh"
run_script "$top/scripts/fuzz.sh"
run_script "$top/scripts/clang-check.sh"
report_end
