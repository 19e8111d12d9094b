#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (g++) into build-sanitize/ and runs every test there, the real window's too.
# Any finding ends the run with a failure; leaks inside system libraries are
# suppressed by tests/sanitizer/lsan.supp, never leaks of our own code.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh test

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Also for the test programs that the build runs to list their tests.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS="$sanitizers" >build-sanitize-configure.log 2>&1 ||
  { cat build-sanitize-configure.log >&2; exit 1; }
rm -f build-sanitize-configure.log
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
