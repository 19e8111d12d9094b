#!/usr/bin/env bash
# Configures and builds trisecant into build/.
# Usage: build.sh [program|all]: only the program (the default), or the tests too.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-program}" in
  # A build that has the tests configured keeps them; a new one needs no GoogleTest.
  program) [ -f build/CMakeCache.txt ] && testing=() || testing=(-DBUILD_TESTING=OFF)
           target=(--target trisecant) ;;
  all) testing=(-DBUILD_TESTING=ON); target=() ;;
  *) echo "usage: $0 [program|all]" >&2; exit 2 ;;
esac
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" >build-configure.log 2>&1 ||
  { cat build-configure.log >&2; exit 1; }
rm -f build-configure.log
cmake --build build --parallel "$(nproc)" "${target[@]}"
