#!/usr/bin/env bash
# The arm64 check, on an x86-64 Debian 12 machine: installs the cross compiler,
# qemu and Debian's arm64 Qt and GoogleTest (multiarch), cross-builds the
# program and the tests into build-arm64/ (preset arm64, warnings as errors)
# with the block tools built for x86-64 beside them, runs every test under
# qemu-aarch64 (one clicks the real arm64 program in Xvfb), then the tests
# labelled blocks: the result-log blocks of many starting triangles, written
# by the arm64 and the x86-64 build of the same sources, compared block by
# block, and the real program's click against the x86-64 block.
# Usage: arm64-check.sh [TRIANGLES]   (5000 unless given)
# The last line is "N passed, M failed"; the exit code is 0 only when M is 0.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"

read_triangles "$@"
build="$top/build-arm64"

install_packages() {
  "$top/scripts/install-dependencies.sh" test &&
    ensure_packages g++-aarch64-linux-gnu qemu-user || return 1
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding the arm64 architecture to dpkg"
    as_root dpkg --add-architecture arm64 || return 1
  fi
  # Installing these moves host packages that have arm64 twins to the same
  # (newest) versions; nothing is removed.
  ensure_packages qt6-base-dev:arm64 qt6-wayland:arm64 libgtest-dev:arm64 libx11-dev:arm64
}

report_begin
phase "arm64 build" "arm64: the packages and the cross build, warnings as errors (build-arm64/)"
required "installing the packages" install_packages
required "the arm64 build (log: build-arm64/build.log)" build_preset arm64 "$build/build.log" \
  -DTRISECANT_BLOCK_TRIANGLES="$triangles"
passed
phase_end

phase "arm64 tests" "arm64: every test under qemu-aarch64 (build-arm64/)"
run_tests arm64 "$build"
phase_end

phase "blocks" "arm64 against x86-64: the blocks of $triangles triangles, the real program's click (build-arm64/)"
run_tests arm64-blocks "$build"
phase_end
report_end
