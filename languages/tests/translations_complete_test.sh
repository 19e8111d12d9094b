#!/usr/bin/env bash
# Every text that the code marks for translation has a translation in every
# language, and no language keeps one of a text the code no longer has:
# lupdate reads the code into copies of the translation sources, which must
# then hold nothing unfinished and nothing vanished. The code is the list of
# files that translations/CMakeLists.txt gives lupdate for the catalogues.
# Usage: translations_complete_test.sh LUPDATE TS... -- SOURCE...
set -euo pipefail
lupdate=$1
shift
sources=()
translations=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do translations+=("$1"); shift; done
[ $# -gt 0 ] && shift
sources=("$@")
[ ${#translations[@]} -gt 0 ] && [ ${#sources[@]} -gt 0 ] || { echo "usage: $0 LUPDATE TS... -- SOURCE..." >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The code's own names for Qt's translate() and QT_TRANSLATE_NOOP().
aliases=translate+=TranslatedText,QT_TRANSLATE_NOOP+=TRANSLATABLE
failures=0
for ts in "${translations[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -tr-function-alias "$aliases" "${sources[@]}" -ts "$copy" ||
    { echo "FAIL: lupdate on $(basename "$ts")" >&2; failures=$((failures + 1)); continue; }
  untranslated=$(grep -B2 'type="unfinished"' "$copy" | sed -n 's|.*<source>\(.*\)</source>.*|  \1|p' || true)
  stale=$(grep -B2 -E 'type="(vanished|obsolete)"' "$copy" | sed -n 's|.*<source>\(.*\)</source>.*|  \1|p' || true)
  if [ -n "$untranslated$stale" ]; then
    echo "FAIL $(basename "$ts"):" >&2
    [ -n "$untranslated" ] && printf 'without a translation:\n%s\n' "$untranslated" >&2
    [ -n "$stale" ] && printf 'no longer in the code:\n%s\n' "$stale" >&2
    failures=$((failures + 1))
  else
    echo "ok $(basename "$ts"): $(grep -c '<message>' "$copy") texts, all translated"
  fi
done
[ "$failures" -eq 0 ]
