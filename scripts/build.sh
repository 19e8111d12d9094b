#!/usr/bin/env bash
# Configures and builds trisecant into build/ (preset default), with the
# output in build/build.log (shown when the build fails).
# Usage: build.sh [program|all]: only the program (the default), or the tests too.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/build.sh"
case "${1:-program}" in
  # A build that has the tests configured keeps them; a new one needs no GoogleTest.
  program) [ -f "$top/build/CMakeCache.txt" ] && testing=() || testing=(-DBUILD_TESTING=OFF)
           target=(--target trisecant) what="the program" ;;
  all) testing=(-DBUILD_TESTING=ON); target=() what="the program and the tests" ;;
  *) echo "usage: $0 [program|all]" >&2; exit 2 ;;
esac
echo "Building $what into build/ (log: build/build.log)"
build_preset default "$top/build/build.log" "${testing[@]}" -- "${target[@]}"
echo "Built in $SECONDS s"
