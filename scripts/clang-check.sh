#!/usr/bin/env bash
# Builds the program and every test with clang++ into build-clang/ and runs
# the tests there, unoptimised (-O0), where the g++ build is optimised (-O2):
# the oracle tests then hold the software extended real to the x87 at both
# levels. Fails on any compiler warning as on any failed test.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
build="$top/build-clang"
log="$build/build.log"

"$top/scripts/install-dependencies.sh" test && ensure_packages clang || exit 1

mkdir -p "$build"
: >"$log"
run_logged "$log" cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON &&
  run_logged "$log" cmake --build "$build" --parallel "$(nproc)" || exit 1
if grep -q 'warning:' "$log"; then
  echo "clang check: warnings (the whole build: $log):" >&2
  grep -A3 'warning:' "$log" | head -n 60 >&2
  exit 1
fi
echo "clang check: $("$(grep -m1 '^CMAKE_CXX_COMPILER:' "$build/CMakeCache.txt" | cut -d= -f2)" --version | head -n1), no warnings"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
