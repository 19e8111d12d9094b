#!/usr/bin/env bash
# The real trisecant-run as a script meets it, in a folder of its own:
#   its blocks for many triangles (make_triangles's edge cases and random
#   ones, written in decimal) are those of write_blocks, byte for byte, from
#   a file, from standard input and to standard output; with crlf every
#   line of them ends in CR LF, with lf none holds a CR;
#   --summary gives a header and one line per triangle;
#   a bad line: one line on standard error, exit code 2, the blocks before
#   it whole and nothing of it; --keep-going goes on and still exits with 2;
#   an input that cannot be read and an output that cannot be written: the
#   file and the reason, exit code 1; on Linux, a block that the file-size
#   limit cuts off is taken out again, and a pipe whose reader has gone is
#   reported, not a signal's end.
# Usage: console_program_test.sh PROGRAM MAKE_TRIANGLES WRITE_BLOCKS lf|crlf
set -uo pipefail
[ $# -eq 4 ] || { echo "usage: $0 PROGRAM MAKE_TRIANGLES WRITE_BLOCKS lf|crlf" >&2; exit 2; }
program=$1 make_triangles=$2 write_blocks=$3 line_end=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
passes=0 failures=0
check() {
  local what=$1
  shift
  if "$@"; then passes=$((passes + 1)); else failures=$((failures + 1)); echo "FAIL: $what" >&2; fi
}
# run NAME [ARGUMENT...] [<INPUT]: the program with its standard error in
# NAME.err (without the CRs of a Windows console) and its code in $code.
run() {
  local name=$1
  shift
  code=0
  "$program" "$@" 2>"$name.err.raw" || code=$?
  tr -d '\r' <"$name.err.raw" >"$name.err"
}
same() { cmp -s "$1" "$2" || { diff "$1" "$2" | head -n 5 >&2; return 1; }; }
line_ends_are_right() {
  if [ "$line_end" = crlf ]; then
    [ "$(tr -cd '\r' <"$1" | wc -c)" -eq "$(wc -l <"$1")" ] && ! grep -qv $'\r$' "$1"
  else
    ! grep -q $'\r' "$1"
  fi
}

# The triangles that the window can take: finite numbers, in decimal with
# enough digits to read back as the same doubles.
"$make_triangles" 300 | tr -d '\r' | grep -vi 'inf\|nan' >hex.txt
while read -r -a n; do
  printf '%.17g %.17g %.17g %.17g %.17g %.17g\n' "${n[@]}"
done <hex.txt >triangles.txt
count=$(wc -l <triangles.txt)
"$write_blocks" expected.txt <hex.txt
echo "console program: $count triangles"

run file --input triangles.txt
check "the blocks of a file of triangles are write_blocks's" same expected.txt result.txt
check "a file of triangles runs with exit code 0 and says nothing" test "$code" -eq 0 -a ! -s file.err
check "the blocks end their lines in $line_end" line_ends_are_right result.txt
mv result.txt from-file.txt
run stdin --input - <triangles.txt
check "standard input gives the blocks of the file" same from-file.txt result.txt
run stdout --output - --input - <triangles.txt >stdout.txt
check "standard output gets the same bytes" same from-file.txt stdout.txt
run summary --summary --input triangles.txt >summary.csv
check "the summary has a header and one line per triangle" \
  test "$code" -eq 0 -a "$(wc -l <summary.csv)" -eq $((count + 1))
check "the summary's lines end in $line_end" line_ends_are_right summary.csv
check "the summary begins with its header" \
  test "$(head -n 1 summary.csv | tr -d '\r')" = "x1,y1,x2,y2,x3,y3,x20,y20,error20,root,first_within,rotations"

# block_of FILE NUMBERS...: the block of one triangle, alone in FILE.
block_of() {
  local file=$1
  shift
  rm -f "$file"
  "$program" --output "$file" "$@"
}
# A bad line between two good ones.
printf '0.5 0.3 1 1.1 0.9 1\n0.5 x 1 1.1 0.9 1\n0 0 50 0 25 1\n' >bad.txt
rm -f result.txt
run bad --input bad.txt
block_of first.txt 0.5 0.3 1 1.1 0.9 1
check "a bad line exits with 2" test "$code" -eq 2
check "a bad line is one line on standard error naming line, field and text" \
  test "$(cat bad.err)" = "trisecant-run: bad.txt:2: P1 y: 'x' is not a number; numbers are written with a decimal point, as in 0.5 (--locale reads them as the window does)"
check "the block before a bad line is whole, and nothing else is written" same first.txt result.txt
rm -f result.txt
run keep --keep-going --input - <bad.txt
block_of third.txt 0 0 50 0 25 1
cat first.txt third.txt >good.txt
check "--keep-going writes the good lines' blocks and exits with 2" \
  eval 'test "$code" -eq 2 && same good.txt result.txt && test "$(wc -l <keep.err)" -eq 1'
run args 0.5 0.3 1 1.1 0.9
check "five numbers are refused with exit code 2" test "$code" -eq 2 -a -s args.err

# Files that cannot be read or written.
run missing --input no-such-file.txt
check "an input that is not there: exit code 1, its name on standard error" \
  eval 'test "$code" -eq 1 && grep -q "^trisecant-run: Cannot read no-such-file.txt: ." missing.err'
mkdir folder
run folder --output folder 1 2 3 4 5 6
check "an output that is a folder: exit code 1, its name on standard error" \
  eval 'test "$code" -eq 1 && grep -q "^trisecant-run: Cannot append to folder: ." folder.err'
# whole_blocks_of_expected FILE: FILE is the first blocks of expected.txt, whole.
whole_blocks_of_expected() {
  local size
  size=$(wc -c <"$1")
  cmp -s "$1" <(head -c "$size" expected.txt) && [ "$(tail -c +$((size + 1)) expected.txt | head -c 7)" = "      x" ]
}
if [ "$line_end" = lf ]; then
  # A file-size limit in the middle of the blocks (ulimit counts KiB).
  rm -f result.txt
  code=0
  (ulimit -f 100; exec "$program" --input triangles.txt 2>limit.err) || code=$?
  check "a block cut off by the file-size limit: exit code 1, the reason" \
    eval 'test "$code" -eq 1 && grep -qx "trisecant-run: Cannot write to result.txt: File too large" limit.err'
  check "a block cut off by the file-size limit is taken out again" \
    eval 'test -s result.txt && whole_blocks_of_expected result.txt' 
  # A reader that goes away: the program says so and stops, not killed by SIGPIPE.
  "$program" --output - --input triangles.txt 2>pipe.err | head -c 100 >/dev/null
  code=${PIPESTATUS[0]}
  check "a pipe closed by its reader: exit code 1, the reason" \
    eval 'test "$code" -eq 1 && grep -qx "trisecant-run: Cannot write to standard output: Broken pipe" pipe.err'
fi

echo "console program: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
