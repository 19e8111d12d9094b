#!/usr/bin/env bash
# Fuzzes StrToFloat and FloatToStr: builds the libFuzzer target with clang and
# AddressSanitizer + UndefinedBehaviorSanitizer into build-fuzz/, then runs it
# under a comma, a point and a two-byte-separator locale: first a few 1 MB
# texts, then a bounded number of inputs grown from the seed corpus in
# fuzz/corpus. Any finding fails the script; the input is kept in build-fuzz/.
# Usage: fuzz.sh [INPUTS_PER_LOCALE]   (default 20000)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

runs=${1:-20000}
locales=(de_DE.UTF-8 en_US.UTF-8 ps_AF.UTF-8)  # separators ",", "." and U+066B

# clang's libFuzzer and sanitizer runtimes are in libclang-rt-14-dev; the
# configure step finds Qt and its lrelease like every build of the project.
ensure_packages clang libclang-rt-14-dev cmake make qt6-base-dev qt6-l10n-tools locales
for name in de_DE en_US ps_AF; do ensure_locale "$name"; done

log=build-fuzz/fuzz.log
mkdir -p build-fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DTRISECANT_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
cmake --build build-fuzz --parallel "$(nproc)" --target number_text_fuzzer >>"$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
fuzzer=build-fuzz/fuzz/number_text_fuzzer

# Texts of 1 MB: long digit strings in each locale's notation, a long exponent,
# blanks, and a run of half separators.
large=build-fuzz/large
rm -rf "$large" && mkdir -p "$large"
ones() { head -c 1000000 /dev/zero | tr '\0' "$1"; }
for separator in , . $'\u066B'; do
  name=$(printf '%s' "$separator" | od -An -tx1 | tr -d ' ')
  { printf 1; ones 0; printf '%s5' "$separator"; } >"$large/digits-$name"
  { printf '0%s' "$separator"; ones 0; printf '1e1000000'; } >"$large/zeros-$name"
done
{ printf '1e'; ones 9; } >"$large/exponent"
{ ones ' '; printf 1; ones $'\t'; } >"$large/blanks"
ones $'\xD9' >"$large/half-separators"
large_count=$(find "$large" -type f | wc -l)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
status=0
for locale in "${locales[@]}"; do
  work=build-fuzz/corpus-$locale
  rm -rf "$work" && mkdir -p "$work"
  start=$SECONDS
  if LC_ALL=$locale "$fuzzer" -timeout=20 "$large"/* >>"$log" 2>&1 &&
     LC_ALL=$locale "$fuzzer" -runs="$runs" -max_len=4096 -timeout=10 -artifact_prefix=build-fuzz/ \
       "$work" fuzz/corpus >>"$log" 2>&1; then
    echo "fuzz $locale: $runs inputs and $large_count large texts passed in $((SECONDS - start)) s"
  else
    echo "fuzz $locale: FAILED; the end of $log:" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
