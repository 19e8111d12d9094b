#!/usr/bin/env bash
# Fuzzes StrToFloat and FloatToStr: the workflow preset fuzz builds the
# libFuzzer target with clang and AddressSanitizer + UndefinedBehaviorSanitizer
# into build-fuzz/ and runs its CTest tests (label fuzz), one for each of a
# comma, a point and a two-byte-separator locale: first a few 1 MB texts, then
# inputs grown from the seed corpus in fuzz/corpus for a bounded time
# (TRISECANT_FUZZ_SECONDS, 10 s unless set). Any finding fails that locale's
# test; its input is kept in build-fuzz/fuzz/, the fuzzer's output in
# build-fuzz/fuzz/fuzz-LOCALE.log.
# Usage: fuzz.sh [SECONDS_PER_LOCALE]
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"

if [ $# -gt 0 ]; then
  [[ $1 =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS_PER_LOCALE]" >&2; exit 2; }
  export TRISECANT_FUZZ_SECONDS=$1
fi

# clang's libFuzzer and sanitizer runtimes are in libclang-rt-14-dev; the
# configure step finds Qt, its lrelease and the icon tools like every build
# of the project.
install_packages() {
  ensure_packages clang libclang-rt-14-dev cmake make qt6-base-dev qt6-l10n-tools librsvg2-bin icoutils locales || return 1
  for name in de_DE en_US ps_AF; do ensure_locale "$name" || return 1; done
}

report_begin
phase fuzzing "fuzzing StrToFloat and FloatToStr: 1 MB texts, then a timed run, in each of 3 locales (build-fuzz/)"
required "installing the packages" install_packages
run_workflow fuzz "$top/build-fuzz"
phase_end
report_end
