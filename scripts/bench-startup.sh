#!/usr/bin/env bash
# Not a test: the program's start-up against a bare Qt window with the same
# controls (tests/bench/bare_window.cpp), side by side in one run on an Xvfb
# of its own, under a German locale (so the program loads its translation).
# Prints the medians of ROUNDS starts of each (40 unless given) and the
# ratios, the program's over the bare window's: the time from the start to
# the first paint of the window, the CPU time and the peak resident memory.
# A loaded machine makes the times noisy: compare ratios of one run.
# Usage: bench-startup.sh [ROUNDS]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
rounds=${1:-40}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [ROUNDS]" >&2; exit 2; }
"$top/scripts/install-dependencies.sh" test
source "$top/scripts/lib/packages.sh"
ensure_packages libxdamage-dev    # the driver learns of the first paint from X's DAMAGE extension
source "$top/scripts/lib/build.sh"
echo "Building the program and the bare window into build/ (log: build/build.log)"
configure_and_build "$top/build" "$top/build/build.log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -- --target trisecant bench_bare_window bench_startup
source "$top/tests/e2e/xvfb_session.sh"

work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
# Qt wants a runtime directory of the user's own; both programs get the same.
mkdir -m 700 "$work/runtime"
cd "$work"
echo "Starting each $rounds times, in turns"
env -u LC_ALL -u LC_NUMERIC -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  "$top/build/tests/bench_startup" "$rounds" "$top/build/app/trisecant" "$top/build/tests/bench_bare_window"
