#!/usr/bin/env bash
# The arm64 check, on an x86-64 Debian 12 machine: installs the cross compiler,
# qemu and Debian's arm64 Qt and GoogleTest (multiarch), cross-builds the
# program and the tests into build-arm64/, runs the tests under qemu-aarch64,
# clicks the real arm64 program once under qemu in Xvfb, and compares the
# result-log blocks of many starting triangles, written by an arm64 and an
# x86-64 build of the same sources, byte for byte.
# Usage: arm64-check.sh [TRIANGLES]   (5000 unless given)
# The last line is "N passed, M failed"; the exit code is 0 only when M is 0.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"

triangles=${1:-5000}
[[ $triangles =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [TRIANGLES]" >&2; exit 2; }
build="$top/build-arm64"          # the cross build; ctest runs there
native="$build/x86-64"            # the x86-64 build of the block tools
work="$build/check"               # triangles, blocks and logs of this check
jobs=$(nproc)

passed=0
failed=0
exec 3>&1  # the summary goes here even from a step whose output is redirected
finish() {
  echo "arm64 check: ${SECONDS} s in all" >&3
  echo "$passed passed, $failed failed" >&3
  [ "$failed" -eq 0 ]
  exit
}
fail() { echo "arm64 check: FAILED: $*" >&2; failed=$((failed + 1)); }
# required WHAT COMMAND...: a step that the later ones need; when it fails,
# the check ends here.
required() {
  local what=$1
  shift
  "$@" || { fail "$what"; finish; }
}
elapsed() { echo "arm64 check: $1 ($((SECONDS - step_start)) s)"; step_start=$SECONDS; }
step_start=$SECONDS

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

# configure_and_build DIR LOG [CMAKE ARGUMENTS...] [-- BUILD ARGUMENTS...]
configure_and_build() {
  local dir=$1 log=$2
  shift 2
  local configure=() target=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
  [ $# -gt 0 ] && { shift; target=("$@"); }
  mkdir -p "$dir"
  : >"$log"
  run_logged "$log" cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    "${configure[@]}" &&
    run_logged "$log" cmake --build "$dir" --parallel "$jobs" "${target[@]}"
}

cross_build() {
  configure_and_build "$build" "$work/build-arm64.log" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/aarch64-linux-gnu.toolchain.cmake"
}

native_tools() {
  configure_and_build "$native" "$work/build-x86-64.log" -- --target write_blocks make_triangles
}

# The arm64 build must be as free of warnings as the x86-64 one.
no_warnings() {
  if grep -q 'warning:' "$work/build-arm64.log"; then
    grep 'warning:' "$work/build-arm64.log" | sort -u | head -n 20 >&2
    return 1
  fi
}

# Every test of the cross build, under qemu; each test counts.
arm64_tests() {
  local log="$work/ctest-arm64.log" summary total failures
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" >"$log" 2>&1
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log")
  if [ -z "$summary" ]; then
    tail -n 40 "$log" >&2
    fail "ctest in build-arm64 did not run"
    return
  fi
  total=${summary##* out of }
  failures=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  passed=$((passed + total - failures))
  failed=$((failed + failures))
  echo "arm64 check: tests under qemu: $summary"
  if [ "$failures" -gt 0 ]; then
    sed -n '/The following tests FAILED/,$p' "$log" >&2
    echo "arm64 check: FAILED: the tests above (their output: $log)" >&2
  fi
}

# One click with the default texts in the real arm64 program under qemu in
# Xvfb, under a locale with a decimal comma; its block must be the x86-64
# block of the first triangle, which is the window's default.
real_click() (
  source "$top/tests/e2e/xvfb_session.sh"
  local dir="$work/click" gap rows status
  rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
  trap '[ -n "${app:-}" ] && kill "$app" 2>/dev/null; stop_xvfb' EXIT
  start_xvfb || exit 1
  env -u LC_ALL -u LC_NUMERIC LANG=de_DE.UTF-8 qemu-aarch64 "$build/app/trisecant" 2>stderr.txt &
  app=$!
  window=$(wait_for_window Form1) || { cat stderr.txt >&2; exit 1; }
  click_at "$window" 550 92
  gap='             '
  for _ in $(seq 600); do
    rows=$(awk -v gap="$gap" 'index($0, gap) && !/SquareTriangle/' result.txt 2>/dev/null | wc -l)
    [ "$rows" -ge 20 ] && break
    sleep 0.1
  done
  qemu-aarch64 "$build/tests/send_wm_delete" "$window"
  status=0
  wait "$app" || status=$?
  app=
  [ "$status" -eq 0 ] || { echo "the program exited with $status" >&2; cat stderr.txt >&2; exit 1; }
  head -n 1 "$work/triangles.txt" | "$native/tests/blocks/write_blocks" expected.txt || exit 1
  cmp expected.txt result.txt || { diff expected.txt result.txt | head -n 20 >&2; exit 1; }
  echo "arm64 check: the real program's click wrote the x86-64 block ($rows rows)"
)

# Compares the blocks of the two builds triangle by triangle.
compare_blocks() {
  local header result first
  header=$(head -n 1 "$work/blocks-x86-64.txt")
  result=$(awk -v header="$header" -v count="$triangles" -v out="$work/differences" '
    FNR == 1 { file++; n = 0 }
    $0 == header { n++ }
    { block[file, n] = block[file, n] $0 "\n" }
    END {
      for (i = 1; i <= count; i++) {
        if (block[1, i] != "" && block[1, i] == block[2, i]) { same++; continue }
        different++
        if (different <= 5) {
          printf "%s", block[1, i] > (out "/" i ".x86-64")
          printf "%s", block[2, i] > (out "/" i ".arm64")
        }
      }
      print same + 0, different + 0
    }' "$work/blocks-x86-64.txt" "$work/blocks-arm64.txt")
  passed=$((passed + ${result% *}))
  echo "arm64 check: blocks equal to x86-64: ${result% *} of $triangles triangles"
  # Blocks are compared line by line; this catches what lies between them.
  if [ "${result#* }" -eq 0 ] && ! cmp -s "$work/blocks-x86-64.txt" "$work/blocks-arm64.txt"; then
    fail "the two files of blocks differ outside the blocks"
  fi
  if [ "${result#* }" -gt 0 ]; then
    failed=$((failed + ${result#* }))
    for first in $(ls "$work/differences" | sed 's/\..*//' | sort -nu); do
      echo "--- triangle $first: $(sed -n "${first}p" "$work/triangles.txt")" >&2
      diff "$work/differences/$first.x86-64" "$work/differences/$first.arm64" | head -n 6 >&2
    done
    echo "(blocks of the first differing triangles in $work/differences)" >&2
  fi
}

echo "arm64 check: installing what is missing"
required "installing the packages" install_packages
elapsed "packages ready"

rm -rf "$work" && mkdir -p "$work/differences"

echo "arm64 check: cross-building into build-arm64/"
required "the arm64 build (log: $work/build-arm64.log)" cross_build
elapsed "arm64 build done"
if no_warnings; then passed=$((passed + 1)); else fail "warnings in the arm64 build"; fi

echo "arm64 check: building the block tools for x86-64"
required "the x86-64 build of the block tools (log: $work/build-x86-64.log)" native_tools
elapsed "x86-64 tools built"

echo "arm64 check: running the tests under qemu"
arm64_tests
elapsed "tests run"

required "making the triangles" "$native/tests/blocks/make_triangles" "$triangles" >"$work/triangles.txt"
if real_click; then passed=$((passed + 1)); else fail "the real program's click under qemu in Xvfb"; fi
elapsed "real program clicked"

echo "arm64 check: writing the blocks of $triangles triangles on both builds"
required "the x86-64 blocks" "$native/tests/blocks/write_blocks" "$work/blocks-x86-64.txt" <"$work/triangles.txt"
required "the arm64 blocks" qemu-aarch64 "$build/tests/blocks/write_blocks" "$work/blocks-arm64.txt" <"$work/triangles.txt"
compare_blocks
elapsed "blocks compared"
finish
