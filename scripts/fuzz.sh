#!/usr/bin/env bash
# Fuzzes StrToFloat and FloatToStr: builds the libFuzzer target with clang and
# AddressSanitizer + UndefinedBehaviorSanitizer into build-fuzz/ (preset
# fuzz), then runs it under a comma, a point and a two-byte-separator locale:
# first a few 1 MB texts, then a bounded number of inputs grown from the seed
# corpus in fuzz/corpus. Any finding fails that locale's run; its input is kept in
# build-fuzz/, the fuzzer's output in build-fuzz/fuzz-LOCALE.log.
# Usage: fuzz.sh [INPUTS_PER_LOCALE]   (default 20000)
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"
build="$top/build-fuzz"

runs=${1:-20000}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [INPUTS_PER_LOCALE]" >&2; exit 2; }
locales=(de_DE.UTF-8 en_US.UTF-8 ps_AF.UTF-8)  # separators ",", "." and U+066B

# clang's libFuzzer and sanitizer runtimes are in libclang-rt-14-dev; the
# configure step finds Qt, its lrelease and the icon tools like every build
# of the project.
install_packages() {
  ensure_packages clang libclang-rt-14-dev cmake make qt6-base-dev qt6-l10n-tools librsvg2-bin icoutils locales || return 1
  for name in de_DE en_US ps_AF; do ensure_locale "$name" || return 1; done
}

# Texts of 1 MB: long digit strings in each locale's notation, a long exponent,
# blanks, and a run of half separators.
make_large_texts() {
  local separator name
  rm -rf "$large" && mkdir -p "$large" || return 1
  ones() { head -c 1000000 /dev/zero | tr '\0' "$1"; }
  for separator in , . $'\u066B'; do
    name=$(printf '%s' "$separator" | od -An -tx1 | tr -d ' ')
    { printf 1; ones 0; printf '%s5' "$separator"; } >"$large/digits-$name"
    { printf '0%s' "$separator"; ones 0; printf '1e1000000'; } >"$large/zeros-$name"
  done
  { printf '1e'; ones 9; } >"$large/exponent"
  { ones ' '; printf 1; ones $'\t'; } >"$large/blanks"
  ones $'\xD9' >"$large/half-separators"
}

# fuzz LOCALE LOG: the large texts, then the bounded run from the corpus.
fuzz() {
  local work="$build/corpus-$1"
  rm -rf "$work" && mkdir -p "$work" &&
    LC_ALL=$1 "$fuzzer" -timeout=20 "$large"/* >"$2" 2>&1 &&
    LC_ALL=$1 "$fuzzer" -runs="$runs" -max_len=4096 -timeout=10 -artifact_prefix="$build/" \
      "$work" "$top/fuzz/corpus" >>"$2" 2>&1
}

report_begin
large="$build/large"
phase fuzzing "fuzzing StrToFloat and FloatToStr: 1 MB texts and $runs inputs in each of 3 locales (build-fuzz/)"
required "installing the packages" install_packages
required "the fuzz build (log: build-fuzz/build.log)" build_preset fuzz "$build/build.log"
passed
required "making the large texts" make_large_texts
fuzzer="$build/fuzz/number_text_fuzzer"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
for locale in "${locales[@]}"; do
  log="$build/fuzz-$locale.log"
  if fuzz "$locale" "$log"; then
    passed
  else
    failed "fuzzing under $locale (log: build-fuzz/fuzz-$locale.log)"
    tail -n 40 "$log" >&2
  fi
done
phase_end
report_end
