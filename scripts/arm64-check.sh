#!/usr/bin/env bash
# The arm64 check, on an x86-64 Debian 12 machine: installs the cross compiler,
# qemu and Debian's arm64 Qt and GoogleTest (multiarch), cross-builds the
# program and the tests into build-arm64/ (warnings as errors), runs every
# test under qemu-aarch64 (one clicks the real arm64 program in Xvfb), and
# compares the result-log blocks of many starting triangles, written by an
# arm64 and an x86-64 build of the same sources, block by block.
# Usage: arm64-check.sh [TRIANGLES]   (5000 unless given)
# The last line is "N passed, M failed"; the exit code is 0 only when M is 0.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/build.sh"
source "$top/scripts/lib/report.sh"
source "$top/scripts/lib/ctest.sh"

triangles=${1:-5000}
[[ $triangles =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [TRIANGLES]" >&2; exit 2; }
build="$top/build-arm64"          # the cross build; ctest runs there
native="$build/x86-64"            # the x86-64 build of the block tools
work="$build/check"               # triangles, blocks and differences of this check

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

make_triangles() { "$native/tests/blocks/make_triangles" "$triangles" >"$work/triangles.txt"; }

# The blocks of every triangle on both builds; the first differing ones are
# shown with their triangles and kept in $work/differences.
compare_blocks() {
  local result status=0
  result=$("$native/tests/blocks/compare_blocks" --blocks "$triangles" --triangles "$work/triangles.txt" \
             --keep "$work/differences" "$work/blocks-x86-64.txt" "$work/blocks-arm64.txt") || status=$?
  [[ $result =~ ([0-9]+)\ equal,\ ([0-9]+)\ different$ ]] || { printf '%s\n' "$result" >&2; return 1; }
  passed "${BASH_REMATCH[1]}"
  if [ "${BASH_REMATCH[2]}" -gt 0 ]; then
    sed '$d' <<<"$result" | head -n 40 | sed 's/^/      /' >&2
    failed "blocks that differ from x86-64 (kept in build-arm64/check/differences)" "${BASH_REMATCH[2]}"
  fi
  [ "$status" -le 1 ]
}

report_begin
rm -rf "$work" && mkdir -p "$work"

phase "arm64 build" "arm64: the packages and the cross build, warnings as errors (build-arm64/)"
required "installing the packages" install_packages
required "the arm64 build (log: build-arm64/build.log)" configure_and_build "$build" "$build/build.log" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/aarch64-linux-gnu.toolchain.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
passed
phase_end

phase "arm64 tests" "arm64: every test under qemu-aarch64 (build-arm64/)"
run_ctest "$build"
phase_end

phase "blocks" "arm64 against x86-64: the blocks of $triangles triangles (build-arm64/check/)"
required "the x86-64 build of the block tools (log: build-arm64/x86-64/build.log)" \
  configure_and_build "$native" "$native/build.log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -- --target make_triangles write_blocks compare_blocks
required "making the triangles" make_triangles
required "the x86-64 blocks" "$native/tests/blocks/write_blocks" "$work/blocks-x86-64.txt" <"$work/triangles.txt"
required "the arm64 blocks" qemu-aarch64 "$build/tests/blocks/write_blocks" "$work/blocks-arm64.txt" \
  <"$work/triangles.txt"
required "comparing the blocks" compare_blocks
phase_end
report_end
