#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (g++) into build-sanitize/ and runs every test there, the real window's too.
# Any finding fails its test; leaks inside system libraries are suppressed by
# tests/sanitizer/lsan.supp, never leaks of our own code. The output of the
# build and the tests is in build-sanitize/build.log and ctest.log.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/build.sh"
source "$top/scripts/lib/report.sh"
source "$top/scripts/lib/ctest.sh"
build="$top/build-sanitize"

report_begin
phase sanitizers "AddressSanitizer and UndefinedBehaviorSanitizer: g++ build and its tests (build-sanitize/)"
required "installing the packages" "$top/scripts/install-dependencies.sh" test

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Also for the test programs that the build runs to list their tests.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

required "the sanitizer build (log: build-sanitize/build.log)" configure_and_build "$build" "$build/build.log" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS="$sanitizers"
passed
step "built ($(duration $((SECONDS - phase_started)))); running the tests"
run_ctest "$build"
phase_end
report_end
