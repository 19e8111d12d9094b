#!/usr/bin/env bash
# Builds the program and every test with clang++ into build-clang/ and runs
# the tests there, unoptimised (-O0, preset clang), where the g++ build is
# optimised (-O2): the oracle tests then hold the software extended real to
# the x87 at both levels. Warnings are errors, so any warning fails the
# build. The output is in build-clang/build.log and ctest-clang.log.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"
build="$top/build-clang"

install_packages() { "$top/scripts/install-dependencies.sh" test && ensure_packages clang; }

report_begin
phase "clang++ -O0" "clang++ -O0 build, warnings as errors, and its tests (build-clang/)"
required "installing the packages" install_packages
required "the clang++ build (log: build-clang/build.log)" build_preset clang "$build/build.log"
passed
compiler=$("$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")" --version | head -n 1)
step "built with $compiler ($(duration $((SECONDS - phase_started)))); running the tests"
run_tests clang "$build"
phase_end
report_end
